/*
 * Turns a stage's record into the words that the map shows for it, and works out the dungeon group
 * and theme of a floor. stageTitle and stageGoal choose by the stage's kind, and dungeon titles
 * are put together from the smaller functions here. Stage numbers count from 1 while groups and
 * difficulties count from 0, so the arithmetic first takes 1 away. Nothing here changes the record
 * or the world.
 */
#include "hub/map/StageTexts.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/text/GlobalString.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

std::string survivalGoal(int seconds) {
    // Below a minute no time is named. 120 seconds use the text with minutes alone, with 2, and 90
    // seconds the longer one, with 1 and 30.
    if (seconds < 60) return localized("g_dungeon_target");
    return seconds % 60 == 0 ? formatText(localized("g_saveTimeMin"), seconds / 60)
                             : formatText(localized("g_saveTime"), seconds / 60, seconds % 60);
}

}  // namespace

char dungeonTheme(const StageRecord& floor) {
    // An empty name has no last character to read, so such a floor counts as theme '1'.
    return floor.backgroundName.empty() ? '1' : floor.backgroundName.back();
}

int dungeonGroup(const StageRecord& floor) {
    // Floors 1 to 10 give group 0 and floor 11 gives group 1. The clamp matters because callers
    // use the answer directly as an index into dungeonContinue.
    return std::clamp((floor.number - 1) / World::floorsPerGroup, 0, World::dungeonGroups - 1);
}

int dungeonContinueIndex(const StageRecord& floor) {
    return World::get()->dungeonContinue[dungeonGroup(floor)];
}

std::string dungeonName(char theme) {
    return localized(fmt::format("g_dungeon_name{}", theme));
}

std::string dungeonDifficultyName(int difficulty) {
    return localized(fmt::format("g_dungeon_difficulty{}", difficulty + 1));
}

// Floor 45 has index 44: difficulty 44 / 40 = 1, and depth 44 % 10 + 1 = 5 within its group.
std::string dungeonTitle(const StageRecord& floor, char theme) {
    const int index = floor.number - 1;
    const std::string difficulty = dungeonDifficultyName(index / floorsPerDifficulty);
    const int depth = index % World::floorsPerGroup + 1;
    // A difficulty whose text is empty drops out together with its brackets.
    return difficulty.empty() ? fmt::format("{} - {}", dungeonName(theme), depth)
                              : fmt::format("{} ({}) - {}", dungeonName(theme), difficulty, depth);
}

std::string stageTitle(const StageRecord& stage) {
    if (stage.kind == StageKind::dungeon) return dungeonTitle(stage, dungeonTheme(stage));
    if (stage.kind == StageKind::defence)
        return formatText(localized(stage.getDefenceName()), stage.getDefenceNumber());

    // Both parts of the title count from 1: index 0 reads "1 - 1", and index stagesPerWorld reads
    // "2 - 1".
    const int index = stage.number - 1;
    return fmt::format("{} - {}", index / StageManager::stagesPerWorld + 1, index % StageManager::stagesPerWorld + 1);
}

std::string stageGoal(const StageRecord& stage) {
    if (stage.kind == StageKind::dungeon) return localized("g_dungeon_target");
    if (stage.kind == StageKind::defence) return localized("g_defence_target");

    switch (stage.victory) {
        case VictoryCondition::kill:
            // Without a target there is no name to put in, so the general goal at the end is used.
            if (!stage.victoryObject) break;
            return formatText(localized("g_eliminate"), localized(stage.victoryObject->textId));
        // The number is joined directly to the text, so a space between them has to come from the
        // text itself.
        case VictoryCondition::killNum: return std::to_string(stage.killCount) + localized("g_removal");
        case VictoryCondition::survival: return survivalGoal(toInt(stage.survivalTime));
        case VictoryCondition::killAll:
        case VictoryCondition::killGrade: return localized("g_annihilation");
        default: break;
    }
    return localized("g_dungeon_target");
}

}  // namespace dusk
