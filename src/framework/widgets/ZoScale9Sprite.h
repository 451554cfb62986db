#pragma once

#include "engine/sprites/Scale9Sprite.h"

namespace dusk {

/// A nine-slice sprite that hands its opacity to all its descendants.
class ZoScale9Sprite : public Scale9Sprite {
public:
    static ZoScale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = {});

    void setOpacity(std::uint8_t opacity) override;
};

}  // namespace dusk
