/*
 * Offers three closed boxes, lets the player open one, and then lets them confirm or watch a video
 * to open another. resetRewardItem fills the boxes, a touch leads to selectBox, and after the
 * reveal setReward shows the buttons; a finished video leads back to choosing through
 * againChoiceItem. Items are made when the boxes are filled, not when they are opened, so those
 * left over have to be deleted. filled_ tells that this is still to be done, choosing_ that a
 * touch may open a box, and the menu's visibility that a reward has been shown.
 */
#include "hub/rewards/FreeRewardItemLayer.h"

#include <algorithm>
#include <utility>

#include "data/items/ItemGroup.h"
#include "data/text/GlobalString.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "framework/animation/ZoAnimationManager.h"
#include "hub/home/SceneMainNode.h"
#include "hub/rewards/RewardBoxSprite.h"
#include "hub/rewards/RewardItem.h"
#include "hub/scene/StatusScene.h"
#include "platform/QuorvelManager.h"
#include "state/items/ExItemManager.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr int boxCount = 3;
constexpr int cashPercent = 30;
constexpr int leastCash = 30;
constexpr int mostCash = 50;
constexpr const char* videoEvent = "freeRewardAdmob";

constexpr LabelStyle titleStyle{.size = 30, .box = {422.4f, 0}, .fit = {0, 84}};
constexpr float buttonTextSize = 20;
constexpr Vec2 confirmPosition{-190.08f, 0};
constexpr Vec2 againPosition{168.96f, 0};
constexpr float againScale = 0.8f;
constexpr float againCaptionShare = 0.8f;

QuorvelManager& services() {
    return *QuorvelManager::getInstance();
}

/// Null when the hero's level yields none.
ExItem* drawItem() {
    GameObject& hero = *World::get()->hero;
    const ItemGroup* group = ItemGroup::timeItemGroup[toInt(hero.stat(Stat::level))];
    // The item exists from here on, so one that stays in its box must later go through
    // discardUnopenedItems.
    return group ? hero.createExItem(group->getProbItem(), group->groupNumber) : nullptr;
}

}  // namespace

FreeRewardItemLayer* FreeRewardItemLayer::create(StatusScene* hub, Handler onClose) {
    auto* popup = makeAutoreleased<FreeRewardItemLayer>();
    popup->initLayer(hub, std::move(onClose));
    return popup;
}

void FreeRewardItemLayer::initLayer(StatusScene* hub, Handler onClose) {
    hub_ = hub;
    // Comes first, since the title and the buttons are placed on the panel that it sets up.
    initWithTarget(std::move(onClose));
    textLabel_ = addLabel(panel_, localized("g_select_reward"), panel_->pointAt(0.5f, 0.7f), titleStyle, 1);
    addButtons();
    listenToTouches(TouchMode::allAtOnce);
}

// It listens only while in the running scene: the next hub may be built before this one is released.
void FreeRewardItemLayer::onEnter() {
    PopUpLayer::onEnter();
    services().setRewardedVideoReceiver(this, [this](int) { againChoiceItem(); });
    services().adNotifications().attachEvent(videoEvent, [this] { refreshAgainButton(); });
}

void FreeRewardItemLayer::onExit() {
    services().clearReceivers(this);
    services().adNotifications().detachEvent(videoEvent);
    // Leaving the scene with the popup still open must not leave behind items that nobody chose.
    discardUnopenedItems();
    PopUpLayer::onExit();
}

void FreeRewardItemLayer::addButtons() {
    makeMenu(1);
    menu_->setPosition(panel_->pointAt(0.5f, 0.23f));
    // Hidden until setReward. back and againChoiceItem read this visibility as the sign that a box
    // was opened.
    menu_->setVisible(false);
    addButton(menu_, localized("g_confirm"), buttonTextSize, ButtonPictures::small(), confirmPosition,
              [this] { finishRewarPopup(); });
    againButton_ = addButton(menu_, localized("g_reward_againchoice"), buttonTextSize,
                             ButtonPictures::set("button_large"), againPosition, [this] { checkAgainItem(); });
    againButton_->setScale(againScale);
    againButton_->getLabel()->fitInto({againCaptionShare * againButton_->getWidth(), 0});
}

void FreeRewardItemLayer::resetRewardItem() {
    // Has to come before the boxes go, since the leftover items are found through them.
    discardUnopenedItems();
    // The exchange empties the list, so that addBox counts places from 0 again.
    for (const auto& box : std::exchange(boxes_, {})) box->removeFromParent();

    loadSheet("particleSheet");
    for (const char* effect : {"rewardOpen.plist", "rewardBox.plist"}) {
        ZoAnimationManager::sharedManager()->preloadingParticle(effect, false);
    }

    const bool withCash = random::below(100) < cashPercent;
    // The factor is 2.99, so that even a draw of 1 stays short of 3, which would name no box.
    const int cashBox = toInt(random::unit() * (boxCount - 0.01f));
    // A null item means cash. It comes from the cash box, but also from drawItem when the hero's
    // level yields nothing, so then all three boxes hold cash.
    for (int i = 0; i < boxCount; ++i) addBox(*RewardItem::create(withCash && i == cashBox ? nullptr : drawItem()));
    filled_ = true;
    askToChoose();
}

void FreeRewardItemLayer::addBox(const RewardItem& content) {
    // The size is read before the box joins the list, so it is the new box's own index.
    auto* box = place(panel_, RewardBoxSprite::create(), boxPosition(boxes_.size()));
    if (content.getKind() == RewardItem::Kind::item) {
        box->setRewardItem(content.getItem());
    } else {
        box->setRewardCash(leastCash, mostCash);
    }
    box->flashBoxParticle();
    boxes_.emplace_back(box);
}

Vec2 FreeRewardItemLayer::boxPosition(std::size_t index) const {
    // The three boxes stand at 0.2, 0.5 and 0.8 of the panel's width.
    return panel_->pointAt(0.2f + 0.3f * static_cast<float>(index), 0.35f);
}

void FreeRewardItemLayer::askToChoose() {
    // With the menu hidden the player can neither confirm nor ask for another box before choosing
    // one.
    menu_->setVisible(false);
    textLabel_->setString(localized("g_select_reward"));
    textLabel_->setColor(colors::white);
    choosing_ = true;
}

void FreeRewardItemLayer::discardUnopenedItems() {
    choosing_ = false;
    // Both closing and leaving the scene come here; clearing the flag at the first call keeps the
    // items from being deleted twice.
    if (!std::exchange(filled_, false)) return;

    for (const auto& box : boxes_) {
        // For the player to keep a reward, an opened box must no longer answer its item here.
        if (const ExItem* item = box->getItem()) ExItemManager::get().deleteItem(item);
    }
}

bool FreeRewardItemLayer::setAnimateVisible(bool visible, Handler onHidden) {
    if (!PopUpLayer::setAnimateVisible(visible, std::move(onHidden))) return false;
    // Only after the base class has agreed to close: a refused closing leaves the popup in use,
    // with its items still needed.
    if (!visible) discardUnopenedItems();
    return true;
}

void FreeRewardItemLayer::onTouchesEnded(Touches touches) {
    // The menu is on exactly while the popup is fully shown and no other covers it.
    if (!choosing_ || !menu_->isEnabled()) return;

    for (const Touch& touch : touches) {
        for (const auto& box : boxes_) {
            // Returning at the first hit means that two fingers on two boxes open only one of
            // them.
            if (box->checkContainsPoint(touch.location)) return selectBox(box);
        }
    }
}

void FreeRewardItemLayer::selectBox(RewardBoxSprite* chosen) {
    // Cleared before the reveal starts, so that a touch during it cannot open a second box.
    choosing_ = false;
    playSound("ui_equip_item");
    for (const auto& box : boxes_) {
        if (box.get() != chosen) box->vanishBox();
    }
    chosen->openBox();
    chosen->runAfter(RewardBoxSprite::revealSeconds, [this, chosen] { setReward(chosen); });
}

void FreeRewardItemLayer::setReward(const RewardBoxSprite* box) {
    playSound("ui_reward");
    box->showRewardName(textLabel_);
    hub_->refreshGoldStuffs();
    // Not before the reveal is over, so until then the back key and a late video answer do
    // nothing.
    menu_->setVisible(true);
    refreshAgainButton();
}

bool FreeRewardItemLayer::isLeftOpenBox() const {
    // True when no closed box is left, and also for an empty list.
    return std::ranges::all_of(boxes_, [](const auto& box) { return box->isOpened(); });
}

// Shown as long as a closed box remains, but usable only when a video is ready. It runs after each
// reveal and again whenever the video event comes, since a video may get ready later.
void FreeRewardItemLayer::refreshAgainButton() {
    againButton_->setVisible(!isLeftOpenBox());
    againButton_->setEnabled(services().isRewardedVideoReady());
}

void FreeRewardItemLayer::checkAgainItem() {
    // Asked before the video, so that the player does not watch one with no room for another item.
    if (World::get()->hero->checkInventoryFull()) return hub_->getHomePanel()->toggleFullInvenLayer();

    // Keeps a second press from asking for a second video; refreshAgainButton turns the button on
    // again.
    againButton_->setEnabled(false);
    services().CallRewardMob(0);
}

void FreeRewardItemLayer::againChoiceItem() {
    // A late or repeated answer must not reopen a popup that was closed, nor leave the player without a box to choose.
    if (!filled_ || !menu_->isVisible() || isLeftOpenBox()) return;

    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->offerAgain(boxPosition(i));
    // This hides the menu, and so a repeated answer stops at the check above.
    askToChoose();
}

void FreeRewardItemLayer::back() {
    // While a box is still to be chosen or being revealed, the back key does nothing.
    if (menu_->isVisible()) finishRewarPopup();
}

void FreeRewardItemLayer::finishRewarPopup() {
    // Hidden before closing, so that another back key or a late video answer finds nothing to act
    // on.
    menu_->setVisible(false);
    closeInvoke();
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setPosition(boxPosition(i));
}

}  // namespace dusk
