#pragma once

namespace dusk {

/// Stands in place of the value of a companion's or costume's bonus that was still locked when it was last rolled.
constexpr float lockedRoll = -9999.0f;

}  // namespace dusk
