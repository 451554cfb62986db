/*
 * Translates the words that describe skill effects into enum values. Each enum has its own table,
 * in which a word's index is its value, so table and enum must change together and in the same
 * order. The four strToVar methods differ only in the table they search.
 */
#include "data/words/EffectWords.h"

#include "data/words/WordTable.h"

namespace dusk {
namespace {

// The blanks at 4 and 9 hold the places of the enum's gaps; without them "duration" would no
// longer land on 5 nor "skillGet" on 10.
constexpr std::string_view skillEffectTypeWords[] = {"",         "instant",      "baseSkill",     "tick",         "",
                                                     "duration", "passive",      "itemCreate",    "objectCreate", "",
                                                     "skillGet", "baseSkillMod", "skillEffectMod"};
// This compares lengths only: two swapped words would still compile and be read as each other.
static_assert(std::size(skillEffectTypeWords) == SkillEffectType::skillEffectMod + 1);

constexpr std::string_view shieldWords[] = {"",        "normal",    "critical",  "reverseCritical", "reflex",
                                            "survive", "normalPer", "reflexPer", "counter"};
static_assert(std::size(shieldWords) == Shield::counter + 1);

// Some words also occur in the effect type table with other values: "tick" is 12 here and 3 there,
// "duration" 17 here and 5 there. Numbers from the two enums cannot be mixed.
constexpr std::string_view childConditionWords[] = {
    "",           "absorbed",     "damaged",  "counter", "begin", "hit",  "miss",      "dodge",  "resist",
    "tickResist", "tickCritical", "critical", "tick",    "end",   "aura", "skillAura", "summon", "duration"};
static_assert(std::size(childConditionWords) == ChildCondition::duration + 1);

constexpr std::string_view elementWords[] = {"",
                                             "duplicate",
                                             "prob",
                                             "activeCount",
                                             "absorbValue",
                                             "innerCoolTime",
                                             "minValue",
                                             "maxValue",
                                             "modValue",
                                             "fearCriticalProb",
                                             "criticalProb",
                                             "criticalProduct",
                                             "tickTime",
                                             "tickCount",
                                             "durationTime",
                                             "drainRate",
                                             "onceEffect",
                                             "summonLifeRate",
                                             "immuneShield",
                                             "targetCast",
                                             "attackerCast",
                                             "absoluteHit",
                                             "connectCondition",
                                             "parentDependency",
                                             "childSkill",
                                             "notTickEffect"};
// The check names the last enumerator. One appended after notTickEffect needs a word in the table,
// this line moved on to it, and a higher Element::count, which is written by hand.
static_assert(std::size(elementWords) == Element::notTickEffect + 1);

}  // namespace

SkillEffectType::Type SkillEffectType::strToVar(std::string_view word) {
    // A result of `none` can also come from a misspelt word, so callers cannot tell the two apart.
    return Type(valueOfWord(skillEffectTypeWords, word));
}

Shield::Type Shield::strToVar(std::string_view word) {
    return Type(valueOfWord(shieldWords, word));
}

ChildCondition::Type ChildCondition::strToVar(std::string_view word) {
    return Type(valueOfWord(childConditionWords, word));
}

Element::Type Element::strToVar(std::string_view word) {
    return Type(valueOfWord(elementWords, word));
}

}  // namespace dusk
