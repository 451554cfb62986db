// How a stage ends, and the ways out of it. Each way saves the slot, reloads it or does neither.

#include "battle/alerts/DamageLabel.h"
#include "battle/hud/ControllerLayer.h"
#include "battle/hud/HudLayers.h"
#include "battle/hud/StageSmallPopup.h"
#include "battle/hud/stage/Banners.h"
#include "battle/stageend/StageEndLayer.h"
#include "battle/view/ImageManager.h"
#include "engine/settings/SettingsStore.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/transition/WyFadeTransition.h"
#include "front/options/IngameOptionLayer.h"
#include "platform/QuorvelManager.h"
#include "popup/ConfirmLayer.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

constexpr int lastDungeonFloor = World::dungeonGroups * World::floorsPerGroup;

void showFrontAd() {
    if (SettingsStore::getInstance()->getBoolForKey("isfront")) QuorvelManager::getInstance()->CallFrontMob();
}

bool isChangingScene() {
    return WyFadeTransition::sharedManager()->isChanging();
}

GameDataManager& saves() {
    return *GameDataManager::sharedManager();
}

void restartStage() {
    World::get()->stageRestart();
    World::get()->requestStart();
}

}  // namespace

void ControllerLayer::buildOutcomes() {
    const auto onRetry = [this] { retryStage(); };
    stageEnd_ = StageEndLayer::create(onRetry, {}, [this] { clearBackToWorldMap(); });
    losePopup_ = StageSmallPopup::create(onRetry, {}, [this] { backToWorldMap(); });
    if (stage_->kind == StageKind::dungeon) losePopup_->getCloseButton()->setVisible(false);

    addHidden(this, stageEnd_.get(), hudZ::popups);
    addHidden(this, losePopup_.get(), hudZ::popups);
}

void ControllerLayer::toggleStageEnd() {
    const bool opening = isTouchEnabled();
    if (opening) stageEnd_->setPopupWithStageEnd();
    if (!stageEnd_->setAnimateMove(opening)) return;
    holdForOutcome(opening);
    if (!opening) stageEnd_->removeStageEndLayer();
}

void ControllerLayer::toggleLose() {
    banners_->hideOutcome();
    toggleStageLose();
}

void ControllerLayer::toggleStageLose() {
    const bool opening = isTouchEnabled();
    if (losePopup_->setAnimateVisible(opening)) holdForOutcome(opening);
}

void ControllerLayer::holdForOutcome(bool held) {
    setControlsEnabled(!held);
    held ? view_->pauseChildrenAnimation() : view_->resumeChildrenAnimation();
}

void ControllerLayer::retryStage() {
    if (stage_->kind == StageKind::dungeon) return payDungeonRevive();

    if (stage_->kind == StageKind::normal) {
        showFrontAd();
        World::get()->defeat();
    }
    banners_->hideOutcome();
    // The lose popup holds the view still while the world stays in `defeatPending`: it never reaches `defeatDone`,
    // so the popup to close must be told by what is on screen, not by a test for `defeatDone`.
    stageEnd_->isVisible() ? toggleStageEnd() : toggleStageLose();
    retryGame();
}

void ControllerLayer::clickRetryMenu() {
    showFrontAd();
    toggleRetry();
    toggleIngameMenu();
    if (stage_->kind == StageKind::dungeon) {
        saves().loadDictToGame();
    } else {
        saves().saveGameDataXML();
    }
    retryGame();
}

void ControllerLayer::retryGame() {
    // The HUD is built for one stage, whatever a clear or a reloaded slot has selected since.
    World::get()->selectedStage = stage_;
    reviveWaitStart_ = noWait;
    view_->removeGroundEffect();
    restartStage();
}

void ControllerLayer::backToWorldMap() {
    showFrontAd();
    if (isChangingScene()) return;

    World& world = *World::get();
    abandonStage();
    switch (stage_->kind) {
        case StageKind::dungeon:
            saves().newMarks.item = false;
            saves().loadDictToGame();
            // The slot may still hold the continue point that this loss has cost.
            world.forfeitDungeonProgress();
            break;
        case StageKind::defence: world.currentStage.wave = 1; break;
        case StageKind::normal: saves().saveGameDataXML(); break;
    }
    leaveFor(ReservedClassType::hub, WyFadeTransition::previousArt);
}

void ControllerLayer::clearBackToWorldMap() {
    stageEnd_->stopEffectWithHandle();
    freeze();
    if (stage_->kind == StageKind::dungeon && stage_->number % World::floorsPerGroup != 0) return askToContinue();

    showFrontAd();
    saves().saveGameDataXML();
    leaveFor(ReservedClassType::hub, WyFadeTransition::previousArt);
}

void ControllerLayer::askToContinue() {
    auto* question = StageSmallPopup::create([this] { backToWorldMapWithClear(); }, {}, [this] { toTheNextStage(); });
    question->reword("g_dungeon_continue_q", "g_dungeon_back", "g_dungeon_continue");
    question->getThirdButton()->setEnabled(stage_->number < lastDungeonFloor);
    addHidden(this, question, hudZ::popups)->setAnimateVisible(true);
}

void ControllerLayer::backToWorldMapWithClear() {
    showFrontAd();
    if (isChangingScene()) return;

    abandonStage();
    if (stage_->kind == StageKind::dungeon) {
        saves().loadDictToGame();
    } else {
        saves().saveGameDataXML();
    }
    leaveFor(ReservedClassType::hub, WyFadeTransition::previousArt);
}

void ControllerLayer::toTheNextStage() {
    if (isChangingScene()) return;

    showFrontAd();
    if (stage_->kind == StageKind::dungeon) saves().newMarks.firstEntry = true;
    ZoAudioEngine::sharedEngine()->stopBackgroundMusic();
    restartStage();
    saves().saveGameDataXML();
    leaveFor(ReservedClassType::battle, WyFadeTransition::dungeonArt);
}

/// Stops the battle for good. The scene stays for the length of a fade, and would take what an exit does to the world
/// for a defeat to save or a stage to start.
void ControllerLayer::freeze() {
    setControlsEnabled(false);
    setKeypadEnabled(false);
    ingameMenu_->setLayerMenu(false);
    returnConfirmation_->setLayerMenu(false);
    losePopup_->setLayerMenu(false);
    stageEnd_->setLayerMenu(false);
    unscheduleTick();
    view_->unscheduleTick();
}

void ControllerLayer::abandonStage() {
    freeze();
    World::get()->defeat();
    World::get()->resetHero();
}

void ControllerLayer::leaveFor(ReservedClassType scene, int loadingArt) {
    DamageLabel::get().setImageManager(nullptr);
    WyFadeTransition::sharedManager()->changeScene(WyFadeTransition::usualDuration, scene, loadingArt);
}

}  // namespace dusk
