#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace dusk {

/// The points of a trail in its effect's coordinates, head first. The head stays where it is, and the older points
/// keep their place on the stage.
class BladePath {
public:
    explicit BladePath(size_t pointLimit = 0);

    /// Takes the sample of game time `now`, at which everything on the stage has moved by `delta`. A long move is
    /// filled in along a curve. False when the move is too small to change anything.
    bool advance(Vec2 delta, float now);
    /// Removes up to `count` points from the tail.
    void pop(size_t count);
    void clear() { points_.clear(); }

    std::span<const Vec2> points() const { return points_; }

private:
    void fillGap(Vec2 delta, float now);
    void insertBehindHead(Vec2 point, float time);

    size_t pointLimit_;
    std::vector<Vec2> points_;
    // The curve needs the times of the two newest points only.
    float headTime_ = 0;
    float secondTime_ = 0;
};

}  // namespace dusk
