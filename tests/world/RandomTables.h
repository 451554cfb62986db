#pragma once

#include <cstdint>

#include "support/TestTables.h"

namespace dusk {

/// Tables of randomly combined effects, projectiles, skills and monsters, with a stage full of them.
/// The same seed gives the same tables. The hero has a spell in each of the first three slots.
/// `fieldStart` (in table units) makes the stage that much longer and sets its first fighters that much farther out.
TestTables randomTables(std::uint32_t seed, int fieldStart = 0);

}  // namespace dusk
