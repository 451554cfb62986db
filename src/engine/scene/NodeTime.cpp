// What a node does as time passes: its actions, its update and its tick.

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Snapshot.h"

namespace dusk {

Action* Node::runAction(RefPtr<Action> action, int tag) {
    if (!action) {
        logError("runAction: the action is null");
        return nullptr;
    }
    // Running an action again on the same node restarts it and does not list it twice.
    stopAction(action.get());
    if (tag != noTag) action->setTag(tag);
    action->setStopped(false);
    action->rewind();
    // `stepActions` skips actions stamped with the current round. One started during round 7, or
    // after it, is first advanced in round 8.
    action->startedInRound_ = Director::getInstance().getScheduler().actionRound();
    actions_.push_back(action);
    enrol();
    return action.get();
}

Action* Node::runAfter(float seconds, std::function<void()> callback, int tag) {
    return runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}), tag);
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find_if(actions_, [action](const auto& held) { return held.get() == action; });
    if (found == actions_.end()) return;
    // Puts off a possible destruction of the action until the list and the enrolment are up to
    // date.
    const ActionPtr keep = *found;
    action->setStopped(true);
    actions_.erase(found);
    enrol();
}

void Node::stopActionByTag(int tag) {
    stopAction(getActionByTag(tag));
}

void Node::stopAllActions() {
    // The list is emptied first, and the references are dropped only on return, after `enrol`.
    const std::vector<ActionPtr> stopped = std::exchange(actions_, {});
    for (const auto& action : stopped) action->setStopped(true);
    enrol();
}

Action* Node::getActionByTag(int tag) const {
    const auto found = std::ranges::find_if(actions_, [tag](const auto& action) { return action->getTag() == tag; });
    // `noTag` finds nothing, even if an action carries that value.
    return tag == noTag || found == actions_.end() ? nullptr : found->get();
}

// Walks a snapshot, since an action may start or stop others. The node is tested before each step
// because the previous one may have paused it or taken it out of the scene.
void Node::stepActions(float dt, unsigned round) {
    const Snapshot<Action> actions(actions_);
    for (std::size_t i = 0; i < actions.size() && isActive(); ++i) {
        Action& action = actions[i];
        if (action.isStopped() || action.startedInRound_ == round) continue;
        const bool over = action.advance(*this, dt).has_value();
        // An action that was run again on this node during its own step carries the current round
        // and must stay.
        if (over && action.startedInRound_ != round) stopAction(&action);
    }
}

void Node::scheduleUpdate(int priority) {
    if (updateScheduled_ && priority == updatePriority_) return;
    // Leaving and enrolling again marks the scheduler's list as changed, which gets it sorted by
    // the new priority.
    unscheduleUpdate();
    updatePriority_ = priority;
    updateScheduled_ = true;
    enrol();
}

void Node::unscheduleUpdate() {
    updateScheduled_ = false;
    enrol();
}

void Node::scheduleTick(std::function<void(float)> tick) {
    // An empty function becomes a null pointer, which `enrol` reads as no tick; `unscheduleTick`
    // relies on this.
    tick_ = tick ? std::make_shared<std::function<void(float)>>(std::move(tick)) : nullptr;
    enrol();
}

void Node::unscheduleTick() {
    scheduleTick({});
}

void Node::enrol() {
    const bool needs[Scheduler::phaseCount] = {!actions_.empty(), updateScheduled_, tick_ != nullptr};
    for (const auto phase : {Scheduler::actions, Scheduler::updates, Scheduler::ticks}) {
        const bool wanted = running_ && needs[phase];
        // Only a change reaches the scheduler, so a node is listed at most once per phase, and one
        // that never enrolled does not touch the director.
        if (std::exchange(enrolled_[phase], wanted) == wanted) continue;
        Scheduler& scheduler = Director::getInstance().getScheduler();
        wanted ? scheduler.add(phase, *this) : scheduler.remove(phase, *this);
    }
}

}  // namespace dusk
