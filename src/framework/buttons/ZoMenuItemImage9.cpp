/*
 * Makes the button's pictures, and an optional glow, as nine-slice sprites of a given size. It
 * reuses the whole setup of the plain button and replaces only the step that makes a picture.
 */
#include "framework/buttons/ZoMenuItemImage9.h"

#include "framework/Layout.h"
#include "framework/widgets/ZoScale9Sprite.h"

namespace dusk {
namespace {

constexpr int glowZ = 100;

ZoScale9Sprite* stretched(const std::string& frame, const Rect& capInsets, Size size) {
    auto* sprite = ZoScale9Sprite::createWithSpriteFrameName(frame, capInsets);
    sprite->setContentSize(size);
    return sprite;
}

}  // namespace

ZoMenuItemImage9* ZoMenuItemImage9::create(const std::string& caption, float captionSize,
                                           const ButtonPictures& pictures, Handler handler, ClickSound sound,
                                           const Rect& capInsets, Size size) {
    // The insets and the size go through the constructor because `initWithTarget` already calls
    // `makePicture`, which reads them.
    auto* item = makeAutoreleased<ZoMenuItemImage9>(capInsets, size);
    item->initWithTarget(caption, captionSize, pictures, std::move(handler), sound);
    return item;
}

ZoScale9Sprite* ZoMenuItemImage9::addGlowImage(const std::string& frame, const Rect& capInsets, Size size,
                                               Vec2 position) {
    // At z 100 the glow is drawn above the caption, which lies at z 1.
    ZoScale9Sprite* glow = addHidden(this, stretched(frame, capInsets, size), glowZ);
    glow->setPosition(position);
    return glow;
}

Node* ZoMenuItemImage9::makePicture(const std::string& frame) const {
    return stretched(frame, capInsets_, size_);
}

}  // namespace dusk
