/*
 * Writes a set of small tables and then brings a fresh game on them to an advanced state by
 * calling the game's own methods and setting some fields directly. richTables() only collects
 * rows; they have to be loaded, and World has to have its hero, before playRichGame() runs. The
 * two halves are tied by names and indices: an item, spell, talent rank or companion that the
 * second half looks up has to be a row that the first half adds. The steps of playRichGame() also
 * build on each other, so their order matters.
 */
#include "support/RichGame.h"

#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Clock.h"
#include "state/FreeReward.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"
#include "state/items/ExItem.h"
#include "state/talents/TalentTree.h"
#include "world/World.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

// The same number goes into minValue and maxValue, so the effect has no spread; a call without
// `value` gives 1.
void addPassive(TestTables& tables, const std::string& name, const std::string& aim, float value = 1) {
    tables.effect(name,
                  {{"type", "passive"}, {"target", "me"}, {"aim", aim}, {"minValue", value}, {"maxValue", value}});
}

void addHeroAndTalents(TestTables& tables) {
    tables.object("hero01", {{"type", "hero"}});
    // Three rows of one name make three ranks: the first has no price, the second costs 100 gold
    // and the third 10 cash.
    tables.skill("bolt").skill("bolt", {{"goldPrice", 100}}).skill("bolt", {{"cashPrice", 10}});
    for (const char* spell : {"nova", "spark", "blaze", "frost", "sHmDoubleStab"}) tables.skill(spell);
    // Only bolt gets a slot of its own. nova keeps the default of -1, which is why learn() equips
    // it by hand.
    tables.heroSkill("bolt", {{"defaultSlot", 0}}).heroSkill("nova");

    // The passives count up attributes that nothing else touches.
    for (const char* rank : {"a1", "a2", "a3", "a4", "a5", "a6", "b1"}) addPassive(tables, rank, "stre");
    addPassive(tables, "treePassive", "dex");
    addPassive(tables, "getSpark", "heroSkill:spark");
    addPassive(tables, "getBlaze", "heroSkill:blaze");
    addPassive(tables, "getFrost", "heroSkill:frost");
    // Each string is one cell, and the names in it are the ranks that learn() looks up one by one:
    // getSpark and getBlaze share a cell, while getFrost has its own in the second row.
    tables.talents({{"a1 a2 a3 a4 a5 a6", "getSpark getBlaze"}, {"b1", "getFrost"}}, "", "treePassive");
}

void addItems(TestTables& tables) {
    tables.levels({{"itemStatPercent", 1}});
    addPassive(tables, "lucky", "inte");
    addPassive(tables, "setOfTwo", "hea");
    tables.enchant("arms", {{"enchant", "critical"},
                            {"rollCount", 2},
                            {"critRate", "0.05~0.2"},
                            {"haste", "0.1~0.3"},
                            {"allDamageProduct", "0.1~0.4"},
                            {"effect", "lucky"}});
    tables.enchant("charms", {{"enchant", "life"}, {"rollCount", 2}, {"maxMana", 40}, {"maxLifeMod", "0.1~0.3"}});
    tables.item("staff", {{"textId", "g_staff"}, {"enchantGroups", "arms charms"}, {"damage", 300}, {"level", 5}});
    tables.item("cap", {{"textId", "g_cap"}, {"slot", "head"}, {"maxLife", 100}});
    // Hood and robe share a series but not a slot, so collectItems() can put on both, which makes
    // the pair that set2 asks for. The cap takes the same slot as the hood.
    tables.item("setHood", {{"textId", "g_cap"}, {"series", "set_item1"}, {"slot", "head"}, {"set2", "setOfTwo"}});
    tables.item("setRobe", {{"textId", "g_cap"}, {"series", "set_item1"}, {"slot", "chest"}, {"maxLife", 50}});
    // The defence prizes name this group directly, and the mine's pattern ig_expd_%d gives the
    // same name for the number 1.
    tables.itemGroup("ig_expd_1", {{"number", 7}});
}

void addCostumes(TestTables& tables) {
    addPassive(tables, "sage", "talentPointBonus", 2);
    tables.costume("scholar", {"CostumeExpBonus_new:1.1~1.3:1", "CostumeLife_new:0.1~0.2:50", "sage"});
    tables.costume("brute", {"CostumeMagicReduce_new:0.9~0.5:1"});
    tables.product(3, 2, {{"effectKey", "scholar"}, {"reforgePrice", 30}}).product(3, 3, {{"effectKey", "brute"}});
}

void addCompanions(TestTables& tables) {
    addPassive(tables, "pHmLifeSpeedUp", "spi");
    for (const char* name : {"squire", "archer", "nun", "monk", "golem", "imp"}) {
        // `name` is a plain char pointer; the std::string on the right makes == compare the
        // letters instead of the addresses.
        tables.object(name).companion(name, {{"hired", name == std::string("squire") ? "true" : "false"},
                                             {"option1", "s:maxLife:50|5:1:0.2~0.6"},
                                             {"option2", "bs:sHmDoubleStab|2:50|5:1:9~5"},
                                             {"option3", "se:pHmLifeSpeedUp:50|5:50:0.1~0.3"}});
    }
    tables.trait("expd_weapon", {{"bonusPercent", 30}}).trait("expd_hat", {{"bonusPercent", 20}});
    tables.trait("expd_tail", {{"bonusPercent", 10}}).trait("expd_wing", {{"bonusPercent", 5}});
    // hire() sends two companions here, to match companionsNeeded. The other area keeps the
    // default of one.
    tables.expeditionArea(
        "minearea", {{"companionsNeeded", 2}, {"item", "ig_expd_%d|50"}, {"gold", "70~70|30"}, {"cash", "3~3|20"}});
    tables.expeditionArea("desertarea", {{"minutes", 120}});
}

void addStages(TestTables& tables) {
    const TestTables::Cells prizes = {
        {"firstClearItem", "ig_expd_1"}, {"repeatItem", "ig_expd_1"}, {"itemChoice", "ig_expd_1"}};
    for (int number = 1; number <= 144; ++number) tables.stage(number);
    for (int number = 1; number <= 240; ++number) tables.dungeon(number);
    for (int number = 1; number <= 60; ++number) tables.defence(number, prizes);
}

void collectItems(GameObject& hero, int bagItems) {
    int soldGold = 0;
    // Weapon, head and chest are three different slots, so none of these pieces pushes out
    // another.
    for (const char* name : {"staff", "setHood", "setRobe"})
        hero.equipItem(hero.getItem(Item::getItem(name), 20, soldGold));
    // The second argument runs from 0 to 39 and starts again: the staff at i = 39 gets 39, the one
    // at i = 40 gets 0.
    for (int i = 0; i < bagItems; ++i) hero.getItem(Item::getItem("staff"), i % 40, soldGold);
    hero.swapInventoryItem(1, Inventory::cellCount - 1);

    // Costume 1 comes last so that it is the one equipped at the end. The bonus values are filled
    // in before the purchase.
    for (const int index : {2, 1}) {
        hero.costumes[index].bonusValues = hero.costumes[index].reforgeData(0.1f, 0.3f);
        hero.costumes[index].seenBonusCount = 1;
        hero.purchaseCostume(index);
        hero.equipCostume(index);
    }
}

void learn(GameObject& hero) {
    HeroSkill& nova = *HeroSkill::getHeroSkill(BaseSkill::getBaseSkill("nova"));
    nova.owned = true;
    hero.equipSkill(nova, 4);
    // Slot 0 holds bolt through its defaultSlot; the pointer is followed unchecked, so an empty
    // slot would crash here.
    hero.upgradeSkill(*hero.spellSlots[0]);

    // The last two points come from the costume.
    TalentTree& talents = TalentTree::get();
    talents.calcSelectable();
    // Eight ranks are taken. The sage passive brings 2 points, and the other 6 have to come from
    // the hero's level, as a level's skillPoints cell equals its number.
    for (const char* rank : {"a1", "getSpark", "getBlaze", "a2", "a3", "getFrost", "b1", "a4"}) {
        talents.selectEffect(talents.findRank(rank));
    }
    talents.completeTree();
    hero.swapSkill(1, 6);
}

void hire() {
    HiredManManager& manager = HiredManManager::get();
    manager.setPartySize(5);
    // squire is missing because its row already says hired; golem and imp are left as the tables
    // have them.
    for (const char* name : {"archer", "nun", "monk"}) {
        CpHiredMan& companion = *manager.getCpHiredManByUniqueId(name);
        manager.setUnlocked(&companion);
        companion.applyRoll(companion.reforgeData(0, 1));
        companion.availableOptions = 2;
    }
    manager.equip(manager.getCpHiredManByUniqueId("squire"), 1);
    manager.equip(manager.getCpHiredManByUniqueId("archer"), 4);

    // The expedition is written straight into the area. Its members are the two companions left
    // out of the party above, so nobody is in both places.
    CpExpdArea& mine = *ExpdManager::get().findCpExpdArea(ExpdArea::minearea);
    mine.state = CpExpdArea::State::underWay;
    // One hour, the default 60 minutes of an area: with the clock at the sandbox's start this is
    // 1'750'003'600.
    mine.finishTime = static_cast<std::uint32_t>(clocks::wall() + 3600);
    mine.companions = {manager.getCpHiredManByUniqueId("monk"), manager.getCpHiredManByUniqueId("nun")};
    // The area's list and the companions' own flags describe the same fact and have to agree.
    for (CpHiredMan* companion : mine.companions) companion->onExpedition = true;
}

// `count` has to be below the number of stages, because the one after the cleared ones is opened:
// 40 clears indices 0 to 39 and opens index 40.
void clearUpTo(std::vector<Stage>& stages, int count) {
    for (int i = 0; i < count; ++i) stages[i].progress = StageProgress::cleared;
    stages[count].progress = StageProgress::open;
}

void advance(World& world) {
    StageManager& stages = *StageManager::get();
    clearUpTo(stages.normalStages, 40);
    clearUpTo(stages.dungeonFloors, 25);
    clearUpTo(stages.defenceStages, 7);
    world.dungeonFloor = world.bestDungeon = world.dungeonContinue[2] = 25;
    world.lastDefence = 3;
    world.bestDefence = 7;
    world.selectedStageNumber = 41;
    // Index 25 is the floor that clearUpTo() has just opened. The pointer leads into the vector,
    // so the vector must not grow or be replaced while it is in use.
    world.selectedStage = &stages.dungeonFloors[25];
    freeRewardTime = static_cast<std::uint32_t>(clocks::wall() + 900);
}

}  // namespace

TestTables richTables() {
    TestTables tables;
    addHeroAndTalents(tables);
    addItems(tables);
    addCostumes(tables);
    addCompanions(tables);
    addStages(tables);
    return tables;
}

void playRichGame(int bagItems) {
    World& world = *World::get();
    GameObject& hero = *world.hero;
    hero.calcLevelChange(6, 42);
    hero.calcGold(12'445);
    hero.calcCash(678);

    // This has to come before learn(), since two of the talent points spent there come from a
    // costume put on here.
    collectItems(hero, bagItems);
    learn(hero);
    hire();
    advance(world);
    // Runs once hire() has set the rolls and the number of available options, and resetHero()
    // follows when all else is in place.
    for (CpHiredMan& companion : HiredManManager::get().companions()) companion.calcReforgeData();
    world.resetHero();
}

}  // namespace dusk
