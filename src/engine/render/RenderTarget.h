#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace dusk {

/// Where a drawing is rasterised: `area`, in design pixels, fills `pixels` at the left of a GL framebuffer.
struct RenderTarget {
    unsigned framebuffer = 0;
    PixelSize pixels;
    Rect area;
    int firstRow = 0;  ///< counted from the bottom
};

}  // namespace dusk
