#pragma once

namespace dusk {

/// What a window's GL context is asked for: bits per pixel of each buffer, and samples for multisampling.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

}  // namespace dusk
