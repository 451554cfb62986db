/*
 * Turns the moves of the stage into a list of trail points behind a fixed head. `advance` shifts
 * the older points and inserts a new one at index 1, and `fillGap` adds points along a curve when
 * the move is long. The times of the two newest points travel with the list, as the curve needs
 * them for its shape.
 */
#include "framework/effects/BladePath.h"

#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Saturate.h"

namespace dusk {
namespace {

constexpr float smallestMove = 0.1f;
constexpr float fillSpacing = 10;
constexpr float ticksPerSecond = 30;

/// The way from `middle` to `last`, on the parabola in time that also passes `first` at time 0.
/// Where the three times do not differ there is no such parabola, and the way is straight.
class Curve {
public:
    Curve(Vec2 first, Vec2 middle, float middleTime, Vec2 last, float lastTime)
        : middleTime_(middleTime), lastTime_(lastTime), middle_(middle), last_(last) {
        // Equal times would leave the equations below without a single solution.
        if (isStraight()) return;
        // The columns hold the squares, the times and the ones, so each row is one point's a * t *
        // t + b * t + c. The last row is time 0, where only c remains.
        const b2Mat33 times({lastTime * lastTime, middleTime * middleTime, 0}, {lastTime, middleTime, 0}, {1, 1, 1});
        x_ = times.Solve33({last.x, middle.x, first.x});
        y_ = times.Solve33({last.y, middle.y, first.y});
    }

    float timeAt(float fraction) const { return middleTime_ + fraction * (lastTime_ - middleTime_); }

    Vec2 pointAt(float fraction) const {
        if (isStraight()) return middle_.lerp(last_, fraction);
        const float time = timeAt(fraction);
        const b2Vec3 powers{time * time, time, 1};
        return {b2Dot(x_, powers), b2Dot(y_, powers)};
    }

private:
    bool isStraight() const { return !(0 < middleTime_ && middleTime_ < lastTime_); }

    float middleTime_, lastTime_;
    Vec2 middle_, last_;
    b2Vec3 x_{0, 0, 0}, y_{0, 0, 0};
};

}  // namespace

BladePath::BladePath(size_t pointLimit) : pointLimit_(pointLimit) {
    // One more than the limit, because `insertBehindHead` inserts before it drops the oldest
    // point.
    points_.reserve(pointLimit + 1);
}

bool BladePath::advance(Vec2 delta, float now) {
    if (points_.empty()) {
        points_.push_back(delta);
        headTime_ = now;
        return true;
    }
    const float distance = delta.length();
    if (distance < smallestMove) return false;

    for (size_t i = 1; i < points_.size(); ++i) points_[i] += delta;
    // A curve needs an older point at index 1, which a trail of one point lacks.
    if (points_.size() < 2 || distance < fillSpacing) {
        insertBehindHead(delta, headTime_);
    } else {
        fillGap(delta, now);
    }
    headTime_ = now;
    return true;
}

void BladePath::fillGap(Vec2 delta, float now) {
    const float start = secondTime_;
    // Built before `insertBehindHead`, which puts another point at index 1 and overwrites
    // `secondTime_`. Times count from `start`, so the older point lies at time 0.
    const Curve curve(points_[1], delta, (headTime_ - start) * ticksPerSecond, points_[0],
                      (now - start) * ticksPerSecond);
    insertBehindHead(delta, headTime_);

    // After a jump across the stage, the fill beyond the limit would only be dropped again.
    const float count = std::floor(delta.length() / fillSpacing);
    // A move of 35 gives a count of 3 and the fractions 0.25, 0.5 and 0.75. Going from the far end
    // towards the head keeps the order right, as each point is inserted directly behind the head.
    for (size_t fromHead = std::min(toInt<size_t>(count), pointLimit_); fromHead > 0; --fromHead) {
        const float fraction = 1 - static_cast<float>(fromHead) / (count + 1);
        insertBehindHead(curve.pointAt(fraction), start + curve.timeAt(fraction) / ticksPerSecond);
    }
}

void BladePath::insertBehindHead(Vec2 point, float time) {
    points_.insert(points_.begin() + 1, point);
    secondTime_ = time;
    if (points_.size() > pointLimit_) points_.pop_back();
}

void BladePath::pop(size_t count) {
    points_.resize(points_.size() - std::min(count, points_.size()));
}

}  // namespace dusk
