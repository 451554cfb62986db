#pragma once

#include <optional>

#include "data/stats/StatMap.h"

namespace dusk {

/// Stands in place of the value of a companion's or costume's bonus that was still locked when it was last rolled.
constexpr float lockedRoll = -9999.0f;

/// Nothing for a bonus that was never rolled, or was locked at the time.
inline std::optional<float> rolledValue(const StatMap& roll, Stat::Att attribute) {
    const auto found = roll.find(attribute);
    if (found == roll.end() || found->second == lockedRoll) return std::nullopt;
    return found->second;
}

}  // namespace dusk
