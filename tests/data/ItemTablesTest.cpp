/*
 * Checks what the item, companion and shop tables become once loaded. Each test fills a few rows
 * through the shared table builder, loads them, and then looks the results up by name or index.
 * Many of the rules are about neighbours: items of one series complete each other, a group's name
 * decides where it is filed, and a repeated costume or product row changes what the earlier one
 * set.
 */
#include "Loaded.h"
#include "data/companions/HiredExpd.h"
#include "data/companions/HiredExpdArea.h"
#include "data/companions/HiredMan.h"
#include "data/items/Item.h"
#include "data/items/ItemGroup.h"
#include "data/shop/CostumeEffect.h"
#include "data/shop/InAppPurchaseManager.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/SkillEffect.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using ItemTables = Loaded;
using HubTables = Loaded;

// The order lists the stats that the enchantment can give. Haste is left out because its range
// starts at 0, while damage counts with its single 7.
TEST_F(ItemTables, AnEnchantmentKeepsOnlyRangesWithTwoEnds) {
    tables.enchant("any", {{"enchant", "critical"}, {"damage", 7}, {"critRate", "1~5"}, {"haste", "0~5"}}).load();

    const EnchantReference& reference = *Item::getEnchantGroup("any")->getEnchantReference("critical");
    EXPECT_THAT(reference.attributeOrder, ElementsAre(Stat::damage, Stat::critRate));
    EXPECT_EQ(reference.ranges.at(Stat::critRate), (ValueRange{1, 5}));
}

// The effect stands only in the row of the hood, yet all three pieces get it, and the set size is
// the number of items in the series. The sword keeps the default series and has no set.
TEST_F(ItemTables, ASeriesSharesItsSetEffects) {
    tables.effect("eSet").item("sword");
    tables.item("boots", {{"series", "set_item1"}, {"slot", "feet"}});
    tables.item("hood", {{"series", "set_item1"}, {"slot", "head"}, {"set3", "eSet"}});
    tables.item("ring", {{"series", "set_item1"}, {"slot", "finger"}});
    tables.load();

    for (const char* name : {"boots", "hood", "ring"}) {
        EXPECT_EQ(Item::getItem(name)->setSize, 3);
        EXPECT_EQ(Item::getItem(name)->setEffects[3], SkillEffect::getSkillEffect("eSet"));
    }
    EXPECT_EQ(Item::getItem("sword")->setSize, 0);
}

// The beginning of the name picks the array. A field drop is filed under its number column, here
// 5; the others ignore that column and use the number in their name. "ig_cash3_weapon" lands at
// index 2, since those count from 0, and then under its slot.
TEST_F(ItemTables, AGroupIsEnteredByItsName) {
    for (const char* name : {"ig_fielddrop_a", "ig_stagechoice_12", "ig_dungeondrop_60", "ig_cashbox_2",
                             "ig_cash3_weapon", "ig_timebox_7"}) {
        tables.itemGroup(name, {{"number", 5}});
    }
    tables.load();

    EXPECT_EQ(ItemGroup::fieldDropGroup[5]->name, "ig_fielddrop_a");
    EXPECT_EQ(ItemGroup::stageChioceGroup[12]->name, "ig_stagechoice_12");
    EXPECT_EQ(ItemGroup::dungeonDropGroup[60]->name, "ig_dungeondrop_60");
    EXPECT_EQ(ItemGroup::cashBoxGroup[2]->name, "ig_cashbox_2");
    EXPECT_EQ(ItemGroup::cashItemGroup[2][Slot::weapon]->name, "ig_cash3_weapon");
    EXPECT_EQ(ItemGroup::timeItemGroup[7]->name, "ig_timebox_7");
    EXPECT_EQ(ItemGroup::dungeonDropGroup[61], nullptr);
}

// Series and slot are drawn independently, so their odds multiply: 0.25 * 0.4 gives the sword 1000
// of 10,000 draws, and 0.75 * 0.55 gives the boots 4125. The margins are at least four standard
// deviations wide, so chance rarely fails the test. The slot odds add up to 0.95, which is what
// the log reports.
TEST_F(ItemTables, AGroupDrawsByItsOdds) {
    tables.item("sword").item("boots", {{"series", "rare"}, {"slot", "feet"}});
    tables.itemGroup("mixed", {{"common", 0.25}, {"rare", 0.75}, {"weapon", 0.4}, {"feet", 0.55}}).load();

    std::map<const Item*, int> draws;
    for (int i = 0; i < 10'000; ++i) ++draws[ItemGroup::getItemGroup("mixed")->getProbItem()];

    EXPECT_NEAR(draws[Item::getItem("sword")], 1000, 150);
    EXPECT_NEAR(draws[Item::getItem("boots")], 4125, 200);
    EXPECT_THAT(log.lines(), ElementsAre("아이템그룹 확률이 100%가 안됨 mixed, 0.9500000"));
}

// An option reads as kind, stat, gold and cash price, required level and range, with a linked
// skill or effect after the "&". The second option names an effect that does not exist and is
// dropped without a message, so the third moves up to index 1 and the sixth to index 2.
TEST_F(HubTables, CompanionsReadTheirOptionsAndTraits) {
    tables.object("nun").object("monk").effect("eHoly").skill("sHmNunBless");
    tables.companion("nun", {{"price", "300|20"},
                             {"interval", 8},
                             {"option1", "s:damage:100|5:3:0.1~0.3&bs:sHmNunBless|3"},
                             {"option2", "se:eGone:1|1:1:1~2"},
                             {"option3", "bs:sHmNunBless|2:1|1:1:4~8&se:eHoly"},
                             {"option6", "s:critRate:1|1:1:1~2"}});
    // The trait's marks follow the order of the companions: X leaves out the nun, and O takes in
    // the monk.
    tables.companion("monk").trait("expd_male", {}, {"X", "O"}).load();

    const HiredMan& nun = *HiredMan::getHiredMan("nun");
    EXPECT_EQ(std::tie(nun.goldPrice, nun.cashPrice, nun.spawn.firstDelay), std::tuple(300, 20, 4));
    ASSERT_EQ(nun.reforgeOptions.size(), 3u);
    const HiredManReforgeData& damage = nun.reforgeOptions[0];
    EXPECT_EQ(
        std::tie(damage.attribute, damage.goldPrice, damage.cashPrice, damage.requiredLevel, damage.linkedSkillRank),
        std::tuple(Stat::statdamage, 100, 5, 3, 3));
    const HiredManReforgeData& bless = nun.reforgeOptions[1];
    EXPECT_EQ(std::tie(bless.attribute, bless.skillRank, bless.linkedEffect->name),
              std::tuple(Stat::statsHmNunBless, 2, "eHoly"));
    EXPECT_EQ(nun.reforgeOptions[2].attribute, Stat::critRate);

    EXPECT_THAT(nun.traits, IsEmpty());
    EXPECT_THAT(HiredMan::allHiredMen[1].traits, ElementsAre(Expd::expd_male));
    EXPECT_THAT(HiredExpd::getHiredExpd(Expd::expd_male)->companions, ElementsAre(HiredMan::getHiredMan("monk")));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(HubTables, AreasCostumesAndProducts) {
    tables.expeditionArea("swamparea", {{"item", "ig_timebox_%d|20"}, {"gold", "5~9|50"}, {"cash", "1~2|30"}});
    tables.expeditionArea("minearea");
    tables.costume("robe", {"CostumeLife_new:0.1~0.2:5", "CostumeMana_new:0~5:9", "eSnow"});
    tables.costume("robe", {"CostumeLife_new:0.3~0.4:7"});  // A later row of the same costume has the last word.
    tables.product(4, 6, {{"price", 1}}).product(4, 6, {{"price", 70}, {"effectKey", "robe"}}).load();

    using Kind = ExpdAreaRewardType::Kind;
    EXPECT_THAT(HiredExpdArea::getHiredExpdArea(ExpdArea::swamparea)->rewards,
                ElementsAre(FieldsAre(Kind::item, 0, 0, "ig_timebox_%d", 20), FieldsAre(Kind::gold, 5, 9, "", 50),
                            FieldsAre(Kind::cash, 1, 2, "", 30)));
    // The map by duration must keep both areas even if their times are equal, so it cannot be one
    // with unique keys.
    EXPECT_EQ(HiredExpdArea::allHiredExpdAreaTimeMap.size(), 2u) << "areas may take equally long";

    // Group 4, place 6 is entry 38 of the flat catalogue. The later row has replaced the price of
    // 1.
    const InAppData& product = InAppPurchaseManager::sharedManager()[38];
    EXPECT_EQ(product.price, 70);
    const CostumeEffect& robe = *CostumeEffect::getCostumeEffect(product.effectKey);
    // The second row replaces the level and range of CostumeLife_new but adds to the order, so the
    // stat is listed twice. CostumeMana_new, with a range from 0, is not in the order, though its
    // level of 9 is kept.
    EXPECT_THAT(robe.attributeOrder, ElementsAre(Stat::CostumeLife_new, Stat::CostumeLife_new));
    EXPECT_EQ(robe.levels.at(Stat::CostumeMana_new), 9);
    EXPECT_EQ(robe.levels.at(Stat::CostumeLife_new), 7);
    EXPECT_FLOAT_EQ(robe.ranges.at(Stat::CostumeLife_new).max, 0.4f);
    EXPECT_THAT(robe.texts, ElementsAre("eSnow"));
}

}  // namespace

}  // namespace dusk
