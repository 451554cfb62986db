#pragma once

#include <cstdint>

#include "support/TestTables.h"

namespace dusk {

/// Tables of randomly combined effects, projectiles, skills and monsters, with a stage full of them.
/// The same seed gives the same tables. The hero has a spell in each of the first three slots.
TestTables randomTables(std::uint32_t seed);

}  // namespace dusk
