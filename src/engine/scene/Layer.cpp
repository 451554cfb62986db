/*
 * Connects a layer to touches and keys through listeners that call the layer's own handlers.
 * listenToTouches has to come before setTouchEnabled, which does nothing while there is no touch
 * listener. setKeypadEnabled makes its listener by itself on the first call.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace dusk {
namespace {

Listener* oneByOneListener(Layer& layer, bool swallows) {
    auto* listener = TouchListener::create(swallows);
    // The closures refer to the layer without holding it, so the listener must not be called once
    // the layer has gone.
    listener->onBegan = [&layer](const Touch& touch) { return layer.onTouchBegan(touch); };
    listener->onMoved = [&layer](const Touch& touch) { layer.onTouchMoved(touch); };
    listener->onEnded = [&layer](const Touch& touch) { layer.onTouchEnded(touch); };
    listener->onCancelled = [&layer](const Touch& touch) { layer.onTouchCancelled(touch); };
    return listener;
}

Listener* allAtOnceListener(Layer& layer) {
    auto* listener = MultiTouchListener::create();
    listener->onBegan = [&layer](Touches touches) { layer.onTouchesBegan(touches); };
    listener->onMoved = [&layer](Touches touches) { layer.onTouchesMoved(touches); };
    listener->onEnded = [&layer](Touches touches) { layer.onTouchesEnded(touches); };
    listener->onCancelled = [&layer](Touches touches) { layer.onTouchesCancelled(touches); };
    return listener;
}

}  // namespace

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

Layer::Layer() {
    setPlacedByCorner(true);
    setAnchorPoint({0.5f, 0.5f});
    // The design size is read at construction, so it should be set before layers are made.
    Node::setContentSize(Director::getInstance().getWinSize());
}

void Layer::listenToTouches(TouchMode mode) {
    // The old listener comes off before the pointer is overwritten; otherwise a change of mode
    // would leave both listening.
    removeListener(touchListener_.get());
    touchListener_ = mode == TouchMode::allAtOnce ? allAtOnceListener(*this)
                                                  : oneByOneListener(*this, mode == TouchMode::swallowing);
    addListener(touchListener_.get());
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchListener_) touchListener_->setEnabled(enabled);
}

bool Layer::isTouchEnabled() const {
    return touchListener_ && touchListener_->isEnabled();
}

void Layer::setKeypadEnabled(bool enabled) {
    // The first call makes the listener even when it is to be disabled, and later calls only
    // switch it.
    if (!keyListener_) {
        keyListener_ = KeyListener::create([this](KeyCode key) { onKeyReleased(key); });
        addListener(keyListener_.get());
    }
    keyListener_->setEnabled(enabled);
}

}  // namespace dusk
