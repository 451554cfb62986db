/*
 * Makes sprites whose opacity is also written to their children.
 */
#include "framework/widgets/OpacitySprite.h"

namespace dusk {

OpacitySprite* OpacitySprite::create(const std::string& file) {
    auto* sprite = makeAutoreleased<OpacitySprite>();
    sprite->setPictureFile(file);
    return sprite;
}

OpacitySprite* OpacitySprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = makeAutoreleased<OpacitySprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

OpacitySprite* OpacitySprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = makeAutoreleased<OpacitySprite>();
    sprite->setSpriteFrame(name);
    return sprite;
}

void OpacitySprite::setOpacity(std::uint8_t opacity) {
    Sprite::setOpacity(opacity);
    // Children get the same value, not a share of it: a child at 60 goes to 128 with its parent.
    // Deeper nodes follow only if the child passes it on.
    for (const auto& child : getChildren()) child->setOpacity(opacity);
}

}  // namespace dusk
