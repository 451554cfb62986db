#pragma once

#include <algorithm>
#include <cmath>

#include "world/GameObject.h"

/// What an object's stats mean for its animations. A pace multiplies the time per frame, so 2 is half as fast.
namespace dusk {

/// A stat against its base part; 1 when that is 0.
inline float ratioToBase(const GameObject& object, Stat::Att att) {
    const float base = object.getStatValue(att, ValuesType::base);
    return base == 0 ? 1 : object.stat(att) / base;
}

/// The pace of something done at `rate` times its usual speed. A standstill is merely very slow.
inline float paceAt(float rate) {
    constexpr float slowestRate = 0.01f;
    return 1 / std::max(slowestRate, rate);
}

inline float hastePace(const GameObject& object) {
    return paceAt(object.stat(Stat::haste) + 1);
}

inline float walkPace(const GameObject& object) {
    return paceAt(ratioToBase(object, Stat::speed));
}

/// Straight up the field counts as backwards: the bound lies just below the angle that a float gives a quarter turn.
inline bool walksBackwards(const GameObject& object) {
    constexpr double quarterTurn = 1.5707963;
    const double angle = object.moveAngle;
    return angle <= -quarterTurn || angle > quarterTurn;
}

}  // namespace dusk
