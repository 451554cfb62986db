#include "battle/hud/stage/StageTexts.h"

#include <fmt/core.h>

#include "data/objects/BaseObject.h"
#include "data/stages/StageRecord.h"
#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"

namespace dusk {
namespace {

constexpr int stagesPerWorld = 12;
constexpr int floorsPerDungeon = 10;
constexpr int floorsPerDifficulty = 40;
constexpr int secondsPerMinute = 60;

std::string dungeonTitle(const StageRecord& stage) {
    const std::string name =
        stage.textId.empty() ? "" : localized(fmt::format("g_dungeon_name{}", stage.textId.back()));
    const std::string difficulty =
        localized(fmt::format("g_dungeon_difficulty{}", (stage.number - 1) / floorsPerDifficulty + 1));
    const int floor = (stage.number - 1) % floorsPerDungeon + 1;
    if (difficulty.empty()) return fmt::format("{} - {}", name, floor);
    return fmt::format("{} ({}) - {}", name, difficulty, floor);
}

std::string survivalObjective(int duration) {
    const int minutes = duration / secondsPerMinute;
    const int seconds = duration % secondsPerMinute;
    if (minutes < 1) return localized("g_dungeon_target");
    if (seconds == 0) return formatText(localized("g_saveTimeMin"), minutes);
    return formatText(localized("g_saveTime"), minutes, seconds);
}

}  // namespace

std::string stageTitle(const StageRecord& stage) {
    if (stage.kind == StageKind::defence) return {};
    if (stage.kind == StageKind::dungeon) return dungeonTitle(stage);
    return fmt::format("{} - {}", (stage.number - 1) / stagesPerWorld + 1, (stage.number - 1) % stagesPerWorld + 1);
}

std::string stageObjective(const StageRecord& stage) {
    if (stage.kind == StageKind::dungeon) return localized("g_dungeon_target");
    switch (stage.victory) {
        case VictoryCondition::kill: return formatText(localized("g_eliminate"), stageTargetName(stage));
        case VictoryCondition::killNum: return fmt::format("{}{}", stage.killCount, localized("g_removal"));
        case VictoryCondition::survival: return survivalObjective(toInt(stage.survivalTime));
        case VictoryCondition::killAll:
        case VictoryCondition::killGrade: return localized("g_annihilation");
        case VictoryCondition::defence: return {};
        default: return localized("g_dungeon_target");
    }
}

std::string stageTargetName(const StageRecord& stage) {
    const bool named = stage.kind != StageKind::dungeon && stage.victory == VictoryCondition::kill;
    return named && stage.victoryObject ? localized(stage.victoryObject->textId) : std::string();
}

std::string remainingTimeText(int seconds) {
    return fmt::format("{} {:02}:{:02}", localized("g_remainTime"), seconds / secondsPerMinute,
                       seconds % secondsPerMinute);
}

}  // namespace dusk
