#pragma once

#include "engine/sprites/Sprite.h"

namespace dusk {

/// A sprite that hands its opacity to its direct children. A missing picture is reported and gives a placeholder.
class OpacitySprite : public Sprite {
public:
    static OpacitySprite* create(const std::string& file);
    /// Null for a null frame.
    static OpacitySprite* createWithSpriteFrame(SpriteFrame* frame);
    static OpacitySprite* createWithSpriteFrameName(const std::string& name);

    void setOpacity(std::uint8_t opacity) override;
    /// Leaves the children as they are.
    void setOriginalOpacity(std::uint8_t opacity) { Sprite::setOpacity(opacity); }
};

}  // namespace dusk
