#pragma once

#include "assetpack/art/Bitmap.h"
#include "assetpack/art/Drawing.h"

namespace dusk::pack {

/// Works a finish into the bitmap. `scale` is the pixels per unit of the finish's radius.
void applyFinish(const Bitmap& bitmap, const Finish& finish, double scale);

}  // namespace dusk::pack
