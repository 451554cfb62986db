/*
 * Routes touches, keys and notifications to listeners gathered afresh from the running scene. A
 * touch is offered to the one-by-one listeners as it begins; those that claim it are stored with
 * the contact and hear its later phases. Unless a claimant swallowed it, `deliver` passes the same
 * phase on to the multi-touch listeners. Handlers may alter the scene or end touches while they
 * run, so the code iterates over lists of counted references and hands out copied contacts.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace dusk {
namespace {

/// Gathers the listeners of one kind in the reverse of drawing order.
template <class Kind>
void gather(Node& node, std::vector<RefPtr<Kind>>& found) {
    const auto& children = node.getSortedChildren();
    auto child = children.rbegin();
    // Children at zero or above come before the node's own listeners, the negative ones after
    // them: with orders -1, 0 and 2 the visit goes 2, 0, the node, -1.
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) gather(**child, found);
    for (const auto& listener : node.getListeners()) {
        if (auto* match = dynamic_cast<Kind*>(listener.get()); match && match->isListening()) found.emplace_back(match);
    }
    for (; child != children.rend(); ++child) gather(**child, found);
}

template <class Kind>
std::vector<RefPtr<Kind>> listenersFromTheTop() {
    std::vector<RefPtr<Kind>> found;
    if (Scene* scene = Director::getInstance().getRunningScene()) gather(*scene, found);
    return found;
}

/// Runs one handler if its listener still listens. The node and the handler outlive the call, whatever it does.
template <class Result, class... Parameters, class... Arguments>
Result tell(const Listener& listener, std::function<Result(Parameters...)> handler, const Arguments&... arguments) {
    // Checked just before each call, since an earlier handler may have disabled this listener. The
    // default result makes a skipped `onBegan` count as no claim.
    if (!handler || !listener.isListening()) return Result();
    const RefPtr<Node> keep(listener.getNode());
    return handler(arguments...);
}

}  // namespace

void InputDispatcher::touchDown(int finger, Vec2 location) {
    touchCancel(finger);
    if (!enabled_) return;

    Contact contact;
    contact.touch = {++lastId_, location, location, location};
    // Stored before any handler runs, so that `isDown` already knows the id during `onBegan`.
    contacts_[finger] = contact;
    for (const auto& listener : listenersFromTheTop<TouchListener>()) {
        if (!tell(*listener, listener->onBegan, contact.touch)) continue;
        contact.claimants.push_back(listener);
        contact.swallowed = listener->swallows;
        if (contact.swallowed) break;
    }
    contacts_[finger] = contact;
    // Claimants were told in the loop above, so the null handler leaves only the multi-touch
    // listeners.
    deliver(contact, nullptr, &MultiTouchListener::onBegan);
}

void InputDispatcher::touchMove(int finger, Vec2 location) {
    if (const Contact* contact = moveContact(finger, location)) {
        deliver(*contact, &TouchListener::onMoved, &MultiTouchListener::onMoved);
    }
}

void InputDispatcher::touchUp(int finger, Vec2 location) {
    moveContact(finger, location);
    finish(finger, &TouchListener::onEnded, &MultiTouchListener::onEnded);
}

void InputDispatcher::touchCancel(int finger) {
    finish(finger, &TouchListener::onCancelled, &MultiTouchListener::onCancelled);
}

// Takes the first entry anew each round, because handlers may change the map under a kept
// iterator.
void InputDispatcher::cancelAllTouches() {
    while (!contacts_.empty()) touchCancel(contacts_.begin()->first);
}

bool InputDispatcher::isDown(TouchId id) const {
    return std::ranges::any_of(contacts_, [id](const auto& entry) { return entry.second.touch.id == id; });
}

const InputDispatcher::Contact* InputDispatcher::moveContact(int finger, Vec2 location) {
    const auto found = contacts_.find(finger);
    if (found == contacts_.end()) return nullptr;
    Touch& touch = found->second.touch;
    // A move from (10, 5) to (14, 5) thus gives a `delta()` of (4, 0).
    touch.previousLocation = touch.location;
    touch.location = location;
    return &found->second;
}

void InputDispatcher::finish(int finger, OneHandler one, AllHandler all) {
    // The entry leaves the map before any handler runs, so a handler that cancels the same finger
    // finds nothing and no touch ends twice.
    if (auto entry = contacts_.extract(finger)) deliver(std::move(entry.mapped()), one, all);
}

void InputDispatcher::deliver(Contact contact, OneHandler one, AllHandler all) {
    for (const auto& listener : contact.claimants) {
        if (one) tell(*listener, (*listener).*one, contact.touch);
    }
    if (contact.swallowed) return;
    for (const auto& listener : listenersFromTheTop<MultiTouchListener>()) {
        tell(*listener, (*listener).*all, Touches(&contact.touch, 1));
    }
}

void InputDispatcher::keyDown(KeyCode key) {
    if (!enabled_) return;
    for (const auto& listener : listenersFromTheTop<KeyListener>()) tell(*listener, listener->onPressed, key);
}

void InputDispatcher::keyUp(KeyCode key) {
    if (!enabled_) return;
    for (const auto& listener : listenersFromTheTop<KeyListener>()) tell(*listener, listener->onReleased, key);
}

// Does not look at `enabled_`: notifications still arrive while input is disabled.
void InputDispatcher::notify(std::string_view name) {
    for (const auto& listener : listenersFromTheTop<NotificationListener>()) {
        if (listener->name == name) tell(*listener, listener->onPosted);
    }
}

}  // namespace dusk
