#pragma once

#include <array>

namespace dusk {

/// The energy at which each dark level starts, from level 1 to level 6.
constexpr std::array<int, 6> darkLevelBounds = {0, 30, 90, 180, 300, 500};

/// The dark level, 1 to 6, that an amount of dark energy gives.
int getDarkEnergyLevel(int energy);

/// The dark energy that a death costs. It never costs a level, and nothing at the top level.
int getDeadPaneltyDarkEnergy(int energy);

}  // namespace dusk
