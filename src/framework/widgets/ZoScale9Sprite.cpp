/*
 * Makes a nine-slice sprite by frame name and spreads its opacity with setOpacityAll, which walks
 * each child's whole subtree, so nodes below plain children change too.
 */
#include "framework/widgets/ZoScale9Sprite.h"

#include "framework/touch/LayerTouchEvent.h"

namespace dusk {

ZoScale9Sprite* ZoScale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    auto* sprite = makeAutoreleased<ZoScale9Sprite>();
    sprite->setSpriteFrame(name, capInsets);
    return sprite;
}

void ZoScale9Sprite::setOpacity(std::uint8_t opacity) {
    Scale9Sprite::setOpacity(opacity);
    for (const auto& child : getChildren()) LayerTouchEvent::setOpacityAll(child, opacity);
}

}  // namespace dusk
