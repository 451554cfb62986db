// What the world writes down when a stage has been cleared.
#include <algorithm>

#include "state/save/GameDataManager.h"
#include "world/World.h"
#include "world/stage/ClearReports.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

void recordDungeonFloor(World& world, int floor, int reached) {
    world.bestDungeon = std::max(world.bestDungeon, reached);
    world.dungeonFloor = reached;

    // Subtracting one keeps a group's last floor in that group: floor `floorsPerGroup` falls in
    // group 0, and the floor after it in group 1.
    const int group = (floor - 1) / World::floorsPerGroup;
    if (group < 0 || group >= World::dungeonGroups) return;
    int& continuePoint = world.dungeonContinue[group];
    // The last floor of a group resets its continue point; on other floors it can only rise, so
    // replaying a lower one loses nothing.
    continuePoint = floor % World::floorsPerGroup == 0 ? World::noStage : std::max(continuePoint, reached);
}

}  // namespace

void World::settleClear() {
    Stage& stage = *currentStage.stage;
    Stage* const next = StageManager::get()->nextAfter(stage);
    const int slot = GameDataManager::sharedManager()->getSlotIdx();
    reportMilestones(stage, slot);

    // Read before `progress` is overwritten below, because the rewards at the end still depend on
    // it.
    const bool firstClear = stage.progress == StageProgress::open;
    if (firstClear) {
        stage.progress = StageProgress::cleared;
        if (next && next->progress == StageProgress::locked) next->progress = StageProgress::open;
    }
    // Dungeons and defences lead on to the next stage every time.
    if (next && (firstClear || stage.kind != StageKind::normal)) selectedStage = next;

    // With no stage to follow, `noStage` is recorded in place of the number.
    const int reached = next ? stage.number : noStage;
    if (stage.kind == StageKind::dungeon) recordDungeonFloor(*this, stage.number, reached);
    if (stage.kind == StageKind::defence) {
        bestDefence = std::max(bestDefence, reached);
        lastDefence = reached;
    }

    // Comes after `progress` is updated, so that the totals it reads can count this clear.
    reportLeaderBoard(stage.kind, slot);
    rewardStage(firstClear);
}

}  // namespace dusk
