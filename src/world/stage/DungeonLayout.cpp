/*
 * Builds a dungeon floor by clearing the old layout and drawing a new one from the floor's plan.
 * Crystals stand from the start, while minions, elites and bosses become placements that enter
 * from the right. The minion step also creates the triggers that count fallen crystals, and elites
 * and bosses are linked to these by index, so it has to run before them.
 */
#include "world/stage/DungeonLayout.h"

#include <algorithm>
#include <string_view>

#include "data/objects/BaseObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "world/Field.h"
#include "world/stage/Stage.h"

namespace dusk {
namespace {

constexpr const char* bloodCrystal = "dBloodCrystal";
constexpr const char* corruptCrystal = "dCorruptCrystal";

// Along x in pixels from the right end; across in data units.
constexpr float bloodCrystalMargin = 120;
constexpr float firstGroupMargin = 240;
constexpr float groupSpacing = 320;
constexpr float middleY = 200;

struct Spot {
    float dx;
    float y;
};
constexpr int largestGroup = 3;
/// The spots of a group of one, two and three corrupt crystals.
constexpr Spot groupSpots[largestGroup][largestGroup] = {
    {{0, middleY}},
    {{0, 170}, {0, 230}},
    {{-15, 170}, {0, 230}, {15, middleY}},
};

constexpr float mostMinionsAlive = 4;

float gradeOf(const BaseObject& prototype) {
    return prototype.getStatValue(Stat::grade);
}

// Adds up weights until the sum passes the drawn value: with weights 3 and 1, a draw of 2 takes
// the first entry and a draw of 3 the second. The strict comparison keeps an entry of weight 0
// from being chosen.
const BaseObject* drawByWeight(const std::vector<DungeonObject>& pool) {
    float total = 0;
    for (const DungeonObject& candidate : pool) total += candidate.weight;

    const float drawn = random::unit() * total;
    float sum = 0;
    for (const DungeonObject& candidate : pool) {
        sum += candidate.weight;
        if (sum > drawn) return candidate.object;
    }
    // Reached when the pool is empty or its weights are all 0, since a sum of 0 does not exceed a
    // draw of 0.
    return nullptr;
}

/// Draws the monster of one placement, and logs it under `role`.
const BaseObject* drawMonster(const Stage& floor, const std::vector<DungeonObject>& pool, std::string_view role,
                              int index) {
    const BaseObject* monster = drawByWeight(pool);
    if (monster) {
        logInfo("{}{} : {}", role, index, monster->name);
    } else {
        logError("Dungeon floor {} has no object for {}{}", floor.number, role, index);
    }
    return monster;
}

ObjectInfo monstersFromTheRight(const Stage& floor, ObjectInfo::Kind kind) {
    ObjectInfo info;
    info.kind = kind;
    info.team = field::foeTeam;
    info.enterFromRight(floor.length);
    return info;
}

void addGroup(Stage& floor, const BaseObject* monster, float count, int triggerIndex) {
    ObjectInfo info = monstersFromTheRight(floor, ObjectInfo::Kind::wave);
    info.objectCounts = {{monster, count}};
    floor.linkToTrigger(floor.placements.emplace_back(info), triggerIndex);
}

void placeCrystals(Stage& floor) {
    int group = 0;
    if (floor.dungeon.bossCount <= 0) {
        floor.victoryObject =
            floor.placeAtStart(bloodCrystal, field::foeTeam, floor.length - bloodCrystalMargin, middleY);
        // Leaves the first position empty beside the blood crystal, so the groups start 560 pixels
        // from the right end instead of 240.
        group = 1;
    }
    for (int left = floor.dungeon.corruptCrystalCount; left > 0; ++group) {
        // The draw is capped by what is left, so the groups add up to the planned count: of 4
        // crystals, a group of 3 leaves one to stand alone.
        const int size = 1 + random::below(std::min(left, largestGroup));
        const float x = floor.length - firstGroupMargin - groupSpacing * static_cast<float>(group);
        for (int i = 0; i < size; ++i) {
            const Spot& spot = groupSpots[size - 1][i];
            floor.placeAtStart(corruptCrystal, field::foeTeam, x + spot.dx, spot.y);
        }
        left -= size;
    }
}

void addMinions(Stage& floor) {
    const DungeonPlan& plan = floor.dungeon;
    const BaseObject* crystal = BaseObject::getBaseObject(corruptCrystal);
    for (int index = 0; index < plan.minionCount; ++index) {
        // The elites and bosses wait for these triggers too, so each is made even when its minion is missing.
        const CpStageTrigger* trigger = nullptr;
        // With 5 minions of which 2 are active, indexes 0 and 1 have no trigger, while 2, 3 and 4
        // wait for one, two and three fallen crystals. Placements keep pointers to these triggers,
        // so growing the list must not move earlier elements.
        if (crystal && index >= plan.activeMinionCount) {
            const auto crystalsToFall = static_cast<float>(index - plan.activeMinionCount + 1);
            trigger = &floor.triggers.emplace_back(StageTrigger{StageTriggerType::die, crystalsToFall, crystal});
        }

        const BaseObject* minion = drawMonster(floor, plan.minions, "던전미니언", index);
        if (!minion) continue;
        ObjectInfo info = monstersFromTheRight(floor, ObjectInfo::Kind::byRate);
        info.object = minion;
        info.interval = plan.minionInterval;
        // A budget of 12 would allow 6 minions of grade 2, which is cut to 4; at grade 20 it gives
        // 0.6, raised to 1.
        info.maxAlive = toInt(std::clamp(plan.minionBudget / gradeOf(*minion), 1.0f, mostMinionsAlive));
        info.baseRate = gradeOf(*minion) * plan.minionRateFactor;
        floor.placements.emplace_back(info).link = trigger;
    }
}

void addElites(Stage& floor) {
    for (int index = 0; index < floor.dungeon.eliteCount; ++index) {
        const BaseObject* elite = drawMonster(floor, floor.dungeon.elites, "던전엘리트", index);
        if (elite) addGroup(floor, elite, DungeonPlan::eliteGroup(gradeOf(*elite)).size, index);
    }
}

void addBosses(Stage& floor) {
    // All bosses share the last trigger, the one that needs the most fallen crystals; without
    // triggers the index is -1.
    const int lastTrigger = static_cast<int>(floor.triggers.size()) - 1;
    for (int index = 0; index < floor.dungeon.bossCount; ++index) {
        const BaseObject* boss = drawMonster(floor, floor.dungeon.bosses, "던전보스", index);
        if (!boss) continue;
        // With several bosses, the last one drawn is the kill target.
        floor.victoryObject = boss;
        addGroup(floor, boss, 1, lastTrigger);
    }
}

}  // namespace

void layOutDungeonFloor(Stage& floor) {
    floor.clearLayout();
    placeCrystals(floor);
    addMinions(floor);
    addElites(floor);
    addBosses(floor);
}

}  // namespace dusk
