/*
 * Follows skills through casting, hitting, channeling and cooldown, and checks their costs,
 * targets, projectiles and ranks. Each test writes its rows to the tables before startDuel(),
 * starts a skill with cast() or gives one to a fighter with skillOf(), and moves time on with
 * run(). The results are then read from lifeLost(), the stats and the live skill object.
 * World.pressedSkill plays the part of a button that is held down.
 */
#include <algorithm>
#include <vector>

#include "world/Duel.h"

namespace dusk {
namespace {

class Skill : public Duel {
protected:
    Skill() { tables.effect("eTen", {{"minValue", 10}}); }

    /// A skill of the hero that deals 10 damage per hit.
    void strike(const std::string& name, TestTables::Cells cells) {
        cells.insert(cells.begin(), {"effects", "eTen"});
        tables.skill(name, cells);
    }

    int countProjectiles() const {
        return static_cast<int>(
            std::ranges::count_if(world.objects, [](const auto& entry) { return entry.second.isProjectile(); }));
    }
};

TEST_F(Skill, RunsThroughItsPhasesOnTime) {
    strike("sSlow", {{"activeType", "casting"},
                     {"castingTime", 1},
                     {"hitTime", 1},
                     {"finishTime", 1},
                     {"recoverTime", 1},
                     {"delayTime", 1},
                     {"coolTime", 1},
                     {"demandMana", 30}});
    startDuel();
    const ExBaseSkill& skill = cast("sSlow");

    // Each phase lasts 1 second, so starting half a second in puts every check in the middle of a
    // phase. The damage lands when the hit phase ends, so it shows from the finish phase on.
    run(0.5f);
    for (const auto phase : {ExSkillState::casting, ExSkillState::hit, ExSkillState::finish, ExSkillState::recover,
                             ExSkillState::delay, ExSkillState::cooldown, ExSkillState::ready}) {
        const bool beforeHit = phase == ExSkillState::casting || phase == ExSkillState::hit;
        EXPECT_EQ(skill.state, phase);
        EXPECT_EQ(lifeLost(*foe), beforeHit ? 0 : 10) << phase;
        if (phase == ExSkillState::finish) {
            EXPECT_NEAR(hero().stat(Stat::mana), 70, 1);
        }
        run(1);
    }
}

TEST_F(Skill, HasteShortensAllButANoHasteSkillWhoseCastItStillShortens) {
    const TestTables::Cells times = {{"activeType", "casting"}, {"castingTime", 2}, {"hitTime", 2}, {"coolTime", 6}};
    TestTables::Cells steady = times;
    steady.push_back({"extra", "noHaste:1"});
    strike("sQuick", times);
    strike("sSteady", steady);
    startDuel();
    hero().setStat(Stat::haste, 1);
    hero().setStat(Stat::coolHaste, 2);

    // Haste 1 halves the cast from 2 to 1, and coolHaste 2 cuts the cooldown from 6 to 2. With
    // noHaste only the hit time keeps its full 2 seconds.
    for (const auto& [name, hitTime] : {std::pair{"sQuick", 1.0f}, {"sSteady", 2.0f}}) {
        const ExBaseSkill& skill = cast(name);
        run(4);
        EXPECT_FLOAT_EQ(skill.elementCache.castingTime, 1);
        EXPECT_FLOAT_EQ(skill.elementCache.hitTime, hitTime);
        EXPECT_FLOAT_EQ(skill.elementCache.coolTime, 2);
    }
}

TEST_F(Skill, CoolTimeOfMinusOneNeverEnds) {
    strike("sOnce", {{"coolTime", -1}});
    startDuel();
    const ExBaseSkill& skill = cast("sOnce");
    // A cooldown of -1 must not be taken for one that has already run out; a second strike would
    // show as 20.
    run(60);

    EXPECT_EQ(lifeLost(*foe), 10);
    EXPECT_EQ(skill.state, ExSkillState::cooldown);
}

TEST_F(Skill, ChargesWhileHeldAndStrikesWithTheChargeOnRelease) {
    tables.effect("eCharged", {{"minValue", "10+[me.chargePointConsume]*100"}});
    tables.skill("sCharge", {{"activeType", "casting"},
                             {"castingTime", 1},
                             {"effects", "eCharged"},
                             {"extra", "releaseShoot:2 chargePointTime:1 chargeMaxPoint:3"}});
    startDuel();
    world.pressedSkill = &cast("sCharge");

    // The first second goes into the cast, and the remaining 1.5 seconds bring one point. Five
    // more seconds would bring more than the maximum of 3, and holding on does not strike.
    run(2.5f);
    EXPECT_EQ(hero().stat(Stat::chargePoint), 1);
    run(5);
    EXPECT_EQ(hero().stat(Stat::chargePoint), 3);
    EXPECT_EQ(lifeLost(*foe), 0);

    world.pressedSkill = nullptr;
    run(0.2f);
    // 10 + 3 * 100, with all three points spent by the strike.
    EXPECT_EQ(lifeLost(*foe), 310);
    EXPECT_EQ(hero().stat(Stat::chargePoint), 0);
}

TEST_F(Skill, ChannelsEveryTickAlsoSeveralInOneStepAndStopsOnRelease) {
    strike("sBurst", {{"activeType", "channeling"}, {"channelingTime", 0.001}, {"channelingCount", 5}});
    strike("sBeam",
           {{"activeType", "channeling"}, {"channelingTime", 1}, {"channelingCount", 9}, {"extra", "releaseEnd:1"}});
    startDuel();

    cast("sBurst");
    // Five ticks of 0.001 seconds are shorter than one step of the world, so several have to be
    // made up within the same step.
    run(0.1f);
    EXPECT_EQ(lifeLost(*foe), 50);

    run(2);
    world.pressedSkill = &cast("sBeam");
    // Ticks are 1 second apart, and three fit into 2.5 seconds because the first does not wait a
    // full second. The long run after the release must add none of the remaining six.
    run(2.5f);
    world.pressedSkill = nullptr;
    run(5);
    EXPECT_EQ(lifeLost(*foe), 50 + 30);
}

TEST_F(Skill, ChannelWithoutDuplicatesStrikesEachFoeOnce) {
    strike("sChain", {{"activeType", "channeling"},
                      {"target", "enemy channelingNoDuplicate"},
                      {"channelingTime", 0.01},
                      {"channelingCount", 9}});
    startDuel();
    const std::vector<GameObject*> foes = {foe, &addFoe(280), &addFoe(300)};
    // Nine ticks meet three foes, so the later ticks find nobody left to strike.
    cast("sChain");
    run(1);

    for (const GameObject* struck : foes) EXPECT_EQ(lifeLost(*struck), 10);
}

TEST_F(Skill, ConcentrationKeepsItsEffectUntilTheManaRunsOut) {
    // The effect itself has no end, and the channel could last 200 seconds, so only the lack of
    // mana can lift the silence.
    tables.effect("eHold", {{"type", "duration"}, {"aim", "silence"}, {"minValue", 1}, {"durationTime", -1}});
    tables.skill("sHold", {{"activeType", "concentration"},
                           {"channelingTime", 100},
                           {"channelingCount", 2},
                           {"effects", "eHold"},
                           {"extra", "tickDemandTime:1 tickDemandMana:40"}});
    startDuel();
    cast("sHold");

    // From 100 mana, two payments of 40 leave 20, too little for the third, which falls due
    // between the two checks.
    run(2.5f);
    EXPECT_TRUE(foe->has(Stat::silence));
    run(1);
    EXPECT_FALSE(foe->has(Stat::silence));
}

TEST_F(Skill, AStunCostsAMonsterItsCastAndItsCooldown) {
    strike("sSpell", {{"activeType", "casting"}, {"castingTime", 2}, {"coolTime", 10}});
    tables.effect("eStun", {{"type", "duration"}, {"aim", "stun"}, {"minValue", 1}, {"durationTime", 0.2}});
    startDuel();
    // The monster casts by itself once it has the skill. After 1 of its 2 seconds the stun breaks
    // the cast, and the cooldown of 10 still runs at the end.
    const ExBaseSkill& skill = skillOf(*foe, "sSpell");
    run(1);
    ASSERT_EQ(skill.state, ExSkillState::casting);

    afflict("eStun");
    run(5);
    EXPECT_EQ(skill.state, ExSkillState::cooldown);
    EXPECT_EQ(lifeLost(hero()), 0);
}

TEST_F(Skill, ATargetThatEscapesIsNotHit) {
    strike("sSwing", {{"hitTime", 1}});
    startDuel();
    const ExBaseSkill& skill = cast("sSwing");
    run(0.5f);
    // Moved away during the hit phase, after the target was chosen but before the blow lands.
    foe->setStat(Stat::x, 600);
    run(1);

    EXPECT_EQ(lifeLost(*foe), 0);
    // The skill has to end even though it struck nobody.
    EXPECT_FALSE(skill.nowActivate());
}

TEST_F(Skill, APlainAttackRepeatsByItselfAndOneThatTakesNoTimeOnceAStep) {
    tables.effect("eOne", {{"minValue", 1}});
    tables.skill("sFlurry", {{"coolTime", 0}, {"effects", "eOne"}});
    startDuel();
    skillOf(*foe, "sFlurry");
    // Lets the foe get its first attacks going, so that the measured second holds only the steady
    // rhythm.
    run(0.5f);

    const float before = lifeLost(hero());
    run(1);
    // One hit for each of about 30 steps in a second. Without a limit per step, an attack that
    // takes no time could repeat endlessly.
    EXPECT_NEAR(lifeLost(hero()) - before, 30, 1);
}

TEST_F(Skill, LinkedCooldownStartsWhenTheEffectEnds) {
    tables.effect("eRage", {{"type", "duration"}, {"aim", "critRate"}, {"minValue", 1}, {"durationTime", 3}});
    tables.skill("sRage", {{"rangeType", "myRange"},
                           {"target", "me"},
                           {"sureHit", "true"},
                           {"coolTime", 2},
                           {"effects", "eRage"},
                           {"extra", "linkedCooltime:1"}});
    startDuel();
    const ExBaseSkill& skill = cast("sRage");

    // The effect lasts 3 seconds and the cooldown of 2 follows it. An unlinked cooldown would
    // already be over at 2.8; here it runs from about 3 to 5, so 4.8 is still inside it and 5.3 is
    // past it.
    run(2.8f);
    EXPECT_EQ(skill.state, ExSkillState::parked);
    run(2);
    EXPECT_EQ(skill.state, ExSkillState::cooldown);
    run(0.5f);
    EXPECT_EQ(skill.state, ExSkillState::ready);
}

TEST_F(Skill, AnAttackFromHidingIsCriticalAndEndsTheHiding) {
    tables.effect("eHide", {{"type", "duration"}, {"aim", "hide"}, {"minValue", 1}, {"durationTime", 60}});
    tables.effect("eStab", {{"minValue", 10}, {"criticalProduct", 3}});
    tables.skill("sStab", {{"effects", "eStab"}});
    startDuel();
    bless("eHide", hero());
    cast("sStab");
    run(2);
    // The critical factor of 3 turns 10 into 30. The second stab comes without hiding and adds
    // only the plain 10.
    EXPECT_EQ(lifeLost(*foe), 30);
    EXPECT_FALSE(hero().has(Stat::hide));

    cast("sStab");
    run(1);
    EXPECT_EQ(lifeLost(*foe), 40);
}

// 2.5 means two shots for certain and a third half of the time.
TEST_F(Skill, AFractionOfAShotIsTheChanceOfOneMore) {
    tables.projectile("pBolt");
    tables.skill("sVolley", {{"projectile", "pBolt"}, {"extra", "concentratedShootNum:2.5"}});
    startDuel();
    ExBaseSkill& skill = skillOf(hero(), "sVolley");
    ObjectList targets;
    targets.push_back(foe);

    int volleysOfThree = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = countProjectiles();
        // Driven directly instead of through run(), so each round is one volley. Counting before
        // and after leaves shots from earlier rounds out of the result.
        skill.begin(&hero(), targets);
        skill.update();
        const int shots = countProjectiles() - before;
        ASSERT_TRUE(shots == 2 || shots == 3) << shots;
        volleysOfThree += shots == 3;
    }
    // Half of 200 volleys, with a margin of about three and a half standard deviations.
    EXPECT_NEAR(volleysOfThree, 100, 25);
}

TEST_F(Skill, APositionSkillShootsAFanOrDashes) {
    // The low speed keeps all three waves in flight until they are counted.
    tables.projectile("pWave", {{"rangeType", "penetration"}, {"speed", 10}});
    tables.skill("sFan", {{"rangeType", "position"}, {"projectile", "pWave"}, {"targetNum", 3}});
    tables.effect("eDash", {{"type", "duration"}, {"aim", "rushPosition"}, {"minValue", 2}, {"durationTime", 0.5}});
    tables.skill("sBack", {{"rangeType", "position"}, {"range", -1}, {"sureHit", "true"}, {"effects", "eDash"}});
    startDuel();

    cast("sFan");
    run(1.2f);
    EXPECT_EQ(countProjectiles(), 3);

    const float speed = hero().stat(Stat::speed);
    cast("sBack");
    run(1);
    // The negative range turns the dash backwards from the start at 200. It covers twice the speed
    // for half a second: at speed 100 the hero ends near 100, give or take 10.
    EXPECT_NEAR(hero().stat(Stat::x), 200 - 2 * speed * 0.5f, speed / 10);
}

TEST_F(Skill, ADashTakesThePictureOfTheSkillThatMadeItAndNoneWithoutOne) {
    tables.effect("eDash", {{"type", "duration"}, {"aim", "rushPosition"}, {"minValue", 1}, {"durationTime", 0.2}});
    tables.skill("sLunge",
                 {{"changeImage", "attack2"}, {"rangeType", "position"}, {"sureHit", "true"}, {"effects", "eDash"}});
    startDuel();

    cast("sLunge");
    // The dash lasts only 0.2 seconds, so the picture is checked as soon as the dash appears and
    // not after a fixed run.
    ASSERT_TRUE(runUntil([&] { return hero().has(Stat::rushPosition); }, 2));
    EXPECT_EQ(hero().rushImageType, ChangeImageType::attack2);
    run(1);

    // Given directly, the effect has no skill behind it, so the picture of the earlier dash must
    // not linger.
    bless("eDash", hero());
    EXPECT_TRUE(hero().has(Stat::rushPosition));
    EXPECT_EQ(hero().rushImageType, ChangeImageType::none);
}

TEST_F(Skill, EnergyThatASkillCostsMayRunIntoDebt) {
    strike("sDrain", {{"extra", "darkEnergy:8 spiritEnergy:2"}});
    startDuel();
    hero().setStat(Stat::darkEnergy, 5);

    cast("sDrain");
    ASSERT_TRUE(runUntil([&] { return lifeLost(*foe) > 0; }, 2));
    // 5 - 8 = -3: the cost is taken in full, and the consumed stat counts all 8 and not just the 5
    // that were there.
    EXPECT_EQ(hero().stat(Stat::darkEnergy), -3);
    EXPECT_EQ(hero().stat(Stat::consumedDarkEnergy), 8);
    EXPECT_EQ(hero().stat(Stat::spiritEnergy), -2);
    EXPECT_EQ(hero().stat(Stat::consumedSpiritEnergy), 2);
}

TEST_F(Skill, APenetratingStrikeAlsoHitsThoseWhoStepInDuringItsFinish) {
    strike("sLunge", {{"rangeType", "penetration"}, {"targetNum", 9}, {"finishTime", 1}});
    startDuel();
    cast("sLunge");
    run(0.5f);
    // Joins after the first blow, while the finish phase of 1 second is still running. The first
    // foe must not be struck again by the same lunge.
    const GameObject& newcomer = addFoe(280);
    run(1);

    EXPECT_EQ(lifeLost(*foe), 10);
    EXPECT_EQ(lifeLost(newcomer), 10);
}

TEST_F(Skill, ChildSkillsFireWithoutCuttingTheirParentShort) {
    // The cooldown of 0.1 is over before the next channel tick 0.5 seconds later. The storm has no
    // effect of its own, so the 40 comes from four pulses.
    strike("sPulse", {{"rangeType", "myRange"}, {"coolTime", 0.1}});
    tables.skill("sStorm", {{"activeType", "channeling"},
                            {"channelingTime", 0.5},
                            {"channelingCount", 4},
                            {"children", "eachChanneling:sPulse"}});
    startDuel();
    cast("sStorm");
    run(3);

    EXPECT_EQ(lifeLost(*foe), 40);
}

TEST_F(Skill, EachRankTakesTheEffectOfItsRankAndOneThatDoesNotExistIsEmpty) {
    // Adding a row under an existing name adds a rank. The effect now has two, 10 and 25, and the
    // skill has three, so at rank 3 the effect goes back to the 10 of its first rank.
    tables.effect("eTen", {{"minValue", 25}});
    for (int rank = 0; rank < 3; ++rank) strike("sRanked", {});
    startDuel();
    ExBaseSkill& skill = skillOf(hero(), "sRanked");

    for (const auto& [rankNo, damage] : {std::pair{1, 10.0f}, {2, 25.0f}, {3, 10.0f}}) {
        skill.setRank(rankNo);
        EXPECT_EQ(skill.cpEffects.front()->rank.getElementValue(Element::minValue), damage) << rankNo;
    }
    skill.setRank(4);
    EXPECT_TRUE(skill.cpEffects.empty());
    EXPECT_EQ(skill.rank.getSkillElementValue(SkillElement::range), 0);
}

TEST_F(Skill, TheSnowCostumeChangesOnlyThatDarkBoltsHit) {
    tables.effect("eBolt", {{"minValue", 10}, {"images", "hit:darkHit.plist"}, {"sounds", "hit:dark"}});
    tables.skill("sDarkBolt", {{"effects", "eBolt"}});
    startDuel();

    for (const bool snow : {true, false}) {
        hero().setStat(Stat::useSnow, snow);
        // Both queues are emptied each round, so the one image and the last sound belong to the
        // current bolt.
        world.imageQueue.clear();
        world.soundQueue.clear();
        cast("sDarkBolt");
        run(1.5f);
        ASSERT_EQ(world.imageQueue.size(), 1u);
        EXPECT_EQ(world.imageQueue.front().name, snow ? "snowHit.plist" : "darkHit.plist");
        EXPECT_EQ(world.soundQueue.back(), snow ? "hero_poisonorb_impact.ogg" : "dark.ogg");
    }
}

}  // namespace
}  // namespace dusk
