#pragma once

#include <string>

#include "engine/sprites/Sprite.h"

namespace dusk {

/// A sprite button with a glow that takes no touches itself: its owner asks `checkButtonPress`.
class ZoButton : public Node {
public:
    /// The bits of `setSelectableState`; the lowest one that is set holds.
    enum SelectableState { unusable = 1, waiting = 2, usable = 4 };

    static ZoButton* create(const std::string& file, const Rect& rect, Vec2 position);
    virtual bool initWithFile(const std::string& file, const Rect& rect, Vec2 position);

    /// Whether a point of the parent lies strictly inside the hit area. False without a button sprite.
    virtual bool checkButtonPress(Vec2 point);
    /// How far the hit area reaches from the position on each side, in heights and widths of the button sprite.
    void setCheckGap(float up, float down, float right, float left) { reach_ = {up, down, right, left}; }

    Sprite* getButtonSprite() const { return buttonSprite_; }
    void setSelectableState(int state);

    /// The glow lies behind the button sprite, starts hidden and takes the place of an earlier one.
    void setGlowSpriteWithSprite(Sprite* glow);
    void setGlowSpriteWithFile(const std::string& file);
    void setGlowSpriteWithFile(const std::string& file, const Rect& rect, Vec2 position);
    void setGlowVisible(bool visible);
    bool isGlowVisible() const { return glow_ && glow_->isVisible(); }

protected:
    /// Adds the sprite as a child, in place of an earlier one.
    void setButtonSprite(Sprite* sprite);

private:
    struct Reach {
        float up = 0.6f, down = 0.6f, right = 0.6f, left = 0.6f;
    };

    RefPtr<Sprite> buttonSprite_;
    RefPtr<Sprite> glow_;
    Reach reach_;
};

}  // namespace dusk
