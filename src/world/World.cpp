// The clock and the states of a battle.

#include "world/World.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/settings/SettingsStore.h"
#include "world/Field.h"
#include "world/stage/Stage.h"

namespace dusk {

namespace {

// Both delays are added to gameTime, which moves only in whole steps, so the wait stands still
// while no step runs.
constexpr float defeatDelay = 2.8f;
constexpr float victoryDelay = 4.5f;
/// Clearing a stage beyond the first world switches the interstitial ads on.
constexpr int lastStageWithoutAds = 12;

constexpr std::string_view darkBoltSound = "hero_shadowbolt_cast_1";
constexpr const char* snowBoltSound = "hero_poisonorb_cast.ogg";
constexpr std::size_t soundExtensionLength = 4;

/// Takes the whole units out of `accumulator` and answers how many there were.
int takeWhole(float& accumulator, float unit) {
    // With a unit of 1, an accumulator of 2.3 gives 2 and keeps 0.3 for the next frame; a negative
    // one gives 0 and stays as it is.
    const int count = std::max(toInt(accumulator / unit), 0);
    accumulator -= static_cast<float>(count) * unit;
    return count;
}

}  // namespace

World* World::get() {
    static Immortal<World> world;
    return world.get();
}

World::World() {
    resetValue();
}

void World::update(float dt) {
    if (!currentStage.stage) return;
    if (state == WorldState::startRequested) {
        stageInit();
        state = WorldState::playing;
        return;
    }
    // Time is not gathered outside a running state, so a pause leaves no backlog of steps to run
    // at once afterwards.
    if (!isRunning()) return;

    secondAccumulator += dt;
    tickAccumulator += dt;
    const int seconds = takeWhole(secondAccumulator, 1);
    const int steps = takeWhole(tickAccumulator, field::stepSeconds);

    for (int i = 0; i < seconds; ++i) regenerate();
    for (int i = 0; i < steps; ++i) step();
    if (damageNumbers) damageNumbers->update();
    finishFrame();
}

void World::regenerate() {
    // A resting object is spent, and has nothing to regain.
    for (int id = turns_.next(0); id != TurnOrder::none; id = turns_.next(id + 1)) turns_.at(id)->regenLifeMana();
}

void World::step() {
    gameTime += field::stepSeconds;
    // Zero stands for not set, here and for the survival end below; the clock is moved on first so
    // that the first step does not store a zero.
    if (currentStage.startTime == 0) currentStage.startTime = gameTime;

    const Stage& stage = *currentStage.stage;
    if (stage.victory == VictoryCondition::survival) {
        if (currentStage.survivalEndTime == 0) currentStage.survivalEndTime = gameTime + stage.survivalTime;
        // Later steps, in this frame and during the pending wait, come here again; victory ignores
        // them because the state has changed.
        if (currentStage.survivalEndTime <= gameTime) victory();
    }
    updateAndSpreadGameObject();
}

void World::finishFrame() {
    if (state == WorldState::playing) {
        processStageMonster();
        processHiredMan();
        // A victory won in this frame's steps has already changed the state, so a crystal lost in
        // the same frame no longer brings defeat.
        if (ownCrystal && !ownCrystal->isAlive()) defeat();
    } else if (state == WorldState::defeatPending && endTime <= gameTime) {
        settle(WorldState::defeatDone);
    } else if (state == WorldState::victoryPending && endTime <= gameTime) {
        // The clear is recorded before settle resets the hero and changes the state.
        settleClear();
        settle(WorldState::clearDone);
    }
}

void World::settle(WorldState outcome) {
    resetHero();
    state = outcome;
    if (damageNumbers) damageNumbers->deleteAll();
}

bool World::isUndecided() const {
    return currentStage.stage && (state == WorldState::playing || state == WorldState::paused);
}

void World::victory() {
    if (!isUndecided()) return;

    SettingsStore* settings = SettingsStore::getInstance();
    if (currentStage.stage->number > lastStageWithoutAds && !settings->getBoolForKey("isfront")) {
        settings->setBoolForKey("isfront", true);
    }
    logInfo("Stage Clear!!");
    // Set before the foes are felled below, so that a victory or defeat called in the course of it
    // is ignored and the first outcome stands.
    state = WorldState::victoryPending;
    endTime = gameTime + victoryDelay;

    for (auto& [id, object] : objects) {
        if (object.onPlayerTeam() || !object.isAlive()) continue;
        object.resetTargetActivateSkillpList(false, false);
        object.calcLife(-object.stat(Stat::maxLife), nullptr);
    }
}

void World::defeat() {
    if (!isUndecided()) return;

    state = WorldState::defeatPending;
    endTime = gameTime + defeatDelay;
    forfeitDungeonProgress();
}

bool World::inDungeon() const {
    return currentStage.stage && currentStage.stage->kind == StageKind::dungeon;
}

void World::forfeitDungeonProgress() {
    if (!inDungeon()) return;

    dungeonFloor = noStage;
    // In 64 bits, so that no number of the table overflows.
    const std::int64_t group = (std::int64_t{currentStage.stage->number} - 1) / floorsPerGroup;
    // Floor 10 gives (10 - 1) / 10 = 0 and floor 11 gives 1. Group 23 ends with floor 240, and a
    // higher floor changes no continue point.
    if (group >= 0 && group < dungeonGroups) dungeonContinue[group] = noStage;
}

void World::pushSound(const std::string& name) {
    // The length check allows exactly four characters after the prefix, so a longer name, such as
    // one ending in 12.ogg, keeps its own sound.
    const bool snowBolt = hero && hero->has(Stat::useSnow) && name.starts_with(darkBoltSound) &&
                          name.size() == darkBoltSound.size() + soundExtensionLength;
    soundQueue.push_back(snowBolt ? snowBoltSound : name);
}

void World::pushImage(const ImageProcess& request) {
    if (request.object) imageQueue.push_back(request);
}

void World::showNumber(GameObject* from, GameObject* to, HitResult type, int amount, float x, float y) {
    if (damageNumbers && to) damageNumbers->insert(from, to, type, amount, x, y);
}

}  // namespace dusk
