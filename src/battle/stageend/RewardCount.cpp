/*
 * Runs the count as a small state machine. `update` hands each frame's time to the current phase:
 * gold, a breather, exp, dark exp; then `finish` returns to waiting and runs the callback. What an
 * exp line advances by also flows into `levelExp_`, from which the level label and the gauge are
 * drawn. `reset` has to come before `countReward`, because it sets the totals and the starting
 * level. `skip` leaves the phases out and takes the final level from the hero.
 */
#include "battle/stageend/RewardCount.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/stats/Coefficient.h"
#include "data/text/GlobalString.h"
#include "engine/core/Saturate.h"
#include "framework/Layout.h"
#include "framework/audio/ZoAudioEngine.h"
#include "framework/widgets/RenderMask.h"
#include "world/World.h"
#include "world/stage/StageResult.h"

namespace dusk {
namespace {

// Positions count from the middle of the panel's bottom edge.
constexpr Size labelBox{295.68f, 96};
constexpr float largeSize = 80;
constexpr float lineSize = 50;
constexpr Vec2 titlePosition{0, 570};
constexpr Vec2 levelPosition{-316.8f, 110};
constexpr Vec2 gaugePosition{0, 40};
constexpr float captionX = -10.56f;
constexpr float amountX = 105.6f;
constexpr float goldY = 384;
constexpr float expY = 298;
constexpr float darkExpY = 248;
constexpr const char* gainPrefix = "+    ";

/// How far the mask moves for a full gauge: before the count, during it, and after a skip.
constexpr float openingTravel = 992.64f;
constexpr float countingTravel = 1003.2f;
constexpr float skippedTravel = 1013.76f;

// The time is for the whole total, whatever its size: 600 gold at 60 frames a second rises by 600
// / 60 / 1.2, about 8.3 a frame.
constexpr float goldSeconds = 1.2f;
constexpr float breatherSeconds = 0.3f;
constexpr float expSeconds = 2;  ///< for both kinds together

// Drops the fraction of the table's value: a need of 250.8 counts as 250.
float neededAt(int level) {
    return std::trunc(Coefficient::get()[level][Coefficient::needExp]);
}

}  // namespace

// The cap shortens the last step, and the answer is what was really added: at 95 of 100, a step of
// 8 counts to 100 and answers 5. So `levelExp_` gains no more than the line holds.
float RewardCount::Line::advance(float step) {
    const float before = std::exchange(counted, std::min(total, counted + step));
    show();
    return counted - before;
}

void RewardCount::Line::show() const {
    label->setString(prefix + std::to_string(toInt(counted)));
}

RewardCount::RewardCount(Node& panel, std::function<void()> onCounted)
    : panel_(panel), onCounted_(std::move(onCounted)) {
    const Vec2 origin = panel.pointAt(0.5f, 0);
    const auto add = [&](const std::string& text, Vec2 position, float size, TextHAlignment align) {
        return addLabel(&panel, text, origin + position, {.size = size, .box = labelBox, .align = align});
    };
    add(localized("g_reward"), titlePosition, largeSize, TextHAlignment::center);
    add(localized("g_gold"), {captionX, goldY}, lineSize, TextHAlignment::left);
    add(localized("g_exp"), {captionX, expY}, lineSize, TextHAlignment::left);
    gold_ = {add("0", {amountX, goldY}, lineSize, TextHAlignment::right)};
    exp_ = {add("0", {amountX, expY}, lineSize, TextHAlignment::right), gainPrefix};
    darkExp_ = {add("0", {amountX, darkExpY}, lineSize, TextHAlignment::right), gainPrefix};
    levelLabel_ = add(" ", levelPosition, largeSize, TextHAlignment::left);

    addSprite(&panel, "popup_Exp_frame.png", origin + gaugePosition);
    maskSprite_ = Sprite::createWithSpriteFrameName("popupExpGauge.png");
    maskSprite_->setBlendFunc(BlendFunc::erase());
    maskSprite_->setPosition(origin + gaugePosition);
    recreateRenderMask();
}

RewardCount::~RewardCount() = default;

// The mask sprite is reused, so its offset, and with it the shown fill, carries over. It must
// exist already, since the new gauge takes its frame.
void RewardCount::recreateRenderMask() {
    Sprite* gauge = Sprite::createWithSpriteFrame(maskSprite_->getSpriteFrame());
    gauge->setPosition(panel_.pointAt(0.5f, 0) + gaugePosition);

    if (renderMask_) renderMask_->removeFromParent();
    renderMask_ = RenderMask::create(winSize().width, winSize().height);
    renderMask_->addSprite(gauge);
    renderMask_->addSpriteMask(maskSprite_);
    panel_.addChild(renderMask_);
    renderMask_->drawCurrent();
}

void RewardCount::reset(const StageResult& result) {
    // A reset may come in the middle of a count, so the sound and the phase end before the totals
    // change.
    stopFillSound();
    enter(Phase::waiting);
    for (auto [line, total] : {std::pair{&gold_, result.gold}, {&exp_, result.exp}, {&darkExp_, result.darkExp}}) {
        line->total = static_cast<float>(std::max(0, total));
        line->counted = 0;
        // Set without the prefix. `countExp` passes over an empty line, which then keeps its plain
        // "0" unless the count is skipped.
        line->label->setString("0");
    }
    level_ = result.levelBefore;
    levelExp_ = static_cast<float>(result.expBefore);
    showLevel();
    showGauge(openingTravel);
}

void RewardCount::enter(Phase phase) {
    phase_ = phase;
    phaseSeconds_ = 0;
}

void RewardCount::update(float dt) {
    phaseSeconds_ += dt;
    switch (phase_) {
        case Phase::waiting: break;
        case Phase::gold: countGold(dt); break;
        case Phase::breather:
            if (phaseSeconds_ >= breatherSeconds) nextExpCountStart();
            break;
        case Phase::exp:
            if (!countExp(exp_, dt)) enter(Phase::darkExp);
            break;
        case Phase::darkExp:
            if (!countExp(darkExp_, dt)) finish();
            break;
    }
}

void RewardCount::countGold(float dt) {
    playFillSound();
    gold_.advance(gold_.total * dt / goldSeconds);
    if (!gold_.isDone()) return;
    stopFillSound();
    enter(Phase::breather);
}

bool RewardCount::countExp(Line& line, float dt) {
    if (line.isDone()) return false;
    playFillSound();
    // Both kinds share one pace: 300 exp and 100 dark exp make 200 points a second, so 1.5 and 0.5
    // seconds.
    levelExp_ += line.advance((exp_.total + darkExp_.total) * dt / expSeconds);

    // The sum of many steps may fall a hair short of a level that the whole gain just reaches.
    const GameObject* hero = World::get()->hero;
    const bool allCounted = exp_.isDone() && darkExp_.isDone();
    // One step can pass several levels: with 250 points and needs of 100 and 120, two rounds leave
    // 30. The hero's real level is the limit. A level granted on the last step may leave slightly
    // less than 0, which `showGauge` clamps.
    while (hero && level_ < hero->level() && (levelExp_ >= neededAt(level_) || allCounted)) {
        levelExp_ -= neededAt(level_++);
        showLevel();
        playSound("hero_level_up");
    }
    showGauge(countingTravel);
    return !line.isDone();
}

bool RewardCount::skip() {
    if (phase_ == Phase::waiting || phase_ == Phase::breather) return false;
    for (Line* line : {&gold_, &exp_, &darkExp_}) line->advance(line->total);
    if (const GameObject* hero = World::get()->hero) {
        level_ = hero->level();
        levelExp_ = hero->stat(Stat::exp);
    }
    showLevel();
    showGauge(skippedTravel);
    finish();
    return true;
}

void RewardCount::finish() {
    stopFillSound();
    // The phase changes before the callback runs, so nothing the callback sets up is overwritten
    // here.
    enter(Phase::waiting);
    onCounted_();
}

void RewardCount::showLevel() {
    levelLabel_->setString("LV." + std::to_string(level_));
}

void RewardCount::showGauge(float travel) {
    const float needed = neededAt(level_);
    // A level that needs nothing shows an empty gauge, which also avoids dividing by zero. 30 of
    // 120 points give 0.25 of the travel.
    const float share = needed > 0 ? std::clamp(levelExp_ / needed, 0.f, 1.f) : 0;
    maskSprite_->setPositionX(panel_.getWidth() / 2 + gaugePosition.x + share * travel);
    renderMask_->drawCurrent();
}

void RewardCount::playFillSound() {
    // Called in every counting frame; the stored handle keeps it to one running sound.
    if (fillSound_ == Audio::noSound) fillSound_ = ZoAudioEngine::sharedEngine()->playEffect("ui_fill_loop.ogg");
}

void RewardCount::stopFillSound() {
    if (fillSound_ == Audio::noSound) return;
    ZoAudioEngine::sharedEngine()->stopEffect(std::exchange(fillSound_, Audio::noSound));
}

}  // namespace dusk
