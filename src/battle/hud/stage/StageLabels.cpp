/*
 * Puts the stage's title and its goal labels on the HUD and keeps their numbers current. The time,
 * kill and target labels start transparent and fade in with viewLabel, while their texts may be
 * written before that. The target's name is fixed at construction; show refreshes kills and time,
 * and rewrites a text when its value has changed. The wave label is filled by showWave alone.
 */
#include "battle/hud/stage/StageLabels.h"

#include <fmt/core.h>

#include "data/objects/BaseObject.h"
#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/core/Saturate.h"
#include "framework/Layout.h"
#include "hub/map/StageTexts.h"
#include "world/stage/CpStage.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

constexpr float titleSize = 24;
constexpr float titleRise = 120;
// A title that reaches into the hero's corner moves right, to begin clear of it.
constexpr float titleLeftLimit = 195;
constexpr float titleLeftEdge = 411.84f;

constexpr LabelStyle goalStyle{.size = 26, .box = {591.36f, 36}, .align = TextHAlignment::right};
constexpr float goalFromRight = 432.96f;
constexpr float goalRise = 94;
constexpr float revealSeconds = 0.1f;

// The labels stand against the sky, and must be readable in front of the moon too.
constexpr Color4 outlineColor{0, 0, 0, 255};
constexpr float outlineWidth = 2;

// Minutes and seconds have at least two digits each: 125 seconds give 02:05.
std::string remainingTimeText(int seconds) {
    return fmt::format("{} {:02}:{:02}", localized("g_remainTime"), seconds / 60, seconds % 60);
}

/// In battle a dungeon is named by its floor's key, where the map goes by the background.
std::string titleOf(const Stage& stage) {
    // The last character of the text id is the floor's key, so the id must not be empty when
    // back() is called.
    const bool keyed = stage.kind == StageKind::dungeon && !stage.textId.empty();
    return keyed ? dungeonTitle(stage, stage.textId.back()) : stageTitle(stage);
}

float topQuarter() {
    return winSize().height * 3 / 4;
}

void addTitle(Node& hud, const std::string& text) {
    OutLineLabel* title = addLabel(&hud, text, {winCenter().x, topQuarter() + titleRise}, {.size = titleSize});
    title->enableOutline(outlineColor, outlineWidth);
    // Measured after the text is set, because the edge depends on its length. A title starting at
    // 150 moves right by 411.84 - 150 = 261.84, so that it starts at 411.84; one starting at 195
    // or beyond stays centred.
    const float left = title->getBoundingBox().minX();
    if (left < titleLeftLimit) title->setPositionX(title->getPositionX() + titleLeftEdge - left);
}

OutLineLabel* addGoalLabel(Node& hud) {
    OutLineLabel* label = addLabel(&hud, "", {winSize().width - goalFromRight, topQuarter() + goalRise}, goalStyle);
    label->enableOutline(outlineColor, outlineWidth);
    return label;
}

}  // namespace

StageLabels::StageLabels(Node& hud, const Stage& stage)
    : timeLabel_(addGoalLabel(hud)),
      killLabel_(addGoalLabel(hud)),
      targetLabel_(addGoalLabel(hud)),
      waveLabel_(addGoalLabel(hud)) {
    // The wave label is left opaque, since viewLabel doesn't fade it in.
    for (OutLineLabel* label : {timeLabel_.get(), killLabel_.get(), targetLabel_.get()}) label->setOpacity(0);
    // A defence stage gets neither title nor target, but its labels exist all the same, so the
    // other methods need no null checks.
    if (stage.kind == StageKind::defence) return;

    addTitle(hud, titleOf(stage));
    if (stage.kind == StageKind::normal && stage.victory == VictoryCondition::kill && stage.victoryObject) {
        const std::string target = localized(stage.victoryObject->textId);
        targetLabel_->setString(fmt::format("{} : {}", localized("g_targetKillNum"), target));
    }
}

void StageLabels::viewLabel() {
    for (OutLineLabel* label : {timeLabel_.get(), killLabel_.get(), targetLabel_.get()}) {
        label->runAction(act::fadeIn(revealSeconds));
    }
}

void StageLabels::show(const CpStage& play, float now) {
    const Stage& stage = *play.stage;
    // The count and its goal are compared as a pair, so a change in either rewrites the label.
    // Stages without a kill goal never get as far as the comparison.
    if (stage.killCount > 0 && stage.kind != StageKind::defence &&
        kills_.changesTo({play.killCount, stage.killCount})) {
        killLabel_->setString(fmt::format("{}: {}/{}", localized("g_targetKillNum"), play.killCount, stage.killCount));
    }
    if (play.survivalEndTime > 0) {
        const int seconds = toInt(play.survivalEndTime - now + 0.5f);
        // Once the time has run out the seconds turn negative and are skipped, and the label keeps
        // its last text.
        if (seconds >= 0 && secondsLeft_.changesTo(seconds)) timeLabel_->setString(remainingTimeText(seconds));
    }
}

void StageLabels::showWave(int wave, int waveCount) {
    waveLabel_->setString(fmt::format("{}/{} Wave", wave, waveCount));
}

}  // namespace dusk
