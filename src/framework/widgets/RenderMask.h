#pragma once

#include <vector>

#include "engine/render/RenderTexture.h"

namespace dusk {

class Sprite;

/// A picture with parts rubbed out by mask sprites: every gauge of the game. Move a mask sprite, then `drawCurrent`.
///
/// The sprites are not its children. They stand in window coordinates, and the caller gives each mask sprite its
/// blend, usually `BlendFunc::erase()`. Without a current picture only the masks are drawn.
class RenderMask : public RenderTexture {
public:
    /// Centred on the window.
    static RenderMask* create(float width, float height);
    using RenderTexture::RenderTexture;

    void addSprite(Sprite* picture);
    void addSpriteMask(Sprite* mask);
    int getCurrentIndex() const { return currentIndex_; }
    void setCurrentIndex(int index) { currentIndex_ = index; }

    /// Paints the current picture and then the masks, in the order in which they were added.
    void drawCurrent();

    /// These also set the current picture's value. They show at once, without another `drawCurrent`.
    void setOpacity(std::uint8_t opacity) override;
    void setColor(Color3 color) override;
    void setOpacityModifyRGB(bool) {}
    bool isOpacityModifyRGB() const { return true; }

    /// These change the current picture.
    void setRPosition(Vec2 position);
    void setRScaleX(float scale);
    void setRScaleY(float scale);

private:
    Sprite* currentPicture() const;
    void paintPicture(Sprite& picture, Renderer& renderer) const;

    std::vector<RefPtr<Sprite>> pictures_;
    std::vector<RefPtr<Sprite>> masks_;
    int currentIndex_ = 0;
};

}  // namespace dusk
