#include "engine/actions/Animate.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "engine/sprites/Sprite.h"

namespace dusk {

Animate::Animate(RefPtr<Animation> animation)
    : TimedAction(animation ? animation->duration() : 0), animation_(std::move(animation)) {}

void Animate::update(float progress) {
    showFrame(std::min(toInt(progress * static_cast<float>(frameCount())), frameCount() - 1));
}

void Animate::showFrame(int index) {
    auto* sprite = dynamic_cast<Sprite*>(&target());
    if (!sprite || index < 0 || index >= frameCount()) return;
    SpriteFrame* frame = animation_->frames[index];
    if (sprite->getSpriteFrame() != frame) sprite->setSpriteFrame(frame);
}

}  // namespace dusk
