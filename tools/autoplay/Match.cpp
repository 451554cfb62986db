/*
 * Plays one stage from start to rewards by stepping the shared World in fixed ticks. playMatch
 * puts its own StageResult in place as the stage's end layer, restarts the stage and lets fight
 * step it until the state is no longer playing. Further frames then run until the world stops, and
 * only after that are the rewards in the result taken.
 */
#include "autoplay/Match.h"

#include "autoplay/Pilot.h"
#include "world/Field.h"
#include "world/World.h"
#include "world/stage/StageResult.h"

namespace dusk::autoplay {
namespace {

constexpr float timeLimit = 600;

class NoAnimation : public ObjectObserver {
    void receiveMessage(Type, GameObject*, int) override {}
} noAnimation;

/// An object only moves once something shows it, and somebody has to empty the queues.
void runFrame(World& world) {
    world.update(field::stepSeconds);
    for (auto& [id, object] : world.objects) {
        if (!object.hasObserver(ObjectObserver::image)) object.registerObserver(ObjectObserver::image, &noAnimation);
    }
    world.soundQueue.clear();
    world.imageQueue.clear();
    world.pickQueue.clear();
}

Outcome fight(World& world, bool heroIsIdle) {
    const GameObject& hero = *world.hero;
    Pilot pilot(world);
    Outcome outcome;
    while (world.state == WorldState::playing) {
        const bool wasAlive = hero.isAlive();
        if (!heroIsIdle) pilot.update();
        runFrame(world);

        // Comparing with the state before the frame counts a death once, on the frame where he
        // falls; if he revives and falls again, that makes two.
        outcome.deaths += wasAlive && !hero.isAlive();
        outcome.lowestLife = std::min(outcome.lowestLife, hero.stat(Stat::lifeRate));
        if (world.ownCrystal) outcome.crystalLife = world.ownCrystal->stat(Stat::lifeRate);
        if (world.gameTime >= timeLimit || (world.inDungeon() && !hero.isAlive())) world.defeat();
    }
    outcome.won = world.state == WorldState::victoryPending;
    outcome.seconds = world.gameTime;
    return outcome;
}

}  // namespace

Outcome playMatch(Stage& stage, bool heroIsIdle) {
    World& world = *World::get();
    StageResult result;
    world.stageEndLayer = &result;
    world.selectedStage = &stage;
    world.stageRestart();
    world.requestStart();
    runFrame(world);

    const Outcome outcome = fight(world, heroIsIdle);
    // The pilot is not asked again after fight, so without this his last input would stay held
    // through the closing frames.
    world.hero->padActive = world.hero->defendPressed = false;
    while (world.isRunning()) runFrame(world);

    for (const StageResult::Reward& reward : result.rewards) {
        if (reward.isChoice() && reward.boxes.front()) world.hero->getExItem(reward.boxes.front(), result.soldGold);
    }
    return outcome;
}

}  // namespace dusk::autoplay
