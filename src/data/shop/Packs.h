#pragma once

/// What the shop's packs hold. Packs are counted from 0; a number that is no pack holds nothing.
namespace dusk::packs {

inline constexpr int count = 6;

constexpr int cashIn(int pack) {
    constexpr int amounts[count] = {300, 500, 1100, 3600, 6500, 15000};
    return pack >= 0 && pack < count ? amounts[pack] : 0;
}

constexpr int goldIn(int pack) {
    constexpr int amounts[count] = {30000, 50000, 110000, 360000, 650000, 1500000};
    return pack >= 0 && pack < count ? amounts[pack] : 0;
}

}  // namespace dusk::packs
