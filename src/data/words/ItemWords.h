#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace dusk {

// The words are matched exactly; an unknown one reads as 0.

/// Where an item is worn.
struct Slot {
    enum Type : int {
        none = 0,
        head,
        chest,
        legs,
        hands,
        feet,
        finger,
        weapon,
    };
    static constexpr int count = 8;

    static Type strToVar(std::string_view word);
};

/// The series that an item belongs to.
struct ItemSerise {
    enum Type : int {
        common = 0,
        uncommon,
        rare,
        epic,
        epic2,
        dungeon,
        curse,
        ancient,
        abyss,
        set_item1,
        max,
    };

    static Type strToVar(std::string_view word);
    static std::string varToStr(Type value);
};

/// An item's rarity.
struct ItemRank {
    enum Type : int {
        common = 0,
        uncommon,
        rare,
        epic,
        epic2,
        dungeon,
        curse,
        ancient,
        abyss,
        set_item,
        max,
    };

    static Type strToVar(std::string_view word);
    static std::string varToStr(Type value);
    /// The colour in which the name of such an item is written.
    static Color3 getItemColor(Type rank);
};

/// An item's enchantment.
struct Enchant {
    enum Type : int {
        none = 0,
        life,
        mana,
        offense,
        critical,
        haste,
        hit,
        speed,
        defense,
        slow,
        curse,
        strike,
        burst,
        escape,
        illusion,
        gold,
        adventurer,
        stalker,
        protection,
        commander,
        battle,
        cleansing,
        luck,
        impact,
        marksman,
        advance,
        survive,
        pursuit,
        endurance,
        bastion,
        torrent,
        max,
    };

    static Type strToVar(std::string_view word);
};

}  // namespace dusk
