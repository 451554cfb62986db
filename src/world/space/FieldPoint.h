#pragma once

namespace dusk {

/// A point in the battlefield, in design pixels; `z` is the height above the ground.
struct FieldPoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

inline float squaredDistance(FieldPoint a, FieldPoint b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

/// The point at `share` of the way from `from` to `to`; a share above 1 lies beyond it.
inline FieldPoint between(FieldPoint from, FieldPoint to, float share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share, from.z + (to.z - from.z) * share};
}

}  // namespace dusk
