#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"

namespace dusk {

class Node;

/// Something that a node does over time. Actions.h makes the usual ones; `Node::runAction` runs them.
/// An action reads its starting values when it begins, not when it is made, and may be run again once it is over.
class Action : public Ref {
public:
    /// Lets `dt` seconds pass. Once the action is over, answers the part of `dt` that it did not need.
    virtual std::optional<float> advance(Node& target, float dt) = 0;
    /// Makes the next `advance` begin anew.
    virtual void rewind() = 0;
    /// Keeps the rest of the action from running, even in the middle of an `advance`.
    virtual void setStopped(bool stopped) { stopped_ = stopped; }
    bool isStopped() const { return stopped_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    friend class Node;

    unsigned startedInRound_ = 0;
    int tag_ = -1;
    bool stopped_ = false;
};

using ActionPtr = RefPtr<Action>;

/// An action that takes its target from progress 0 to 1 in a set time. It always finishes with `update(1)`.
class TimedAction : public Action {
public:
    using Easing = std::function<float(float)>;

    explicit TimedAction(float seconds) : duration_(seconds) {}

    std::optional<float> advance(Node& target, float dt) override;
    void rewind() override;

    /// Both may be changed while the action runs.
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getElapsed() const { return elapsed_; }
    void setElapsed(float seconds) { elapsed_ = seconds; }

    void setEasing(Easing easing) { easing_ = std::move(easing); }

protected:
    /// Runs before the first `update`.
    virtual void begin() {}
    virtual void update(float /*progress*/) {}
    /// Valid in `begin` and `update`.
    Node& target() const { return *target_; }

private:
    Node* target_ = nullptr;
    Easing easing_;
    float duration_;
    float elapsed_ = 0;
};

/// A timed action that changes its target by an amount, and so has an opposite.
class RelativeAction : public TimedAction {
public:
    using TimedAction::TimedAction;

    /// A new action, without easing, that undoes this one.
    virtual RefPtr<RelativeAction> reverse() const = 0;
};

}  // namespace dusk
