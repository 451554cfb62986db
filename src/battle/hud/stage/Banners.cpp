/*
 * Creates the start, victory and defeat sprites once, hidden, and replays them by queueing timed
 * actions on them. Each play method first puts its sprite back into a starting state, because an
 * earlier run leaves it moved, scaled or faded. The callers' callbacks sit inside these sequences,
 * so they run when the actions reach them and not when the method returns. The victory echo is a
 * child of the victory sprite and is shown and hidden with it.
 */
#include "battle/hud/stage/Banners.h"

#include <fmt/core.h>

#include "data/stages/StageRecord.h"
#include "engine/actions/Actions.h"
#include "framework/Layout.h"
#include "framework/audio/ZoAudioEngine.h"
#include "hub/map/StageTexts.h"

namespace dusk {

using namespace act;

namespace {

constexpr LabelStyle objectiveStyle{.size = 34, .color = {255, 228, 102}, .box = {549.12f, 0}, .fit = {0, 52}};
constexpr Color4 objectiveOutline{56, 10, 0, 255};
constexpr int objectiveOutlineWidth = 2;
constexpr Vec2 objectivePlace{0.518f, 0.16f};

constexpr float parkedWidths = -1.3f;  ///< Where the start banner waits for its next run.
constexpr Vec2 startRebound{30, 0};
constexpr Vec2 firstDigitPlace{1.2f, 0.5f};
constexpr float digitAdvance = 0.7f;

constexpr float victoryHeight = 1 / 1.8f;
constexpr float victoryFarScale = 3;
constexpr float victoryLandingScale = 0.85f;
constexpr float victoryWait = 2.5f;
constexpr float victoryLanding = 0.3f;
constexpr float victoryStay = 2;

constexpr float defeatAboveWindow = 260;
constexpr float defeatWait = 1.5f;
constexpr float defeatStay = 1;

void playJingle(const std::string& name) {
    ZoAudioEngine::sharedEngine()->playBackgroundMusic(name + ".ogg", false);
}

}  // namespace

Banners::Banners(Node& hud, const StageRecord& stage)
    : start_(addSprite(&hud, stage.kind == StageKind::defence ? "de_wave.png" : "st_start_effect.png", {})),
      victory_(addSprite(&hud, "st_start_victory_effect.png", {winCenter().x, winSize().height * victoryHeight})),
      victoryEcho_(addSprite(victory_, "st_start_victory_effect.png", victory_->pointAt(0.5f, victoryHeight))),
      defeat_(addSprite(&hud, "st_start_fail_effect.png", {})) {
    start_->setPosition(-start_->getWidth(), winSize().height * 2 / 3);
    // A defence stage gets no goal text here; its banner carries the wave's digits instead.
    if (stage.kind != StageKind::defence) {
        addLabel(start_, stageGoal(stage), start_->pointAt(objectivePlace.x, objectivePlace.y), objectiveStyle)
            ->enableOutline(objectiveOutline, objectiveOutlineWidth);
    }
    start_->setVisible(false);
    hideOutcome();
}

void Banners::startBgView(const Callback& onGone) {
    // Parking comes before onGone in the sequence, so a callback that starts the next run finds
    // the banner back at the left.
    const auto park = [this] {
        hideVictory();
        start_->setPositionX(parkedWidths * start_->getWidth());
        start_->setVisible(false);
    };
    // Cuts off a run still under way, whose park step and onGone are then dropped. The new slide
    // begins from wherever the banner stands.
    start_->stopAllActions();
    start_->setVisible(true);
    start_->runAction(
        sequence({delay(0.1f), sineIn(moveTo(0.2f, {winCenter().x, start_->getPositionY()})),
                  moveBy(0.1f, -startRebound), moveBy(0.1f, startRebound), delay(1),
                  sineIn(moveTo(0.2f, {winCenter().x + winSize().width, start_->getPositionY()})), park, onGone}));
}

void Banners::setDefenceNumImage(int wave) {
    // The digits are children of the start banner, so they must leave it too; clearing the vector
    // alone would keep the old number on screen.
    for (const auto& digit : digits_) digit->removeFromParent();
    digits_.clear();

    for (const char character : std::to_string(wave)) {
        Sprite* digit = addSprite(start_, fmt::format("wave_num_{}.png", character),
                                  start_->pointAt(firstDigitPlace.x, firstDigitPlace.y));
        // The vector's size is the number of digits already written. For wave 12 the 1 stays at
        // the first place and the 2 moves right by 0.7 of its width.
        digit->setPositionX(digit->getPositionX() + digits_.size() * digit->getWidth() * digitAdvance);
        digits_.emplace_back(digit);
    }
}

// Two sequences run side by side on the banner, one for size and one for opacity, both after the
// same wait. It lands at 2.5 + 0.3 = 2.8 seconds, when onShown runs and the jingle starts; onDone
// follows 2 seconds later, at 4.8.
void Banners::playVictory(const Callback& onShown, const Callback& onDone) {
    victory_->setScale(victoryFarScale);
    victory_->setOpacity(0);
    victory_->runAction(sequence({delay(victoryWait), [this] { stateBGview(); },
                                  sineOut(scaleTo(victoryLanding, victoryLandingScale)), sineOut(scaleTo(0.01f, 1))}));
    victory_->runAction(sequence({delay(victoryWait), sineOut(fadeIn(victoryLanding))}));

    // The last run left the echo enlarged and faded out, so both are reset before it lands with
    // the banner again.
    victoryEcho_->setScale(1);
    victoryEcho_->setOpacity(0);
    victoryEcho_->runAction(sequence({delay(victoryWait), sineOut(fadeIn(victoryLanding)), onShown,
                                      [this] { victoryEffect(); }, delay(victoryStay), onDone}));
}

void Banners::victoryEffect() {
    playJingle("ui_stage_clear");
    victoryEcho_->runAction(spawn({sineIn(fadeOut(victoryLanding)), sineIn(scaleTo(victoryLanding, victoryFarScale))}));
}

void Banners::playDefeat(const Callback& onDone) {
    // The moves that follow are relative, so the start must be set anew for each run. The banner
    // drops 540, rises 40 and drops 60, which takes it from 260 above the window's top to 300
    // below it.
    defeat_->setPosition(winCenter().x, winSize().height + defeatAboveWindow);
    defeat_->setVisible(true);
    defeat_->runAction(
        sequence({delay(defeatWait), [this] { defeatEffect(); }, sineIn(moveBy(0.2f, {0, -540})),
                  sineIn(moveBy(0.05f, {0, 40})), sineIn(moveBy(0.05f, {0, -60})), delay(defeatStay), onDone}));
}

void Banners::defeatEffect() {
    playJingle("ui_stage_gameover");
}

// Changes visibility alone: a sequence still running goes on, with its callbacks.
void Banners::hideOutcome() {
    victory_->setVisible(false);
    defeat_->setVisible(false);
}

}  // namespace dusk
