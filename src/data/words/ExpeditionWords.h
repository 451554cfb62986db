#pragma once

#include <string>
#include <string_view>

namespace dusk {

// The words are matched exactly; an unknown one reads as 0.

/// The traits that make a companion useful on an expedition.
struct Expd {
    enum Type : int {
        expd_meleeAttack = 0,
        expd_weapon,
        expd_monster,
        expd_rangedAttack,
        expd_female,
        expd_male,
        expd_tail,
        expd_hat,
        expd_human,
        expd_pist,
        expd_devil,
        expd_wing,
        expd_helmet,
        expd_undead,
        expd_armor,
        expd_shield,
        expd_support,
        expd_cure,
    };
    static constexpr int count = 18;

    static Type strToVar(std::string_view word);
    static std::string varToStr(Type value);
};

/// The places that an expedition can go to.
struct ExpdArea {
    enum Type : int {
        minearea = 0,
        desertarea,
        swamparea,
    };
    static constexpr int count = 3;

    static Type strToVar(std::string_view word);
    static std::string varToStr(Type value);
};

}  // namespace dusk
