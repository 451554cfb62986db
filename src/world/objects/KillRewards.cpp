/*
 * Pays out for a dead foe: experience goes to the living hero whoever struck the blow, while an
 * item is rolled only for his own kill. The stage's level picks the drop group, the group picks
 * the item, and the hero receives it before the pickup notice is queued.
 */
#include "world/objects/KillRewards.h"

#include <algorithm>

#include "data/items/ItemGroup.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "state/items/ExItem.h"
#include "state/save/GameDataManager.h"
#include "world/World.h"
#include "world/stage/Stage.h"

namespace dusk {

namespace {

constexpr float dropChancePerGrade = 0.006f;
/// A dropped item's level lies this far to either side of its group's.
constexpr float itemLevelScatter = 3;
constexpr int lowestItemLevel = 5;

const ItemGroup* dropGroup(const World& world) {
    if (!world.currentStage.stage) return nullptr;
    // Stages above the hero's highest level use the group of that level.
    const int level = std::min(world.currentStage.stage->level, GameObject::maxLevel);
    return world.inDungeon() ? ItemGroup::dungeonDropGroup[level] : ItemGroup::fieldDropGroup[level];
}

void dropItem(World& world) {
    const ItemGroup* group = dropGroup(world);
    if (!group) return;

    const int rolledLevel = toInt(static_cast<float>(group->groupNumber) + random::signedUnit() * itemLevelScatter);
    const Item* definition = group->getProbItem();
    if (!definition) return;

    int soldGold = 0;
    // A group numbered 6 can roll down to 3, which is raised to 5 here.
    const int level = std::clamp(rolledLevel, lowestItemLevel, GameObject::maxLevel);
    const ExItem* item = world.hero->getItem(definition, level, soldGold);
    // Without an item in hand there is neither a notice nor a new mark.
    if (!item) return;

    world.pickQueue.push_back({.kind = PickData::Kind::item, .image = item->imageName, .overlay = item->subIconName});
    GameDataManager::sharedManager()->newMarks.item = true;
}

}  // namespace

void grantKillRewards(const GameObject& victim, const GameObject* attacker) {
    World& world = *World::get();
    if (!world.hero || !world.hero->isAlive()) return;

    world.hero->calcExp(victim.stat(Stat::rewardExp), victim.level());
    if (attacker != world.hero) return;
    // Grade 5 gives 0.03, and a `bonusItem` of 1 doubles that to 0.06.
    const float chance = victim.stat(Stat::grade) * dropChancePerGrade * (victim.stat(Stat::bonusItem) + 1);
    if (chance > random::unit()) dropItem(world);
}

}  // namespace dusk
