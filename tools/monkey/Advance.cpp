/*
 * Puts the current game into a random advanced state, drawing every choice from the one generator
 * passed in. advanceGame sets level and money, then gives items, costumes, spells and companions,
 * then stage progress, and resets the hero last. Hiring must come before dispatch, which picks
 * from hired companions without a party slot. Since all steps share the generator, adding or
 * removing a draw changes everything drawn after it.
 */
#include "monkey/Advance.h"

#include <algorithm>
#include <vector>

#include "data/items/Item.h"
#include "data/skills/HeroSkill.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"
#include "state/items/ExItem.h"
#include "state/talents/TalentTree.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk::monkey {
namespace {

// Both ends are included, and low must not exceed high. A test such as between(chance, 0, 3) == 0
// therefore holds one time in four.
int between(std::mt19937_64& chance, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(chance);
}

void collectItems(std::mt19937_64& chance, GameObject& hero) {
    std::vector<const Item*> items;
    for (const auto& [name, item] : Item::allItemMap) items.push_back(&item);
    // With no items the index draw below would ask for a number from 0 to -1, which the
    // distribution does not allow.
    if (items.empty()) return;
    int soldGold = 0;
    // The upper bound lies five above the number of cells, so a run may hand out more items than
    // the inventory has cells.
    const int count = between(chance, 1, Inventory::cellCount + 5);
    for (int i = 0; i < count; ++i) {
        const Item* item = items[between(chance, 0, static_cast<int>(items.size()) - 1)];
        ExItem* owned = hero.getItem(item, between(chance, 0, 30), soldGold);
        if (owned && between(chance, 0, 3) == 0) hero.equipItem(owned);
    }
}

void dressAndLearn(std::mt19937_64& chance, GameObject& hero) {
    for (int index = 0; index < static_cast<int>(hero.costumes.size()); ++index) {
        if (between(chance, 0, 2) != 0) continue;
        hero.purchaseCostume(index);
        if (between(chance, 0, 1) == 0) hero.equipCostume(index);
    }
    int slot = 0;
    for (HeroSkill& spell : HeroSkill::heroSkillList) {
        if (between(chance, 0, 1) == 0) continue;
        spell.owned = true;
        // slot moves on only when a spell is equipped, so slots fill from 0 without gaps. After
        // slot 5 the draw is skipped too.
        if (slot < 6 && between(chance, 0, 1) == 0) hero.equipSkill(spell, slot++);
    }
    TalentTree& talents = TalentTree::get();
    talents.calcSelectable();
}

void hire(std::mt19937_64& chance) {
    HiredManManager& manager = HiredManManager::get();
    // The size has to be set first, because the loop below stops equipping at partySize().
    manager.setPartySize(between(chance, HiredManManager::startingPartySize, HiredManManager::maxPartySize));
    int slot = 0;
    for (CpHiredMan& companion : manager.companions()) {
        if (between(chance, 0, 2) == 0) continue;
        manager.setUnlocked(&companion);
        companion.hired = true;
        if (slot < manager.partySize() && between(chance, 0, 1) == 0) manager.equip(&companion, slot++);
    }
    for (CpHiredMan& companion : manager.companions()) companion.calcReforgeData();
}

/// Sends companions that are not in the party off on some of the expeditions.
void dispatch(std::mt19937_64& chance) {
    HiredManManager& manager = HiredManManager::get();
    std::vector<CpHiredMan*> free;
    for (CpHiredMan& companion : manager.companions()) {
        if (companion.hired && companion.slot == CpHiredMan::noSlot && !companion.onExpedition) {
            free.push_back(&companion);
        }
    }
    for (CpExpdArea& area : ExpdManager::get().areas()) {
        const auto needed = static_cast<std::size_t>(area.companionsNeeded());
        if (!area.definition || needed == 0 || free.size() < needed || between(chance, 0, 1) == 0) continue;
        // Companions are taken from the end of the list and then cut off it, so nobody is sent
        // twice. With five free and two needed, the last two go and three remain for later areas.
        area.dispatch({free.end() - static_cast<std::ptrdiff_t>(needed), free.end()});
        free.resize(free.size() - needed);
    }
}

// Clears a random number of stages from the front and opens the next. With ten stages and a draw
// of 4, indexes 0 to 3 become cleared, index 4 opens and 4 is returned. The draw stops at size -
// 1, so there is always a stage left to open; later stages keep the progress they had.
int clearUpTo(std::mt19937_64& chance, std::vector<Stage>& stages) {
    if (stages.empty()) return 0;
    const int count = between(chance, 0, static_cast<int>(stages.size()) - 1);
    for (int i = 0; i < count; ++i) stages[i].progress = StageProgress::cleared;
    stages[count].progress = StageProgress::open;
    return count;
}

void advance(std::mt19937_64& chance, World& world) {
    StageManager& stages = *StageManager::get();
    const int normal = clearUpTo(chance, stages.normalStages);
    const int floors = clearUpTo(chance, stages.dungeonFloors);
    const int defences = clearUpTo(chance, stages.defenceStages);
    world.selectedStageNumber = normal + 1;
    world.bestDungeon = floors;
    world.bestDefence = defences;
    // With no floor cleared, the world keeps the dungeon floor it had.
    if (floors > 0) world.dungeonFloor = floors;
}

}  // namespace

void advanceGame(std::mt19937_64& chance) {
    World& world = *World::get();
    GameObject& hero = *world.hero;
    hero.calcLevelChange(between(chance, 2, GameObject::maxLevel), 0);
    hero.calcGold(between(chance, 0, 2'000'000));
    hero.calcCash(between(chance, 0, 20'000));
    collectItems(chance, hero);
    dressAndLearn(chance, hero);
    hire(chance);
    dispatch(chance);
    advance(chance, world);
    world.resetHero();
}

}  // namespace dusk::monkey
