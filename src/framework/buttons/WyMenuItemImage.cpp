/*
 * Builds a button from frame names: `create` passes through `initWithTarget` to
 * `initWithNormalImage`, which sets the pictures and then the handler. Pictures are made through
 * the virtual `makePicture`, so a subclass can change their kind without repeating the setup.
 */
#include "framework/buttons/WyMenuItemImage.h"

#include "engine/sprites/Sprite.h"

namespace dusk {

WyMenuItemImage* WyMenuItemImage::create(const ButtonPictures& pictures, Handler handler) {
    auto* item = makeAutoreleased<WyMenuItemImage>();
    item->initWithTarget(pictures, std::move(handler));
    return item;
}

bool WyMenuItemImage::initWithNormalImage(const ButtonPictures& pictures, Handler handler) {
    setPictures(pictures);
    setCallback(std::move(handler));
    return true;
}

bool WyMenuItemImage::initWithTarget(const ButtonPictures& pictures, Handler handler) {
    initWithNormalImage(pictures, std::move(handler));
    return true;
}

void WyMenuItemImage::setPictures(const ButtonPictures& pictures) {
    // An empty name becomes a null picture and never reaches `makePicture`, so overrides need not
    // handle it.
    const auto picture = [this](const std::string& frame) { return frame.empty() ? nullptr : makePicture(frame); };
    setImages(picture(pictures.normal), picture(pictures.selected), picture(pictures.disabled));
}

Node* WyMenuItemImage::makePicture(const std::string& frame) const {
    return Sprite::createWithSpriteFrameName(frame);
}

}  // namespace dusk
