#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Listeners.h"

namespace dusk {

/// Hands touches, keys and notifications to the listeners of the running scene, topmost node first.
///
/// A `finger` is the caller's number for a pointer. Phases of a finger that is not down are ignored, and a finger that
/// goes down twice has its first touch cancelled. Handlers may change the scene and its listeners freely.
class InputDispatcher {
public:
    void touchDown(int finger, Vec2 location);
    void touchMove(int finger, Vec2 location);
    void touchUp(int finger, Vec2 location);
    void touchCancel(int finger);
    void cancelAllTouches();
    bool isDown(TouchId id) const;

    void keyDown(KeyCode key);
    void keyUp(KeyCode key);
    void notify(std::string_view name);

    /// While disabled, new touches and keys are dropped; touches already down run to their end.
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    struct Contact {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimants;
        bool swallowed = false;
    };
    using OneHandler = std::function<void(const Touch&)> TouchListener::*;
    using AllHandler = std::function<void(Touches)> MultiTouchListener::*;

    const Contact* moveContact(int finger, Vec2 location);
    void finish(int finger, OneHandler one, AllHandler all);
    /// Takes a copy: a handler may end the touch.
    static void deliver(Contact contact, OneHandler one, AllHandler all);

    std::map<int, Contact> contacts_;
    TouchId lastId_ = noTouch;
    bool enabled_ = true;
};

}  // namespace dusk
