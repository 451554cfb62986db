#include "battle/hud/stage/StageLabels.h"

#include <fmt/core.h>

#include "battle/hud/stage/StageTexts.h"
#include "data/text/GlobalString.h"
#include "engine/actions/Actions.h"
#include "engine/core/Saturate.h"
#include "framework/Layout.h"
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

float topQuarter() {
    return winSize().height * 3 / 4;
}

void addTitle(Node& hud, const std::string& text) {
    OutLineLabel* title = addLabel(&hud, text, {winCenter().x, topQuarter() + titleRise}, {.size = titleSize});
    const float left = title->getBoundingBox().minX();
    if (left < titleLeftLimit) title->setPositionX(title->getPositionX() + titleLeftEdge - left);
}

}  // namespace

StageLabels::StageLabels(Node& hud, const Stage& stage)
    : goalLabel_(addLabel(&hud, "", {winSize().width - goalFromRight, topQuarter() + goalRise}, goalStyle)) {
    addTitle(hud, hudStageTitle(stage));
    if (stage.kind != StageKind::defence) goalLabel_->setOpacity(0);

    const std::string target = stageTargetName(stage);
    if (!target.empty()) goalLabel_->setString(fmt::format("{} : {}", localized("g_targetKillNum"), target));
}

void StageLabels::viewLabel() {
    goalLabel_->runAction(act::fadeIn(revealSeconds));
}

void StageLabels::show(const CpStage& play, float now) {
    const Stage& stage = *play.stage;
    if (stage.killCount > 0 && stage.kind != StageKind::defence &&
        kills_.changesTo({play.killCount, stage.killCount})) {
        goalLabel_->setString(fmt::format("{}: {}/{}", localized("g_targetKillNum"), play.killCount, stage.killCount));
    }
    if (play.survivalEndTime > 0) {
        const int seconds = toInt(play.survivalEndTime - now + 0.5f);
        if (seconds >= 0 && secondsLeft_.changesTo(seconds)) goalLabel_->setString(remainingTimeText(seconds));
    }
}

void StageLabels::showWave(int wave, int waveCount) {
    goalLabel_->setString(fmt::format("{}/{} Wave", wave, waveCount));
}

}  // namespace dusk
