#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace dusk {

/// A window-sized node, placed by its bottom left corner, that can take input through virtual functions.
/// Switch on the input that you want and override its handlers.
class Layer : public Node {
public:
    enum class TouchMode {
        oneByOne,    ///< `onTouchBegan` and its siblings; other listeners see a claimed touch too
        swallowing,  ///< the same, but a claimed touch is hidden from all others
        allAtOnce,   ///< `onTouchesBegan` and its siblings, for the touches that nobody swallowed
    };

    static Layer* create();
    Layer();

    /// Switches touch input on.
    void listenToTouches(TouchMode mode);
    /// Switches the input chosen with `listenToTouches` off and on.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    void setKeypadEnabled(bool enabled);

    /// Answers whether the layer claims the touch and so gets its later phases.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMoved(Touches) {}
    virtual void onTouchesEnded(Touches) {}
    virtual void onTouchesCancelled(Touches) {}

    virtual void onKeyReleased(KeyCode) {}

private:
    RefPtr<Listener> touchListener_;
    RefPtr<Listener> keyListener_;
};

}  // namespace dusk
