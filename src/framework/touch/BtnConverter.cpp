/*
 * Ties a sprite to a touch listener and a LayerTouchEvent: the listener feeds the event, which
 * shows its feedback on the sprite. Visibility decides whether the listener is registered.
 */
#include "framework/touch/BtnConverter.h"

namespace dusk {

BtnConverter* BtnConverter::create(const std::string& file, LayerTouchEvent::EVENT_TYPE feedback) {
    auto* button = makeAutoreleased<BtnConverter>();
    return button->init(file, feedback) ? button : nullptr;
}

bool BtnConverter::init(const std::string& file, LayerTouchEvent::EVENT_TYPE feedback) {
    setPictureFile(file);
    return init(feedback);
}

bool BtnConverter::init(LayerTouchEvent::EVENT_TYPE feedback) {
    listener_ = TouchListener::create(/*swallows=*/true);
    event_ = LayerTouchEvent::create();
    event_->addEffectTarget(this);
    event_->attachEvent(listener_);
    event_->setUseDefTouch(feedback);
    addChild(event_);
    // Comes last, because it registers the listener, which must exist and be wired by then.
    setVisible(true);
    return true;
}

void BtnConverter::setVisible(bool visible) {
    Sprite::setVisible(visible);
    // Hiding drops all of the sprite's listeners, but showing brings back only this one.
    visible ? addListener(listener_) : removeAllListeners();
}

void BtnConverter::resetListener() {
    if (!isVisible()) return;
    removeAllListeners();
    addListener(listener_);
}

}  // namespace dusk
