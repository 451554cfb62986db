#pragma once

#include "assetpack/art/Bitmap.h"
#include "assetpack/art/Drawing.h"

namespace dusk::pack {

/// The drawing's box as pixels, one for each unit. Throws std::runtime_error when its SVG is malformed.
Bitmap rasterise(const Drawing& drawing);

}  // namespace dusk::pack
