#pragma once

#include "data/stages/StageRecord.h"

/// What the publisher's services hear of a cleared stage, for one save slot.
namespace dusk {

/// Reports the stage's achievement, and the events that are sent only once on a device.
void reportMilestones(const StageRecord& stage, int slot);

/// Reports how many stages of that kind are cleared.
void reportLeaderBoard(StageKind kind, int slot);

}  // namespace dusk
