/*
 * Translates between animation names and state values with one table, built on the first call and
 * shared from then on. Name to state is a map lookup, while state to name is a scan in key order.
 * The animation manager also walks the table to learn which files to look for, so a new entry here
 * adds a file name to every search.
 */
#include "framework/animation/AnimationState.h"

namespace dusk {

const std::map<std::string_view, AnimationState::State>& AnimationState::all() {
    static const std::map<std::string_view, State> states{
        {"idle", idle},
        {"idle2", idle2},
        {"walk", walk},
        {"begin_directed", beginDirected},
        {"ready_directed", readyDirected},
        {"ready_directed_walk", readyDirectedWalk},
        {"cast_directed", castDirected},
        {"cast_directed_mid_walk", castDirectedMidWalk},
        {"cast_directed_walk", castDirectedWalk},
        {"channeling_begin_directed", channelingBeginDirected},
        {"channeling_directed", channelingDirected},
        {"channeling_end_directed", channelingEndDirected},
        {"begin_omni", beginOmni},
        {"ready_omni", readyOmni},
        {"ready_omni_walk", readyOmniWalk},
        {"cast_omni", castOmni},
        {"cast_omni_mid_walk", castOmniMidWalk},
        {"cast_omni_walk", castOmniWalk},
        {"channeling_begin_omni", channelingBeginOmni},
        {"channeling_omni", channelingOmni},
        {"channeling_end_omni", channelingEndOmni},
        {"roar", roar},
        {"die", die},
        {"dead", die},
        {"knockback", knockback},
        {"stun", stun},
        {"cower", cower},
        {"cower_run", cowerRun},
        {"cheer", cheer},
        {"attack1", attack1},
        {"attack2", attack2},
        {"attack3", attack3},
        {"special1", special1},
        {"corrupt1", corrupt1},
        {"corrupt2", corrupt2},
    };
    return states;
}

AnimationState::State AnimationState::strToVar(std::string_view name) {
    const auto found = all().find(name);
    // The fallback can't be told apart from a real "idle", so callers that must know whether a
    // name exists have to look in all().
    return found == all().end() ? idle : found->second;
}

std::string_view AnimationState::varToStr(State state) {
    // The first match wins, and "dead" sorts before "die", so the state die comes back as "dead"
    // even if it was set from "die".
    for (const auto& [name, named] : all()) {
        if (named == state) return name;
    }
    return {};
}

}  // namespace dusk
