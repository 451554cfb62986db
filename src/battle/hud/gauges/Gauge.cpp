/*
 * Paints one picture and erases part of it with a mask, whose place alone decides how full the
 * gauge looks. setFill and choosePicture change that state and repaint, while recreate builds a
 * new canvas from the sprites kept here.
 */
#include "battle/hud/gauges/Gauge.h"

#include <algorithm>

#include "framework/Layout.h"
#include "framework/widgets/RenderMask.h"

namespace dusk {

float gaugeShare(float value, float maximum) {
    return maximum > 0 && value > 0 ? std::min(value / maximum, 1.0f) : 0;
}

Gauge::Gauge(Node& parent, int z, const std::vector<Picture>& pictures, const Mask& mask, Vec2 maskAt)
    : parent_(parent),
      z_(z),
      whenEmpty_(mask.whenEmpty),
      travel_(mask.travel),
      mask_(Sprite::createWithSpriteFrameName(mask.frame)) {
    for (const auto& [frame, position] : pictures) {
        pictures_.emplace_back(Sprite::createWithSpriteFrameName(frame))->setPosition(position);
    }
    mask_->setBlendFunc(BlendFunc::erase());
    mask_->setPosition(maskAt);
    recreate();
}

Gauge::~Gauge() = default;

void Gauge::setFill(float fill) {
    // An empty place of x 100 and a travel of 200 put the mask at 150 for a fill of 0.25.
    const Vec2 position = whenEmpty_ + travel_ * fill;
    if (position == mask_->getPosition()) return;
    mask_->setPosition(position);
    canvas_->drawCurrent();
}

void Gauge::choosePicture(int index) {
    if (index == canvas_->getCurrentIndex()) return;
    canvas_->setCurrentIndex(index);
    canvas_->drawCurrent();
}

void Gauge::recreate() {
    RenderMask* canvas = RenderMask::create(winSize().width, winSize().height);
    for (const auto& picture : pictures_) canvas->addSprite(picture);
    canvas->addSpriteMask(mask_);
    if (canvas_) {
        // The chosen picture is known only to the old canvas; the fill survives in the mask's
        // position.
        canvas->setCurrentIndex(canvas_->getCurrentIndex());
        canvas_->removeFromParent();
    }
    canvas_ = canvas;
    parent_.addChild(canvas, z_);
    // It has to be painted here, since setFill returns early while the fill is unchanged.
    canvas->drawCurrent();
}

}  // namespace dusk
