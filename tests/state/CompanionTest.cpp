/*
 * Tests hiring, rolling, upgrading and seating companions, then the synergies and rewards of
 * expeditions. Prices and payouts are read off the hero's gold, and random results are checked by
 * tolerance or by many draws. The last test stands outside the fixtures because it needs two
 * separate starts: one writes a slot, the next loads it with a damaged table.
 */
#include <set>

#include "Game.h"
#include "data/companions/HiredExpd.h"
#include "platform/QuorvelManager.h"
#include "state/Reforge.h"
#include "state/companions/HiredManManager.h"
#include "state/expeditions/ExpdManager.h"

namespace dusk {
namespace {

struct Companions : GameTest {
    CpHiredMan* named(const char* name) { return manager.getCpHiredManByUniqueId(name); }

    HiredManManager& manager = HiredManManager::get();
};

TEST_F(Companions, HiringPaysRollsAndSaves) {
    CpHiredMan* archer = named("archer");
    hero().calcGold(99);
    // 99 gold is one short of the price: 99 + 151 = 250, and 150 is left after the purchase, so
    // the price is 100. The later refusal costs nothing, and reading the gold from the saved slot
    // shows that buying saves.
    EXPECT_FALSE(manager.buy(archer));

    hero().calcGold(151);
    EXPECT_TRUE(manager.buy(archer));
    EXPECT_FALSE(manager.buy(archer));

    EXPECT_EQ(saves.getGameDictionaryIntValue("gold"), 150);
    EXPECT_EQ(QuorvelManager::getInstance()->getAchieveSlot(ACHIEVE_TYPE::companionsUnlocked, 0), 2);
    EXPECT_NEAR(archer->stat(Stat::statmaxLife), 0.28f, 0.04f);
    EXPECT_EQ(archer->rolledValues.at(Stat::statpHmLifeSpeedUp), lockedRoll);
}

TEST_F(Companions, ARolledOptionIsInForceAndALockedOneIsNot) {
    CpHiredMan& squire = *named("squire");
    squire.applyRoll(squire.reforgeData(1, 1));
    // This must be an ASSERT, since the next line would read past the end of an empty list.
    ASSERT_EQ(squire.skills.size(), 1u);
    EXPECT_EQ(squire.skills[0].rank, 2);
    EXPECT_EQ(squire.stat(Stat::statpHmLifeSpeedUp), 0);
    EXPECT_TRUE(squire.effects.empty());

    hero().calcLevelChange(50, 0);
    // The same roll is applied again at level 50, where the options that were locked before now
    // count.
    squire.applyRoll(squire.reforgeData(1, 1));
    EXPECT_FLOAT_EQ(squire.stat(Stat::statmaxLife), 0.6f);
    EXPECT_EQ(squire.effects.size(), 1u);
    // Only the attribute option adds its value to an attribute; the skill and the effect keep theirs for the page.
    EXPECT_FLOAT_EQ(squire.rolledValues.at(Stat::statsHmDoubleStab), 5);
    EXPECT_EQ(squire.stat(Stat::statsHmDoubleStab), 0);
    EXPECT_FLOAT_EQ(squire.rolledValues.at(Stat::statpHmLifeSpeedUp), 0.3f);
    EXPECT_EQ(squire.stat(Stat::statpHmLifeSpeedUp), 0);
    EXPECT_EQ(squire.stat(Stat::level), 50);
    EXPECT_EQ(squire.stat(Stat::startRegenTime), 5);
}

TEST_F(Companions, UpgradesEndAtTenAndAnOptionIsBoughtOnce) {
    CpHiredMan* squire = named("squire");
    EXPECT_FALSE(manager.upgradeLife(squire));

    hero().calcGold(1'000'000);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(manager.upgradeLife(squire));
    // Ten upgrades bring the life bonus to 1, a tenth each, and the eleventh is refused. The large
    // sum above keeps gold from being the reason.
    EXPECT_FALSE(manager.upgradeLife(squire));
    EXPECT_FLOAT_EQ(squire->stat(Stat::statmaxLife), 1);

    EXPECT_TRUE(manager.upgrade(squire, 2));
    EXPECT_FALSE(manager.upgrade(squire, 2));
    EXPECT_FALSE(manager.upgrade(squire, 3));
    EXPECT_EQ(squire->effects.size(), 1u);
}

TEST_F(Companions, EachSitsInOneSlotOfTheParty) {
    EXPECT_FALSE(manager.equip(named("archer"), 0));
    for (CpHiredMan& companion : manager.companions()) manager.setUnlocked(&companion);
    named("imp")->onExpedition = true;
    EXPECT_FALSE(manager.equip(named("imp"), 0));

    // Slot -1 asks for a free place, so squire, archer, nun and monk take 0, 1, 2 and 3.
    for (const char* name : {"squire", "archer", "nun", "monk"}) EXPECT_TRUE(manager.equip(named(name), -1));
    EXPECT_FALSE(manager.equip(named("golem"), 4));

    // The squire leaves slot 0 for slot 2 and pushes out the nun. The swap then brings the monk
    // from 3 to the empty slot 0, leaving 3 empty.
    manager.equip(named("squire"), 2);
    manager.swap(0, 3);
    EXPECT_THAT(manager.party(),
                testing::ElementsAre(named("monk"), named("archer"), named("squire"), nullptr, nullptr, nullptr));
    EXPECT_EQ(named("nun")->slot, CpHiredMan::noSlot);
    EXPECT_EQ(named("monk")->slot, 0);
}

struct Expeditions : GameTest {
    using Kind = ExpdAreaRewardType::Kind;

    // findCpExpdArea answers null for an area that was not loaded, so these tests need minearea in
    // the tables.
    CpExpdArea& mine = *ExpdManager::get().findCpExpdArea(ExpdArea::minearea);
};

TEST_F(Expeditions, SynergiesKeepToTheirBudget) {
    std::set<std::set<int>> drawn;
    for (int i = 0; i < 500; ++i) {
        mine.setRandomSynergy();
        std::set<int> bonuses;
        for (const HiredExpd* trait : mine.synergyTraits) bonuses.insert(trait->bonusPercent);
        drawn.insert(bonuses);
    }
    // Equality works both ways: no other combination may turn up, and each of these four must
    // appear within 500 draws. Their sums are 35, 25, 30 and 35; a pair such as 5 and 10 is too
    // small.
    EXPECT_EQ(drawn, (std::set<std::set<int>>{{5, 30}, {5, 20}, {10, 20}, {5, 10, 20}}));
}

TEST_F(Expeditions, AnItemThatCannotBeHadIsPaidInGold) {
    const auto all = mine.getRewardItemAll();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].item->level, 5 + 7);
    EXPECT_TRUE(saves.newMarks.item);
    EXPECT_EQ(hero().stat(Stat::cash), 3);

    const ExpdAreaRewardType& item = mine.definition->rewards.front();
    hero().calcLevelChange(2, 0);
    EXPECT_EQ(mine.addRewardItem(item).kind, Kind::gold) << "there is no group for level 2";

    hero().calcLevelChange(1, 0);
    while (!hero().checkInventoryFull()) gain("cap");
    EXPECT_EQ(mine.addRewardItem(item).kind, Kind::gold);
    // Three payments of 70: one from getRewardItemAll and one for each of the two items replaced
    // by gold.
    EXPECT_EQ(hero().stat(Stat::gold), 3 * 70);
}

TEST_F(Expeditions, OneRewardIsDrawnByItsOdds) {
    std::map<Kind, int> counts;
    for (int i = 0; i < 2000; ++i) {
        ++counts[mine.getRewardItemList().at(0).kind];
        // A full bag would turn items into gold and skew the counts, so it is emptied after each
        // draw.
        hero().dropAllItems();
    }
    // Half of 2000 draws is 1000, with a standard deviation of about 22, so a margin of 80 rarely
    // fails by chance. The same holds for the 30 percent of gold below.
    EXPECT_NEAR(counts[Kind::item], 1000, 80);
    EXPECT_NEAR(counts[Kind::gold], 600, 80);
}

TEST(MisspeltArea, IsReportedAndLeftOutAndTheSlotsStillLoad) {
    runApp([](Game& game) {
        game.play(1);
        playRichGame();
        game.saves.saveGameDataXML();
        return "";
    });

    runApp([](Game& game) {
        TestTables tables = richTables();
        tables.raw("ExpdArea", replaced(tables.files().at("ExpdArea.csv"), "minearea", "minaerea"));
        const LogCapture log;
        // Game's constructor has already loaded the sound tables; this load puts the damaged ones
        // in their place. It has to come after the LogCapture, which collects the report, and
        // before the slot is loaded.
        tables.load();
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("ExpdArea.csv, row 2, column 1")));

        game.play(1);
        std::vector<std::string> areas;
        for (const CpExpdArea& area : ExpdManager::get().areas()) areas.push_back(area.definition->name);
        EXPECT_THAT(areas, testing::ElementsAre("desertarea"));
        EXPECT_EQ(ExpdManager::get().findCpExpdArea(ExpdArea::minearea), nullptr);
        EXPECT_FALSE(HiredManManager::get().getCpHiredManByUniqueId("monk")->onExpedition);
        return "";
    });
}

}  // namespace
}  // namespace dusk
