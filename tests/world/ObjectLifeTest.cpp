/*
 * Checks what happens to an object as its life, mana, experience and effects change: death, its
 * rewards and counts, revival, and the triggers it sets off. Most tests fill the tables, start a
 * battle, place objects on side 0 or 1 and strike them directly through calcLife. Rows have to be
 * added before the start, which loads them. Outcomes are read from the object's stats and from the
 * world's shared counters and queues.
 */
#include "support/BattleTest.h"
#include "world/objects/DarkEnergy.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

using ObjectLife = BattleTest;

// calcLife returns how much life really changed, without a sign: healing 50 at 80 of 100 gives 20,
// and a blow of 150 at 100 gives 100. What is left below 1 counts as death and is set to 0, as
// with the 0.5 here.
TEST_F(ObjectLife, StaysWithinItsBoundsAndEndsBelowOne) {
    start();
    GameObject& orc = place("dummy", 1, 500);
    EXPECT_EQ(orc.calcLife(-20, nullptr), 20);
    EXPECT_EQ(orc.calcLife(50, nullptr), 20);
    EXPECT_EQ(orc.calcLife(-150, nullptr), 100);
    EXPECT_TRUE(orc.isDead());

    GameObject& other = place("dummy", 1, 500);
    other.calcLife(-99.5f, nullptr);
    EXPECT_TRUE(other.isDead());
    EXPECT_EQ(other.stat(Stat::life), 0);
}

TEST_F(ObjectLife, NothingDiesTwice) {
    tables.object("orc", "deadEndTime:0");
    start();
    GameObject& orc = place("orc", 1, 500);
    // Enters the orc in foeAlive, so that its one death brings the count back to 0.
    world.countSpawn(orc);
    orc.calcLife(-100, &hero());
    EXPECT_EQ(orc.calcLife(-100, &hero()), 0);
    run(1);
    // Even setting the state again on a finished body must not pay experience or count the kill a
    // second time.
    orc.setState(GameObjectState::dead);

    EXPECT_TRUE(orc.isFinished());
    EXPECT_EQ(hero().stat(Stat::exp), 10);
    EXPECT_EQ(world.currentStage.killCount, 1);
    EXPECT_EQ(world.foeAlive, 0);
}

TEST_F(ObjectLife, ARevivedFoeCountsAgainAndAStartingFoeNeverDid) {
    tables.stage(1, "victory=killNum:99", {"a:1:dummy:300'200"});
    start();
    // This foe came with the stage and was not in foeAlive, so its death must not take the count
    // below 0.
    living("dummy").front()->calcLife(-100, nullptr);
    EXPECT_EQ(world.foeAlive, 0);

    GameObject& orc = place("dummy", 1, 500);
    world.countSpawn(orc);
    orc.calcLife(-100, nullptr);
    // The 0.5 is the share of full life he returns with: 50 of 100.
    orc.revive(600, 300, 0.5f, 1);
    EXPECT_EQ(orc.stat(Stat::life), 50);
    EXPECT_EQ(world.foeAlive, 1);
    EXPECT_EQ(world.currentStage.killCount, 1);
}

TEST_F(ObjectLife, TheHeroComesBackLaterEachTimeAndLosesSomeDarkEnergy) {
    tables.object("hero01", "type=hero, lifeFactor=10, bonusRevive:0.2, maxDarkEnergy:500");
    start();
    hero().setStat(Stat::x, 900);
    hero().setStat(Stat::darkEnergy, 95);
    // The second wait is longer by bonusRevive: 8 * 1.2 = 9.6 s. He returns with full life, so the
    // same blow of 1000 kills him again.
    for (const float wait : {8.f, 9.6f}) {
        const float died = world.gameTime;
        hero().calcLife(-1000, nullptr);
        ASSERT_TRUE(runUntil([&] { return hero().isAlive(); }));
        EXPECT_NEAR(world.gameTime - died, wait, 0.1f);
    }
    EXPECT_FLOAT_EQ(hero().stat(Stat::x), 190.08f);
    EXPECT_EQ(hero().stat(Stat::life), 1000);
    EXPECT_EQ(hero().stat(Stat::mana), 50);
    // The first death takes 5 of the 95; the second takes nothing more, and the level stays 3.
    EXPECT_EQ(hero().stat(Stat::darkEnergy), 90);
    EXPECT_EQ(hero().stat(Stat::darkEnergyLevel), 3);
}

TEST_F(ObjectLife, InADungeonTheHeroLosesHisFloorAndComesBackOnlyForAFee) {
    tables.object("dBloodCrystal", "type=building");
    tables.dungeon(25, "reviveFee=30");
    loadTables();
    play(StageManager::get()->dungeonFloors.front());
    world.dungeonFloor = world.dungeonContinue[2] = 24;

    hero().calcLife(-1000, nullptr);
    // Far longer than the 8 s after which he returns on a normal stage.
    run(30);
    EXPECT_TRUE(hero().isDead());
    EXPECT_EQ(world.dungeonFloor, World::noStage);
    EXPECT_EQ(world.dungeonContinue[2], World::noStage);
    EXPECT_EQ(hero().getDungenStageReviveFee(), 30);

    // With the offer set and the death moved to the present, a single step revives him and uses up
    // the offer. The next fee is then double the first.
    world.reviveOffered = true;
    hero().deathTime = world.gameTime;
    step();
    EXPECT_TRUE(hero().isAlive());
    EXPECT_FALSE(world.reviveOffered);
    EXPECT_EQ(hero().getDungenStageReviveFee(), 60);
}

TEST(DarkEnergy, HasSixLevelsAndADeathCostsNone) {
    // Each row is energy, level and penalty. A penalty never reaches into the level below: 30 is
    // the first energy of level 2 and costs 0, while 29 can lose 9 within level 1.
    const int cases[][3] = {{0, 1, 0}, {29, 1, 9}, {30, 2, 0}, {95, 3, 5}, {170, 3, 27}, {499, 5, 60}, {500, 6, 0}};
    for (const auto& [energy, level, penalty] : cases) {
        EXPECT_EQ(getDarkEnergyLevel(energy), level) << energy;
        EXPECT_EQ(getDeadPaneltyDarkEnergy(energy), penalty) << energy;
    }
}

TEST_F(ObjectLife, HasteSpeedsManaUp) {
    tables.object("mage", "haste:0.5, hasteManaRegen:1");
    start();
    GameObject& mage = place("mage", 1, 500);
    mage.setStat(Stat::manaRegen, 2);
    mage.setStat(Stat::mana, 0);
    mage.regenLifeMana();
    // 2 * (1 + 0.5 * 1) = 3.
    EXPECT_EQ(mage.stat(Stat::mana), 3);
}

TEST_F(ObjectLife, ExperienceFadesWithTheLevelGapAndRaisesOneLevelAtATime) {
    start();
    hero().calcLevelChange(20, 0);
    // Up to two levels below the hero a victim gives all 8; each further level takes off a
    // quarter, so six below gives nothing. A victim level of -1 skips the comparison.
    const std::pair<int, float> gains[] = {{25, 8}, {18, 8}, {17, 6}, {16, 4}, {15, 2}, {14, 0}, {-1, 8}};
    for (const auto& [victimLevel, gain] : gains) EXPECT_EQ(hero().calcExp(8, victimLevel), gain) << victimLevel;

    // Clears the 36 experience gathered by the loop.
    hero().calcLevelChange(20, 0);
    hero().setStat(Stat::life, 1);
    // A level takes 100 here. Of the 250, 150 stay over after one level, so the next single point
    // raises another and leaves 51. Losing 61 then goes 10 below zero, which drops a level and
    // leaves 90.
    hero().calcExp(250, -1);
    EXPECT_EQ(hero().level(), 21);
    EXPECT_EQ(hero().stat(Stat::life), 1000);
    hero().calcExp(1, -1);
    EXPECT_EQ(hero().level(), 22);
    hero().calcExp(-61, -1);
    EXPECT_EQ(hero().level(), 21);
    EXPECT_EQ(hero().stat(Stat::exp), 90);

    // Only the 30 missing to the next level are taken; after that nothing more is gained, and the
    // experience stays at 0.
    hero().calcLevelChange(59, 70);
    EXPECT_EQ(hero().calcExp(100, -1), 30);
    EXPECT_EQ(hero().calcExp(100, -1), 0);
    EXPECT_EQ(hero().stat(Stat::exp), 0);
}

TEST_F(ObjectLife, OnlyTheHerosOwnKillsDropAndOnlyWhereTheLevelHasAGroup) {
    tables.object("chest", "grade=200");
    tables.item("cap", "image=cap");
    tables.itemGroup("ig_fielddrop1");
    tables.stage(1, "victory=killNum:99");
    tables.stage(2, "victory=killNum:99, level=2");
    start();
    place("chest", 1, 500).calcLife(-100, &place("dummy", 0, 400));
    EXPECT_TRUE(world.pickQueue.empty());
    place("chest", 1, 500).calcLife(-100, &hero());
    ASSERT_EQ(world.pickQueue.size(), 1u);
    EXPECT_THAT(world.pickQueue.front().image, testing::StartsWith("cap"));

    play(StageManager::get()->normalStages[1]);
    place("chest", 1, 500).calcLife(-100, &hero());
    // The one filled cell is the cap from the first stage; level 2 has no drop group, so this
    // chest adds nothing.
    EXPECT_EQ(hero().getEmptyInvenCount(), Inventory::cellCount - 1);
}

TEST_F(ObjectLife, AKillRaisesConditionsOnBothSides) {
    tables.object("orc", "sounds=kill:kill meKill:meKill dead:dead friendlyKilled:mourn enemyKilled:cheer");
    start();
    place("orc", 1, 600);
    place("orc", 1, 500).calcLife(-100, &place("orc", 0, 400));
    // ElementsAre fixes both the number and the order of the sounds, though all three orcs carry
    // the same five.
    EXPECT_THAT(world.soundQueue, testing::ElementsAre("kill.ogg", "meKill.ogg", "dead.ogg", "mourn.ogg", "cheer.ogg"));
}

TEST_F(ObjectLife, DeathEndsAllButPassiveEffectsAndOnlyWhatFollowsItThrowsTheBody) {
    tables.effect("pTough", "type=passive, aim=haste, value=1");
    tables.effect("eSlow", "type=duration, aim=speedMod, valuePart=multiple, value=0.5, durationTime=9");
    tables.effect("eThrow", "type=duration, aim=knockBack, value=1, durationTime=1");
    tables.effect("eKill", "value=500");
    tables.effect("eKillAndThrow", "value=500, children=hit:eThrow:target");
    tables.skill("sSmash", "sureHit=true, effects=eKill eThrow");
    tables.object("orc", "passives=pTough");
    start();
    GameObject& orc = place("orc", 1, 500);
    apply("eSlow", hero(), orc);
    EXPECT_EQ(orc.stat(Stat::speed), 50);

    // eThrow stands beside eKill in the same skill, so death ends it and the body stays at 500.
    // The slow goes too, long before its 9 s, while the passive haste remains.
    skillOf(hero(), "sSmash").skillEffectActivate(&hero(), &orc, 0);
    step(3);
    EXPECT_TRUE(orc.isDead());
    EXPECT_EQ(orc.stat(Stat::speed), 100);
    EXPECT_EQ(orc.stat(Stat::haste), 1);
    EXPECT_EQ(orc.stat(Stat::x), 500);

    GameObject& thrown = place("orc", 1, 700);
    // Here the throw is a child of the killing hit and starts after the death, so it moves the
    // body.
    apply("eKillAndThrow", hero(), thrown);
    step(3);
    EXPECT_TRUE(thrown.isDead());
    EXPECT_GT(thrown.stat(Stat::x), 720);
}

TEST_F(ObjectLife, ALinkedConditionEffectLastsWhileItsConditionHolds) {
    tables.effect("eRage", "type=duration, aim=haste, value=1, durationTime=-1, duplicate=5");
    tables.effect("pRage",
                  "type=passive, aim=objectCondition, connectCondition:1, children=lifeRateBelow:0.5:eRage:me");
    tables.object("orc", "passives=pRage");
    start();
    GameObject& orc = place("orc", 1, 500);
    // Life goes 70, 40, 30, 90, 30 of 100. The haste comes below half and goes above it, and the
    // further loss at 40 does not add a second one.
    const std::pair<float, float> hasteAfterChange[] = {{-30, 0}, {-30, 1}, {-10, 1}, {60, 0}, {-60, 1}};
    for (const auto& [change, haste] : hasteAfterChange) {
        orc.calcLife(change, nullptr);
        step();
        EXPECT_EQ(orc.stat(Stat::haste), haste) << orc.stat(Stat::life);
    }
}

TEST_F(ObjectLife, CirclesOfSkillsAndEffectsAreCut) {
    // Both skills call each other more than once, so the calls would multiply with each round if
    // the circle were not cut; it is reported once.
    tables.skill("sPing", "rangeType=me, target=me, children=used:sPong used:sPong used:sPing");
    tables.skill("sPong", "rangeType=me, target=me, children=used:sPing used:sPing");
    tables.effect("eEcho", "aim=dummy, children=hit:eEcho:target hit:eEcho:target");
    tables.effect("eSting", "aim=gold, value=1, children=hit:eSting:target");
    start();
    GameObject& orc = place("dummy", 1, 500);

    orc.useSkill(&skillOf(orc, "sPing"), &orc, {}, false);
    EXPECT_EQ(log.count("circle"), 1);
    apply("eSting", orc, orc);
    EXPECT_EQ(log.count("circle"), 2);
    // Each hit adds 1 gold, so the gold counts how many hits the chain allowed.
    EXPECT_EQ(orc.stat(Stat::gold), TriggerChain::maxDepth);
    apply("eEcho", orc, orc);
    EXPECT_TRUE(orc.effects.empty());
    // Cut branches must also give back their count of live children.
    EXPECT_EQ(orc.liveChildren, 0);
}

}  // namespace
}  // namespace dusk
