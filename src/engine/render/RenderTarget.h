#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace dusk {

/// Where a drawing is rasterised: `area`, in design pixels, fills the bottom left `pixels` of a GL framebuffer.
struct RenderTarget {
    unsigned framebuffer = 0;
    PixelSize pixels;
    Rect area;
};

}  // namespace dusk
