/*
 * Converts expedition traits and areas to and from their words, using one table per enum in the
 * enum's order.
 */
#include "data/words/ExpeditionWords.h"

#include "data/words/WordTable.h"

namespace dusk {
namespace {

constexpr std::string_view expdWords[] = {
    "expd_meleeAttack", "expd_weapon", "expd_monster", "expd_rangedAttack", "expd_female",  "expd_male",
    "expd_tail",        "expd_hat",    "expd_human",   "expd_pist",         "expd_devil",   "expd_wing",
    "expd_helmet",      "expd_undead", "expd_armor",   "expd_shield",       "expd_support", "expd_cure"};
static_assert(std::size(expdWords) == Expd::expd_cure + 1);

constexpr std::string_view expdAreaWords[] = {"minearea", "desertarea", "swamparea"};
static_assert(std::size(expdAreaWords) == ExpdArea::swamparea + 1);

}  // namespace

Expd::Type Expd::strToVar(std::string_view word) {
    // Neither enum has a neutral member, so an unknown word becomes a real trait,
    // expd_meleeAttack.
    return Type(valueOfWord(expdWords, word));
}

std::string Expd::varToStr(Type value) {
    // "none" marks a value outside the table and does not survive a round trip: strToVar reads it
    // as expd_meleeAttack.
    return wordOfValue(expdWords, value, "none");
}

ExpdArea::Type ExpdArea::strToVar(std::string_view word) {
    // Here an unknown word becomes minearea.
    return Type(valueOfWord(expdAreaWords, word));
}

std::string ExpdArea::varToStr(Type value) {
    return wordOfValue(expdAreaWords, value, "none");
}

}  // namespace dusk
