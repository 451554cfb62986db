/*
 * Checks the world's own clock and its changes of state: how frame time becomes fixed steps, how a
 * stage passes from playing through a pending victory or defeat to its end, and what a restart or
 * a new player wipes out. Some tests act on the world directly, by a blow or a call, and then run
 * just enough time to see on which side of a delay the change falls.
 */
#include "data/skills/HeroSkill.h"
#include "engine/settings/SettingsStore.h"
#include "state/items/ExItemManager.h"
#include "support/BattleTest.h"
#include "world/stage/StageManager.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using WorldLoop = BattleTest;

TEST_F(WorldLoop, SetsUpInOneFrameThenRunsWholeStepsAndSeconds) {
    tables.stage(1, "victory=killNum:99", {"a:1:dummy:300'200"});
    start();
    ASSERT_EQ(living("dummy").size(), 1u);
    EXPECT_EQ(world.state, WorldState::playing);
    EXPECT_EQ(world.gameTime, 0);

    hero().setStat(Stat::mana, 0);
    // A step is 1/30 of a second. 0.11 holds three whole steps, which make 0.1, and 0.01 is left
    // over. With the next 0.03 that is 0.04, enough for a fourth step.
    world.update(0.11f);
    EXPECT_NEAR(world.gameTime, 0.1f, 1e-5);
    EXPECT_FLOAT_EQ(world.currentStage.startTime, field::stepSeconds);
    world.update(0.03f);
    EXPECT_NEAR(world.gameTime, 4 / 30.f, 1e-5) << "the remainder is kept";
    EXPECT_EQ(hero().stat(Stat::mana), 0);

    world.state = WorldState::paused;
    // Time in a pause is dropped, not saved up: the 2 seconds after it give 60 steps, 64 in all.
    // Mana comes with whole seconds and has been given at 1 and at 2.
    world.update(50);
    world.state = WorldState::playing;
    world.update(2);
    EXPECT_NEAR(world.gameTime, 64 / 30.f, 1e-4);
    EXPECT_EQ(hero().stat(Stat::mana), 2);
}

TEST_F(WorldLoop, KnowsTheCrystalsAndScalesTheirLife) {
    tables.object("spiritCrystal", "type=building");
    tables.object("corruptCrystal", "type=building");
    tables.stage(1, "victory=killNum:99, crystalLife=3",
                 {"a:0:spiritCrystal:50'200", "a:1:spiritCrystal:900'200", "a:1:corruptCrystal:400'200",
                  "a:1:corruptCrystal:500'200", "a:1:corruptCrystal:600'200"});
    start();
    const std::vector<GameObject*> corrupt = living("corruptCrystal");
    EXPECT_THAT(living("spiritCrystal"), ElementsAre(world.ownCrystal.get(), world.foeCrystal.get()));
    EXPECT_EQ(world.ownCrystal->stat(Stat::life), 100);
    EXPECT_EQ(corrupt[0]->stat(Stat::life), 300);
    EXPECT_EQ(world.firstCorruptCrystal, corrupt[0]);

    // Dies before the first one, so the choice of a new first crystal has to pass over it and take
    // the third.
    corrupt[1]->calcLife(-300, nullptr);
    corrupt[0]->calcLife(-300, nullptr);
    EXPECT_EQ(world.firstCorruptCrystal, corrupt[2]) << "a dead crystal never becomes the first";
}

TEST_F(WorldLoop, LosingTheCrystalIsADefeatThatNoVictoryOverturns) {
    tables.object("spiritCrystal", "type=building");
    tables.stage(1, "victory=killNum:99", {"a:0:spiritCrystal:50'200"});
    start();
    hero().calcLife(-5000, nullptr);
    step();
    ASSERT_EQ(world.state, WorldState::playing);

    world.ownCrystal->calcLife(-100, nullptr);
    step();
    // The defeat is already pending, so this changes nothing. It is settled between 2.7 and 2.9
    // seconds later, and the hero then has full life again.
    world.victory();
    run(2.7f);
    EXPECT_EQ(world.state, WorldState::defeatPending);
    run(0.2f);
    EXPECT_EQ(world.state, WorldState::defeatDone);
    EXPECT_EQ(hero().stat(Stat::life), 1000);
}

TEST_F(WorldLoop, SurvivingKillsEveryFoeOnceAndSettlesLater) {
    tables.stage(13, "victory=survival:2", {"a:1:dummy:300'200", "a:1:dummy:400'200", "a:0:dummy:100'200"});
    start();
    run(1.9f);
    ASSERT_EQ(world.state, WorldState::playing);
    run(0.2f);
    EXPECT_EQ(world.state, WorldState::victoryPending);
    EXPECT_EQ(living("dummy").size(), 1u);
    // 10 for each of the two foes; the dummy on the hero's side is left alive.
    EXPECT_EQ(hero().stat(Stat::exp), 20);
    EXPECT_EQ(log.count("Stage Clear!!"), 1);
    EXPECT_TRUE(SettingsStore::getInstance()->getBoolForKey("isfront"));

    run(4.3f);
    EXPECT_EQ(world.state, WorldState::victoryPending);
    run(0.3f);
    EXPECT_EQ(world.state, WorldState::clearDone);
}

TEST_F(WorldLoop, TheWinningKillIsRewardedOnce) {
    tables.stage(12, "victory=kill:dummy", {"a:1:dummy:300'200"});
    start();
    // No step is run: the killing blow itself wins the stage. The experience stays at 10 for the
    // one foe, so the victory does not reward the same kill again.
    world.currentStage.killTarget->calcLife(-100, &hero());
    EXPECT_EQ(world.state, WorldState::victoryPending);
    EXPECT_EQ(hero().stat(Stat::exp), 10);
    EXPECT_FALSE(SettingsStore::getInstance()->getBoolForKey("isfront"));
}

TEST_F(WorldLoop, ARestartLeavesOnlyAFreshHero) {
    tables.effect("eCurse", "type=duration, aim=haste, value=-0.5, durationTime=99");
    tables.object("dummy", "images=start:smoke");
    start();
    // The curse would last 99 seconds, so only the restart can have ended it below.
    apply("eCurse", place("dummy", 1, 500), hero());
    hero().setStat(Stat::darkEnergy, 40);
    hero().setStat(Stat::life, 5);
    run(1);

    world.stageRestart();
    EXPECT_EQ(world.state, WorldState::idle);
    EXPECT_EQ(world.objects.size(), 1u);
    EXPECT_TRUE(world.imageQueue.empty());
    EXPECT_EQ(hero().stat(Stat::haste), 0);
    EXPECT_EQ(hero().stat(Stat::darkEnergy), 0);
    EXPECT_EQ(hero().stat(Stat::life), 1000);
    EXPECT_EQ(hero().stat(Stat::deadEndTime), 10);
}

TEST_F(WorldLoop, ANewPlayerInheritsNothing) {
    tables.skill("sBolt");
    tables.heroSkill("sBolt", {{"defaultSlot", 0}});
    tables.item("cap", "image=cap");
    tables.stage(1);
    tables.stage(2);
    start();
    int soldGold = 0;
    // Keeps the id and not a pointer, because the item is gone once the new player exists and the
    // lookup below gives null.
    const auto itemId = hero().getItem(Item::getItem("cap"), 1, soldGold)->id;
    hero().calcGold(500);
    hero().unequipSkill(HeroSkill::heroSkillList.front());
    place("dummy", 1, 500);
    StageManager::get()->normalStages[1].progress = StageProgress::cleared;
    world.bestDungeon = world.dungeonContinue[3] = 35;

    world.createHeroAndSetDefaultSetting();
    EXPECT_EQ(world.objects.size(), 1u);
    EXPECT_EQ(hero().stat(Stat::gold), 0);
    EXPECT_EQ(hero().getEmptyInvenCount(), Inventory::cellCount);
    EXPECT_EQ(ExItemManager::get().find(itemId), nullptr);
    EXPECT_EQ(hero().baseSkills.size(), 1u);
    EXPECT_EQ(hero().costumes.size(), 5u);
    EXPECT_EQ(StageManager::get()->normalStages[1].progress, StageProgress::locked);
    EXPECT_EQ(world.bestDungeon, 0);
    EXPECT_EQ(world.dungeonContinue[3], World::noStage);
}

TEST_F(WorldLoop, SnowReplacesOnlyTheDarkBoltsSound) {
    start();
    world.pushSound("hero_shadowbolt_cast_1.ogg");
    hero().setStat(Stat::useSnow, 1);
    world.pushSound("hero_shadowbolt_cast_1.ogg");
    // Begins like the replaced sound but is another file, so the whole name has to match and not
    // just its start.
    world.pushSound("hero_shadowbolt_cast_12.ogg");
    EXPECT_THAT(world.soundQueue,
                ElementsAre("hero_shadowbolt_cast_1.ogg", "hero_poisonorb_cast.ogg", "hero_shadowbolt_cast_12.ogg"));
}

}  // namespace
}  // namespace dusk
