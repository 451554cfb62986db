#pragma once

#include "support/TestTables.h"

namespace dusk {

/// All 21 tables, free of mistakes and using every form of cell, with made-up rows.
/// `size` 12 is a full game: 444 stages, 240 objects, 720 skill ranks, 1,440 effect ranks and 2,400 texts.
TestTables generatedTables(int size);

}  // namespace dusk
