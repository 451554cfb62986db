#pragma once

#include <string_view>

namespace dusk {

/// The parts of one attribute value (see Values). An unknown word reads as `base`.
struct ValuesType {
    enum Type : int {
        base = 0,
        add,
        multiple,
        multipleByAdd,
        change,
        total,
    };

    static Type strToVar(std::string_view word);
};

}  // namespace dusk
