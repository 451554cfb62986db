#pragma once

#include "framework/buttons/ZoMenuItemImage.h"

namespace dusk {

class ZoScale9Sprite;

/// A `ZoMenuItemImage` whose pictures are nine-slice sprites, stretched to a size.
class ZoMenuItemImage9 : public ZoMenuItemImage {
public:
    static ZoMenuItemImage9* create(const std::string& caption, float captionSize, const ButtonPictures& pictures,
                                    Handler handler, ClickSound sound, const Rect& capInsets, Size size);
    ZoMenuItemImage9(const Rect& capInsets, Size size) : capInsets_(capInsets), size_(size) {}

    /// The glow starts hidden.
    ZoScale9Sprite* addGlowImage(const std::string& frame, const Rect& capInsets, Size size, Vec2 position);

protected:
    Node* makePicture(const std::string& frame) const override;

private:
    Rect capInsets_;
    Size size_;
};

}  // namespace dusk
