/*
 * Draws one expedition area as a framed panel and keeps the drawing in step with it. The labels
 * and the button are made once; binding an area then fills in its fixed facts, builds the party
 * and reward icons and draws the current state. After that, refresh compares the area with the
 * state and the seconds last shown and redraws what differs. The panel never changes the area: a
 * press goes to the handler given at creation.
 */
#include "hub/expeditions/ExpdPanel.h"

#include <algorithm>
#include <cmath>

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "framework/widgets/OpacityNode.h"
#include "hub/companions/CompanionSprite.h"
#include "hub/expeditions/TimeText.h"

namespace dusk {
namespace {

using Kind = ExpdAreaRewardType::Kind;
using State = CpExpdArea::State;

// One row of the table below. changeProcess picks the row by the state's numeric value, so the
// rows must keep the order of CpExpdArea::State.
struct Look {
    const char* frame;
    const char* statusId;  ///< null where the rewards are listed instead
    const char* buttonId;
};

/// By state.
constexpr Look looks[] = {
    {"expdpanel_0.png", nullptr, "g_expd_btn_challenge"},
    {"expdpanel_1.png", "g_expd_expding", "g_cancel"},
    {"expdpanel_2.png", "g_expd_finishExpd", "g_expd_take_reward"},
};

constexpr float textDrop = 8;
constexpr float textWidth = 270;
constexpr LabelStyle titleStyle{.size = 26, .fit = {textWidth, 0}};
constexpr LabelStyle factStyle{.size = 16, .fit = {130, 0}};
constexpr float factInset = 95.6f;  ///< the duration ends, and the party's size begins, this far inside their places
constexpr LabelStyle listTitleStyle{.size = 16, .fit = {textWidth, 0}};
constexpr LabelStyle statusStyle{.size = 20, .color = {234, 112, 149}, .fit = {textWidth, 0}};
constexpr LabelStyle remainingStyle{.size = 26, .fit = {147.84f, 0}};
constexpr int remainingZ = 2;
constexpr float captionSize = 22;

constexpr const char* vacancyFrame = "icon_missing.png";
constexpr float partyIconScale = 0.5f;
constexpr float partyIconPitch = 48;

constexpr int noAmount = -1;  ///< a reward with this bound is not listed
constexpr float rewardPitch = 80;
constexpr float rewardIconScale = 0.8f;
constexpr float rewardIconDrop = 3;
constexpr Vec2 amountOffset{0, -30};
constexpr LabelStyle amountStyle{.size = 16, .fit = {rewardPitch - 4, 0}};

}  // namespace

// Any kind other than gold and cash gets the box. ExpdRewardLayer takes its pictures from here
// too, so both places show a reward alike.
const char* rewardIcon(Kind kind) {
    return kind == Kind::gold ? "gold_s.png" : kind == Kind::cash ? "ruby_s.png" : "box_s.png";
}

ExpdPanel* ExpdPanel::create(const ButtonHandler& onButton) {
    auto* panel = makeAutoreleased<ExpdPanel>();
    panel->initPanel(onButton);
    return panel;
}

void ExpdPanel::initPanel(const ButtonHandler& onButton) {
    setSpriteFrame(looks[0].frame);
    titleLabel_ = addLabel(this, "", textPosition(0.9f), titleStyle);
    durationLabel_ = addLabel(this, "", pointAt(0.175f, 0.8f) + Vec2{factInset, -textDrop}, factStyle);
    // Anchored at its right end, so a longer text grows to the left, away from the party's size,
    // which is anchored at its left end.
    durationLabel_->setAnchorPoint({1, 0.5f});
    needLabel_ = addLabel(this, "", pointAt(0.825f, 0.8f) + Vec2{-factInset, -textDrop}, factStyle);
    needLabel_->setAnchorPoint({0, 0.5f});
    rewardList_ = place(this, OpacityNode::create(), {});
    statusLabel_ = addLabel(this, "", textPosition(0.585f), statusStyle);
    remainingLabel_ = addLabel(this, "", textPosition(0.52f), remainingStyle, remainingZ);
    remainingLabel_->setVisible(false);
    menu_ = addMenu(this);
    // The lambda keeps its own copy of onButton, because the reference may not outlive this call.
    // The sender tells the receiver which panel was pressed.
    button_ = addButton(menu_, localized(looks[0].buttonId), captionSize, ButtonPictures::set("button_medium"),
                        pointAt(0.5f, 0.15f), [onButton](Node* sender) { onButton(sender); });
}

Vec2 ExpdPanel::textPosition(float heightShare) const {
    return pointAt(0.5f, heightShare) - Vec2{0, textDrop};
}

// The icons are made before changeProcess, which puts the party's pictures on them. It is called
// directly because refresh would skip it for an idle area: shownState_ starts out as idle.
void ExpdPanel::setExpdData(CpExpdArea& area) {
    area_ = &area;
    // Equals no countdown of zero or more, so the next refresh writes the label even if the new
    // area has as many seconds left as the old one.
    shownSeconds_ = -1;
    const HiredExpdArea* definition = area.definition;
    titleLabel_->setString(definition ? localized(definition->textId) : "");
    // Whole hours only: 150 minutes give 2. Without a definition the title is empty and the
    // duration is 0.
    const int hours = definition ? definition->minutes / 60 : 0;
    durationLabel_->setString(formatText(localized("g_expd_time") + " %dH", hours));
    needLabel_->setString(formatText(localized("g_expd_needHired") + "%d", area.companionsNeeded()));

    addPartyIcons();
    addRewardEntries();
    changeProcess(area.state);
}

void ExpdPanel::addPartyIcons() {
    for (const auto& icon : partyIcons_) icon->removeFromParent();
    partyIcons_.clear();

    const int need = area_->companionsNeeded();
    Vec2 position = pointAt(0.57f, 0.35f);
    // Three places start 3 * 48 / 2 = 72 to the left, so they stand at -72, -24 and +24 from the
    // point above, before truncation to a whole coordinate.
    position.x = std::trunc(position.x - partyIconPitch * static_cast<float>(need) / 2);
    for (int i = 0; i < need; ++i, position.x += partyIconPitch) {
        partyIcons_.emplace_back(addSprite(this, vacancyFrame, position))->setScale(partyIconScale);
    }
}

void ExpdPanel::addRewardEntries() {
    // This takes the heading away along with the entries, so the heading is added again each time.
    rewardList_->removeAllChildren();
    addLabel(rewardList_, localized("g_expd_rewardList"), textPosition(0.68f), listTitleStyle);

    std::vector<ExpdAreaRewardType> rewards = area_->rewards();
    // Works on a local copy, so the area keeps its unlisted rewards. It comes before the row is
    // measured, so that they leave no gap.
    std::erase_if(rewards, [](const auto& each) { return each.minAmount == noAmount || each.maxAmount == noAmount; });
    Vec2 position = pointAt(0.63f, 0.55f) - Vec2{0, rewardIconDrop};
    position.x = std::trunc(position.x - rewardPitch * static_cast<float>(rewards.size()) / 2);
    for (const ExpdAreaRewardType& reward : rewards) {
        addSprite(rewardList_, rewardIcon(reward.kind), position)->setScale(rewardIconScale);
        // An item shows its picture alone; gold and cash also get their range, such as 100~200.
        if (reward.kind != Kind::item) {
            const std::string amount = fmt::format("{}~{}", reward.minAmount, reward.maxAmount);
            addLabel(rewardList_, amount, position + amountOffset, amountStyle);
        }
        position.x += rewardPitch;
    }
}

void ExpdPanel::refresh() {
    if (!area_) return;
    if (shownState_ != area_->state) changeProcess(area_->state);
    if (area_->state != State::underWay || shownSeconds_ == area_->secondsLeft()) return;

    shownSeconds_ = area_->secondsLeft();
    remainingLabel_->setString(timeText(shownSeconds_));
}

// The status text and the reward list exclude each other: a row without a statusId shows the list.
// The remaining time is only made visible here, its text comes from refresh.
void ExpdPanel::changeProcess(State state) {
    shownState_ = state;
    const Look& look = looks[static_cast<int>(state)];
    setSpriteFrame(look.frame);
    rewardList_->setVisible(!look.statusId);
    statusLabel_->setString(look.statusId ? localized(look.statusId) : "");
    remainingLabel_->setVisible(state == State::underWay);
    button_->setString(localized(look.buttonId));
    setExpdHmImage();
}

void ExpdPanel::setExpdHmImage() {
    const std::vector<CpHiredMan*>& party = area_->companions;
    for (std::size_t i = 0; i < partyIcons_.size(); ++i) {
        // With three places and two companions, the third place shows the vacancy picture.
        // Companions beyond the last place are not drawn.
        partyIcons_[i]->setSpriteFrame(i < party.size() ? CompanionSprite::pictureOf(*party[i]) : vacancyFrame);
    }
}

}  // namespace dusk
