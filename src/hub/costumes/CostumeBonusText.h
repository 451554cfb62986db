#pragma once

#include <string>
#include <vector>

#include "data/stats/StatMap.h"
#include "hub/reforge/ReforgeTable.h"

namespace dusk {

class CostumeItem;

/// The tooltip's lines, one for each bonus: its value once the costume is bought, and before that its range.
std::vector<std::string> describeCostume(const CostumeItem& costume, int heroLevel);

/// The reforge table's rows, one for each bonus that is rolled. `roll` is empty while nothing was rolled.
std::vector<ReforgeLine> describeCostumeRoll(const CostumeItem& costume, int heroLevel, const StatMap& roll);

}  // namespace dusk
