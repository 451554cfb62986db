/*
 * Runs each phase of a frame over its own list of raw node pointers. Adding appends and removing
 * nulls a slot, so positions hold while a phase walks the list. `tidy` drops the nulls just before
 * the phase runs, and sorts the updates.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace dusk {

void Scheduler::add(Phase phase, Node& node) {
    rosters_[phase].nodes.push_back(&node);
    rosters_[phase].changed = true;
}

void Scheduler::remove(Phase phase, Node& node) {
    Roster& roster = rosters_[phase];
    const auto found = std::ranges::find(roster.nodes, &node);
    if (found != roster.nodes.end()) *found = nullptr;
    roster.changed = true;
}

void Scheduler::runFrame(float dt) {
    ++actionRound_;
    for (const Phase phase : {actions, updates, ticks}) {
        tidy(phase);
        runPhase(phase, dt);
    }
}

void Scheduler::tidy(Phase phase) {
    Roster& roster = rosters_[phase];
    if (!roster.changed) return;
    roster.changed = false;
    std::erase(roster.nodes, nullptr);
    if (phase != updates) return;

    // An insertion sort: stable, without allocation, and quick on a list that is nearly in order.
    auto& nodes = roster.nodes;
    const auto earlier = [](const Node* a, const Node* b) { return a->updatePriority_ < b->updatePriority_; };
    for (auto next = nodes.begin(); next != nodes.end(); ++next) {
        // Puts the entry behind those of equal or lower priority: 0, 5, 0 becomes 0, 0, 5 with the
        // earlier 0 still first.
        std::rotate(std::upper_bound(nodes.begin(), next, *next, earlier), next, next + 1);
    }
}

void Scheduler::runPhase(Phase phase, float dt) {
    const auto& nodes = rosters_[phase].nodes;
    // The count is fixed at the start, and the index survives a reallocation when a callback
    // enrols a node.
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
        // Keeps the node alive if its own callback removes it.
        const RefPtr<Node> node(nodes[i]);
        if (!node || !node->isActive()) continue;
        if (phase == actions) {
            node->stepActions(dt, actionRound_);
        } else if (phase == updates) {
            node->update(dt);
        } else {
            const auto tick = node->tick_;
            (*tick)(dt);
        }
    }
}

}  // namespace dusk
