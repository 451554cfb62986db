#pragma once

#include <concepts>
#include <limits>

namespace dusk {

/// The one way from a float to an integer: cuts off the fraction, stops at the integer's limits, and gives 0 for
/// not-a-number.
template <std::integral Int = int>
constexpr Int toInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

}  // namespace dusk
