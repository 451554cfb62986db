#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The usual actions, made to be nested. Times come first and are seconds.
///
///     using namespace act;
///     banner->runAction(sequence({delay(1.5f), sineIn(moveBy(0.2f, {0, -540})), [this] { showResult(); }}));
///     glow->runAction(forever({fadeOut(1), fadeIn(1)}));
namespace dusk::act {

using Timed = RefPtr<TimedAction>;
using Relative = RefPtr<RelativeAction>;

Timed moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Relative moveBy(float seconds, Vec2 offset);
Timed scaleTo(float seconds, float scale);
Timed scaleTo(float seconds, float scaleX, float scaleY);
Relative scaleBy(float seconds, float factor);
/// Takes the shorter way round.
Timed rotateTo(float seconds, float degrees);
Relative rotateBy(float seconds, float degrees);
/// Fades start from the opacity that the node has.
Timed fadeTo(float seconds, std::uint8_t opacity);
Timed fadeIn(float seconds);
Timed fadeOut(float seconds);
Timed tintTo(float seconds, Color3 color);
Timed delay(float seconds);

ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

/// An element of a list of actions: an action, or anything callable, which stands for `call` of it.
struct Step {
    template <std::derived_from<Action> T>
    Step(const RefPtr<T>& action) : action(action.get()) {}
    Step(Action* action) : action(action) {}
    template <std::invocable Callback>
    Step(Callback callback) : action(call(std::move(callback))) {}

    ActionPtr action;
};
using Steps = std::initializer_list<Step>;

/// One after another; time that a step leaves over goes to the next.
ActionPtr sequence(Steps steps);
/// All at once, until the longest is over.
ActionPtr spawn(Steps steps);
/// The sequence of the steps, again and again.
ActionPtr forever(Steps steps);

/// Each easing sets the pace of the action that it is given and returns that action.
Timed sineIn(Timed action);
Timed sineOut(Timed action);
Timed sineInOut(Timed action);
Timed exponentialIn(Timed action);
Timed exponentialOut(Timed action);
/// Progress to the power of `rate`, and of 1 / `rate`.
Timed easeIn(Timed action, float rate);
Timed easeOut(Timed action, float rate);

}  // namespace dusk::act
