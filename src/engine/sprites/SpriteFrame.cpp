/*
 * Builds frames, turning a pixel rectangle and a centre offset into texture coordinates and a box
 * measured from the picture's bottom left corner.
 */
#include "engine/sprites/SpriteFrame.h"

#include <utility>

namespace dusk {

RefPtr<SpriteFrame> SpriteFrame::covering(Texture& texture) {
    return makeRef<SpriteFrame>(texture.getName(), texture, Rect{Vec2{}, texture.getSize()}, Vec2{}, texture.getSize());
}

RefPtr<SpriteFrame> SpriteFrame::placeholder(std::string name) {
    // Not empty, because callers divide by a picture's width.
    constexpr Size placeholderSize{32, 32};
    const RefPtr<Texture> clear = Texture::fromImage(Image({1, 1}));
    return makeRef<SpriteFrame>(std::move(name), *clear, Rect{0, 0, 1, 1}, Vec2{}, placeholderSize);
}

// Half the trimmed margin plus the offset gives the box's corner: 60x40 pixels of a 100x80 picture
// with offset (5, -10) start at (5 + 20, -10 + 20) = (25, 10).
SpriteFrame::SpriteFrame(std::string name, Texture& texture, const Rect& rect, Vec2 offset, Size originalSize)
    : name_(std::move(name)),
      texture_(&texture),
      texRect_(texture.texRectOf(rect)),
      trimmedBox_{offset + Vec2{originalSize.width - rect.size.width, originalSize.height - rect.size.height} * 0.5f,
                  rect.size},
      originalSize_(originalSize) {}

}  // namespace dusk
