/*
 * Builds a touch-swallowing area in which one listener feeds event_. SetTurn adds or removes that
 * same listener, so init must have made it first.
 */
#include "framework/touch/TouchArea.h"

namespace dusk {

TouchArea* TouchArea::create(float width, float height) {
    auto* area = makeAutoreleased<TouchArea>();
    area->init(width, height);
    return area;
}

bool TouchArea::init(float width, float height) {
    setContentSize({width, height});
    listener_ = TouchListener::create(/*swallows=*/true);
    event_ = LayerTouchEvent::create();
    event_->attachEvent(listener_);
    addChild(event_);
    SetTurn(true);
    return true;
}

void TouchArea::SetTurn(bool on) {
    setVisible(on);
    on ? addListener(listener_) : removeListener(listener_);
}

}  // namespace dusk
