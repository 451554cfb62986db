/*
 * Builds the actions that change a node's position, scale, rotation, opacity or colour over time.
 * An absolute change is a Tween, put together from a getter and a setter; a relative one is a
 * class of its own that can also build its reverse. Both take their starting value in `begin` and
 * write to the node in `update`, which gets the eased progress. Starting values are therefore
 * those at the time the action begins, not when it was built, so a step in a sequence goes on from
 * where the step before it left the node.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace dusk::act {
namespace {

// The overloads for built-in types must stand above Tween, since a template finds later functions
// only through the namespaces of its argument types, and these have none.
float mix(float from, float to, float t) {
    return std::lerp(from, to, t);
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

// An easing may leave the range from 0 to 1, and converting an out-of-range float to a byte is
// undefined, hence the clamp. The fraction is dropped: halfway from 0 to 255 gives 127.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lerp(float(from), float(to), t), 0.0f, 255.0f));
}

Color3 mix(Color3 from, Color3 to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t)};
}

/// Takes one property of the node from the value that it has to a given one.
template <class Value, class Get, class Set>
class Tween final : public TimedAction {
public:
    Tween(float seconds, Value to, Get get, Set set) : TimedAction(seconds), to_(to), get_(get), set_(set) {}

private:
    void begin() override { from_ = get_(target()); }
    void update(float progress) override { set_(target(), mix(from_, to_, progress)); }

    Value from_{}, to_;
    Get get_;
    Set set_;
};

// Deduces the types of the two lambdas, which have no names to write out. The type of `to` chooses
// the `mix` that is used.
template <class Value, class Get, class Set>
Timed tween(float seconds, Value to, Get get, Set set) {
    return makeRef<Tween<Value, Get, Set>>(seconds, to, get, set);
}

// Adds its movement to whatever else moves the node meanwhile, so two of them can run on one node
// together.
class MoveBy final : public RelativeAction {
public:
    MoveBy(float seconds, Vec2 offset) : RelativeAction(seconds), offset_(offset) {}
    Relative reverse() const override { return moveBy(getDuration(), -offset_); }

private:
    void begin() override { origin_ = lastSet_ = target().getPosition(); }
    void update(float progress) override {
        // Whatever moved the node since the last update shifts the origin too. With an offset of
        // 100 from 0, half progress sets 50; if something else then moves the node to 60, the
        // origin becomes 10 and the action ends at 110.
        origin_ = origin_ + (target().getPosition() - lastSet_);
        lastSet_ = origin_ + offset_ * progress;
        target().setPosition(lastSet_);
    }

    Vec2 offset_, origin_{}, lastSet_{};
};

class ScaleBy final : public RelativeAction {
public:
    ScaleBy(float seconds, float factor) : RelativeAction(seconds), factor_(factor) {}
    // A factor of 0 has no inverse, so its reverse leaves the scale as it finds it.
    Relative reverse() const override { return scaleBy(getDuration(), factor_ != 0 ? 1 / factor_ : 1); }

private:
    void begin() override { from_ = {target().getScaleX(), target().getScaleY()}; }
    void update(float progress) override {
        // The factor itself grows from 1: with factor 3, half progress gives twice the starting
        // scale. The result rests on the scale at the start, so a change made by others in between
        // is overwritten.
        const Vec2 scale = from_ * mix(1.0f, factor_, progress);
        target().setScale(scale.x, scale.y);
    }

    float factor_;
    Vec2 from_{};
};

class RotateBy final : public RelativeAction {
public:
    RotateBy(float seconds, float degrees) : RelativeAction(seconds), degrees_(degrees) {}
    Relative reverse() const override { return rotateBy(getDuration(), -degrees_); }

private:
    void begin() override { from_ = target().getRotation(); }
    void update(float progress) override { target().setRotation(from_ + degrees_ * progress); }

    float degrees_, from_ = 0;
};

}  // namespace

Timed moveTo(float seconds, Vec2 position) {
    return tween(
        seconds, position, [](Node& node) { return node.getPosition(); },
        [](Node& node, Vec2 value) { node.setPosition(value); });
}

Relative moveBy(float seconds, Vec2 offset) {
    return makeRef<MoveBy>(seconds, offset);
}

Timed scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Timed scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(
        seconds, Vec2{scaleX, scaleY},
        [](Node& node) {
            return Vec2{node.getScaleX(), node.getScaleY()};
        },
        [](Node& node, Vec2 value) { node.setScale(value.x, value.y); });
}

Relative scaleBy(float seconds, float factor) {
    return makeRef<ScaleBy>(seconds, factor);
}

Timed rotateTo(float seconds, float degrees) {
    return tween(
        seconds, degrees,
        [degrees](Node& node) { return degrees + std::remainder(node.getRotation() - degrees, 360.0f); },
        [](Node& node, float value) { node.setRotation(value); });
}

Relative rotateBy(float seconds, float degrees) {
    return makeRef<RotateBy>(seconds, degrees);
}

Timed fadeTo(float seconds, std::uint8_t opacity) {
    return tween(
        seconds, opacity, [](Node& node) { return node.getOpacity(); },
        [](Node& node, std::uint8_t value) { node.setOpacity(value); });
}

Timed fadeIn(float seconds) {
    return fadeTo(seconds, opaque);
}

Timed fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Timed tintTo(float seconds, Color3 color) {
    return tween(
        seconds, color, [](Node& node) { return node.getColor(); },
        [](Node& node, Color3 value) { node.setColor(value); });
}

Timed delay(float seconds) {
    return makeRef<TimedAction>(seconds);
}

}  // namespace dusk::act
