#pragma once

#include "world/Link.h"

namespace dusk {

class GameObject;
class Stage;

/// The stage that is being played, and how far the player has come in it.
struct CpStage {
    /// Makes the stage ready for a new play: clears its counters and lays a dungeon floor or a defence out afresh.
    /// What the layout needs and the tables lack is logged and left out.
    void init();

    Stage* stage = nullptr;
    Link<GameObject> killTarget{};
    int killCount = 0;
    float survivalEndTime = 0;  ///< 0 until the first step, like `startTime`.
    float startTime = 0;
    int wave = 1;
    float gradeCount = 0;  ///< The summed grades of all that has been spawned.
};

}  // namespace dusk
