/*
 * Paints one picture out of a list, then the masks, onto the canvas of a render texture.
 * currentIndex_ picks the picture, and the setters reach it through currentPicture. Opacity and
 * colour go to this node as well, while a new index, position or scale shows only after the next
 * drawCurrent.
 */
#include "framework/widgets/RenderMask.h"

#include "engine/sprites/Sprite.h"
#include "framework/ZoDirector.h"

namespace dusk {

RenderMask* RenderMask::create(float width, float height) {
    auto* mask = makeAutoreleased<RenderMask>(Size{width, height});
    mask->setPosition(ZoDirector::sharedDirector()->getWinSize().center());
    return mask;
}

void RenderMask::addSprite(Sprite* picture) {
    if (picture) pictures_.emplace_back(picture);
}

void RenderMask::addSpriteMask(Sprite* mask) {
    if (mask) masks_.emplace_back(mask);
}

void RenderMask::drawCurrent() {
    redraw([this](Renderer& renderer) {
        if (Sprite* picture = currentPicture()) paintPicture(*picture, renderer);
        for (const auto& mask : masks_) mask->visit(renderer, {});
    });
}

/// The canvas is shown with this node's opacity and colour, so the picture's copy of them is left out of the paint.
/// Otherwise they would count twice, and a gauge painted while faded out would stay blank.
void RenderMask::paintPicture(Sprite& picture, Renderer& renderer) const {
    // With both at 128, about half opacity, the picture would show at about a quarter if its own
    // value were painted in. A value that differs from this node's is the picture's own and stays
    // in the paint. The Node:: calls bypass overrides such as OpacitySprite's, which would also
    // write to the children, and the old values are put back afterwards.
    const std::uint8_t opacity = picture.getOpacity();
    const Color3 color = picture.getColor();
    if (opacity == getOpacity()) picture.Node::setOpacity(opaque);
    if (color == getColor()) picture.Node::setColor(colors::white);
    picture.visit(renderer, {});
    picture.Node::setOpacity(opacity);
    picture.Node::setColor(color);
}

void RenderMask::setOpacity(std::uint8_t opacity) {
    RenderTexture::setOpacity(opacity);
    if (Sprite* picture = currentPicture()) picture->setOpacity(opacity);
}

void RenderMask::setColor(Color3 color) {
    RenderTexture::setColor(color);
    if (Sprite* picture = currentPicture()) picture->setColor(color);
}

void RenderMask::setRPosition(Vec2 position) {
    if (Sprite* picture = currentPicture()) picture->setPosition(position);
}

void RenderMask::setRScaleX(float scale) {
    if (Sprite* picture = currentPicture()) picture->setScaleX(scale);
}

void RenderMask::setRScaleY(float scale) {
    if (Sprite* picture = currentPicture()) picture->setScaleY(scale);
}

Sprite* RenderMask::currentPicture() const {
    // An index outside the list is allowed and gives null, which the callers treat as nothing to
    // do.
    return currentIndex_ >= 0 && currentIndex_ < std::ssize(pictures_) ? pictures_[currentIndex_].get() : nullptr;
}

}  // namespace dusk
