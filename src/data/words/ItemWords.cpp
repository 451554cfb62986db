/*
 * Translates item words into enum values and back, and picks the colour for a rank. Each table is
 * indexed by its enum's values, so both must keep the same order. Series and rank can also be
 * written out as words, with "common" standing in for a value outside the table.
 */
#include "data/words/ItemWords.h"

#include "data/words/WordTable.h"

namespace dusk {
namespace {

constexpr std::string_view slotWords[] = {"", "head", "chest", "legs", "hands", "feet", "finger", "weapon"};
static_assert(std::size(slotWords) == Slot::weapon + 1);

constexpr std::string_view itemSeriseWords[] = {"common", "uncommon", "rare",  "epic",      "epic2", "dungeon",
                                                "curse",  "ancient",  "abyss", "set_item1", "max"};
static_assert(std::size(itemSeriseWords) == ItemSerise::max + 1);

// Differs from the series table only at index 9, "set_item" against "set_item1"; either word is
// unknown to the other table and reads there as common.
constexpr std::string_view itemRankWords[] = {"common", "uncommon", "rare",  "epic",     "epic2", "dungeon",
                                              "curse",  "ancient",  "abyss", "set_item", "max"};
static_assert(std::size(itemRankWords) == ItemRank::max + 1);

// The end marker `max` has a word too, so data containing "max" yields Enchant::max rather than
// `none`. "curse" is 10 here but 6 among ranks and series.
constexpr std::string_view enchantWords[] = {
    "none",       "life",    "mana",       "offense",   "critical",  "haste",     "hit",      "speed",
    "defense",    "slow",    "curse",      "strike",    "burst",     "escape",    "illusion", "gold",
    "adventurer", "stalker", "protection", "commander", "battle",    "cleansing", "luck",     "impact",
    "marksman",   "advance", "survive",    "pursuit",   "endurance", "bastion",   "torrent",  "max"};
static_assert(std::size(enchantWords) == Enchant::max + 1);

}  // namespace

Slot::Type Slot::strToVar(std::string_view word) {
    return Type(valueOfWord(slotWords, word));
}

ItemSerise::Type ItemSerise::strToVar(std::string_view word) {
    return Type(valueOfWord(itemSeriseWords, word));
}

std::string ItemSerise::varToStr(Type value) {
    return wordOfValue(itemSeriseWords, value, "common");
}

ItemRank::Type ItemRank::strToVar(std::string_view word) {
    return Type(valueOfWord(itemRankWords, word));
}

std::string ItemRank::varToStr(Type value) {
    return wordOfValue(itemRankWords, value, "common");
}

// Ranks share colours in pairs: dungeon looks like rare, curse like epic and ancient like epic2,
// so a colour does not identify a rank. Common, `max` and values outside the enum come out white.
Color3 ItemRank::getItemColor(Type rank) {
    switch (rank) {
        case uncommon: return colors::green;
        case rare:
        case dungeon: return {0, 112, 221};
        case epic:
        case curse: return {157, 52, 213};
        case epic2:
        case ancient: return colors::yellow;
        case abyss: return {255, 153, 0};
        case set_item: return {0, 225, 169};
        default: return colors::white;
    }
}

Enchant::Type Enchant::strToVar(std::string_view word) {
    return Type(valueOfWord(enchantWords, word));
}

}  // namespace dusk
