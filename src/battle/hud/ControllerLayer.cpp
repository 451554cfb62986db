// The HUD's make-up, its touches, and what it does every frame.

#include "battle/hud/ControllerLayer.h"

#include "battle/hud/HudLayers.h"
#include "battle/hud/StageSmallPopup.h"
#include "battle/hud/controls/HeroSkillChangeObserver.h"
#include "battle/hud/controls/ReviveButtons.h"
#include "battle/hud/controls/SkillRow.h"
#include "battle/hud/controls/VirtualPad.h"
#include "battle/hud/gauges/CastGauge.h"
#include "battle/hud/gauges/HeroPanel.h"
#include "battle/hud/gauges/PartyCounters.h"
#include "battle/hud/stage/Banners.h"
#include "battle/hud/stage/BattleTutorial.h"
#include "battle/hud/stage/StageLabels.h"
#include "battle/stageend/StageEndLayer.h"
#include "battle/view/ImageManager.h"
#include "engine/core/Saturate.h"
#include "engine/input/NotificationCenter.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "framework/audio/ZoAudioEngine.h"
#include "front/options/IngameOptionLayer.h"
#include "hub/shop/ShopLayer.h"
#include "popup/ConfirmLayer.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

/// Each is as large as the window, and empty but for its own corner or edge.
constexpr const char* frameParts[] = {"st_start_frame_down_left.png", "st_start_frame_down_middle.png",
                                      "st_start_frame_up.png"};

/// The pay buttons are offered for this share of the wait for a revive.
constexpr float payableWait = 0.5f;

}  // namespace

ControllerLayer::ControllerLayer() = default;
ControllerLayer::~ControllerLayer() = default;

// Returns null when the world has no current stage. The HUD is in the autorelease pool by then, so
// a failed one needs no delete here.
ControllerLayer* ControllerLayer::create() {
    auto* hud = makeAutoreleased<ControllerLayer>();
    return hud->init() ? hud : nullptr;
}

bool ControllerLayer::init() {
    stage_ = World::get()->currentStage.stage;
    if (!stage_) return false;

    // The order of the parts matters. The frame creates the pad, the revive buttons sit in the
    // cast gauge's group, and the tutorial is given the pad's glow, the skill row and the target
    // label, so each of these must exist before it is used.
    buildFrame();
    skills_ = std::make_unique<SkillRow>(*this);
    party_ = std::make_unique<PartyCounters>(*this);
    labels_ = std::make_unique<StageLabels>(*this, *stage_);
    castGauge_ = std::make_unique<CastGauge>(*this);
    reviveButtons_ =
        std::make_unique<ReviveButtons>(castGauge_->group(), [this](Stat::Att currency) { reviveBtn(currency); });
    banners_ = std::make_unique<Banners>(*this, *stage_);
    tutorial_ = std::make_unique<BattleTutorial>(
        *this, *stage_, BattleTutorial::Sights{pad_->hintGlow(), *skills_, labels_->targetLabel()});
    buildMenus();
    buildOutcomes();
    buildRevivePopup();

    listenToTouches(TouchMode::allAtOnce);
    setKeypadEnabled(true);
    scheduleTick([this](float dt) { tick(dt); });
    NotificationCenter::observe(*this, NotificationCenter::cameToBackground, [this] { listenToBackground(); });
    NotificationCenter::observe(*this, NotificationCenter::cameToForeground, [this] { listenToForeground(); });
    return true;
}

void ControllerLayer::buildFrame() {
    Node* frame = place(this, SpriteBatchNode::create("stage.webp"), {}, hudZ::frame);
    for (const char* part : frameParts) addSprite(frame, part, winCenter());
    addSprite(this, "st_start_frame_down_right_7skills.png", winCenter(), hudZ::frame);

    // The HUD can be built before there is a hero; the panel then starts with noCostume.
    const GameObject* hero = World::get()->hero;
    pad_ = std::make_unique<VirtualPad>(*this, *frame);
    heroPanel_ =
        std::make_unique<HeroPanel>(*this, *frame, hero ? hero->getEquippedCostumeIdx() : GameObject::noCostume);
}

void ControllerLayer::setImageManager(ImageManager* view) {
    view_ = view;
}

void ControllerLayer::recreateMaskStuffs() {
    heroPanel_->recreateGauges();
    castGauge_->recreate();
    stageEnd_->recreateRenderMask();
}

void ControllerLayer::onTouchesBegan(Touches touches) {
    for (const Touch& touch : touches) {
        // The skill row has the first claim on a touch, and the pad is offered only what the row
        // refuses. A finger on a skill button therefore does not steer the hero.
        if (!skills_->begin(touch)) pad_->begin(touch);
    }
}

void ControllerLayer::onTouchesMoved(Touches touches) {
    for (const Touch& touch : touches) {
        // Dragging matters to the pad alone. Moves of other touches are dropped, and the tutorial
        // does not count them as use of the pad.
        if (!pad_->owns(touch)) continue;
        pad_->move(touch);
        tutorial_->onPadMoved();
    }
}

void ControllerLayer::onTouchesEnded(Touches touches) {
    const WorldState state = World::get()->state;
    for (const Touch& touch : touches) {
        if (pad_->owns(touch)) pad_->resetControllerInPosition();
        if (skills_->owns(touch)) skills_->resetSkillButtonTouch();
        // A touch that ends after the battle is decided drops the link, so the next
        // linkSkillButtons builds the row again.
        if (state == WorldState::defeatDone || state == WorldState::clearDone) buttonsLinked_ = false;
    }
}

void ControllerLayer::releaseControls() {
    pad_->resetControllerInPosition();
    skills_->resetSkillButtonTouch();
}

void ControllerLayer::refreshPadPos() {
    pad_->readKind();
    pad_->refreshPadPos();
}

void ControllerLayer::resetSkillButtonLink() {
    if (GameObject* hero = World::get()->hero) skills_->rebuild(*hero);
}

// Called on every running frame, but does its work only when the row or its observer is out of
// date. The first call builds the row and creates the observer; later calls return early. If only
// the link was dropped, the row is rebuilt and the observer kept; if the observer is detached,
// both are renewed.
void ControllerLayer::linkSkillButtons(GameObject& hero) {
    // A hero made anew, as a slot that cannot be loaded back makes one, needs his own row too.
    const bool followed = skillObserver_ && !skillObserver_->isDetached();
    // The exchange stands first so that the flag is set even when there is no observer yet.
    if (std::exchange(buttonsLinked_, true) && followed) return;
    resetSkillButtonLink();
    if (!followed) skillObserver_ = std::make_unique<HeroSkillChangeObserver>(*this, hero);
}

// The state is followed before play, so a stage that has just started gets its music and tutorial
// ahead of its first HUD update. An expired revive offer ends the tick early, and state, play and
// wave wait for the next one.
void ControllerLayer::tick(float) {
    const World& world = *World::get();
    if (world.hero) followCastAndWait(*world.hero);
    if (hasReviveOfferRunOut()) return defeat();

    followState();
    if (world.isRunning() && world.hero) followPlay(*world.hero);
    followWave();
}

void ControllerLayer::followCastAndWait(const GameObject& hero) {
    const float now = World::get()->gameTime;
    std::optional<float> waited;
    if (hero.isDead()) {
        waited = castGauge_->showReviveWait(hero, now);
    } else {
        castGauge_->showSkill(hero, now);
    }
    // A living hero leaves the wait empty, which hides the buttons. For a dead one, a wait of 0.3
    // shows them and 0.5 no longer does.
    reviveButtons_->setVisible(waited && *waited < payableWait);
}

// Compares the state with that of the last tick, so each change is acted on once, however long the
// state lasts. A state that comes and goes between two ticks is not noticed.
void ControllerLayer::followState() {
    const WorldState state = World::get()->state;
    const WorldState before = std::exchange(lastState_, state);
    if (state == before) return;

    switch (state) {
        case WorldState::playing:
            // Closing a pause also leads back to playing, and must not restart the music or
            // announce the stage again.
            if (before != WorldState::paused) beginPlay();
            break;
        case WorldState::defeatPending:
            ZoAudioEngine::sharedEngine()->stopBackgroundMusic();
            // A defeat is saved at once, before its banner plays. A victory is saved only when the
            // state reaches clearDone.
            GameDataManager::sharedManager()->saveGameDataXML();
            banners_->playDefeat([this] { toggleLose(); });
            break;
        case WorldState::victoryPending:
            ZoAudioEngine::sharedEngine()->stopBackgroundMusic();
            banners_->playVictory([this] { closeRevivePopup(); }, [this] { toggleEnd(); });
            break;
        case WorldState::clearDone: GameDataManager::sharedManager()->saveGameDataXML(); break;
        default: break;
    }
}

void ControllerLayer::beginPlay() {
    if (!stage_->music.empty()) ZoAudioEngine::sharedEngine()->playBackgroundMusic(stage_->music, true);
    tutorial_->onStageStarted();
    // The kind is tested first, so a defence stage never uses up firstView_; followWave announces
    // its waves instead. For other stages the exchange lets the opening view run once, even if
    // play begins again.
    if (stage_->kind != StageKind::defence && std::exchange(firstView_, false)) {
        banners_->startBgView([this] { labels_->viewLabel(); });
    }
}

void ControllerLayer::followPlay(GameObject& hero) {
    const World& world = *World::get();
    // Must come before the update, so that the row already belongs to the current hero when it is
    // refreshed.
    linkSkillButtons(hero);
    skills_->update();
    tutorial_->follow(toInt(hero.stat(Stat::darkEnergy)));
    if (world.inDungeon()) followDungeonDeath(hero);

    labels_->show(world.currentStage, world.gameTime);
    heroPanel_->show(hero);
    party_->update();
}

// Announces each new wave of a defence stage once. With ten wave groups, wave 10 is shown, while
// 11 is ignored and leaves lastWave_ alone. It runs on ticks without play too, so a wave that
// changes then is not missed.
void ControllerLayer::followWave() {
    const int wave = World::get()->currentStage.wave;
    const int waveCount = static_cast<int>(stage_->waveGroups.size());
    if (stage_->kind != StageKind::defence || wave == lastWave_ || wave > waveCount) return;

    lastWave_ = wave;
    // Clears the victory banner away before the banner of the new wave appears.
    banners_->hideVictory();
    banners_->setDefenceNumImage(wave);
    banners_->startBgView([] {});
    labels_->showWave(wave, waveCount);
}

}  // namespace dusk
