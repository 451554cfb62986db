#pragma once

#include <string>

#include "engine/sprites/SpriteFrame.h"

namespace dusk {

/// Sprite frames for single pictures that are in no sheet. A missing file is reported and gives a placeholder.
namespace SprFrameUtill {

RefPtr<SpriteFrame> convertSprToSprFrame(const std::string& file);
RefPtr<SpriteFrame> convertSprToSprFrame(Texture& texture);
/// The part `rect` of the picture, from its top left corner.
RefPtr<SpriteFrame> convertSprToSprFrame(const std::string& file, const Rect& rect);
/// Files the whole picture in the frame cache under its file name.
void addSpriteFrameCache(const std::string& file);

}  // namespace SprFrameUtill

}  // namespace dusk
