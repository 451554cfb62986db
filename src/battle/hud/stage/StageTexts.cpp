/*
 * Chooses the HUD's wording for a stage from its kind and victory condition, with an empty string
 * where there is nothing to say.
 */
#include "battle/hud/stage/StageTexts.h"

#include <fmt/core.h>

#include "data/objects/BaseObject.h"
#include "data/stages/StageRecord.h"
#include "data/text/GlobalString.h"
#include "hub/map/StageTexts.h"

namespace dusk {
namespace {

constexpr int secondsPerMinute = 60;

}  // namespace

std::string hudStageTitle(const StageRecord& stage) {
    if (stage.kind == StageKind::defence) return {};
    // The map goes by a floor's background; here its key says which dungeon it is.
    if (stage.kind == StageKind::dungeon && !stage.textId.empty()) return dungeonTitle(stage, stage.textId.back());
    return stageTitle(stage);
}

std::string stageObjective(const StageRecord& stage) {
    return stage.kind == StageKind::defence ? std::string() : stageGoal(stage);
}

std::string stageTargetName(const StageRecord& stage) {
    const bool named = stage.kind != StageKind::dungeon && stage.victory == VictoryCondition::kill;
    // A kill stage without a victory object yields an empty name, and the null pointer is never
    // followed.
    return named && stage.victoryObject ? localized(stage.victoryObject->textId) : std::string();
}

std::string remainingTimeText(int seconds) {
    // Minutes are not carried into hours: 3725 seconds are 62 minutes and 5 seconds, shown as
    // 62:05.
    return fmt::format("{} {:02}:{:02}", localized("g_remainTime"), seconds / secondsPerMinute,
                       seconds % secondsPerMinute);
}

}  // namespace dusk
