/*
 * Shows part of a picture file as a button and answers whether a point hits it. The button sprite
 * sets the size of the hit area and takes the tint of the state, while the glow is a separate
 * child behind it. Both are replaced by removing the old child before the new one is stored.
 */
#include "framework/buttons/ZoButton.h"

#include "framework/widgets/SprFrameUtill.h"

namespace dusk {
namespace {

constexpr Color3 unusableTint{60, 60, 60};
constexpr Color3 waitingTint{135, 135, 135};

Sprite* partOfPicture(const std::string& file, const Rect& rect) {
    return Sprite::createWithSpriteFrame(SprFrameUtill::convertSprToSprFrame(file, rect));
}

}  // namespace

ZoButton* ZoButton::create(const std::string& file, const Rect& rect, Vec2 position) {
    auto* button = makeAutoreleased<ZoButton>();
    button->initWithFile(file, rect, position);
    return button;
}

bool ZoButton::initWithFile(const std::string& file, const Rect& rect, Vec2 position) {
    setPosition(position);
    setButtonSprite(partOfPicture(file, rect));
    return true;
}

bool ZoButton::checkButtonPress(Vec2 point) {
    if (!buttonSprite_) return false;
    // With the default reach of 0.6, a sprite 100 wide on a button at x = 200 is hit between 140
    // and 260, both ends excluded.
    const auto [width, height] = buttonSprite_->getContentSize();
    const auto [x, y] = getPosition();
    return point.x > x - width * reach_.left && point.x < x + width * reach_.right &&
           point.y > y - height * reach_.down && point.y < y + height * reach_.up;
}

void ZoButton::setButtonSprite(Sprite* sprite) {
    removeChild(buttonSprite_);
    buttonSprite_ = sprite;
    addChild(sprite);
}

void ZoButton::setSelectableState(int state) {
    // A state without a known bit, such as 0 or 8, keeps the present tint. With 6, `waiting` wins
    // over `usable`.
    if (!buttonSprite_ || !(state & (unusable | waiting | usable))) return;
    buttonSprite_->setColor((state & unusable) ? unusableTint : (state & waiting) ? waitingTint : colors::white);
}

void ZoButton::setGlowSpriteWithSprite(Sprite* glow) {
    removeChild(glow_);
    glow_ = glow;
    glow->setPosition({});
    glow->setVisible(false);
    addChild(glow, -1);
}

void ZoButton::setGlowSpriteWithFile(const std::string& file) {
    setGlowSpriteWithSprite(Sprite::create(file));
}

void ZoButton::setGlowSpriteWithFile(const std::string& file, const Rect& rect, Vec2 position) {
    setGlowSpriteWithSprite(partOfPicture(file, rect));
    // Must follow `setGlowSpriteWithSprite`, which puts the glow back at the origin.
    glow_->setPosition(position);
}

void ZoButton::setGlowVisible(bool visible) {
    if (glow_) glow_->setVisible(visible);
}

}  // namespace dusk
