/*
 * Leads the player through a stage's rewards, which lie in `result_`. `setPopupWithStageEnd` fills
 * the numbers and the queue of popups from it, and `setAnimateMove(true)` slides the panel in and
 * then starts the count. When that ends, a pause follows and the first popup opens; each
 * confirmation calls `nextRewarPopup`, which shows the next popup, then the notice about sold
 * items, and otherwise ends the screen. `removeStageEndLayer` empties everything for the next
 * stage.
 */
#include "battle/stageend/StageEndLayer.h"

#include "battle/stageend/BoxChoice.h"
#include "battle/stageend/RewardCount.h"
#include "battle/stageend/RewardPopup.h"
#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "framework/animation/ZoAnimationManager.h"
#include "popup/CloseLayer.h"
#include "world/World.h"

namespace dusk {
namespace {

constexpr Vec2 portraitPosition{190, 370};  ///< beside the numbers, above the level
constexpr Vec2 confirmFromBottomCenter{211.2f, 160};
constexpr Vec2 popupFromBottomCenter{0, 320};
constexpr int popupZ = 10;
constexpr int noticeZ = 100000;
constexpr float noticeSize = 28;

constexpr float slideSeconds = 0.3f;
constexpr float pauseSeconds = 0.5f;  ///< before the counting and after it
constexpr float hiddenScale = 0.9f;

}  // namespace

StageEndLayer* StageEndLayer::create(Handler onRetry, Handler onFirst, Handler onFinish) {
    auto* screen = makeAutoreleased<StageEndLayer>();
    screen->initWithTarget(std::move(onRetry), std::move(onFirst), std::move(onFinish));
    return screen;
}

StageEndLayer::StageEndLayer() = default;

StageEndLayer::~StageEndLayer() = default;

bool StageEndLayer::initWithTarget(Handler onRetry, Handler onFirst, Handler onFinish) {
    InfoLayer::initWithTarget(std::move(onRetry), std::move(onFirst), std::move(onFinish));
    for (const char* effect : {"rewardOpen.plist", "rewardBox.plist"}) {
        ZoAnimationManager::sharedManager()->preloadingParticle(effect, false);
    }
    preloadSound("ui_reward");
    World::get()->stageEndLayer = &result_;
    count_ = std::make_unique<RewardCount>(*panel_, [this] { runAfter(pauseSeconds, [this] { makeRewardPopup(); }); });

    closeButton_->setString(localized("g_retry"));
    closeButton_->setVisible(false);
    secondButton_->setVisible(false);
    thirdButton_->setString(localized("g_confirm"));
    thirdButton_->setPosition(panel_->pointAt(0.5f, 0) + confirmFromBottomCenter);

    insteadGoldNotice_ = addHidden(this, CloseLayer::create([this] { toggleInsteadGold(); }), noticeZ);
    insteadGoldNotice_->setContents(localized("g_reward_instead_gold"), noticeSize);

    listenToTouches(TouchMode::allAtOnce);
    // Touches stay off until `setAnimateMove` shows the screen.
    setTouchEnabled(false);
    scheduleUpdate(1);
    return true;
}

void StageEndLayer::makePanel() {
    setPanel("stage_end_bg.png");
    panel_->setPosition(panel_->getCenter());
    addSprite(panel_, "status_" + ZoAnimationManager::wornImageName("warlock") + ".png", portraitPosition);
}

void StageEndLayer::setPopupWithStageEnd() {
    count_->reset(result_);
    addRewardPopups();
    // The confirm button is there from the start only when nothing follows the count. Otherwise
    // the popups lead on, and `nextRewarPopup` brings it back with the notice.
    thirdButton_->setVisible(popups_.empty() && result_.soldGold <= 0);
}

void StageEndLayer::addRewardPopups() {
    // Has to come before the list and the index are cleared, because `shownPopup` finds the popup
    // through both.
    if (Node* shown = shownPopup()) shown->removeFromParent();
    popups_.clear();
    nextPopup_ = 0;

    const Handler next = [this] { nextRewarPopup(); };
    if (result_.companion) popups_.emplace_back(makeCompanionPopup(*result_.companion, next));
    if (result_.spell) popups_.emplace_back(makeSpellPopup(*result_.spell, next));
    // A reward that is a choice and also holds an item adds two popups, the choice first.
    for (const StageResult::Reward& reward : result_.rewards) {
        if (reward.isChoice()) popups_.emplace_back(BoxChoice::create(reward.boxes, next));
        if (reward.item) popups_.emplace_back(makeItemPopup(*reward.item, next));
    }
}

bool StageEndLayer::setAnimateMove(bool show) {
    // Refusing a repeated call keeps the slide, and the count at its end, from starting twice.
    if (show == isVisible()) return false;
    setVisible(show);
    setTouchEnabled(show);
    setLayerMenu(show);

    using namespace act;
    // Hiding during the slide also drops the `countReward` that waits at the end of the sequence.
    panel_->stopAllActions();
    if (show) {
        panel_->setScale(1);
        // Starts one window width to the left: in a window 1280 wide, the panel moves from x -640
        // to 640.
        panel_->setPosition(winCenter() - Vec2{winSize().width, 0});
        const auto countReward = [this] { count_->countReward(); };
        panel_->runAction(sequence({sineIn(moveTo(slideSeconds, winCenter())), delay(pauseSeconds), countReward}));
    } else {
        panel_->runAction(sineOut(scaleTo(slideSeconds, hiddenScale)));
    }
    return true;
}

void StageEndLayer::removeStageEndLayer() {
    stopAllActions();
    // The result must be emptied first: the calls that otherwise fill the screen then set the
    // numbers to 0 and leave no popups.
    result_.clear();
    count_->reset(result_);
    addRewardPopups();
}

void StageEndLayer::stopEffectWithHandle() {
    count_->stopFillSound();
}

void StageEndLayer::recreateRenderMask() {
    count_->recreateRenderMask();
}

void StageEndLayer::update(float dt) {
    count_->update(dt);
}

void StageEndLayer::onTouchesEnded(Touches touches) {
    for (const Touch& touch : touches) {
        // A touch that skips the count is used up and cannot also choose a box. With no popup
        // shown yet, the cast below gives null and the touch does nothing.
        if (count_->skip()) continue;
        if (auto* choice = dynamic_cast<BoxChoice*>(shownPopup())) choice->chooseAt(touch.location);
    }
}

void StageEndLayer::makeRewardPopup() {
    // With nothing to present, the screen waits for the confirm button; going on regardless would
    // end it unasked.
    if (!popups_.empty() || result_.soldGold > 0) nextRewarPopup();
}

void StageEndLayer::nextRewarPopup() {
    if (nextPopup_ < popups_.size()) return showNextPopup();
    if (result_.soldGold <= 0) return invoke2();

    if (Node* shown = shownPopup()) shown->removeFromParent();
    // Cleared so that the notice comes only once. With two popups and 50 gold, the first two calls
    // show the popups and the third shows the notice.
    result_.soldGold = 0;
    thirdButton_->setVisible(true);
    toggleInsteadGold();
}

void StageEndLayer::showNextPopup() {
    playSound("ui_game_start");
    // The old popup goes before the index moves on, since `shownPopup` answers the new one after
    // that.
    if (Node* shown = shownPopup()) shown->removeFromParent();
    place(panel_, popups_[nextPopup_++].get(), panel_->pointAt(0.5f, 0) + popupFromBottomCenter, popupZ);
}

void StageEndLayer::toggleInsteadGold() {
    const bool wasVisible = insteadGoldNotice_->isVisible();
    // The buttons beneath are off while the notice is open. They switch only if the notice
    // accepted the change, so the two stay in step.
    if (insteadGoldNotice_->setAnimateVisible(!wasVisible)) setLayerMenu(wasVisible);
}

}  // namespace dusk
