#pragma once

#include "data/stats/StatMap.h"

namespace dusk {

struct HiredMan;

/// Saves from before the companions' recharge line rolled their special's cool-down itself, kept under "stat" and the
/// special's name. A companion restored from such a save keeps what was paid for: the recharge speed that gives the
/// special that cool-down again, within the line's range. A roll that has a recharge speed, or nothing to carry over,
/// stays as it is.
void carryOverRolledCoolDown(const HiredMan& companion, StatMap& roll);

}  // namespace dusk
