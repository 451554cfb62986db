/*
 * Climbs a table of level bounds to find the level, then takes part of that level's width as the
 * price of a death.
 */
#include "world/objects/DarkEnergy.h"

#include <algorithm>

namespace dusk {

namespace {

constexpr int topLevel = darkLevelBounds.size();
constexpr int penaltyPercent = 30;

}  // namespace

int getDarkEnergyLevel(int energy) {
    int level = 1;
    while (level < topLevel && energy >= darkLevelBounds[level]) ++level;
    return level;
}

int getDeadPaneltyDarkEnergy(int energy) {
    const int level = getDarkEnergyLevel(energy);
    if (energy <= 0 || level == topLevel) return 0;

    const int lower = darkLevelBounds[level - 1];
    const int upper = darkLevelBounds[level];
    // Energy 100 is level 3, from 90 to 180: 30 percent makes 27, but only 10 lie above 90, so 10
    // is lost.
    return std::min((upper - lower) * penaltyPercent / 100, energy - lower);
}

}  // namespace dusk
