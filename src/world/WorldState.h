#pragma once

namespace dusk {

/// Where the battle stands. The simulation runs while playing and while an outcome is pending.
enum class WorldState {
    idle = 0,
    paused = 1,          ///< A menu is open; `World::previousState` is the state to return to.
    startRequested = 2,  ///< The next update sets the stage up.
    defeatDone = 3,
    clearDone = 4,
    playing = 5,
    defeatPending = 6,   ///< Settled at `World::endTime`.
    victoryPending = 7,  ///< Settled at `World::endTime`.
};

}  // namespace dusk
