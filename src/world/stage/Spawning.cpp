// The world's once-a-frame spawning: the stage's monsters, and the waves of a defence.
#include <algorithm>

#include "data/stages/DefenceRegen.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "platform/QuorvelManager.h"
#include "world/World.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

using Kind = ObjectInfo::Kind;

constexpr float notQuiet = -1;
/// After this long without a foe, the player is not kept waiting for the next wave.
constexpr float quietPatience = 5;
/// A spawn appears up to this far left of its placement, so that a group does not stand on one line.
constexpr float spawnScatter = 40;
constexpr int waveValuePerLevel = 5;

/// A fraction is the chance of one more.
int rollCount(float average) {
    const int whole = toInt(average);
    const float fraction = average - static_cast<float>(whole);
    return fraction > random::unit() && fraction < 1 ? whole + 1 : whole;
}

bool isPendingWave(const CpObjectInfo& placement) {
    return placement.info.kind == Kind::wave && !placement.isExhausted();
}

/// Starts the next wave now and keeps the later ones at their distance from it.
void pullWavesForward(Stage& stage, float now) {
    const CpObjectInfo* first = nullptr;
    float firstDue = 0;
    for (CpObjectInfo& placement : stage.placements) {
        // One that still waits for its trigger has no time yet.
        if (!isPendingWave(placement) || placement.nextTime == CpObjectInfo::unscheduled) continue;
        if (!first) {
            first = &placement;
            firstDue = placement.nextTime;
        }
        placement.nextTime = now + std::max(placement.nextTime - firstDue, 0.0f);
    }
}

void applyQuietRule(World& world, Stage& stage) {
    if (world.foeAlive != 0) {
        world.quietSince = notQuiet;
        return;
    }
    if (world.quietSince == notQuiet) world.quietSince = world.gameTime;
    if (world.gameTime < world.quietSince + quietPatience) return;

    world.quietSince = notQuiet;
    if (!stage.placements.empty() && !stage.placements.front().isExhausted()) return;
    pullWavesForward(stage, world.gameTime);
    if (stage.victory == VictoryCondition::survival && std::ranges::none_of(stage.placements, isPendingWave)) {
        world.victory();
    }
}

bool reachedGradeGoal(const CpStage& play) {
    const Stage& stage = *play.stage;
    return stage.kind == StageKind::dungeon && stage.victory == VictoryCondition::killGrade &&
           play.gradeCount >= static_cast<float>(stage.killGrade);
}

int levelOf(const CpStage& play, const ObjectInfo& info, const BaseObject& prototype) {
    const Stage& stage = *play.stage;
    if (stage.kind == StageKind::dungeon) return stage.level;
    if (const DefenceRegen* wave = stage.findWave(play.wave); wave && info.kind != Kind::byRate) {
        // Summed in double, so that no level of the tables overflows.
        return toInt(stage.level + static_cast<double>(wave->levelValue / waveValuePerLevel) + info.extraLevel);
    }
    return toInt(prototype.getStatValue(Stat::level));
}

GameObject& spawn(World& world, const ObjectInfo& info, const BaseObject& prototype) {
    CpStage& play = world.currentStage;
    const float length = play.stage->length;
    const float x = info.getXPos(length, &prototype);
    const float scatter = random::unit() * spawnScatter;
    const float y = info.getYPos(&prototype);
    const float targetX = info.getTargetXPos(x, length, &prototype);
    const float targetY = info.getTargetYPos(y, &prototype);

    const int level = levelOf(play, info, prototype);
    GameObject& object = world.placeObject(level, x - scatter, y, info.team, 1, &prototype, targetX, targetY);
    world.countSpawn(object);
    play.gradeCount += prototype.getStatValue(Stat::grade);
    return object;
}

void spawnByRate(World& world, CpObjectInfo& placement) {
    if (!placement.info.object) return;
    const int room = placement.info.maxAlive - placement.getCpRegenCount();
    for (int left = std::min(rollCount(placement.rate), room); left > 0; --left) {
        spawn(world, placement.info, *placement.info.object).origin = &placement;
        placement.cpRegenCountAdd();
    }
}

void applyWaveFactors(GameObject& monster, const ObjectInfo& info) {
    if (info.lifeFactor == 1 && info.damageFactor == 0) return;
    monster.multipleStatValue(Stat::maxLife, ValuesType::base, info.lifeFactor);
    monster.multipleStatValue(Stat::damage, ValuesType::base, info.damageFactor);
    monster.setStat(Stat::life, monster.stat(Stat::maxLife));
}

/// Takes a copy: a monster that dies as it appears may end the wave, and with it the placement.
void spawnGroup(World& world, const ObjectInfo info) {
    for (const auto& [prototype, count] : info.objectCounts) {
        if (!prototype) continue;
        for (int left = rollCount(count); left > 0; --left) {
            GameObject& monster = spawn(world, info, *prototype);
            if (world.currentStage.stage->kind == StageKind::defence) applyWaveFactors(monster, info);
        }
    }
}

void spawnIfDue(World& world, CpObjectInfo& placement) {
    const ObjectInfo& info = placement.info;
    if (placement.isWaiting() || placement.isExhausted() || (info.kind == Kind::placed && !placement.link)) return;

    if (placement.nextTime == CpObjectInfo::unscheduled) placement.nextTime = world.gameTime + info.firstDelay;
    if (world.gameTime < placement.nextTime) return;
    placement.nextTime = info.interval == 0 ? CpObjectInfo::exhausted : world.gameTime + info.interval;

    if (info.kind == Kind::byRate) {
        spawnByRate(world, placement);
    } else if (info.kind == Kind::group || info.kind == Kind::wave) {
        spawnGroup(world, info);
    }
    CpStage& play = world.currentStage;
    if (play.stage->kind == StageKind::dungeon) play.stage->fireGradeTriggers(play.gradeCount);
}

}  // namespace

void World::processStageMonster() {
    Stage& stage = *currentStage.stage;
    applyQuietRule(*this, stage);
    if (reachedGradeGoal(currentStage)) {
        if (foeAlive == 0) victory();
        return;
    }
    for (std::size_t i = 0; i < stage.placements.size() && state == WorldState::playing; ++i) {
        spawnIfDue(*this, stage.placements[i]);
    }
}

void World::nextWave() {
    if (state == WorldState::clearDone || state == WorldState::victoryPending) return;
    QuorvelManager::getInstance()->SendAnalyticesWithTimestemp("DefenceEnter", "Wave", currentStage.wave);
    ++currentStage.wave;

    // No object points at a wave's placement: only those placed at the start or by rate count their objects.
    Stage& stage = *currentStage.stage;
    const auto firstOfWave = std::ranges::find_if(
        stage.placements, [](const CpObjectInfo& placement) { return placement.info.kind != Kind::placed; });
    stage.placements.erase(firstOfWave, stage.placements.end());

    if (stage.findWave(currentStage.wave)) {
        stage.setWaveObjectInfo(currentStage);
    } else {
        victory();
    }
}

}  // namespace dusk
