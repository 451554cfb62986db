/*
 * Gives every effect target of the owning event its pressed or released look; the subclass picks
 * the property.
 */
#include "framework/touch/DefaultBaseTouch.h"

#include "framework/touch/LayerTouchEvent.h"

namespace dusk {
namespace {

constexpr float pressedScale = 1.1f;
constexpr std::uint8_t pressedOpacity = 100;

}  // namespace

bool DefaultBaseTouch::init(LayerTouchEvent* owner) {
    owner_ = owner;
    return true;
}

void DefaultBaseTouch::show(bool pressed) const {
    // There is no owner until init, which LayerTouchEvent::setDefaultTouch calls.
    if (!owner_) return;
    for (Node* target : owner_->getEffectTargets()) apply(*target, pressed);
}

void DefaultScaleTouch::apply(Node& target, bool pressed) const {
    // Release sets a scale of exactly 1, whatever the target had before.
    target.setScale(pressed ? pressedScale : 1);
}

void DefaultOpacityTouch::apply(Node& target, bool pressed) const {
    target.setOpacity(pressed ? pressedOpacity : opaque);
}

}  // namespace dusk
