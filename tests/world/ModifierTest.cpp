/*
 * Checks how timed effects change the range, damage and children of a bolt, and what is left as
 * each one ends. The tests add their rows first, start the duel, bless the hero with the
 * modifiers, then read the skill or measure the foe's lost life. Durations are chosen against the
 * time that runs between two checks, so changing either shifts which modifiers still hold.
 */
#include "world/Duel.h"

namespace dusk {
namespace {

class Modifiers : public Duel {
protected:
    Modifiers() {
        // At level 1 a bolt deals 5 + 1*5 = 10, the plain damage the tests come back to.
        tables.effect("eBolt", {{"minValue", "5+[me.level]*5"}});
        tables.skill("sBolt", {{"effects", "eBolt"}, {"range", 50}});
    }

    void modifier(const std::string& name, const std::string& aim, const char* part, float value, float seconds,
                  TestTables::Cells more = {}) {
        more.insert(
            more.begin(),
            {{"type", "duration"}, {"aim", aim}, {"valuePart", part}, {"minValue", value}, {"durationTime", seconds}});
        tables.effect(name, more);
    }

    /// Takes 1.5 s.
    float boltDamage() {
        const float before = foe->stat(Stat::life);
        cast("sBolt");
        run(1.5f);
        return before - foe->stat(Stat::life);
    }
};

TEST_F(Modifiers, ASkillIsRebuiltAsEachEndsAndKeepsItsEffects) {
    modifier("eDouble", "sBolt:range", "multiple", 2, 1);
    modifier("eLonger", "sBolt:range", "add", 10, 2);
    modifier("eLongest", "sBolt:range", "add", 100, 3);
    startDuel();
    bless("eDouble", hero());  // Waits for the skill.
    const ExBaseSkill& skill = skillOf(hero(), "sBolt");
    bless("eLonger", hero());
    bless("eLongest", hero());

    // All three give 50*2 + 10 + 100 = 210; the doubling does not touch the added range. The
    // checks fall at 0, 1.1, 2.2 and 3.3 s, each just past one end.
    for (const auto& [range, listed] : {std::pair{210.0f, 3u}, {160.0f, 2u}, {150.0f, 1u}, {50.0f, 0u}}) {
        EXPECT_EQ(skill.rank.getSkillElementValue(SkillElement::range), range);
        EXPECT_EQ(skill.modifierEffects.snapshot().size(), listed);
        run(1.1f);
    }
    EXPECT_EQ(boltDamage(), 10);
}

TEST_F(Modifiers, AnEffectIsRebuiltAsEachEndsAndOnlyForItsOwner) {
    modifier("eDouble", "eBolt:minValue", "multiple", 2, 1);
    modifier("eHarder", "eBolt:minValue", "add", 3, 2.5f);
    startDuel();
    const ExBaseSkill& foesBolt = skillOf(addFoe(1500), "sBolt");
    bless("eDouble", hero());  // Waits for the effect.
    skillOf(hero(), "sBolt");
    bless("eHarder", hero());
    EXPECT_EQ(foesBolt.cpEffects.front()->rank.getElementValue(Element::minValue, foe), 10);

    // Bolts start at 0, 1.5 and 3 s: 10*2 + 3, then 10 + 3, then 10.
    for (const float damage : {23.0f, 13.0f, 10.0f}) EXPECT_EQ(boltDamage(), damage);
}

TEST_F(Modifiers, OneWithUsesEndsWithItsLastHit) {
    modifier("eFree", "sBolt:range", "add", 10, 60, {{"activeCount", 2}});
    startDuel();
    const ExBaseSkill& skill = skillOf(hero(), "sBolt");
    bless("eFree", hero());

    // Two bolts take 3 s of the 60, so the uses end it, not the time.
    for (const float rangeAfter : {60.0f, 50.0f}) {
        boltDamage();
        EXPECT_EQ(skill.rank.getSkillElementValue(SkillElement::range), rangeAfter);
    }
}

TEST_F(Modifiers, AGrantedChildOutlivesOtherModifiersButNotItsOwn) {
    tables.effect("eEcho", {{"minValue", 100}});
    modifier("eEchoing", "eBolt:childSkill", "add", 0, 2.5f, {{"children", "hit:eEcho:target"}});
    modifier("eHarder", "eBolt:minValue", "add", 3, 1);
    startDuel();
    skillOf(hero(), "sBolt");
    bless("eEchoing", hero());
    bless("eHarder", hero());

    // The first bolt deals 10 + 3 and the echo's 100; eHarder is gone by the second, eEchoing by
    // the third.
    for (const float damage : {113.0f, 110.0f, 10.0f}) EXPECT_EQ(boltDamage(), damage);
    EXPECT_EQ(lifeLost(hero()), 0) << "the modifier does not fire the child itself";
}

}  // namespace
}  // namespace dusk
