#pragma once

#include <cstdint>

namespace dusk {

/// From when the hub's free reward may be taken, in Unix seconds. It is saved with the slot, and 0 in a new game.
inline std::uint32_t freeRewardTime = 0;

}  // namespace dusk
