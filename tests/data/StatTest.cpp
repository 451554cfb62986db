#include <gtest/gtest.h>

#include <cmath>

#include "data/skills/ElementSlot.h"
#include "data/stats/DynamicValueStruct.h"
#include "data/stats/StatTable.h"
#include "data/text/Global.h"
#include "data/words/ExpeditionWords.h"
#include "data/words/ItemWords.h"
#include "data/words/ObjectWords.h"
#include "support/LogCapture.h"

namespace dusk {
namespace {

using enum ValuesType::Type;

/// Effects are only keys to a Values.
const ExSkillEffect* effect(int number) {
    static const char keys[3] = {};
    return reinterpret_cast<const ExSkillEffect*>(&keys[number]);
}

TEST(Words, AreMatchedExactlyAndSkipValuesThatHaveNone) {
    EXPECT_EQ(Stat::strToVar("maxLife"), 16);
    EXPECT_EQ(Stat::strToVar("takenDamage"), 80);
    EXPECT_EQ(Stat::strToVar("max"), 247);
    EXPECT_EQ(Stat::strToVar("cash"), Stat::none);
    EXPECT_EQ(Stat::strToVar(""), Stat::none);
    EXPECT_EQ(Stat::varToStr(Stat::cash), "none");
    EXPECT_EQ(ObjectCondition::strToVar("Attack"), ObjectCondition::none);
    EXPECT_EQ(ObjectCondition::strToVar("meCritical"), 23);
    EXPECT_EQ(TargetType::strToVar("friendlyOrigin"), TargetType::friendly | TargetType::origin);
    EXPECT_EQ(TargetSearch::strToVar("reset"), 1);
    EXPECT_EQ(ItemRank::strToVar("set_item1"), ItemRank::common);
    EXPECT_EQ(ExpdArea::varToStr(ExpdArea::Type(5)), "none");
    EXPECT_EQ(Global::strToVar("zh"), Global::en);
}

TEST(Values, FollowTheFormulaDownToTheirFloor) {
    Values damage(Stat::damage);
    damage.setValue(base, 5);
    damage.setValue(multipleByAdd, 0.5f);
    damage.addValue(add, 0.0000005f);
    EXPECT_EQ(damage.total(), 7.5f);
    EXPECT_EQ(damage.getValue(add), 0);

    const std::pair<Stat::Att, float> floors[] = {
        {Stat::maxLife, 1}, {Stat::haste, -0.9f}, {Stat::speed, 0}, {Stat::damage, -3}};
    for (const auto& [attribute, expected] : floors) {
        Values values(attribute);
        values.setValue(base, -3);
        EXPECT_EQ(values.total(), expected) << attribute;
    }
}

TEST(Values, TheLatestOverrideHoldsUntilItEndsAndCopiesAreIndependent) {
    Values values(Stat::team);
    values.changeValue(effect(0), 10);
    values.changeValue(effect(1), 20);
    values.setValue(base, 3);
    EXPECT_EQ(values.total(), 20);

    Values copy = values;
    values.resetValue(effect(1));
    EXPECT_EQ(values.total(), 10);
    values.resetValue(effect(0));
    EXPECT_EQ(values.total(), 3);
    copy.resetValue(effect(0));
    EXPECT_EQ(copy.total(), 20);
}

class Stats : public testing::Test {
protected:
    Stats() {
        for (const Stat::Att attribute : {Stat::damage, Stat::maxLife, Stat::life, Stat::maxMana, Stat::speed}) {
            stats.setStatValue(attribute, base, 100);
        }
        stats.setStatValue(Stat::haste, base, 1);
    }

    StatTable stats;
};

TEST_F(Stats, FeedTheirDerivedAttributesAndTakeTheShareBack) {
    const struct {
        Stat::Att source;
        float amount;
        Stat::Att derived;
        float expected;
    } cases[] = {
        {Stat::damage, 5, Stat::dark, 105},
        {Stat::magical, 5, Stat::blood, 105},
        {Stat::magical, 5, Stat::physical, 100},
        {Stat::maxLifeMod, 1, Stat::lifeRate, 0.5f},
        {Stat::maxManaMod, 0.2f, Stat::maxMana, 120},
        {Stat::speedMod, -0.25f, Stat::speed, 75},
        {Stat::maxLifeBloodDam, 0.1f, Stat::blood, 110},
        {Stat::hasteManaReduce, 1, Stat::manaReduceRate, 0.5f},
        {Stat::allDamageProduct, 0.5f, Stat::dark, 150},
        {Stat::magicalDamageProduct, 0.5f, Stat::blood, 150},
        {Stat::physicalDamageProduct, 0.5f, Stat::physical, 150},
    };
    for (const auto& [source, amount, derived, expected] : cases) {
        const float before = stats.getStatValue(derived);
        stats.addStatValue(source, add, amount);
        EXPECT_FLOAT_EQ(stats.getStatValue(derived), expected) << source;
        stats.addStatValue(source, add, -amount);
        EXPECT_FLOAT_EQ(stats.getStatValue(derived), before) << source;
    }
}

TEST_F(Stats, LifeAndTheBloodBonusFollowTheMaximum) {
    stats.setStatValue(Stat::maxLifeBloodDam, base, 0.1f);
    stats.setStatValue(Stat::maxLifeMod, base, -0.5f);

    EXPECT_FLOAT_EQ(stats.getStatValue(Stat::life), 50);
    EXPECT_FLOAT_EQ(stats.getStatValue(Stat::blood), 105);
}

TEST_F(Stats, AFactorOnSpeedModScalesSpeed) {
    stats.multipleStatValue(Stat::speedMod, multiple, 0.5f);
    EXPECT_FLOAT_EQ(stats.getStatValue(Stat::speed), 50);

    stats.addStatValue(Stat::speedMod, add, 0.2f);
    stats.multipleStatValue(Stat::speed, multiple, 0.5f);
    EXPECT_FLOAT_EQ(stats.getStatValue(Stat::speed), 35);

    stats.multipleStatValue(Stat::speed, multiple, 2);
    stats.setStatValue(Stat::speedMod, multiple, 0);
    EXPECT_FLOAT_EQ(stats.getStatValue(Stat::speed), 0);
    stats.setStatValue(Stat::speedMod, multiple, 1);
    EXPECT_FLOAT_EQ(stats.getStatValue(Stat::speed), 120);
}

class Expressions : public Stats {
protected:
    Expressions() {
        target.setStatValue(Stat::maxLife, base, 40);
        target.setStatValue(Stat::maxLife, add, 20);
    }

    float evaluate(std::string_view text) const {
        DynamicValueStruct expression;
        expression.convertString(text);
        return expression.getCalcValue(&stats, &target, nullptr);
    }

    StatTable target;
    LogCapture log;
};

TEST_F(Expressions, HaveTheUsualPrecedenceAndReadTheObjects) {
    const std::pair<const char*, float> cases[] = {
        {"-5", -5},
        {"2*-3", -6},
        {"5--3", 8},
        {"1-2-3", -4},
        {"10/2/5", 1},
        {"8/4*2", 4},
        {"2+3*4-1", 13},
        {"1+2*3*4+8/2/2", 27},
        {"  ", 0},
        {"3+", 3},
        {"1+2 3", 4},
        {"10 + [me.damage]*0.5", 60},
        {"[target.maxLife.base]", 40},
        {"-[target.maxLife]", -60},
        {"1+[attacker.life]", 1},
        {"[me.life", 100},
    };
    for (const auto& [text, expected] : cases) EXPECT_FLOAT_EQ(evaluate(text), expected) << text;
    EXPECT_TRUE(std::isinf(evaluate("1/0")));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Expressions, ReportWhatTheyCannotReadAndGoOn) {
    EXPECT_EQ(evaluate("2+[me.lief]"), 2);
    EXPECT_TRUE(log.contains("다이나믹 밸류2+[me.lief] 에서 lief스탯을 잘못입력"));
    EXPECT_EQ(evaluate("2*(3"), 6);
    EXPECT_TRUE(log.contains("해석불가능한 문자가 들어있다 2*(3 ( 2"));
    EXPECT_EQ(evaluate("2+[enemy.life]"), 2);
    EXPECT_TRUE(log.contains("다이나믹 오브젝트 타겟 오류"));
}

TEST_F(Expressions, AnAppendedFactorBindsToTheLastTermButAModifierScalesTheWholeCell) {
    DynamicValueStruct expression;
    expression.convertString("3+4");
    expression *= 2;
    EXPECT_EQ(expression.getCalcValue(nullptr, nullptr, nullptr), 11);

    ElementSlot definition;
    definition.setStruct("[me.damage]+4");
    ElementSlot modified = definition;
    modified += 1;
    modified *= 2;
    EXPECT_EQ(modified.getValue(&stats), 210);
    EXPECT_EQ(definition.getValue(&stats), 104);
}

}  // namespace

}  // namespace dusk
