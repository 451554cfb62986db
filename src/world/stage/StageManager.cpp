/*
 * Owns the stages of all three kinds and answers questions about order and progress. `load` turns
 * the table records into fresh stages, `resetProgress` sets the starting locks, and the other
 * methods pick a list by kind and read from it.
 */
#include "world/stage/StageManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Immortal.h"
#include "world/World.h"

namespace dusk {
namespace {

int countCleared(const std::vector<Stage>& stages) {
    return static_cast<int>(std::ranges::count(stages, StageProgress::cleared, &Stage::progress));
}

std::vector<Stage> stagesFrom(const std::vector<StageRecord>& records) {
    return std::vector<Stage>(records.begin(), records.end());
}

}  // namespace

StageManager* StageManager::get() {
    static Immortal<StageManager> manager;
    return manager.get();
}

void StageManager::load() {
    World& world = *World::get();
    // The world lets go before the lists are replaced: spawned objects point at placements inside
    // the old stages, and the assignments below destroy those.
    world.eraseObjectExceptHero();
    world.currentStage = {};
    world.selectedStage = nullptr;

    normalStages = stagesFrom(StageRecord::normalStages);
    dungeonFloors = stagesFrom(StageRecord::dungeonFloors);
    defenceStages = stagesFrom(StageRecord::defenceStages);
}

void StageManager::resetProgress() {
    for (std::vector<Stage>* stages : {&normalStages, &dungeonFloors, &defenceStages}) {
        for (Stage& stage : *stages) stage.progress = StageProgress::locked;
        if (!stages->empty()) stages->front().progress = StageProgress::open;
    }
}

std::vector<Stage>& StageManager::stagesOf(StageKind kind) {
    if (kind == StageKind::dungeon) return dungeonFloors;
    return kind == StageKind::defence ? defenceStages : normalStages;
}

Stage* StageManager::nextAfter(const Stage& stage) {
    // Numbers start at 1, so a stage's number is the place of the next one.
    std::vector<Stage>& stages = stagesOf(stage.kind);
    // Both limits count. Dungeon floor 240 has no next one even if the tables hold more, and floor
    // 5 has none if they hold only 5.
    const bool exists =
        stage.number >= 0 && stage.number < lastNumber(stage.kind) && std::cmp_less(stage.number, stages.size());
    return exists ? &stages[stage.number] : nullptr;
}

int StageManager::clearStageAmount() const {
    return countCleared(normalStages);
}

int StageManager::clearDungeonAmount() const {
    return countCleared(dungeonFloors);
}

int StageManager::clearDefenceAmount() const {
    return countCleared(defenceStages);
}

}  // namespace dusk
