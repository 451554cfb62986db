/*
 * Reshapes the progress of timed actions. The curves take a progress t from 0 to 1 and are set on
 * the action passed in, which is then handed back rather than wrapped in a new one.
 */
#include <cmath>

#include "engine/actions/Actions.h"

namespace dusk::act {
namespace {

Timed eased(Timed action, TimedAction::Easing easing) {
    action->setEasing(std::move(easing));
    return action;
}

}  // namespace

Timed sineIn(Timed action) {
    return eased(action, [](float t) { return 1 - std::cos(t * pi / 2); });
}

Timed sineOut(Timed action) {
    return eased(action, [](float t) { return std::sin(t * pi / 2); });
}

Timed sineInOut(Timed action) {
    return eased(action, [](float t) { return (1 - std::cos(t * pi)) / 2; });
}

Timed exponentialIn(Timed action) {
    // The curve never reaches 0 by itself: at t = 0 it would give 2^-10, about 0.001, so the start
    // is set apart.
    return eased(action, [](float t) { return t > 0 ? std::exp2(10 * (t - 1)) : 0; });
}

Timed exponentialOut(Timed action) {
    return eased(action, [](float t) { return 1 - std::exp2(-10 * t); });
}

Timed easeIn(Timed action, float rate) {
    return eased(action, [rate](float t) { return std::pow(t, rate); });
}

Timed easeOut(Timed action, float rate) {
    // The inverse power: with rate 2, t = 0.25 gives 0.5.
    return easeIn(action, 1 / rate);
}

}  // namespace dusk::act
