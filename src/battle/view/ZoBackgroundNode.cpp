#include "battle/view/ZoBackgroundNode.h"

#include "data/stages/Background.h"
#include "engine/core/Saturate.h"
#include "framework/Layout.h"

namespace dusk {

ZoBackgroundNode* ZoBackgroundNode::create(const BackgroundItem& item, float stageWidth) {
    auto* layer = makeAutoreleased<ZoBackgroundNode>();
    layer->scrollFactor_ = item.scrollFactor;

    float width = 0;
    for (const BackgroundPiece& piece : item.pieces) {
        const bool isPicture = piece.kind == BackgroundPiece::Kind::image;
        width += isPicture ? layer->addPicture(piece.imageName, item.x + width) : piece.gap;
    }

    const bool repeats = item.x == 0 && item.pieces.size() == 1 && layer->getChildren().size() == 1 && width > 1;
    if (!repeats) return layer;
    // Everything that ever comes into the window, at this layer's speed.
    const float window = winSize().width;
    const int more = toInt((window + item.scrollFactor * (stageWidth - width - window)) / width + 0.999f);
    for (int copy = 1; copy <= more; ++copy) {
        layer->addPicture(item.pieces.front().imageName, static_cast<float>(copy) * width);
    }
    return layer;
}

float ZoBackgroundNode::addPicture(const std::string& frame, float left) {
    Sprite* picture = addSprite(this, frame, {left, 0});
    picture->setAnchorPoint({0, 0});
    return picture->getWidth();
}

}  // namespace dusk
