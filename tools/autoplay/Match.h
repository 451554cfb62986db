#pragma once

namespace dusk {
class Stage;
}

namespace dusk::autoplay {

struct Outcome {
    bool won = false;
    float seconds = 0;  ///< Of game time, until it was decided.
    int deaths = 0;
    float lowestLife = 1;   ///< The hero's, as a share.
    float crystalLife = 1;  ///< What was left of his crystal, as a share.
};

/// Plays a stage once with the present player, standing in for the battle's screens, and takes the first box of every
/// choice of rewards. The stage is given up after ten minutes, and in a dungeon when the hero dies: he pays for
/// nothing.
Outcome playMatch(Stage& stage, bool heroIsIdle);

}  // namespace dusk::autoplay
