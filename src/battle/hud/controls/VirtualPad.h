#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace dusk {

class Node;
class Sprite;

/// The pad that steers the hero with one finger. A floating pad jumps to any touch in the left half of the window; a
/// fixed one stays and takes only touches near it. The slot's settings choose the kind and the place.
class VirtualPad {
public:
    /// The base goes into `frame`, the knob and the glows into `hud`.
    VirtualPad(Node& hud, Node& frame);
    ~VirtualPad();

    /// Takes the touch if it is one for the pad.
    void begin(const Touch& touch);
    bool owns(const Touch& touch) const { return touch.id == touch_; }
    /// For the touch that it owns.
    void move(const Touch& touch);
    /// Lets go of the finger and of the hero.
    void resetControllerInPosition();

    /// Reads whether the pad is fixed.
    void readKind();
    /// Puts the pad in the place that the settings name.
    void refreshPadPos();

    /// The glow with which the tutorial points at the pad.
    Sprite& hintGlow() const { return *hintGlow_; }

private:
    bool checkControllerPos(Vec2 point) const;
    void beginControllerIn(Vec2 point);
    void moveControllerIn(Vec2 point);
    void setControllerInPosition(Vec2 point);
    void controlMoveDone() { gliding_ = false; }

    void placeAtHome(float shift);
    void placeAt(Vec2 base, Vec2 center);
    void deflect(Vec2 offset);
    void showHeld(bool held);

    RefPtr<Sprite> base_;
    RefPtr<Sprite> knob_;
    RefPtr<Sprite> heldGlow_;
    RefPtr<Sprite> hintGlow_;
    TouchId touch_ = noTouch;
    Vec2 center_;
    Vec2 lastTouch_;
    bool fixed_ = false;
    bool gliding_ = false;
};

}  // namespace dusk
