/*
 * Wraps textures from the texture cache in sprite frames, covering the whole picture or a part of
 * it, and can file the result in the frame cache.
 */
#include "framework/widgets/SprFrameUtill.h"

#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace dusk {

RefPtr<SpriteFrame> SprFrameUtill::convertSprToSprFrame(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    return texture ? convertSprToSprFrame(*texture) : SpriteFrame::placeholder(file);
}

RefPtr<SpriteFrame> SprFrameUtill::convertSprToSprFrame(Texture& texture) {
    return SpriteFrame::covering(texture);
}

RefPtr<SpriteFrame> SprFrameUtill::convertSprToSprFrame(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    return texture ? makeRef<SpriteFrame>(file, *texture, rect, Vec2{}, rect.size) : SpriteFrame::placeholder(file);
}

void SprFrameUtill::addSpriteFrameCache(const std::string& file) {
    // A missing file has its placeholder filed too, so later lookups of that name find the
    // placeholder.
    SpriteFrameCache::getInstance().addFrame(file, convertSprToSprFrame(file));
}

}  // namespace dusk
