/*
 * Fills a popup with a title and one icon and caption for each reward of an expedition. Showing
 * new rewards takes the old nodes off the panel, builds the new ones detached, attaches them and
 * then spreads them across the width. The entries list holds references to the nodes throughout,
 * so they can be found again for removal.
 */
#include "hub/expeditions/ExpdRewardLayer.h"

#include "data/text/GlobalString.h"
#include "hub/expeditions/ExpdPanel.h"
#include "hub/items/ItemSprite.h"
#include "state/expeditions/CpExpdArea.h"
#include "state/items/ExItem.h"

namespace dusk {
namespace {

constexpr LabelStyle titleStyle{.size = 24, .box = {316.8f, 0}, .fit = {0, 70}};
constexpr LabelStyle entryStyle{.size = 16, .box = {316.8f, 0}};

// As fractions of the panel's height.
constexpr float titleY = 0.7f;
constexpr float iconY = 0.55f;
constexpr float labelY = 0.45f;
constexpr float buttonY = 0.3f;

}  // namespace

ExpdRewardLayer* ExpdRewardLayer::create(Handler onClose) {
    auto* popup = makeAutoreleased<ExpdRewardLayer>();
    popup->initWithTarget(std::move(onClose));
    // panel_ is used from here on, so initWithTarget has to come first.
    popup->textLabel_ = addLabel(popup->panel_, "", popup->panel_->pointAt(0.5f, titleY), titleStyle);
    popup->makeMenu();
    popup->addSmallButton("g_expd_take_reward_2", popup->panel_->pointAt(0.5f, buttonY),
                          [popup] { popup->closeInvoke(); });
    return popup;
}

void ExpdRewardLayer::showRewards(const std::vector<CpExpdAreaRewardType>& rewards, bool bigSuccess) {
    textLabel_->setString(localized(bigSuccess ? "g_expd_bigSuccess" : "g_expd_finishExpd"));
    removeExpdRewardItems();
    for (const CpExpdAreaRewardType& reward : rewards) entries_.push_back(makeEntry(reward));
    setChildExpdRewardItems();
    // Comes last because the spacing depends on the final number of entries.
    resetItemPos();
}

// A reward with an item shows the item's picture and name; otherwise the kind picks the icon and
// the amount is the caption.
ExpdRewardLayer::ExpdRewardItemStruct ExpdRewardLayer::makeEntry(const CpExpdAreaRewardType& reward) {
    if (reward.item) return {ItemSprite::createPicture(*reward.item), makeLabel(reward.item->displayName, entryStyle)};
    return {Sprite::createWithSpriteFrameName(rewardIcon(reward.kind)),
            makeLabel(std::to_string(reward.amount), entryStyle)};
}

// The nodes leave the panel before the list is cleared, since the list is how they are found.
void ExpdRewardLayer::removeExpdRewardItems() {
    for (const auto& [icon, label] : entries_) {
        icon->removeFromParent();
        label->removeFromParent();
    }
    entries_.clear();
}

void ExpdRewardLayer::setChildExpdRewardItems() {
    for (const auto& [icon, label] : entries_) {
        panel_->addChild(icon);
        panel_->addChild(label);
    }
}

void ExpdRewardLayer::resetItemPos() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Divides the width into one more part than there are entries: one stands at 0.5, three at
        // 0.25, 0.5 and 0.75.
        const float x = static_cast<float>(i + 1) / static_cast<float>(entries_.size() + 1);
        entries_[i].icon->setPosition(panel_->pointAt(x, iconY));
        entries_[i].label->setPosition(panel_->pointAt(x, labelY));
    }
}

}  // namespace dusk
