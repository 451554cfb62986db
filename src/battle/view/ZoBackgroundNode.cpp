#include "battle/view/ZoBackgroundNode.h"

#include <algorithm>
#include <cmath>

#include "data/stages/Background.h"
#include "engine/core/Saturate.h"
#include "engine/sprites/Sprite.h"
#include "framework/Layout.h"

namespace dusk {

ZoBackgroundNode* ZoBackgroundNode::create(const BackgroundItem& item, float stageWidth) {
    auto* layer = makeAutoreleased<ZoBackgroundNode>();
    layer->scrollFactor_ = item.scrollFactor;

    float width = 0;
    Sprite* last = nullptr;
    for (const BackgroundPiece& piece : item.pieces) {
        if (piece.kind != BackgroundPiece::Kind::image) {
            width += piece.gap;
            continue;
        }
        last = layer->addPicture(piece.imageName, item.x + width);
        width += last->getWidth();
    }

    const bool repeats = item.x == 0 && item.pieces.size() == 1 && layer->getChildren().size() == 1 && width > 1;
    if (!repeats) return layer;
    // Everything that ever comes into the window, at this layer's speed.
    const float window = winSize().width;
    const int more = toInt((window + item.scrollFactor * (stageWidth - width - window)) / width + 0.999f);
    // Enough to cover the window wherever it stands among the copies.
    const int shownAtOnce = toInt(std::ceil(window / width)) + 1;
    layer->copyWidth_ = width;
    layer->lastCopy_ = std::max(more, 0);
    layer->copies_.push_back(last);
    for (int copy = 1; copy <= std::min(layer->lastCopy_, shownAtOnce); ++copy) {
        layer->copies_.push_back(layer->addPicture(item.pieces.front().imageName, static_cast<float>(copy) * width));
    }
    return layer;
}

void ZoBackgroundNode::followScroll(Vec2 scroll) {
    setPosition(-scroll.x * (1 - scrollFactor_), scroll.y);
    if (!copies_.empty()) placeCopies(scroll.x);
}

void ZoBackgroundNode::placeCopies(float scrollX) {
    // The layer stands at scrollX × its factor on the screen, so the window's left edge is at minus that in it.
    const int leftmost = toInt(std::floor(-scrollX * scrollFactor_ / copyWidth_));
    const int shown = static_cast<int>(copies_.size());
    const int first = std::clamp(leftmost, 0, lastCopy_ + 1 - shown);
    for (int i = 0; i < shown; ++i) copies_[i]->setPositionX(static_cast<float>(first + i) * copyWidth_);
}

Sprite* ZoBackgroundNode::addPicture(const std::string& frame, float left) {
    Sprite* picture = addSprite(this, frame, {left, 0});
    picture->setAnchorPoint({0, 0});
    return picture;
}

}  // namespace dusk
