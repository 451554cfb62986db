/*
 * Checks how the hero's spells, money, costumes and talents change live stats and spell slots. A
 * fixture test begins with a newly started game, calls the rules on hero() and reads the outcome
 * from the same live objects, so earlier steps decide what later ones expect. Talents work in two
 * stages: choosing alters the tree, and completeTree then carries the choice over to stats and
 * spells. The player id is followed across processes instead, which is why that test does without
 * the fixture.
 */
#include "Game.h"
#include "data/skills/BaseSkill.h"
#include "data/skills/HeroSkill.h"
#include "engine/core/Clock.h"
#include "framework/GameContext.h"
#include "state/PlayerInfo.h"
#include "state/Reforge.h"
#include "state/talents/TalentTree.h"

namespace dusk {
namespace {

using Hero = GameTest;

const BaseSkill* skill(const char* name) {
    return BaseSkill::getBaseSkill(name);
}
// Looks the spell up anew at each call, since granted spells come and go with the talents and the
// answer can turn into nullptr within one test.
HeroSkill* spell(const char* name) {
    return HeroSkill::getHeroSkill(skill(name));
}

TEST_F(Hero, ASpellTakesOneSlotAndDisplacesItsHolder) {
    HeroSkill& nova = *spell("nova");
    EXPECT_FALSE(hero().equipSkill(nova, 3));

    nova.owned = true;
    // noSlot asks for a free slot, which is 1 because bolt sits in 0. The second call must leave
    // nova there and not move it on.
    EXPECT_TRUE(hero().equipSkill(nova, HeroSkill::noSlot));
    EXPECT_TRUE(hero().equipSkill(nova, HeroSkill::noSlot));
    EXPECT_EQ(nova.equippedSlot, 1);

    // Nova moves from slot 1 to 0. The count of 1 shows that its old slot was emptied, and bolt
    // loses both its slot and its place among the hero's base skills.
    EXPECT_TRUE(hero().equipSkill(nova, 0));
    EXPECT_EQ(std::ranges::count(hero().spellSlots, &nova), 1);
    EXPECT_EQ(spell("bolt")->equippedSlot, HeroSkill::noSlot);
    EXPECT_EQ(hero().findBaseSkill(skill("bolt")), nullptr);
    EXPECT_NE(hero().findBaseSkill(skill("nova")), nullptr);
}

TEST_F(Hero, PaysForEachRankOfASpellInItsOwnCurrency) {
    HeroSkill& bolt = *spell("bolt");
    hero().calcGold(1000);
    hero().calcCash(9);

    // Rank 2 costs 100 gold, so 1000 becomes 900. Rank 3 costs 10 cash: 9 is refused, and 9 + 11 =
    // 20 leaves 10. The refused calls must take nothing.
    EXPECT_TRUE(hero().upgradeSkill(bolt));
    EXPECT_FALSE(hero().upgradeSkill(bolt));
    hero().calcCash(11);
    EXPECT_TRUE(hero().upgradeSkill(bolt));
    EXPECT_FALSE(hero().upgradeSkill(bolt));

    EXPECT_EQ(bolt.level, 3);
    EXPECT_EQ(hero().spellSlots[0], &bolt);
    EXPECT_EQ(hero().stat(Stat::gold), 900);
    EXPECT_EQ(hero().stat(Stat::cash), 10);
}

TEST_F(Hero, SomeCashSpendsAreReported) {
    hero().calcCash(35);
    // Each spend is 1, so the number of spends equals the amount spent, and the events name the
    // totals at which one is sent. The 36th spend finds an empty purse and is refused.
    for (int i = 0; i < 35; ++i) EXPECT_TRUE(hero().calcCash(-1));
    EXPECT_FALSE(hero().calcCash(-1));

    std::string events;
    for (const auto& message : java.sent(FakeJava::Type::timedAnalyticsEvent)) events += message.texts.front() + " ";
    EXPECT_EQ(events, "Ruby_Use_1 Ruby_Use_3 Ruby_Use_5 Ruby_Use_7 Ruby_Use_10 Ruby_Use_20 Ruby_Use_30 ");
}

TEST_F(Hero, WearsOneCostumeWithItsUnlockedBonuses) {
    CostumeItem& scholar = hero().costumes[1];
    CostumeItem& brute = hero().costumes[2];
    EXPECT_EQ(scholar.goldReforgePrice, 300);
    EXPECT_EQ(scholar.reforgeData(0, 1).at(Stat::CostumeLife_new), lockedRoll);
    // Equal fractions leave a single possible roll, so the value can be checked exactly.
    EXPECT_FLOAT_EQ(brute.reforgeData(0.25f, 0.25f).at(Stat::CostumeMagicReduce_new), 0.8f);

    // The experience bonus is unlocked and counts; the life bonus is still locked for this
    // costume, so its 0.2 must not reach the stat.
    scholar.bonusValues = {{Stat::CostumeExpBonus_new, 1.15f}, {Stat::CostumeLife_new, 0.2f}};
    EXPECT_FALSE(hero().equipCostume(1));
    EXPECT_TRUE(hero().purchaseCostume(1) && hero().purchaseCostume(2) && hero().equipCostume(1));
    World::get()->resetHero();
    EXPECT_FLOAT_EQ(hero().stat(Stat::CostumeExpBonus_new), 1.15f);
    EXPECT_EQ(hero().stat(Stat::CostumeLife_new), 0);
    EXPECT_EQ(hero().stat(Stat::talentPointBonus), 2);

    EXPECT_TRUE(hero().equipCostume(2));
    EXPECT_EQ(GameContext::get().wornCostume(), "warlock_B");
    EXPECT_EQ(hero().stat(Stat::CostumeExpBonus_new), 1);
    EXPECT_EQ(hero().stat(Stat::talentPointBonus), 0);
}

TEST_F(Hero, PuttingOnACostumeTakesOffEveryWornOne) {
    for (const int index : {1, 2, 3}) EXPECT_TRUE(hero().purchaseCostume(index));
    // Two worn costumes at once are set up by hand. Equipping must clear both flags, not stop at
    // the first it finds.
    hero().costumes[1].worn = hero().costumes[2].worn = true;

    EXPECT_TRUE(hero().equipCostume(3));
    EXPECT_EQ(std::ranges::count_if(hero().costumes, &CostumeItem::worn), 1);
    EXPECT_EQ(hero().getEquippedCostumeIdx(), 3);
}

TEST(PlayerId, IsAVersion1UuidThatOutlastsTheRun) {
    const auto uuid = [](Game&) { return PlayerInfo::getInstance()->getUUID(); };
    // 22:13:20.5 UTC on 14 November 2023. The time fills the first three groups; the seconds seed the rest.
    clocks::freeze(1'700'000'000);
    clocks::advance(0.5);
    const std::string first = runApp(uuid);
    EXPECT_EQ(first, "04FC0B40-833B-11EE-AF2E-2F0387643D56");

    // An id made now would carry a later time, so the same answer proves that it was read back
    // from the writable folder.
    clocks::advance(100);
    EXPECT_EQ(runApp(uuid), first);
    setFolder({});
    EXPECT_NE(runApp(uuid), first);
}

struct Talents : GameTest {
    Talents() { setLevel(20); }

    // The flags of the ranks depend on the points that the level gives, so they are worked out
    // again after each level change.
    void setLevel(int level) {
        hero().calcLevelChange(level, 0);
        tree.calcSelectable();
    }
    void choose(std::initializer_list<const char*> ranks) {
        for (const char* rank : ranks) tree.selectEffect(tree.findRank(rank));
    }
    void drop(const char* rank) { tree.deleteEffect(tree.findRank(rank)); }
    int flags(const char* rank) { return tree.findRank(rank)->flags; }

    TalentTree& tree = TalentTree::get();
};

TEST_F(Talents, FivePointsOpenTheNextRowAndAreThenHeldByIt) {
    constexpr int removable = TalentItem::chosen | TalentItem::removable;
    EXPECT_EQ(flags("a1"), TalentItem::selectable);
    EXPECT_EQ(flags("a2"), TalentItem::locked);

    // Four points are one too few for the next row, so b1 is refused here and accepted once a5 is
    // in.
    choose({"a1", "a2", "a3", "a4", "b1"});
    EXPECT_EQ(flags("b1"), TalentItem::locked);
    choose({"a5", "b1"});
    // Refused: without a5 the first row would fall to four points while b1 still rests on it. With
    // a6 as a sixth point, a5 becomes removable again.
    drop("a5");
    EXPECT_EQ(flags("b1"), removable);
    EXPECT_EQ(flags("a5"), TalentItem::chosen);

    choose({"a6"});
    // The list follows the tree, not the order of choosing: a6 came after b1 and still stands
    // before it.
    EXPECT_EQ(tree.chosen().back(), tree.findRank("b1"));
    EXPECT_EQ(flags("a5"), removable);
    drop("a6");
    EXPECT_EQ(tree.tree().chosenIndex[0][0], 4);

    LogCapture log;
    choose({"a1"});
    drop("a6");
    EXPECT_THAT(log.lines(), testing::ElementsAre("이미 선택되어 있는걸 또 넣으려고 한다.", "없는걸 지울려고 한다."));
    EXPECT_EQ(tree.spentPoints(), 6);
}

TEST_F(Talents, OnlyTheHighestRankThatThePointsReachIsApplied) {
    choose({"a1", "a2", "a3"});
    setLevel(2);
    // Choosing took three ranks at level 20. Level 2 pays for two of them, so taking the choice
    // again keeps a1 and a2 and locks a3.
    tree.reselectAllEffect();
    tree.completeTree();

    EXPECT_THAT(tree.applied(), testing::ElementsAre(tree.findRank("a2")));
    EXPECT_EQ(flags("a3"), TalentItem::locked);
    EXPECT_EQ(hero().stat(Stat::stre), 1);
    EXPECT_EQ(hero().stat(Stat::dex), 1);
}

TEST_F(Talents, GrantedSpellsKeepHandOnAndGiveUpTheirSlots) {
    choose({"getSpark"});
    tree.completeTree();
    EXPECT_EQ(spell("spark")->equippedSlot, 1);

    // The granted spell is moved to slot 3, so blaze must inherit that slot and not simply take
    // the first free one.
    hero().swapSkill(1, 3);
    choose({"getBlaze"});
    tree.completeTree();
    // A second completion with an unchanged choice must change nothing.
    tree.completeTree();
    EXPECT_EQ(spell("spark"), nullptr);
    EXPECT_EQ(hero().spellSlots[3], spell("blaze"));
    EXPECT_EQ(tree.getSameApplyedTalentSkill(skill("spark")), skill("blaze"));

    // A spell that the player took off stays off; completing the tree again does not put it back.
    hero().unequipSkill(*spell("blaze"));
    tree.completeTree();
    EXPECT_EQ(spell("blaze")->equippedSlot, HeroSkill::noSlot);

    hero().equipSkill(*spell("blaze"), 3);
    tree.resetTree();
    tree.completeTree();
    EXPECT_EQ(spell("blaze"), nullptr);
    EXPECT_EQ(hero().spellSlots[3], nullptr);
    EXPECT_EQ(hero().findBaseSkill(skill("blaze")), nullptr);
}

}  // namespace
}  // namespace dusk
