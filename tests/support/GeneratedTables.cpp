/*
 * Builds tables of made-up rows by formula, with the index in most ids so that rows can name each
 * other across tables. A few shared rows come first, then each helper is called in a loop and
 * writes one group of related rows per call. The helpers lean on low-numbered rows of one another,
 * such as wolf0 to wolf2, sBite0 and eThorns0, and on the item group ig_fielddrop. Renaming one of
 * these means changing the cells that mention it.
 */
#include "support/GeneratedTables.h"

#include <fmt/core.h>

namespace dusk {
namespace {

using fmt::format;

// Each call adds one object, three skill ranks and six effect ranks: one each of eThorns, eCall
// and eHaste, and three of eBite. Size 12 makes 240 calls, hence 240 objects, 720 skill ranks and
// 1,440 effect ranks.
void addMonster(TestTables& tables, int i) {
    tables.projectile(format("bolt{}", i), {{"images", "hit:spark.plist"}, {"next", "bolt0"}, {"extra", "lifeTime:3"}});
    tables.effect(format("eThorns{}", i),
                  {{"type", "passive"},
                   {"aim", "objectCondition"},
                   {"children", format("lifeRateBelow:0.3:sBite{0}:me meHit:eBite{0}:attacker", i)}});
    tables.effect(format("eCall{}", i), {{"aim", "summon"}, {"children", format("wolf{}", i)}});
    tables.effect(format("eHaste{}", i), {{"type", "passive"}, {"aim", format("sBite{}:coolTime", i)}});
    // Adding a row under the same id again gives the next rank. The loop variable is not used in
    // the cells, so the three ranks are alike.
    for (int rank = 0; rank < 3; ++rank) {
        tables.effect(format("eBite{}", i), {{"minValue", "10+[me.damage]*0.5"},
                                             {"maxValue", "[target.maxLife.base]/4"},
                                             {"target", "enemy -building"},
                                             {"sounds", "hit:bite"},
                                             {"children", format("critical:eCall{}:me", i)},
                                             {"extra", "drainRate:0.1"}});
        tables.skill(format("sBite{}", i), {{"notes", "g_desc|g_unlock"},
                                            {"effects", format("eBite{}", i)},
                                            {"projectile", format("bolt{}", i)},
                                            {"target", "enemy @normal exceptObject:wolf0 lifeRateAbove:0.1"},
                                            {"searches", "effect:eBite0:descending random"},
                                            {"children", "finish:sBite0"},
                                            {"attributeFlags", "stun fear"},
                                            {"extra", "usedAsParent:1 chainNum:[me.level]"}});
    }
    tables.object(format("wolf{}", i), {{"skills", format("sBite{}:30 sBite0", i)},
                                        {"passives", format("eThorns{}", i)},
                                        {"sounds", "dead:howl attack:growl"},
                                        {"immunities", "fear"},
                                        {"extra", "fly:20"}});
}

void addLoot(TestTables& tables, int i) {
    tables.enchant(format("enchants{}", i),
                   {{"enchant", "life"}, {"maxLife", 20}, {"haste", "0.1~0.2"}, {"effect", "eThorns0"}});
    tables.item(format("sword{}", i),
                {{"enchantGroups", format("enchants{}", i)}, {"damage", 50}, {"set2", "eHaste0"}});
    // The full index stays in the id after the wrapped number, so ids remain distinct: 1 gives
    // ig_cashbox_1_1 and 61 gives ig_cashbox_1_61.
    tables.itemGroup(format("ig_cashbox_{}_{}", i % 60, i));
    tables.itemGroup(format("ig_cash3_{}_weapon", i));
}

void addStages(TestTables& tables, int world) {
    // Numbers start at 1 and run on from world to world without a gap: world 0 has stages 1 to 12,
    // world 1 has 13 to 24. Dungeons and defences below do the same in steps of 20 and 5, so
    // twelve worlds hold 144 + 240 + 60 = 444 stages.
    for (int number = world * 12 + 1; number <= world * 12 + 12; ++number) {
        TestTables::Texts spawns = {"# guards", "t:wolf0:die:2", "b:1:wolf1=1.5/4;2", "b:1:wolf1=1:3/4", "t"};
        // Adds 18 lines to the five above, so every stage has 23 spawn lines.
        for (int i = 0; i < 6; ++i) {
            spawns.insert(spawns.end(), {"a:1:wolf0:300'[yr]", "c:1:wolf0=2 wolf1=1:3=20", "d:1:wolf1=3 wolf2=1;10"});
        }
        tables.stage(
            number,
            {{"victory", "kill:wolf1"}, {"rewards", "exp:50 skill:sBite0:1 hired:wolf0 itemChoice:ig_fielddrop:2"}},
            spawns);
    }
    for (int number = world * 20 + 1; number <= world * 20 + 20; ++number) {
        tables.dungeon(number, {{"minions", "wolf0:3 wolf1:1"},
                                {"elites", "wolf2:1"},
                                {"minionCount", 4},
                                {"eliteCount", 1},
                                {"rewards", "itemGroup:ig_fielddrop"}});
    }
    for (int number = world * 5 + 1; number <= world * 5 + 5; ++number) {
        tables.defence(
            number,
            {{"firstClearItem", "ig_fielddrop"}, {"repeatItem", "ig_fielddrop"}, {"itemChoice", "ig_fielddrop"}});
        // Ten waves for each of five defences make 50 a world.
        for (int variant = 0; variant < 10; ++variant) tables.defenceWave(number, {{"object", "wolf0"}});
    }
    tables.background(format("world{}", world), {{"pieces", "hill.png 40 tree.png"}});
}

void addHub(TestTables& tables, int i) {
    tables.heroSkill(format("sBite{}", i));
    tables.companion(format("wolf{}", i),
                     {{"option1", "s:damage:100|5:3:0.1~0.3&se:eThorns0"}, {"option2", "bs:sBite0|2:200|9:10:4~8"}});
    // The trait and the area keep one id for every index, so size 12 adds each of them 24 times.
    tables.trait("expd_tail", {}, {"O"});
    tables.expeditionArea("minearea");
    // The pair of remainders repeats only after 40 indices, so up to size 20 no two products share
    // both numbers.
    tables.product(i % 5, i % 8);
    tables.costume(format("robe{}", i), {"CostumeLife_new:0.1~0.2:5", "eThorns0"});
}

}  // namespace

TestTables generatedTables(int size) {
    TestTables tables;
    // These cells name effects of monsters 0 to 2, which the first loop below adds. The size must
    // therefore be at least 1.
    tables.talents({{"eHaste0 eHaste1", "", "eThorns0"}, {"eThorns1"}}, "sBite0", "eThorns2");
    tables.itemGroup("ig_fielddrop");
    for (int i = 0; i < 20 * size; ++i) addMonster(tables, i);
    for (int i = 0; i < 12 * size; ++i) addLoot(tables, i);
    for (int i = 0; i < size; ++i) addStages(tables, i);
    for (int i = 0; i < 2 * size; ++i) addHub(tables, i);
    for (int i = 0; i < 200 * size; ++i) {
        tables.text(format("g_text{}", i), "Deals %d damage to every foe in reach, and slows them.");
    }
    return tables;
}

}  // namespace dusk
