/*
 * Holds the placements, triggers and drawn waves for one play of a stage. The constructor copies
 * the records into live placements and links them to their triggers; `stageInit` rewinds both, and
 * the fire and count methods mark triggers as the play goes on. A defence stage builds its layout
 * anew: `setFirstObjectInfo` draws the waves and puts the crystals in front, then
 * `setWaveObjectInfo` appends the monsters of the wave that the play has reached.
 */
#include "world/stage/Stage.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/objects/BaseObject.h"
#include "data/stages/DefenceRegen.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "world/Field.h"
#include "world/stage/CpStage.h"

namespace dusk {
namespace {

// The layout of a defence stage; x in pixels, y in data units.
constexpr float spiritCrystalX = 200;
constexpr float spiritCrystalY = 200;
constexpr float defenseCrystalX = 320;
constexpr float defenseCrystalYs[] = {170, 250};
constexpr float waveEntryMargin = 40;

/// A wave that brings nobody to kill could never be won.
bool canBeWon(const DefenceRegen& wave) {
    // The total becomes the kill goal, so it must be above zero. One entry without an object
    // rejects the whole wave, since its monsters would never appear and the goal could not be
    // reached.
    return wave.total > 0 && std::ranges::all_of(wave.objects, [](const auto& entry) { return entry.object; });
}

/// Null when the group has no variant.
const DefenceRegen* drawVariant(int waveGroup) {
    const auto [first, last] = DefenceRegen::allDefenceRegenMultimap.equal_range(waveGroup);
    if (first == last) return nullptr;
    const auto variants = static_cast<float>(std::distance(first, last));
    // Taking 0.01 off keeps the index below the count even for a draw of 1: with 3 variants that
    // gives 2.99, hence index 2, the last one.
    return &std::next(first, toInt((variants - 0.01f) * random::unit()))->second;
}

}  // namespace

Stage::Stage(const StageRecord& record) : StageRecord(record) {
    // All triggers come first, because `linkToTrigger` checks the index against the number already
    // added.
    for (const StageTrigger& trigger : triggerInfos) triggers.push_back({trigger});
    for (const ObjectInfo& info : objectInfos) {
        CpObjectInfo& placement = placements.emplace_back(info);
        if (info.triggerIndex != ObjectInfo::noTrigger) linkToTrigger(placement, info.triggerIndex);
    }
}

void Stage::linkToTrigger(CpObjectInfo& placement, int index) {
    if (index >= 0 && std::cmp_less(index, triggers.size())) {
        placement.link = &triggers[index];
    } else {
        logError("Stage {} has no trigger {} for a placement to wait for", number, index);
    }
}

void Stage::stageInit() {
    for (CpObjectInfo& placement : placements) {
        placement.nextTime = CpObjectInfo::unscheduled;
        placement.cpRegenCountReset();
    }
    for (CpStageTrigger& trigger : triggers) {
        trigger.fired = false;
        trigger.count = 0;
    }
}

void Stage::resetAllMonsterCpRegenRate() {
    for (CpObjectInfo& placement : placements) placement.rate = placement.info.baseRate;
}

void Stage::fireLifeTriggers(const BaseObject* prototype, float lifeRate) {
    for (CpStageTrigger& trigger : triggers) {
        // At or below, because one blow can carry the life share past the value without ever
        // meeting it.
        if (trigger.type == StageTriggerType::lifePer && trigger.object == prototype && lifeRate <= trigger.value) {
            trigger.fired = true;
        }
    }
}

void Stage::countDeath(const BaseObject* prototype) {
    for (CpStageTrigger& trigger : triggers) {
        // A trigger that has fired is passed over, so its count stops there and it resets the
        // rates of a dungeon once, not at each later death. With a value of 3, the third death
        // fires it.
        if (trigger.type != StageTriggerType::die || trigger.object != prototype || trigger.fired) continue;
        trigger.fired = static_cast<float>(++trigger.count) >= trigger.value;
        if (trigger.fired && kind == StageKind::dungeon) resetAllMonsterCpRegenRate();
    }
}

void Stage::fireGradeTriggers(float gradeCount) {
    for (CpStageTrigger& trigger : triggers) {
        if (trigger.type == StageTriggerType::popGrade && trigger.value <= gradeCount) trigger.fired = true;
    }
}

void Stage::clearLayout() {
    placements.clear();
    triggers.clear();
    waves.clear();
}

const BaseObject* Stage::placeAtStart(const char* prototypeName, int team, float x, float y) {
    ObjectInfo info;
    info.kind = ObjectInfo::Kind::placed;
    info.team = team;
    info.object = BaseObject::getBaseObject(prototypeName);
    info.x.value = info.targetX.value = x;
    info.y.value = info.targetY.value = y * dataUnitY;
    if (info.object) {
        placements.emplace_back(info);
    } else {
        logError("Stage {} needs the object {}, which does not exist", number, prototypeName);
    }
    return info.object;
}

void Stage::setFirstObjectInfo(CpStage&) {
    // Waves of an earlier play must go first, or the new ones would be numbered after them.
    clearLayout();
    for (const int group : waveGroups) {
        const DefenceRegen* wave = drawVariant(group);
        if (wave && canBeWon(*wave)) {
            // A skipped group leaves no gap: if the second of three groups is skipped, the third
            // becomes wave 2.
            waves.push_back(wave);
        } else {
            logError("Defence stage {} skips wave group {}, which is missing or has no monsters", number, group);
        }
    }

    // The crystals must stand ahead of all wave placements, because `World::nextWave` erases
    // everything from the first placement that is not of kind `placed`.
    placeAtStart("spiritCrystal", field::playerTeam, spiritCrystalX, spiritCrystalY);
    for (const float y : defenseCrystalYs) placeAtStart("defenseCrystal", field::playerTeam, defenseCrystalX, y);
}

const DefenceRegen* Stage::findWave(int waveNumber) const {
    // Wave 1 is at index 0. Number 0, before the first wave, answers null like a number past the
    // end.
    return waveNumber >= 1 && std::cmp_less_equal(waveNumber, waves.size()) ? waves[waveNumber - 1] : nullptr;
}

void Stage::setWaveObjectInfo(CpStage& play) {
    const DefenceRegen* wave = findWave(play.wave);
    if (!wave) return;

    for (const DefenceObjectInfo& entry : wave->objects) {
        ObjectInfo info;
        info.kind = ObjectInfo::Kind::wave;
        info.team = field::foeTeam;
        info.objectCounts = {{entry.object, static_cast<float>(entry.count)}};
        info.enterFromRight(length);
        info.x.value = length - waveEntryMargin;
        info.firstDelay = static_cast<float>(entry.firstDelay);
        info.extraLevel = entry.extraLevel;
        info.lifeFactor = entry.lifeFactor;
        info.damageFactor = entry.damageFactor;
        placements.emplace_back(std::move(info));
    }
    // The count restarts together with the new goal, so kills from the wave before do not count
    // towards this one.
    play.killCount = 0;
    killCount = wave->total;
}

}  // namespace dusk
