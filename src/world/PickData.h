#pragma once

#include <string>

namespace dusk {

/// A notice for the HUD that the hero has picked something up.
struct PickData {
    enum class Kind { gold = 0, cash = 1, item = 2 };

    Kind kind = Kind::gold;
    int gold = 0;
    int cash = 0;
    std::string image;    ///< Sprite frame of the item.
    std::string overlay;  ///< Sprite frame drawn over it; empty for none.
};

}  // namespace dusk
