/*
 * Drives single objects through the battle's fixed steps and compares their positions, stats and
 * alerts with numbers worked out by hand. A test that needs table rows adds them before `start()`,
 * then places objects, sets their stats directly and lets `step` or `run` carry out the
 * consequences. The tables use larger units than the field, which is why an expected value may
 * carry a factor such as 2.112. Where the exact outcome is left open, the expectation is a
 * tolerance or an inequality.
 */
#include <numbers>

#include "support/BattleTest.h"

namespace dusk {
namespace {

class ObjectStep : public BattleTest {
protected:
    /// Reserves a skill as the HUD does, runs a step and answers the alert.
    std::string press(std::string_view skill) {
        // Reset first, so that an alert left from an earlier press cannot pass for the answer to
        // this one. A result of `noText` therefore means that this step raised no alert.
        world.alertText = World::noText;
        hero().currentSkill = &skillOf(hero(), skill);
        step();
        return world.alertText;
    }

    void addTexts(std::initializer_list<const char*> ids) {
        // `std::size` of the literal counts its terminating zero and gives 8, so the cut takes the
        // underscore too: "g_alert_cool" gets the text "cool".
        for (const std::string id : ids) tables.text(id, id.substr(std::size("g_alert")));
    }
};

TEST_F(ObjectStep, PositionsStayOnTheFieldExceptForFreeProjectiles) {
    tables.projectile("arrow");
    start();
    GameObject& orc = place("dummy", 1, 9000, 100);
    EXPECT_FLOAT_EQ(orc.stat(Stat::x), 2112 - 20);
    EXPECT_EQ(orc.stat(Stat::y), 256);
    orc.setPosition({-5, 700, 0});
    EXPECT_EQ(orc.stat(Stat::x), 20);
    EXPECT_EQ(orc.stat(Stat::y), 580);

    const BaseObject* arrow = BaseObject::getBaseProjectile("arrow");
    // Without a target the arrow keeps its y of 100, below the ground. The same call with `orc` as
    // its target puts it at 246.
    EXPECT_EQ(world.createObject(1, -50, 100, 0, 1, arrow, nullptr, nullptr, nullptr, 0).stat(Stat::y), 100);
    EXPECT_EQ(world.createObject(1, -50, 100, 0, 1, arrow, nullptr, &orc, nullptr, 0).stat(Stat::y), 246);
}

TEST_F(ObjectStep, ASecondTurnWaitsUnlessTheObjectIsPushed) {
    start();
    GameObject& orc = place("dummy", 1, 500);
    orc.setDirection(Facing::right);
    // Refused so soon after the placement, while the same call is obeyed 0.4 s later. The third
    // turn follows at once, so only the fear can let it through.
    EXPECT_EQ(orc.facing, Facing::left);
    run(0.4f);
    orc.setDirection(Facing::right);
    EXPECT_EQ(orc.facing, Facing::right);
    orc.setStat(Stat::fear, 1);
    orc.setDirection(Facing::left);
    EXPECT_EQ(orc.facing, Facing::left);
}

TEST_F(ObjectStep, KnockBackDecaysAndFacesThePusher) {
    start();
    GameObject& orc = place("dummy", 0, 500);
    orc.setStat(Stat::knockBack, 1);
    orc.setKnockBackSpeed(&hero(), 300);
    // A speed of 300 gives 10 px in the first step, and each further step covers 0.81 of the one
    // before: 10, 8.1, 6.561.
    for (const float x : {510.f, 518.1f, 524.661f}) {
        step();
        EXPECT_NEAR(orc.stat(Stat::x), x, 1e-3);
    }
    EXPECT_EQ(orc.facing, Facing::left);
}

TEST_F(ObjectStep, PullRushAndWithdrawEndOnArrival) {
    tables.effect("ePull", "type=duration, aim=pull, value=5, durationTime=99");
    tables.effect("eRush", "type=duration, aim=rush, value=5, durationTime=99");
    tables.effect("eWithdraw", "type=duration, aim=withdraw, value=5, durationTime=99");
    start();
    GameObject& anchor = place("dummy", 0, 1000);
    // Pull and rush stop 44 px short of the anchor at 1000. Withdraw runs on to 20, the left limit
    // of the field for this object.
    const std::pair<const char*, float> ends[] = {{"ePull", 956}, {"eRush", 956}, {"eWithdraw", 20}};
    for (const auto& [effect, x] : ends) {
        GameObject& orc = place("dummy", 1, 700);
        orc.rushSource = &anchor;
        apply(effect, anchor, orc);
        // The effects would last 99 s, so an end within 15 s can only come from the arrival.
        ASSERT_TRUE(runUntil([&] { return orc.effects.empty(); }, 15)) << effect;
        EXPECT_NEAR(orc.stat(Stat::x), x, 0.01f) << effect;
        EXPECT_FLOAT_EQ(orc.stat(Stat::speed), 100) << effect;
        orc.calcLife(-100, nullptr);
    }
}

TEST_F(ObjectStep, AFlyerHoversAndFallsWhenDead) {
    tables.object("bat", "fly:40");
    start();
    GameObject& bat = place("bat", 1, 500);
    bat.setStat(Stat::z, 35);
    step(2);
    // The climb is 2 px a step, from 35 to 39. The next two steps would reach 43 but stop at the
    // flying height of 40.
    EXPECT_EQ(bat.stat(Stat::z), 39);
    step(2);
    EXPECT_EQ(bat.stat(Stat::z), 40);
    bat.calcLife(-100, nullptr);
    step(2);
    // The fall gains 0.98 px with each step: 0.98 and then 1.96, together 3 * 0.98.
    EXPECT_NEAR(bat.stat(Stat::z), 40 - 3 * 0.98f, 1e-4);
    run(1);
    EXPECT_EQ(bat.stat(Stat::z), 0);
}

TEST_F(ObjectStep, ThePadMovesTheHeroUnlessHeIsHeldOrScared) {
    start();
    hero().setStat(Stat::x, 500);
    hero().padActive = hero().defendPressed = true;
    hero().padAngle = std::numbers::pi_v<float>;
    step(5);
    EXPECT_NEAR(hero().stat(Stat::x), 480, 1e-3);
    EXPECT_EQ(hero().stat(Stat::backwardStepState), 1);

    hero().setStat(Stat::blink, 100);
    hero().setStat(Stat::stun, 1);
    step(5);
    // The blink carries him its full 100 px in spite of the stun. The pad is still active but adds
    // nothing, or he would be 20 px further left.
    EXPECT_NEAR(hero().stat(Stat::x), 380, 1e-3);

    hero().setStat(Stat::stun, 0);
    hero().setStat(Stat::fear, 1);
    hero().setFearTargetPosition(&place("dummy", 1, 300), 100);
    run(1);
    EXPECT_FALSE(hero().padActive);
    // He flees 100 px from where he stood, away from the dummy at 300. Straight flight would end
    // at 480, so the bound of 465 leaves room for a slanting one.
    EXPECT_NEAR(hero().getDistance(380, 400), 100, 0.1f);
    EXPECT_GT(hero().stat(Stat::x), 465);
    const FieldPoint refuge = hero().position();
    run(4.5f);
    EXPECT_GT(hero().getDistance(refuge.x, refuge.y), 1) << "he flees on after cowering";
}

TEST_F(ObjectStep, TheHeroIsToldWhyASpellIsRefused) {
    addTexts({"g_alert_cool", "g_alert_needStop", "g_alert_needTarget", "g_alert_outOfRange", "g_alert_notEnoughMana",
              "g_alert_notEnoughLife", "g_alert_needLowLife", "g_alert_needLowMana"});
    // Each alert is also the name of the skill that must raise it. The last two skills differ only
    // in `checkRange`, which makes out a foe that the range of 5 does not reach.
    const std::pair<const char*, const char*> cases[] = {
        {"demandMana=101", "notEnoughMana"},
        {"demandLife:1001", "notEnoughLife"},
        {"lifeRateBelow:0.5", "needLowLife"},
        {"manaRateBelow:0.5", "needLowMana"},
        {"range=5", "needTarget"},
        {"range=5, checkRange:200", "outOfRange"},
    };
    for (const auto& [cells, alert] : cases) tables.skill(alert, cells);
    tables.skill("sSlowCast", "range=200, castingTime=1");
    tables.skill("sQuick", "range=200, coolTime=9");
    start();
    place("dummy", 1, 400);

    for (const auto& [cells, alert] : cases) {
        EXPECT_EQ(press(alert), alert);
        EXPECT_FALSE(hero().currentSkill) << alert;
    }
    hero().alertsArmed = false;
    // A disarmed alert stays silent for one refusal and is armed again for the next.
    EXPECT_EQ(press("needTarget"), World::noText);
    EXPECT_EQ(press("needTarget"), "needTarget");

    EXPECT_EQ(press("sQuick"), World::noText);
    // Outlasts the shared cool-down, so that the refusal comes from the skill's own 9 s.
    run(1.1f);
    EXPECT_EQ(press("sQuick"), "cool");

    hero().padActive = true;
    step();
    EXPECT_EQ(press("sSlowCast"), "needStop");
}

TEST_F(ObjectStep, SpellsPayTheirReducedCostAndShareAGlobalCoolDown) {
    tables.object("hero01", "type=hero, lifeFactor=10, darkManaReduceRate:0.5, manaReduceRate:0.2");
    tables.skill("sDark", "rangeType=me, target=me, attribute=dark, demandMana=50, demandLife:100, darkEnergy:10");
    tables.skill("sFire", "rangeType=me, target=me, attribute=fire, demandMana=50");
    start();
    hero().setStat(Stat::manaRegen, 0);
    hero().setStat(Stat::darkEnergy, 25);

    press("sDark");
    // Both reductions apply, one after the other: 50 * 0.5 * 0.8 = 20 of 100 mana. The fire spell
    // below gets only the general one and costs 50 * 0.8 = 40.
    EXPECT_FLOAT_EQ(hero().stat(Stat::mana), 80);
    EXPECT_EQ(hero().stat(Stat::life), 900);
    EXPECT_EQ(hero().stat(Stat::darkEnergy), 15);
    EXPECT_EQ(hero().stat(Stat::consumedDarkEnergy), 10);

    press("sFire");
    // The reserved skill is kept through the shared cool-down and goes off between 0.8 and 1.1 s
    // without a second press.
    run(0.8f);
    EXPECT_FLOAT_EQ(hero().stat(Stat::mana), 80);
    run(0.3f);
    EXPECT_FLOAT_EQ(hero().stat(Stat::mana), 40);
}

TEST_F(ObjectStep, AMonsterMarchesClosesInAndAttacksUnlessSilenced) {
    tables.effect("eHit", "value=30");
    tables.skill("sNever", "range=500, effects=eHit");
    tables.skill("sHit", "attribute=magical, range=20, effects=eHit");
    tables.object("orc", "speed=30, sightRange=100, skills=sNever:0 sHit");
    start();
    GameObject& orc = place("orc", 1, 800);
    orc.setStat(Stat::targetX, 300);
    run(2);
    // A march of 1.5 to 2 s covers 90 to 120 px, which is 105 give or take 15, with 2 px to spare.
    EXPECT_NEAR(orc.stat(Stat::x), 800 - 105, 17) << "60 a second, after a delay of up to half a second";

    ASSERT_TRUE(runUntil([&] { return hero().stat(Stat::life) < 1000; }, 10));
    // A cast of `sNever`, whose range is 500, would have landed the first hit from much further
    // away.
    EXPECT_LE(orc.getDistance(&hero()), 60);
    run(3.5f);
    // The hit that ended the wait above, and three more within 3.5 s.
    EXPECT_EQ(hero().stat(Stat::life), 1000 - 4 * 30);
    orc.setStat(Stat::silence, 1);
    run(3);
    EXPECT_EQ(hero().stat(Stat::life), 1000 - 4 * 30);
}

TEST_F(ObjectStep, AWaitHoldsAMonsterUntilSomethingInterruptsIt) {
    tables.effect("eHit", "value=30");
    tables.skill("sNever", "range=500, effects=eHit");
    tables.effect("eWait", "aim=waitTime, value=5");
    tables.effect("eFreeze", "type=duration, aim=freeze, value=1, durationTime=0.2");
    tables.object("orc", "speed=30, sightRange=1, skills=sNever:0");
    start();
    GameObject& orc = place("orc", 1, 800);
    orc.setStat(Stat::targetX, 300);
    run(1);

    apply("eWait", hero(), orc);
    const float held = orc.stat(Stat::x);
    run(2);
    EXPECT_EQ(orc.stat(Stat::x), held);
    // Only 3 of the 5 s of waiting pass in this test, so the orc can move again only because the
    // freeze broke the wait.
    apply("eFreeze", hero(), orc);
    run(1);
    EXPECT_LT(orc.stat(Stat::x), held - 20);
}

TEST_F(ObjectStep, ACompanionMarchesOnTheKillTarget) {
    tables.skill("sHit");
    tables.object("squire", "sightRange=1, skills=sHit");
    tables.stage(1, "victory=kill:dummy", {"a:1:dummy:900'200"});
    start();
    RegenCountObject record;
    GameObject& squire = place("squire", 0, 300);
    squire.groupOrigin = &record;
    run(1);
    // The goal comes from the stage's victory condition: x 900 in the table is 1900.8 px on the
    // field.
    EXPECT_NEAR(squire.stat(Stat::targetX), 900 * 2.112f, 30);
    EXPECT_GT(squire.stat(Stat::x), 320);
}

TEST_F(ObjectStep, ACharmedMonsterMarchesTheOtherWayUntilItEnds) {
    tables.effect("eCharm", "type=duration, aim=team, valuePart=change, value=0, durationTime=1");
    start();
    GameObject& orc = place("dummy", 1, 800);
    apply("eCharm", hero(), orc);
    // Now on team 0, the orc heads for the right end of the field. When the charm ends, its goal
    // is back at 800, where it was placed.
    EXPECT_FLOAT_EQ(orc.stat(Stat::targetX), 2112 - 84.48f);
    run(1.1f);
    EXPECT_EQ(orc.stat(Stat::targetX), 800);
}

}  // namespace
}  // namespace dusk
