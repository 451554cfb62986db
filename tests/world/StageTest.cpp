/*
 * Plays normal, dungeon and defence stages against tables written in code, and checks how they are
 * won, lost, filled with monsters and settled. A test fills `tables`, loads them, plays a stage
 * and then moves game time on, reading the world in between. Rows have to go in before the load,
 * which builds the stages from them. The world, the hero and the stage list are shared within a
 * test, so a second `play` sees the progress that the first one left.
 */
#include <set>

#include "state/companions/HiredManManager.h"
#include "support/BattleTest.h"
#include "support/FakeJava.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

// The constructor fills in rows but does not load them, so a test can still add its own or replace
// one, as the defence test does with the wolf.
class Stages : public BattleTest {
protected:
    Stages() {
        tables.effect("eBite", {{"minValue", "[me.damage]"}});
        tables.skill("sBite", {{"effects", "eBite"}});
        tables.object("wolf", {{"skills", "sBite"}, {"speed", 200}});
        for (const char* idler : {"rat", "bat", "ogre"}) tables.object(idler, {{"speed", 0}, {"grade", 4}});
        for (const char* crystal : {"spiritCrystal", "defenseCrystal", "dBloodCrystal", "dCorruptCrystal"}) {
            tables.object(crystal, {{"type", "building"}, {"speed", 0}});
        }
    }

    void playFirst(StageKind kind) {
        loadTables();
        play(stages.stagesOf(kind).front());
    }

    int count(std::string_view prototype) { return static_cast<int>(living(prototype).size()); }
    void kill(GameObject* victim) { victim->calcLife(-victim->stat(Stat::maxLife), &hero()); }
    void killAll(std::string_view prototype) {
        for (GameObject* victim : living(prototype)) kill(victim);
    }

    /// Gives the hero a spell that kills every foe on the field, and casts it until the stage has ended.
    WorldState fightItOut() {
        ExBaseSkill& doom = skillOf(hero(), "sDoom");
        const Link<ExBaseSkill> spell = &doom;
        // The condition also does the casting: it is asked again and again, and starts the spell
        // anew whenever it is not active. The result is ignored, because after a timeout the
        // returned state is not `clearDone` and the caller's check fails.
        runUntil(
            [&] {
                if (spell && !spell->nowActivate()) hero().currentSkill = spell;
                return !world.isRunning();
            },
            120);
        return world.state;
    }
    void defineDoom() {
        tables.effect("eDoom", {{"minValue", 9999}});
        tables.skill(
            "sDoom",
            {{"rangeType", "myRange"}, {"range", 2000}, {"targetNum", 99}, {"sureHit", "true"}, {"effects", "eDoom"}});
    }

    FakeJava java;
    StageManager& stages = *StageManager::get();
};

TEST_F(Stages, EveryKindAndVictoryConditionCanBeWon) {
    defineDoom();
    tables.stage(1, {{"victory", "kill:ogre"}}, {"b:1:rat=1/2", "d:1:ogre=1;3"});
    tables.stage(2, {{"victory", "killNum:5"}}, {"b:1:wolf=1/2"});
    tables.stage(3, {{"victory", "killAll"}}, {"a:1:rat:400'200", "d:1:wolf=2 rat=1;2", "d:1:ogre=1;2"});
    tables.stage(4, {{"victory", "survival:8"}}, {"b:1:wolf=1/2"});
    const TestTables::Cells pools = {{"minions", "rat:1"}, {"elites", "bat:1"}, {"minionCount", 3}, {"eliteCount", 1}};
    TestTables::Cells withBoss = pools;
    withBoss.insert(withBoss.end(), {{"bosses", "ogre:1"}, {"bossCount", 1}});
    tables.dungeon(1, pools)
        .dungeon(2, withBoss)
        .dungeon(3, {{"victory", "killGrade:40"}, {"minions", "rat:1"}, {"minionCount", 1}});
    tables.defenceWave(1, {{"object", "wolf"}, {"count", 2}}).defence(1);
    loadTables();
    stages.dungeonFloors[2].victory = VictoryCondition::killGrade;

    for (const StageKind kind : {StageKind::normal, StageKind::dungeon, StageKind::defence}) {
        for (Stage& stage : stages.stagesOf(kind)) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " number " << stage.number);
            // The second stage of a kind is locked until the first is cleared, so this also shows
            // that each win opens the next stage. The stages must be played in order.
            ASSERT_EQ(stage.progress, StageProgress::open);
            play(stage);
            EXPECT_EQ(fightItOut(), WorldState::clearDone);
            EXPECT_EQ(stage.progress, StageProgress::cleared);
            EXPECT_EQ(world.foeAlive, 0);
        }
    }
    EXPECT_EQ(world.currentStage.wave, 16);
    EXPECT_EQ(java.sent(FakeJava::Type::timedAnalyticsEvent).back().value, 15);
}

TEST_F(Stages, IsLostWithTheSpiritCrystalAndGivesNothing) {
    // Equal bounds make the prize exactly 100, so a hero with 0 gold has been paid nothing.
    tables.stage(1, {{"victory", "killNum:5"}, {"goldMin", 100}, {"goldMax", 100}},
                 {"a:0:spiritCrystal:200'200", "c:1:wolf=3:0"});
    tables.stage(2);
    playFirst(StageKind::normal);

    ASSERT_TRUE(runUntil([&] { return !world.isRunning(); }));
    EXPECT_EQ(world.state, WorldState::defeatDone);
    EXPECT_EQ(hero().stat(Stat::gold), 0);
    EXPECT_EQ(stages.normalStages[1].progress, StageProgress::locked);
}

TEST_F(Stages, ADefenceFallsWithItsCrystalAndADungeonWhenThePlayerGivesUp) {
    tables.object("wolf", {{"skills", "sBite"}, {"speed", 200}, {"damageFactor", 50}});
    tables.defenceWave(1, {{"object", "wolf"}, {"count", 6}}).defence(1).defence(2);
    tables.dungeon(1, {{"minions", "rat:1"}, {"minionCount", 1}}).dungeon(2);
    loadTables();

    play(stages.defenceStages.front());
    ASSERT_TRUE(runUntil([&] { return !world.isRunning(); }, 240));
    EXPECT_EQ(world.state, WorldState::defeatDone);
    EXPECT_FALSE(world.ownCrystal->isAlive());
    EXPECT_EQ(stages.defenceStages[1].progress, StageProgress::locked);
    EXPECT_EQ(world.lastDefence, -1);

    play(stages.dungeonFloors.front());
    hero().calcLife(-hero().stat(Stat::maxLife), nullptr);
    run(3);
    EXPECT_EQ(world.state, WorldState::playing) << "the hero's own death is no defeat";
    world.dungeonFloor = 1;
    world.dungeonContinue[0] = 1;
    world.defeat();
    ASSERT_TRUE(runUntil([&] { return !world.isRunning(); }));
    EXPECT_EQ(world.state, WorldState::defeatDone);
    EXPECT_EQ(world.dungeonFloor, -1);
    EXPECT_EQ(world.dungeonContinue[0], -1);
    EXPECT_EQ(stages.dungeonFloors[1].progress, StageProgress::locked);
    EXPECT_EQ(world.bestDungeon, 0);
}

TEST_F(Stages, ARatePlacementKeepsToItsMaximumAndRefillsIt) {
    // Two rats at a time, at most three alive, one second apart, the first after 2 seconds. The
    // second pair would make four, so only one of it comes.
    tables.stage(1, {{"victory", "killNum:99"}}, {"b:1:rat=2:3/1;2"});
    playFirst(StageKind::normal);

    run(1.9f);
    EXPECT_EQ(count("rat"), 0);
    run(0.2f);
    EXPECT_EQ(count("rat"), 2);
    run(5);
    EXPECT_EQ(count("rat"), 3);
    kill(living("rat").front());
    run(1.1f);
    EXPECT_EQ(count("rat"), 3);
    EXPECT_EQ(world.foeAlive, 3);
}

TEST_F(Stages, AFractionOfAMonsterIsTheChanceOfOneMore) {
    tables.stage(1, {{"victory", "killNum:99"}}, {"d:1:rat=2.25;0"});
    loadTables();

    int total = 0;
    for (int i = 0; i < 400; ++i) {
        play(stages.normalStages.front());
        step();
        total += count("rat");
    }
    // 400 rounds of 2.25 rats make 900. Only the third rat is left to chance, with a standard
    // deviation of about 8.7 (the root of 400 * 0.25 * 0.75), so 30 leaves room for luck but not
    // for a plain 2 or 3 each time.
    EXPECT_NEAR(total, 900, 30);
}

TEST_F(Stages, AQuietFieldPullsTheWavesForwardUnlessTheFirstPlacementLasts) {
    const TestTables::Texts waves = {"d:1:rat=1;0", "d:1:bat=1;40", "d:1:ogre=1;10"};
    TestTables::Texts withCrystal = waves;
    withCrystal.insert(withCrystal.begin(), "a:0:spiritCrystal:100'200");
    tables.stage(1, {{"victory", "survival:999"}}, waves).stage(2, {{"victory", "survival:999"}}, withCrystal);
    playFirst(StageKind::normal);
    step();
    killAll("rat");

    ASSERT_TRUE(runUntil([&] { return count("bat") > 0; }));
    // The bat was due only at 40; the empty field brought it forward to 5. The ogre's 10 then
    // count from the bat's arrival, which gives 15, even though the bat is still alive.
    EXPECT_NEAR(world.gameTime, 5, 0.2);
    ASSERT_TRUE(runUntil([&] { return count("ogre") > 0; }));
    EXPECT_NEAR(world.gameTime, 15, 0.2);
    killAll("bat");
    killAll("ogre");
    // With no wave left to pull forward, about 5 seconds of quiet win the stage, although survival
    // asks for 999.
    run(5.2f);
    EXPECT_EQ(world.state, WorldState::victoryPending);

    play(stages.normalStages[1]);
    step();
    killAll("rat");
    run(30);
    EXPECT_EQ(count("bat"), 0);
}

TEST_F(Stages, TriggersWakeTheirPlacementsAndAreArmedAgainOnARestart) {
    // Each pair of `t` entries encloses the placement that waits for its trigger: the rat for an
    // ogre at half its life, the bat for two dead ogres.
    tables.stage(1, {{"victory", "killNum:99"}},
                 {"a:1:ogre:400'200", "a:1:ogre:500'200", "t:ogre:lifePer:0.5", "c:1:rat=1:0", "t", "t:ogre:die:2",
                  "c:1:bat=1:0", "t"});
    loadTables();

    // The second round expects the same numbers, so the restart has to clear the field, forget the
    // deaths already counted and let both triggers fire again.
    for (int round = 0; round < 2; ++round) {
        play(stages.normalStages.front());
        // An ogre has 100 life. 49 leaves 51 and wakes nothing; 1 more leaves 50, just the half,
        // and brings the rat. 50 kills that ogre, the first of the two deaths. From then on
        // `front()` is the other ogre, and 100 kills it and brings the bat.
        for (const auto& [damage, rats, bats] : {std::tuple{49, 0, 0}, {1, 1, 0}, {50, 1, 0}, {100, 1, 1}}) {
            living("ogre").front()->calcLife(static_cast<float>(-damage), nullptr);
            step(2);
            EXPECT_EQ(count("rat"), rats);
            EXPECT_EQ(count("bat"), bats);
        }
    }
}

TEST_F(Stages, EachFallenCrystalOfADungeonWakesMoreMonsters) {
    tables.dungeon(1, {{"level", 7},
                       {"minions", "rat:1 wolf:0"},
                       {"elites", "bat:1"},
                       {"bosses", "ogre:1"},
                       {"minionCount", 3},
                       {"eliteCount", 1},
                       {"bossCount", 1},
                       {"minionBudget", 9}});
    playFirst(StageKind::dungeon);

    // The counts add up, since only crystals are killed: each round has two more rats, the first
    // fallen crystal adds three bats and the second one the ogre.
    for (const auto& [rats, elites, bosses] : {std::tuple{2, 0, 0}, {4, 3, 0}, {6, 3, 1}}) {
        run(1);
        EXPECT_EQ(count("rat"), rats);
        EXPECT_EQ(count("bat"), elites);
        EXPECT_EQ(count("ogre"), bosses);
        if (bosses == 0) kill(living("dCorruptCrystal").front());
    }
    EXPECT_EQ(living("rat").front()->level(), 7);
    EXPECT_EQ(world.currentStage.killTarget, living("ogre").front());
}

TEST_F(Stages, ADungeonWithoutABossHasABloodCrystalAndNoTwoCrystalsOnOneSpot) {
    tables.dungeon(1, {{"minions", "rat:1"}, {"elites", "bat:1"}, {"minionCount", 4}, {"eliteCount", 4}});
    loadTables();

    for (int round = 0; round < 20; ++round) {
        play(stages.dungeonFloors.front());
        ASSERT_EQ(world.currentStage.killTarget, living("dBloodCrystal").front());
        EXPECT_EQ(world.currentStage.killTarget->stat(Stat::x), 2000 - 120);

        // A set keeps equal spots once, so two crystals on one spot would leave 3 entries. It is
        // sorted by x first, hence `rbegin` is the crystal with the largest x, near 1440.
        std::set<std::pair<float, float>> spots;
        for (const GameObject* crystal : living("dCorruptCrystal")) {
            spots.emplace(crystal->stat(Stat::x), crystal->stat(Stat::y));
        }
        ASSERT_EQ(spots.size(), 4u);
        EXPECT_NEAR(spots.rbegin()->first, 2000 - 560, 15);
    }
}

TEST_F(Stages, ADefenceWaveBringsItsLevelAndFactorsAndEndsAtItsKillGoal) {
    tables.defenceWave(1, {{"object", "rat"},
                           {"count", 2},
                           {"levelValue", 14},
                           {"extraLevel", 1},
                           {"lifeFactor", 3},
                           {"damageFactor", 2}});
    tables.defenceWave(2, {{"object", "bat"}, {"firstDelay", 2}});
    tables.defence(1, {{"level", 10}, {"wave2", 2}});
    playFirst(StageKind::defence);
    step();

    const std::vector<GameObject*> guards = living("defenseCrystal");
    ASSERT_EQ(guards.size(), 2u);
    EXPECT_EQ(guards[0]->stat(Stat::y), 340);
    EXPECT_EQ(guards[1]->stat(Stat::y), 500);
    const GameObject& rat = *living("rat").front();
    // The stage gives 10, `levelValue` 14 comes to 2 here and `extraLevel` adds 1. The factors
    // turn a plain 100 life into 300 and a plain 10 physical into 20.
    EXPECT_EQ(rat.level(), 10 + 2 + 1);
    EXPECT_EQ(rat.stat(Stat::life), 300);
    EXPECT_EQ(rat.stat(Stat::physical), 20);

    killAll("rat");
    // Both rats of the group are dead, so the second wave begins, and its `firstDelay` of 2 falls
    // between the checks at 1.9 and 2.2.
    run(1.9f);
    EXPECT_EQ(count("bat"), 0);
    run(0.3f);
    EXPECT_EQ(count("bat"), 1);
    EXPECT_EQ(world.currentStage.wave, 2);
    // Compares addresses: a guard set up with the first wave must still point to its placement in
    // the stage after the second has begun.
    EXPECT_EQ(guards[0]->origin, &world.currentStage.stage->placements[1]);
}

TEST_F(Stages, WhatTheTablesLackIsReportedAndSkipped) {
    defineDoom();
    tables.defenceWave(1, {{"object", "rat"}}).defenceWave(2, {{"object", "nobody"}});
    // Group 2 names an unknown object and group 3 has no row, hence the two skipped groups below.
    tables.defence(1, {{"wave1", 2}, {"wave2", 3}});
    tables.dungeon(1, {{"minions", "nobody:1"}, {"bosses", "ogre:1"}, {"eliteCount", 1}, {"bossCount", 1}});
    loadTables();

    play(stages.defenceStages.front());
    EXPECT_EQ(log.count("skips wave group"), 2);
    EXPECT_EQ(fightItOut(), WorldState::clearDone);

    play(stages.dungeonFloors.front());
    EXPECT_TRUE(log.contains("has no object"));
    EXPECT_TRUE(log.contains("has no trigger"));
    EXPECT_EQ(fightItOut(), WorldState::clearDone);
}

TEST_F(Stages, ACompanionJoinsOnItsScheduleWithItsUpgradesAndOptions) {
    tables.skill("sBite", {{"range", 77}});
    tables.skill("sHowl");
    tables.effect("pKeen", {{"type", "passive"}, {"aim", "haste"}, {"minValue", 0.5}});
    tables.object("squire", {{"lifeFactor", 2}, {"damageFactor", 3}, {"skills", "sBite"}});
    tables.levels({{"companionLife", 50}, {"companionDamage", 4}});
    tables.companion("squire", {{"hired", "true"}, {"interval", 20}, {"maxAlive", 2}});
    tables.companion("wolf", {{"hired", "true"}});
    tables.stage(1, {{"victory", "killNum:99"}});
    loadTables();
    CpHiredMan& squire = HiredManManager::get().companions().front();
    ASSERT_TRUE(HiredManManager::get().equip(&squire, 0));
    squire.rolledValues = {{Stat::statmaxLife, 0.5f}, {Stat::statdamage, 0.25f}};
    squire.setStatValue(Stat::critRate, ValuesType::base, 0.2f);
    squire.effects = {SkillEffect::getSkillEffect("pKeen")};
    squire.skills = {{2, BaseSkill::getBaseSkill("sBite")}, {1, BaseSkill::getBaseSkill("sHowl")}};
    play(stages.normalStages.front());
    hero().setStat(Stat::hireRegenTimeRate, 0.25f);

    // The first joins after half the interval of 20. The next wait is 20 less the hero's quarter,
    // which is 15, so the second joins at 25.
    for (const auto& [joined, when] : {std::pair{1, 10}, {2, 25}}) {
        const int wanted = joined;
        ASSERT_TRUE(runUntil([&] { return count("squire") == wanted; }));
        EXPECT_NEAR(world.gameTime, when, 0.2);
    }
    // Goes past 40, when a third would be due; `maxAlive` holds the number at 2.
    run(20);
    EXPECT_EQ(count("squire"), 2);
    EXPECT_EQ(count("wolf"), 0) << "it is not in the party";

    GameObject& body = *living("squire").front();
    // The level's 50, times the row's factor 2, times 1 + the rolled 0.5, makes 150. The damage is
    // 4 * 3 * 1.25 = 15 in the same way.
    EXPECT_EQ(body.stat(Stat::life), 50 * 2 * 1.5f);
    EXPECT_EQ(body.stat(Stat::damage), 4 * 3 * 1.25f);
    EXPECT_EQ(body.stat(Stat::critRate), 0.2f);
    EXPECT_EQ(body.stat(Stat::haste), 0.5f);
    EXPECT_EQ(skillOf(body, "sBite").rank.getSkillElementValue(SkillElement::range), 77);
    EXPECT_EQ(body.findBaseSkill(BaseSkill::getBaseSkill("sHowl")), nullptr) << "an option teaches no skill";

    kill(&body);
    run(15);
    EXPECT_EQ(count("squire"), 2);
}

}  // namespace
}  // namespace dusk
