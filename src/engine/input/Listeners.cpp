/*
 * Decides whether a listener may hear events, and builds listeners as autoreleased objects, so a
 * caller that wants to keep one must hold a reference.
 */
#include "engine/input/Listeners.h"

#include "engine/scene/Node.h"

namespace dusk {

bool Listener::isListening() const {
    // The null check must precede `isActive()`, as a listener that was added to no node has none
    // to ask.
    return enabled_ && node_ && node_->isActive();
}

TouchListener* TouchListener::create(bool swallows) {
    auto* listener = makeAutoreleased<TouchListener>();
    listener->swallows = swallows;
    return listener;
}

MultiTouchListener* MultiTouchListener::create() {
    return makeAutoreleased<MultiTouchListener>();
}

KeyListener* KeyListener::create(std::function<void(KeyCode)> onReleased) {
    auto* listener = makeAutoreleased<KeyListener>();
    listener->onReleased = std::move(onReleased);
    return listener;
}

NotificationListener* NotificationListener::create(std::string name, std::function<void()> onPosted) {
    auto* listener = makeAutoreleased<NotificationListener>();
    listener->name = std::move(name);
    listener->onPosted = std::move(onPosted);
    return listener;
}

}  // namespace dusk
