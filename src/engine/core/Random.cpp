/*
 * Steps one shared 64-bit state, drawn from the system's random device until `seed` replaces it,
 * and scales the mixed bits to a float or an integer range.
 */
#include "engine/core/Random.h"

#include <random>

namespace dusk::random {
namespace {

std::uint64_t& state() {
    static std::uint64_t value = std::random_device()();
    return value;
}

/// The upper half of a SplitMix64 step.
std::uint32_t next() {
    std::uint64_t bits = state() += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

}  // namespace

void seed(std::uint64_t value) {
    state() = value;
}

float unit() {
    constexpr int floatBits = 24;
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(next() >> (32 - floatBits)) / (1 << floatBits);
}

int below(int count) {
    // Takes the upper half of a 64-bit product: 2^31 drawn with count 6 gives 3.
    return count > 0 ? static_cast<int>((std::uint64_t{next()} * static_cast<std::uint64_t>(count)) >> 32) : 0;
}

}  // namespace dusk::random
