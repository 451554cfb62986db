#pragma once

#include <cstdint>

namespace dusk {

/// From when the hub's free reward may be taken, in Unix seconds. It is saved with the slot, and 0 in a new game.
inline std::uint32_t freeRewardTime = 0;

/// The wait from one free reward to the next, in seconds.
constexpr std::int64_t freeRewardWait = 1800;

/// Starts the wait for the next free reward.
void startFreeRewardWait();
/// Until the free reward may be taken, in seconds; 0 once it may. Never more than the whole wait: when the clock has
/// gone back, the wait starts over from now rather than lasting as long as the clock went back.
std::int64_t freeRewardSecondsLeft();

}  // namespace dusk
