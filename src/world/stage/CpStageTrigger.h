#pragma once

#include "data/stages/StageRecord.h"

namespace dusk {

/// A stage's trigger during one play. The placements linked to it wait until it has fired.
struct CpStageTrigger : StageTrigger {
    bool fired = false;
    int count = 0;  ///< The deaths that a `die` trigger has seen.
};

}  // namespace dusk
