/*
 * Turns a stored wall-clock deadline into the seconds left, and resets the deadline when it lies
 * further ahead than one full wait.
 */
#include "state/FreeReward.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"

namespace dusk {

void startFreeRewardWait() {
    constexpr std::int64_t latest = std::numeric_limits<std::uint32_t>::max();
    freeRewardTime = static_cast<std::uint32_t>(std::clamp<std::int64_t>(clocks::wall() + freeRewardWait, 0, latest));
}

std::int64_t freeRewardSecondsLeft() {
    // If the clock goes back 3600 seconds just after a start, 5400 would remain; that exceeds
    // 1800, so the wait restarts at 1800.
    if (freeRewardTime - clocks::wall() > freeRewardWait) startFreeRewardWait();
    return std::max<std::int64_t>(freeRewardTime - clocks::wall(), 0);
}

}  // namespace dusk
