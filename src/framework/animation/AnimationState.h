#pragma once

#include <map>
#include <string_view>

namespace dusk {

/// The animations that an object can have. Each name is also the ending of the file that holds it.
class AnimationState {
public:
    enum State : int {
        none,  ///< no named state is current, as after a cast
        idle,
        idle2,
        walk,
        beginDirected,
        readyDirected,
        readyDirectedWalk,
        castDirected,
        castDirectedMidWalk,
        castDirectedWalk,
        channelingBeginDirected,
        channelingDirected,
        channelingEndDirected,
        beginOmni,
        readyOmni,
        readyOmniWalk,
        castOmni,
        castOmniMidWalk,
        castOmniWalk,
        channelingBeginOmni,
        channelingOmni,
        channelingEndOmni,
        roar,
        die,
        knockback,
        stun,
        cower,
        cowerRun,
        cheer,
        attack1,
        attack2,
        attack3,
        special1,
        corrupt1,
        corrupt2,
    };

    /// An unknown name gives `idle`.
    static State strToVar(std::string_view name);
    /// Empty for `none`. Of its two names, `die` gives "dead".
    static std::string_view varToStr(State state);
    /// Every name, in alphabetical order.
    static const std::map<std::string_view, State>& all();
};

}  // namespace dusk
