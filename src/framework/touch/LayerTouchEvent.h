#pragma once

#include <array>
#include <vector>

#include "engine/input/Listeners.h"
#include "engine/ui/Handler.h"
#include "framework/touch/DefaultBaseTouch.h"

namespace dusk {

/// Turns the touches on a node into five phases, each with optional press feedback and a handler that is given the
/// node. Only one event in the process holds a press; a new press ends the old one without calling its handler.
class LayerTouchEvent : public Node {
public:
    /// The phases that get the default feedback.
    enum EVENT_TYPE { NONE = 0, BEGAN = 1, ENDED = 2, MOVED = 4, MOVED_OUT = 8, CANCELED = 16, ALL = 31 };

    /// Enabled, with a `DefaultScaleTouch` that no phase uses yet.
    static LayerTouchEvent* create();
    LayerTouchEvent();
    ~LayerTouchEvent() override;

    /// Takes over the listener's handlers. The node that the listener is added to is the one that is touched.
    void attachEvent(TouchListener* listener);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isPressed() const { return pressed_; }

    bool setTouchBegan(Handler handler) { return setHandler(BEGAN, std::move(handler)); }
    bool setTouchEnded(Handler handler) { return setHandler(ENDED, std::move(handler)); }
    bool setTouchMoved(Handler handler) { return setHandler(MOVED, std::move(handler)); }
    bool setTouchMovedOut(Handler handler) { return setHandler(MOVED_OUT, std::move(handler)); }
    /// Also called for a touch that ends outside the node.
    bool setTouchCanceled(Handler handler) { return setHandler(CANCELED, std::move(handler)); }

    /// Switches the feedback on for the phases of `mask`, and never off.
    void setUseDefTouch(int mask) { feedbackMask_ |= mask; }
    void setDefaultTouch(DefaultBaseTouch* feedback);
    /// The target must outlive the event, as its parent does.
    void addEffectTarget(Node* target) { effectTargets_.push_back(target); }
    const std::vector<Node*>& getEffectTargets() const { return effectTargets_; }

    /// Lets go of a press without calling a handler, if the ended feedback is on.
    void UseForceEndedTouch();
    static void UseForceEndedTouchAll();
    /// Sets the opacity of `node` and of all its descendants.
    static void setOpacityAll(Node* node, std::uint8_t opacity);

    bool beganEvent(const Touch& touch, Node& touched);
    void movedEvent(const Touch& touch, Node& touched);
    void endedEvent(const Touch& touch, Node& touched);
    void canceledEvent(const Touch& touch, Node& touched);
    /// Whether the touch is in the node's bounding box and all the node's ancestors are visible.
    static bool checkTouch(const Touch& touch, const Node& touched);

private:
    bool setHandler(EVENT_TYPE phase, Handler handler);
    void runPhase(EVENT_TYPE phase, Node& touched);

    static inline LayerTouchEvent* nowUsedTouchEvent = nullptr;

    RefPtr<DefaultBaseTouch> feedback_;
    std::array<Handler, 5> handlers_;  ///< by the bit of the phase
    std::vector<Node*> effectTargets_;
    int feedbackMask_ = NONE;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace dusk
