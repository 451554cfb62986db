#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace dusk {

class Node;

enum class KeyCode { none = 0, back = 6 };

/// The base of everything that `Node::addListener` takes. A listener hears events while it is enabled and its node
/// is in the running scene and not paused; hiding the node does not silence it. Handlers left empty are skipped.
class Listener : public Ref {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The node that it was added to, or null.
    Node* getNode() const { return node_; }
    bool isListening() const;

private:
    friend class Node;

    Node* node_ = nullptr;
    bool enabled_ = true;
};

/// Takes touches one by one, topmost node first.
class TouchListener : public Listener {
public:
    static TouchListener* create(bool swallows = false);

    /// Answers whether the listener claims the touch and so gets its later phases.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved, onEnded, onCancelled;
    /// Whether a claimed touch is hidden from all other listeners.
    bool swallows = false;
};

/// Gets every phase of the touches that no one-by-one listener swallowed.
class MultiTouchListener : public Listener {
public:
    static MultiTouchListener* create();

    std::function<void(Touches)> onBegan, onMoved, onEnded, onCancelled;
};

/// Hears every key.
class KeyListener : public Listener {
public:
    static KeyListener* create(std::function<void(KeyCode)> onReleased = {});

    std::function<void(KeyCode)> onPressed, onReleased;
};

/// Hears what is posted under one name to the `NotificationCenter`.
class NotificationListener : public Listener {
public:
    static NotificationListener* create(std::string name, std::function<void()> onPosted);

    std::string name;
    std::function<void()> onPosted;
};

}  // namespace dusk
