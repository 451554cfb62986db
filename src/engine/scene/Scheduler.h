#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace dusk {

class Node;

/// Gives the nodes of the running scene their share of a frame: actions, then updates by rising priority, then ticks.
/// Nodes enrol themselves. One that enrols while a phase runs waits for the next frame.
class Scheduler {
public:
    enum Phase { actions, updates, ticks, phaseCount };

    void add(Phase phase, Node& node);
    void remove(Phase phase, Node& node);
    void runFrame(float dt);
    /// Counts the action phases, so that an action started during one can be told to wait for the next.
    unsigned actionRound() const { return actionRound_; }

private:
    /// Removal leaves a null behind, so that a list can change while it is walked.
    struct Roster {
        std::vector<Node*> nodes;
        bool changed = false;
    };

    void tidy(Phase phase);
    void runPhase(Phase phase, float dt);

    std::array<Roster, phaseCount> rosters_;
    unsigned actionRound_ = 0;
};

}  // namespace dusk
