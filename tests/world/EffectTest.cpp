/*
 * Applies effects that are described as table rows to a hero and a foe, and checks the stats, the
 * life and the numbers shown afterwards. A test first adds its rows and then calls startDuel,
 * which loads them. From there afflict and bless apply an effect at once, while run lets game time
 * pass for whatever ticks or expires. Loops over cases put a fresh foe in place, so that nothing
 * is left over from the case before.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "state/items/ExItem.h"
#include "world/Duel.h"

namespace dusk {
namespace {

using Cells = TestTables::Cells;
using Stats = std::map<Stat::Att, float>;

class Effect : public Duel {
protected:
    // The smallest and the largest value are the same, so the effect's strength is not random.
    // Further cells, such as a sureHit of false, come after the common ones.
    void lasting(const std::string& name, const std::string& aim, float value, float seconds, Cells more = {}) {
        more.insert(
            more.begin(),
            {{"type", "duration"}, {"aim", aim}, {"minValue", value}, {"maxValue", value}, {"durationTime", seconds}});
        tables.effect(name, more);
    }

    /// A new foe with these stats.
    GameObject& freshFoe(const Stats& stats = {}) {
        // The former foe stays in the battle; only the pointer that afflict uses moves on.
        foe = &addFoe(260);
        for (const auto& [att, value] : stats) foe->setStat(att, value);
        return *foe;
    }

    // Gives none when nothing was shown, so a test clears the numbers before each case to avoid
    // reading an old one.
    HitResult lastNumber() const { return numbers.empty() ? HitResult::none : numbers.back().type; }
};

TEST_F(Effect, DamageMeetsTheTargetsDefences) {
    tables.effect("eSlash", {{"minValue", 100}, {"sureHit", "false"}});
    tables.effect("eFire", {{"minValue", 100}, {"sureHit", "false"}, {"attribute", "fire"}});
    tables.effect("eCurse", {{"minValue", 100}, {"sureHit", "false"}, {"attribute", "curse"}});
    tables.effect("eSure", {{"minValue", 100}, {"sureHit", "false"}, {"extra", "absoluteHit:1 modValue:0.5"}});
    startDuel();

    // The rates add up before they apply: 100 * (1 - 0.25 - 0.25) = 50. Factors come before fixed
    // reductions: 100 * 2 - 30 = 170. However large the reduction, a hit deals at least 1.
    // Physical dodging does not help against fire, which has its own resistance, and eSure deals
    // 100 * (1 + 0.5) = 150 in spite of a full dodge rate.
    const struct {
        const char* effect;
        Stats defences;
        float damage;
        HitResult shown;
    } cases[] = {
        {"eSlash", {{Stat::physicalReduceRate, 0.25f}, {Stat::allReduceRate, 0.25f}}, 50, HitResult::hit},
        {"eSlash", {{Stat::physicalTakenDamageMod, 2}, {Stat::allReduceValue, 30}}, 170, HitResult::hit},
        {"eSlash", {{Stat::physicalReduceValue, 500}}, 1, HitResult::hit},
        {"eSlash", {{Stat::physicalDodgeRate, 1}}, 0, HitResult::dodge},
        {"eSlash", {{Stat::invincible, 1}}, 0, HitResult::immune},
        {"eFire", {{Stat::physicalDodgeRate, 1}, {Stat::magicalReduceRate, 0.5f}}, 50, HitResult::hit},
        {"eFire", {{Stat::magicalResistRate, 1}}, 0, HitResult::resist},
        {"eCurse", {}, 0, HitResult::none},
        {"eSure", {{Stat::physicalDodgeRate, 1}}, 150, HitResult::hit},
    };
    for (const auto& [effect, defences, damage, shown] : cases) {
        numbers.clear();
        freshFoe(defences);
        afflict(effect);
        EXPECT_EQ(lifeLost(*foe), damage) << effect;
        EXPECT_EQ(lastNumber(), shown) << effect;
    }
}

TEST_F(Effect, CriticalsAddUpTheirBonuses) {
    tables.effect("eHit", {{"minValue", 10}, {"criticalProduct", 2}});
    startDuel();
    hero().setStat(Stat::fearCritRate, 1);
    hero().setStat(Stat::fearCritProduct, 1);
    hero().setStat(Stat::physicalCritProduct, 0.5f);

    // Only a frightened foe suffers the hero's sure critical, and its bonuses are added rather
    // than multiplied: 10 * (2 + 1 + 0.5) = 35. A defCritRate of 1 cancels the critical chance of
    // 1, which leaves the plain 10.
    const std::pair<Stats, float> cases[] = {
        {{}, 10}, {{{Stat::fear, 1}}, 35}, {{{Stat::fear, 1}, {Stat::defCritRate, 1}}, 10}};
    for (const auto& [stats, damage] : cases) {
        freshFoe(stats);
        afflict("eHit");
        EXPECT_EQ(lifeLost(*foe), damage);
    }
}

TEST_F(Effect, AMissChangesNothing) {
    tables.effect("eHalve", {{"aim", "speed"}, {"valuePart", "multiple"}, {"minValue", 0.5}, {"sureHit", "false"}});
    startDuel();
    freshFoe({{Stat::speed, 100}});
    afflict("eHalve");
    // The first use halved the speed to 50. From here on the hero cannot hit, so a second halving
    // to 25 would mean that a miss still took effect.
    hero().setStat(Stat::hitRate, 0);
    afflict("eHalve");

    EXPECT_EQ(foe->stat(Stat::speed), 50);
}

TEST_F(Effect, ImmunitiesRefuseOnlyHostileEffects) {
    // A sureHit of false is what marks an effect as hostile here. The sleep below goes without it
    // and therefore holds even on an invincible foe.
    const Cells hostile = {{"sureHit", "false"}};
    lasting("stun", "stun", 1, 9, hostile);
    lasting("speedMod", "speedMod", -0.5f, 9, hostile);
    lasting("knockBack", "knockBack", 1, 9, hostile);
    lasting("hitRate", "hitRate", 1, 9, hostile);
    lasting("sleep", "sleep", 1, 9);
    tables.object("golem", {{"immunities", "stun hitRate"}});
    startDuel();

    // Magic immunity stops the stun but not the change of hitRate, while invincibility stops both
    // and shows a number. Immunity to slows and to knock-backs refuses silently.
    const struct {
        Stat::Att effect, immunity;
        bool takesHold;
        HitResult shown;
    } cases[] = {
        {Stat::stun, Stat::magicImmune, false, HitResult::immune},
        {Stat::stun, Stat::slowImmune, true, HitResult::none},
        {Stat::hitRate, Stat::magicImmune, true, HitResult::none},
        {Stat::hitRate, Stat::invincible, false, HitResult::immune},
        {Stat::speedMod, Stat::slowImmune, false, HitResult::none},
        {Stat::knockBack, Stat::knockBackImmune, false, HitResult::none},
        {Stat::sleep, Stat::invincible, true, HitResult::none},
    };
    for (const auto& [effect, immunity, takesHold, shown] : cases) {
        numbers.clear();
        freshFoe({{immunity, 1}});
        // The effects were named after the stats they aim at, so a stat's name is also the name of
        // its effect.
        afflict(std::string(Stat::varToStr(effect)));
        EXPECT_EQ(!foe->effects.empty(), takesHold) << effect << " against " << immunity;
        EXPECT_EQ(lastNumber(), shown) << effect << " against " << immunity;
    }

    // The golem's immunities come from its row in the object table and need no stat to be set.
    foe = &place("golem", field::foeTeam, 260);
    afflict("stun");
    afflict("hitRate");
    EXPECT_TRUE(foe->effects.empty());
}

TEST_F(Effect, ResistancesShortenAStunAndWeakenASlow) {
    lasting("eStun", "stun", 1, 4);
    lasting("eSlow", "speedMod", 0.2f, 9, {{"valuePart", "multiple"}, {"sureHit", "false"}});
    startDuel();
    freshFoe({{Stat::stunReduce, 0.3f}, {Stat::harmfulReduce, 0.2f}, {Stat::slowResist, 0.5f}, {Stat::speed, 100}});
    afflict("eStun");
    afflict("eSlow");

    // The slow would take 80 of the speed of 100. Half of that is resisted, so 40 is lost.
    EXPECT_FLOAT_EQ(foe->stat(Stat::speed), 60);
    // Both reductions add up and halve the stun, 4 * (1 - 0.3 - 0.2) = 2 s, so it holds at 1.9 s
    // and is gone at 2.1 s. Multiplied they would leave 2.24 s.
    run(1.9f);
    EXPECT_TRUE(foe->has(Stat::stun));
    run(0.2f);
    EXPECT_FALSE(foe->has(Stat::stun));
}

TEST_F(Effect, StacksUpToItsLimitAndThenOnlyRefreshes) {
    lasting("eSunder", "physicalReduceValue", -5, 2, {{"duplicate", 3}});
    lasting("eMark", "critRate", 0.5f, 2, {{"extra", "onceEffect:1"}});
    startDuel();

    // Each use comes 1.5 s after the last, within the duration of 2 s, and must renew the stacks
    // already there, or the first would have ended by the second check. The fourth use finds three
    // stacks and only renews them.
    for (const float expected : {-5.0f, -10.0f, -15.0f, -15.0f}) {
        afflict("eSunder");
        run(1.5f);
        EXPECT_EQ(foe->stat(Stat::physicalReduceValue), expected);
    }
    // This is 2.5 s after the last use, so all stacks end together.
    run(1);
    EXPECT_EQ(foe->stat(Stat::physicalReduceValue), 0);

    // Two casters with one use each give 2 * -5 = -10, though the critRate rises by 0.5 only once.
    for (GameObject* caster : {&hero(), &addFoe(500)}) {
        apply("eSunder", *caster, *foe);
        apply("eMark", *caster, *foe);
    }
    EXPECT_EQ(foe->stat(Stat::physicalReduceValue), -10) << "each caster has a stack of his own";
    EXPECT_EQ(foe->stat(Stat::critRate), 0.5f) << "but a once-only effect is shared";
}

TEST_F(Effect, TicksItsWholeCountWheneverItStarts) {
    tables.effect("eBleed", {{"type", "tick"}, {"minValue", 10}, {"tickTime", 0.1}, {"tickCount", 7}});
    startDuel();

    // Every round starts 0.8 s later than the one before, so the seven ticks fall on ever
    // different game times. Rounding must neither drop the last tick nor add an eighth.
    for (int round = 0; round < 60; ++round) {
        // Without this the foe would be dead long before the end, since 60 rounds deal 60 * 70 =
        // 4200.
        foe->setStat(Stat::life, 1000);
        afflict("eBleed");
        run(0.8f);
        ASSERT_EQ(lifeLost(*foe), 70) << "at " << world.gameTime;
        ASSERT_TRUE(foe->effects.empty());
    }
}

TEST_F(Effect, ACriticalTickDealsItsDamageThroughShieldsAndAResistedOneNone) {
    tables.effect("eBurn", {{"type", "tick"},
                            {"attribute", "fire"},
                            {"minValue", 10},
                            {"criticalProb", 1},
                            {"criticalProduct", 3},
                            {"tickTime", 1},
                            {"tickCount", 2},
                            {"duplicate", 2}});
    lasting("eWard", "shield", -1, 9, {{"shield", "normal"}, {"absorbValue", 5}});
    startDuel();
    bless("eWard", *foe);
    afflict("eBurn");
    afflict("eBurn");

    run(1.5f);
    // Both stacks have ticked once, each for 10 * 3 = 30, and the shield has absorbed 5 of the 60.
    EXPECT_EQ(lifeLost(*foe), 2 * 30 - 5);
    EXPECT_EQ(lastNumber(), HitResult::tickCritical);
    // The resistance is set between the first and the second tick and still counts, so it is
    // checked at each tick and not just when the effect is applied.
    foe->setStat(Stat::magicalResistRate, 1);
    run(1);
    EXPECT_EQ(lifeLost(*foe), 55);
    EXPECT_EQ(lastNumber(), HitResult::tickResisted);
}

// The watcher answers each announced tick with 3 damage to the attacker, so the hero's lost life
// counts the announcements. The effects keep the default sureHit, which makes them friendly.
TEST_F(Effect, EveryTickOfAFriendlyEffectIsAnnouncedButACriticalOne) {
    tables.effect("eThorn", {{"minValue", 3}});
    lasting("eWatch", "objectCondition", 1, 99,
            {{"children", "meTick:eThorn:attacker meTickResist:eThorn:attacker meTickCritical:eThorn:attacker"}});
    const struct {
        const char* effect;
        const char* attribute;
        float criticalProduct;
        float resistRate;
        float thornsPerTick;
    } cases[] = {
        {"ePlain", "physical", 0, 0, 3}, {"eResisted", "magical", 0, 1, 3}, {"eCritical", "physical", 2, 0, 0}};
    // All three have a critical chance of 1, but a criticalProduct of 0 makes no critical, so only
    // eCritical has critical ticks.
    for (const auto& c : cases) {
        tables.effect(c.effect, {{"type", "tick"},
                                 {"attribute", c.attribute},
                                 {"minValue", 1},
                                 {"criticalProb", 1},
                                 {"criticalProduct", c.criticalProduct},
                                 {"tickTime", 1},
                                 {"tickCount", 2}});
    }
    startDuel();
    bless("eWatch", *foe);
    for (const auto& c : cases) {
        foe->setStat(Stat::magicalResistRate, c.resistRate);
        // The hero is not healed between the cases, so each one counts from what he had lost
        // before it.
        const float before = lifeLost(hero());
        afflict(c.effect);
        run(2.5f);
        EXPECT_EQ(lifeLost(hero()) - before, 2 * c.thornsPerTick) << c.effect;
    }
}

TEST_F(Effect, DrainsNoMoreThanTheVictimHadAndWakesASleeper) {
    tables.effect("eDrain", {{"aim", "lifeDrain"}, {"minValue", 40}, {"extra", "drainRate:0.5"}});
    lasting("eSleep", "sleep", 1, 9);
    startDuel();
    hero().setStat(Stat::life, 10);
    hero().setStat(Stat::vampiricRate, 0.25f);
    foe->setStat(Stat::life, 60);
    afflict("eSleep");
    run(0.1f);

    afflict("eDrain");
    run(0.1f);
    // The drain rate and the hero's vampiricRate add up to 0.75, and 40 * 0.75 = 30.
    EXPECT_EQ(hero().stat(Stat::life), 10 + 30);
    EXPECT_FALSE(foe->has(Stat::sleep));
    // The foe has 20 life left, so the drain of 40 takes only 20 and gives back 20 * 0.75 = 15.
    afflict("eDrain");
    EXPECT_EQ(hero().stat(Stat::life), 40 + 15);
}

TEST_F(Effect, DispelsTheHostileAndResurrectsOnlyTheDead) {
    lasting("eCurse", "hitRate", -0.5f, 9, {{"sureHit", "false"}});
    lasting("eBoon", "critRate", 0.5f, 9);
    tables.effect("eDispel", {{"aim", "dispel"}});
    tables.effect("eRaise", {{"aim", "resurrect"}, {"minValue", 0.5}});
    tables.effect("eHeal", {{"aim", "takenHeal"}, {"minValue", 100}});
    startDuel();
    // The foe is alive and unhurt here, so eRaise must do nothing. The dispel removes the curse,
    // which is hostile by its sureHit of false, and leaves the boon.
    for (const char* effect : {"eCurse", "eBoon", "eDispel", "eRaise"}) afflict(effect);
    run(0.1f);
    EXPECT_EQ(foe->stat(Stat::hitRate), 1);
    EXPECT_EQ(foe->stat(Stat::critRate), 0.5f);
    EXPECT_EQ(lifeLost(*foe), 0);

    foe->calcLife(-1000, nullptr);
    // The first heal is lost on the dead foe. The resurrection gives half of 1000, and the second
    // heal adds 100, which makes 600.
    for (const char* effect : {"eHeal", "eRaise", "eHeal"}) afflict(effect);
    EXPECT_TRUE(foe->isAlive());
    EXPECT_EQ(foe->stat(Stat::life), 600);
}

TEST_F(Effect, ChildrenNeedNoRollAndBorrowTheirParentsTime) {
    // A duration of 0 means that this effect has no time of its own; as a child of eDoom it lasts
    // for the parent's 2 s.
    lasting("eWeak", "hitRate", -0.5f, 0, {{"sureHit", "false"}});
    tables.effect("eBurst", {{"minValue", 50}, {"sureHit", "false"}});
    lasting("eDoom", "dummy", 1, 2, {{"children", "hit:eWeak:target end:eBurst:target"}});
    startDuel();
    // A full dodge rate would avoid either child if it were applied by itself, as both have a
    // sureHit of false.
    foe->setStat(Stat::physicalDodgeRate, 1);
    afflict("eDoom");

    run(1.9f);
    EXPECT_EQ(foe->stat(Stat::hitRate), 0.5f);
    EXPECT_EQ(lifeLost(*foe), 0);
    // The parent ends at 2 s: the weakness goes with it and the burst, its child for the end,
    // deals its 50.
    run(0.2f);
    EXPECT_EQ(foe->stat(Stat::hitRate), 1);
    EXPECT_EQ(lifeLost(*foe), 50);
}

TEST_F(Effect, AnAuraUsesItsSkillEveryTick) {
    tables.effect("eTen", {{"minValue", 10}});
    tables.skill("sPulse", {{"rangeType", "myRange"}, {"coolTime", 0.1}, {"effects", "eTen"}});
    lasting("eAura", "aura", 1, 2.5f, {{"tickTime", 1}, {"children", "aura:sPulse:myRange"}});
    startDuel();
    bless("eAura", hero());
    // The aura lasts 2.5 s and pulses when it starts and then every second, so three pulses deal
    // 10 each. The rest of the time shows that it stops.
    run(5);

    EXPECT_EQ(lifeLost(*foe), 30);
}

TEST_F(Effect, ASkillAuraCastsForAnIdleHero) {
    tables.effect("eTen", {{"minValue", 10}});
    tables.skill("sAuto", {{"hitTime", 0.2}, {"coolTime", 0.8}, {"effects", "eTen"}});
    lasting("eAuto", "skillAura", 1, 2.9f, {{"children", "skillAura:sAuto:target"}});
    startDuel();
    bless("eAuto", hero());
    // The 0.2 s up to the hit and the 0.8 s of cooldown follow each other, so the hits come about
    // a second apart, at 0.2, 1.2 and 2.2 s, without any tap on a button.
    run(2.9f);

    EXPECT_EQ(lifeLost(*foe), 30);
}

TEST_F(Effect, GrantsAConditionForAsLongAsItLasts) {
    tables.effect("eTen", {{"minValue", 10}});
    tables.effect("eThorn", {{"minValue", 3}});
    lasting("eThorns", "objectCondition", 1, 1, {{"children", "meDamaged:eThorn:attacker"}});
    startDuel();
    bless("eThorns", *foe);

    // The first blow is answered with 3 damage. By the second, 1.5 s later, the condition of 1 s
    // has ended, so the hero's loss stays at 3.
    for (int i = 0; i < 2; ++i) {
        afflict("eTen");
        run(1.5f);
        EXPECT_EQ(lifeLost(hero()), 3);
    }
}

TEST_F(Effect, SummonsStandInARingAndTheOldestMakeRoom) {
    tables.object("imp", {{"speed", 0}});
    tables.effect("eImps", {{"aim", "summon"},
                            {"children", "imp"},
                            {"minValue", 2},
                            {"duplicate", 3},
                            {"durationTime", 5},
                            {"extra", "summonLifeRate:0.5"}});
    startDuel();
    bless("eImps", hero());
    const std::vector<GameObject*> first = hero().summons.snapshot();
    ASSERT_EQ(first.size(), 2u);
    // The ring's radius is three times the summoner's size. The first two stand on its diagonals,
    // so each coordinate is off by the radius divided by the root of 2.
    const float diagonal = 3 * hero().stat(Stat::size) / std::sqrt(2.0f);
    EXPECT_NEAR(first[0]->stat(Stat::x), 200 + diagonal, 0.01);
    EXPECT_NEAR(first[0]->stat(Stat::y), 400 + diagonal, 0.01);
    EXPECT_NEAR(first[1]->stat(Stat::y), 400 - diagonal, 0.01);
    EXPECT_EQ(first[0]->stat(Stat::lifeRate), 0.5f);

    // Two more would make four where three are allowed, so only the oldest has to go.
    bless("eImps", hero());
    EXPECT_FALSE(first[0]->isAlive());
    EXPECT_TRUE(first[1]->isAlive());
    run(5.1f);
    EXPECT_FALSE(first[1]->isAlive());

    // The ring is mirrored for the other side: the foe's first summon stands at a smaller x than
    // he does, the hero's at a larger one.
    bless("eImps", *foe);
    EXPECT_LT(foe->summons.front()->stat(Stat::x), foe->stat(Stat::x));
}

TEST_F(Effect, AReflectedProjectileHitsItsShooter) {
    tables.effect("eTen", {{"minValue", 10}});
    tables.projectile("pArrow", {{"speed", 20}});
    tables.skill("sShoot", {{"projectile", "pArrow"}, {"effects", "eTen"}, {"coolTime", -1}});
    tables.effect("eParry", {{"aim", "projectileReflect"}, {"minValue", 2}});
    startDuel();
    cast("sShoot");
    run(0.5f);
    // The objects are sorted by key and the arrow is the newest, so it is expected at the end; the
    // next check makes sure of it.
    GameObject& arrow = world.objects.rbegin()->second;
    ASSERT_TRUE(arrow.isProjectile());

    // The effect is applied to the arrow itself, with the foe as the one who parries.
    apply("eParry", *foe, arrow);
    EXPECT_EQ(arrow.stat(Stat::speed), 80);
    run(2);
    EXPECT_EQ(lifeLost(hero()), 10);
    EXPECT_EQ(lifeLost(*foe), 0);
    EXPECT_EQ(foe->liveChildren, 0);

    // The number is the shooter's, whoever sent the arrow back.
    const auto hit = std::ranges::find(numbers, HitResult::hit, &Number::type);
    ASSERT_NE(hit, numbers.end());
    EXPECT_EQ(hit->objectId, hero().id);
    EXPECT_EQ(hit->sourceId, hero().id);
}

TEST_F(Effect, FearAndARootChangeTheSpeedWhileTheyLast) {
    lasting("eFear", "fear", 0.5f, 2);
    lasting("eRoot", "speedMod", 0, 1, {{"valuePart", "multiple"}});
    startDuel();
    freshFoe({{Stat::speed, 100}});
    afflict("eFear");
    afflict("eRoot");

    // The stages are 100 * 0.5 * 0 = 0 with both effects, 50 once the root ends after 1 s, and 100
    // once the fear ends after 2 s. The root must not lose the speed it hides, because a factor of
    // 0 cannot be undone by dividing.
    for (const float speed : {0.0f, 50.0f, 100.0f}) {
        EXPECT_EQ(foe->stat(Stat::speed), speed);
        run(1.1f);
    }
}

TEST_F(Effect, EveryLastingEffectLeavesEveryStatAsItFoundIt) {
    std::vector<std::string> names;
    for (int index = Stat::none + 1; index < Stat::max; ++index) {
        const std::string word(Stat::varToStr(static_cast<Stat::Att>(index)));
        if (word == "none") continue;
        for (const char* part : {"add", "multiple", "change"}) {
            // The value 0 is tried as well because multiplying by it wipes out a stat, which then
            // has to be restored by other means than the inverse factor.
            for (const float value : {0.0f, 0.7f}) {
                names.push_back(word + "_" + part + (value == 0 ? "_0" : ""));
                lasting(names.back(), word, value, 9, {{"valuePart", part}, {"duplicate", 2}});
            }
        }
    }
    tables.item("sword");
    startDuel();
    int sold = 0;
    ExItem* sword = hero().getItem(Item::getItem("sword"), 0, sold);
    // The hero wears an item with a stat of its own, so that effects aimed at item stats have
    // something to pass on.
    sword->baseAttributes[Stat::critRate] = 0.25f;
    hero().equipItem(sword);

    // What an effect spends or aims at is not a change that it takes back.
    const std::array spent = {
        Stat::life,        Stat::lifeRate,        Stat::mana,           Stat::manaRate, Stat::fearTargetX,
        Stat::fearTargetY, Stat::knockBackSpeedX, Stat::knockBackSpeedY};
    for (const std::string& name : names) {
        // The copy keeps the stats from before the effect. Speed and haste start above zero so
        // that a factor on them makes a difference.
        const StatTable before = freshFoe({{Stat::speed, 100}, {Stat::haste, 0.5f}});
        // Applying it twice builds two stacks, which have to be taken back together.
        afflict(name);
        afflict(name);
        foe->deleteAllExSkillEffect();

        for (int index = 0; index < Stat::max; ++index) {
            const auto att = static_cast<Stat::Att>(index);
            if (std::ranges::count(spent, att) > 0) continue;
            // The tolerance allows for the rounding of adding and subtracting floats.
            ASSERT_NEAR(foe->stat(att), before.getStatValue(att), 0.001) << name << " left " << Stat::varToStr(att);
        }
        ASSERT_TRUE(foe->shields.empty()) << name;
        ASSERT_EQ(hero().liveChildren, 0) << name;
    }

    // The effect hands on 0.7 of the sword's critRate of 0.25, which proves that the round in the
    // loop above had something to take back.
    afflict("itemApply_add");
    EXPECT_FLOAT_EQ(foe->stat(Stat::critRate), 0.25f * 0.7f);
}

}  // namespace
}  // namespace dusk
