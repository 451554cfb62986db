#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace dusk {

/// One picture of a sheet: a rectangle of a texture, and where that lies in the picture as it was before its
/// transparent borders were trimmed. It never changes, and keeps its texture alive.
class SpriteFrame : public Ref {
public:
    /// The whole of a texture, named after its file.
    static RefPtr<SpriteFrame> covering(Texture& texture);
    /// An invisible stand-in for a picture that is missing.
    static RefPtr<SpriteFrame> placeholder(std::string name);

    /// `rect` is in pixels from the texture's top left; `offset` is its centre minus the untrimmed centre, y up.
    SpriteFrame(std::string name, Texture& texture, const Rect& rect, Vec2 offset, Size originalSize);

    const std::string& getName() const { return name_; }
    Texture* getTexture() const { return texture_.get(); }
    const TexRect& getTexRect() const { return texRect_; }
    /// The untrimmed size.
    Size getOriginalSize() const { return originalSize_; }
    /// The stored pixels' place in the untrimmed picture, from its bottom left corner.
    const Rect& getTrimmedBox() const { return trimmedBox_; }

private:
    std::string name_;
    RefPtr<Texture> texture_;
    TexRect texRect_;
    Rect trimmedBox_;
    Size originalSize_;
};

}  // namespace dusk
