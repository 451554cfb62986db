/*
 * Checks how much of a hit each kind of shield lets through and when a shield ends. Tests define
 * shields with shield(), call startDuel(), put them on the foe with bless(), and then hit with
 * hitFor() or a cast skill. The damage of eHit is the formula "[me.stre]", so setting that stat of
 * the hero sets the size of the hit.
 */
#include "world/Duel.h"

namespace dusk {
namespace {

class Shields : public Duel {
protected:
    Shields() { tables.effect("eHit", {{"minValue", "[me.stre]"}}); }

    // The effect is named after its type, so bless() takes the same word. Equal minimum and
    // maximum fix the capacity instead of rolling it, and -1 stands for no limit. The duration of
    // 60 outlasts each test here.
    void shield(const std::string& type, float absorbValue, float capacity, TestTables::Cells more = {}) {
        more.insert(more.begin(), {{"type", "duration"},
                                   {"aim", "shield"},
                                   {"durationTime", 60},
                                   {"shield", type},
                                   {"absorbValue", absorbValue},
                                   {"minValue", capacity},
                                   {"maxValue", capacity}});
        tables.effect(type, more);
    }

    /// The life that the foe loses to one hit.
    float hitFor(float damage) {
        const float before = foe->stat(Stat::life);
        hero().setStat(Stat::stre, damage);
        afflict("eHit");
        return before - foe->stat(Stat::life);
    }
};

TEST_F(Shields, EachKindTakesItsShare) {
    // With 50, "critical" swallows a hit of 40 whole but lets one of 80 through whole, while
    // "reverseCritical" cuts 80 down to 50 and leaves 40 alone.
    shield("critical", 50, -1);
    shield("reverseCritical", 50, -1);
    shield("normalPer", 0.25f, -1);
    shield("normal", -1, -1, {{"duplicate", 2}});
    startDuel();

    const struct {
        const char* shield;
        float damage, taken;
    } cases[] = {{"critical", 80, 80},        {"critical", 40, 0},   {"reverseCritical", 80, 50},
                 {"reverseCritical", 40, 40}, {"normalPer", 80, 60}, {"normal", 900, 0}};
    for (const auto& [name, damage, taken] : cases) {
        // A new foe for each case carries no shields from earlier ones. Blessing it twice must not
        // absorb twice: a quarter of 80 is 20, so 60 gets through.
        foe = &addFoe(260);
        bless(name, *foe);
        bless(name, *foe);
        EXPECT_EQ(hitFor(damage), taken) << name;
        EXPECT_EQ(numbers.back().type, taken == 0 ? HitResult::absorbed : HitResult::hit) << name;
    }
}

TEST_F(Shields, OneThatIsUsedUpFiresItsChildAndLeavesNoTrace) {
    tables.effect("eShard", {{"minValue", 7}});
    shield("normal", 30, 50, {{"children", "absorbed:eShard:attacker"}});
    startDuel();
    bless("normal", *foe);

    // The capacity of 50 gives 30 to the first hit and its last 20 to the second, leaving nothing
    // for the third.
    for (const float taken : {70.0f, 80.0f, 100.0f}) EXPECT_EQ(hitFor(100), taken);
    run(0.1f);
    EXPECT_EQ(lifeLost(hero()), 7);
    EXPECT_EQ(foe->stat(Stat::shield), 0);
    EXPECT_TRUE(foe->shields.empty());
}

TEST_F(Shields, RestBetweenUsesAndCountThem) {
    shield("normal", 30, -1, {{"innerCoolTime", 1}, {"activeCount", 2}});
    startDuel();
    bless("normal", *foe);

    // The second hit of each round falls into the rest of 1 second, which the run of 1.1 outlasts.
    // In the third round both uses are spent.
    for (const float firstTaken : {70.0f, 70.0f, 100.0f}) {
        EXPECT_EQ(hitFor(100), firstTaken);
        EXPECT_EQ(hitFor(100), 100);
        run(1.1f);
    }
}

TEST_F(Shields, SurvivalLeavesOneLifeAgainstAnyLethalHit) {
    shield("survive", 1, -1);
    startDuel();
    bless("survive", *foe);

    // 99.9 would leave 0.4, which also has to become exactly 1. At 1234567.8 a float moves in
    // steps of 0.125, so a life worked out by subtraction could miss 1.
    for (const float damage : {99.9f, 100.3f, 500.7f, 1234567.8f}) {
        foe->setStat(Stat::life, 100.3f);
        hitFor(damage);
        ASSERT_EQ(foe->stat(Stat::life), 1) << damage;
    }
}

TEST_F(Shields, ReflectOnlySingleTargetMelee) {
    shield("reflexPer", 0.5f, -1);
    tables.skill("sPunch", {{"effects", "eHit"}});
    tables.skill("sNova", {{"effects", "eHit"}, {"rangeType", "myRange"}});
    startDuel();
    hero().setStat(Stat::stre, 60);
    bless("reflexPer", *foe);

    for (const char* skill : {"sPunch", "sNova"}) {
        cast(skill);
        run(1.5f);
        // Half of 60 comes back from the punch; the total stays at 30 after the nova, whose range
        // type is myRange. The foe still loses 60 twice.
        EXPECT_EQ(lifeLost(hero()), 30) << skill;
    }
    EXPECT_EQ(lifeLost(*foe), 120);
}

}  // namespace
}  // namespace dusk
