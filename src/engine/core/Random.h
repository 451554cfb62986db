#pragma once

#include <cstdint>

/// The game's one source of chance. The same seed gives the same numbers on every machine; unseeded, every run differs.
namespace dusk::random {

void seed(std::uint64_t value);

/// Uniform in [0, 1).
float unit();

/// Uniform in [-1, 1).
inline float signedUnit() {
    return unit() * 2 - 1;
}

/// Uniform in [0, count); 0 when `count` is not positive.
int below(int count);

}  // namespace dusk::random
