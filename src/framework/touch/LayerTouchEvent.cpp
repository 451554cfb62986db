/*
 * Turns a listener's touches into the phases of a press; each phase shows the feedback, if the
 * mask includes it, and then runs its handler. The event pressed last is kept in
 * nowUsedTouchEvent, and a lifted finger counts only for that one. pressed_ links the phases:
 * began sets it, and once it is cleared, moves and ends are ignored.
 */
#include "framework/touch/LayerTouchEvent.h"

#include <bit>

#include "engine/core/Immortal.h"

namespace dusk {
namespace {

/// Every living event, in the order of creation.
std::vector<LayerTouchEvent*>& test2() {
    static Immortal<std::vector<LayerTouchEvent*>> events;
    return *events;
}

// Phases are single bits, so that a mask can combine them; the zeros below the bit give the
// handler's index, such as 2 for the value 4.
int indexOf(LayerTouchEvent::EVENT_TYPE phase) {
    return std::countr_zero(static_cast<unsigned>(phase));
}

}  // namespace

LayerTouchEvent* LayerTouchEvent::create() {
    return makeAutoreleased<LayerTouchEvent>();
}

LayerTouchEvent::LayerTouchEvent() {
    setDefaultTouch(DefaultScaleTouch::create());
    test2().push_back(this);
}

LayerTouchEvent::~LayerTouchEvent() {
    nowUsedTouchEvent = nullptr;
    std::erase(test2(), this);
}

void LayerTouchEvent::attachEvent(TouchListener* listener) {
    // The callbacks share ownership of the event, so it lives as long as they do. The listener is
    // captured as a plain pointer, since it holds these callbacks and an owning one would form a
    // cycle. Its node is asked for at each touch, so it may be registered after this call.
    const RefPtr<LayerTouchEvent> self(this);
    listener->onBegan = [=](const Touch& touch) { return self->beganEvent(touch, *listener->getNode()); };
    listener->onMoved = [=](const Touch& touch) { self->movedEvent(touch, *listener->getNode()); };
    listener->onEnded = [=](const Touch& touch) { self->endedEvent(touch, *listener->getNode()); };
    listener->onCancelled = [=](const Touch& touch) { self->canceledEvent(touch, *listener->getNode()); };
}

bool LayerTouchEvent::setHandler(EVENT_TYPE phase, Handler handler) {
    handlers_[indexOf(phase)] = std::move(handler);
    return true;
}

void LayerTouchEvent::setDefaultTouch(DefaultBaseTouch* feedback) {
    removeChild(feedback_);
    feedback_ = feedback;
    feedback->init(this);
    addChild(feedback);
}

void LayerTouchEvent::UseForceEndedTouch() {
    // Only the feedback is released: no handler runs, and the finger's later moves and lift are
    // ignored.
    if (!pressed_ || !(feedbackMask_ & ENDED)) return;
    pressed_ = false;
    feedback_->show(false);
}

void LayerTouchEvent::UseForceEndedTouchAll() {
    for (LayerTouchEvent* event : test2()) event->UseForceEndedTouch();
}

void LayerTouchEvent::setOpacityAll(Node* node, std::uint8_t opacity) {
    node->setOpacity(opacity);
    for (const auto& child : node->getChildren()) setOpacityAll(child, opacity);
}

bool LayerTouchEvent::beganEvent(const Touch& touch, Node& touched) {
    if (!enabled_ || !checkTouch(touch, touched)) return false;
    // A new press takes over from the earlier one, whose feedback is released first.
    if (nowUsedTouchEvent) nowUsedTouchEvent->UseForceEndedTouch();
    nowUsedTouchEvent = this;
    pressed_ = true;
    runPhase(BEGAN, touched);
    return true;
}

void LayerTouchEvent::movedEvent(const Touch& touch, Node& touched) {
    // Moving out does not end the press: a finger that comes back gives MOVED and the pressed look
    // again.
    if (pressed_) runPhase(checkTouch(touch, touched) ? MOVED : MOVED_OUT, touched);
}

void LayerTouchEvent::endedEvent(const Touch& touch, Node& touched) {
    if (!pressed_ || nowUsedTouchEvent != this) return;
    // Cleared before the handler runs, so a forced end from inside it finds nothing to release.
    pressed_ = false;
    // A finger lifted outside the node cancels instead of completing the press.
    runPhase(checkTouch(touch, touched) ? ENDED : CANCELED, touched);
}

void LayerTouchEvent::canceledEvent(const Touch&, Node& touched) {
    pressed_ = false;
    runPhase(CANCELED, touched);
}

bool LayerTouchEvent::checkTouch(const Touch& touch, const Node& touched) {
    const Node* parent = touched.getParent();
    if (parent && !parent->isVisibleInTree()) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to them; without
    // a parent it is compared as it is.
    return touched.getBoundingBox().contains(parent ? parent->convertToNodeSpace(touch.location) : touch.location);
}

void LayerTouchEvent::runPhase(EVENT_TYPE phase, Node& touched) {
    if (feedbackMask_ & phase) feedback_->show(phase == BEGAN || phase == MOVED);
    handlers_[indexOf(phase)](&touched);
}

}  // namespace dusk
