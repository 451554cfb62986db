#pragma once

#include <string>
#include <string_view>

namespace dusk {

/// The languages of the string table. An unknown code reads as English, and so does an unknown value.
struct Global {
    enum Type : int {
        ko = 0,
        en,
        ja,
        zhs,
        zht,
        de,
        es,
        fr,
        pt,
    };
    static constexpr int count = 9;

    static Type strToVar(std::string_view word);
    static std::string varToStr(Type value);
};

}  // namespace dusk
