#pragma once

#include "engine/render/BlendFunc.h"

namespace dusk {

/// The blend that an effect is drawn with. Files may ask to multiply or to screen, neither of which fades with alpha,
/// so they get the plain and the additive blend instead.
constexpr BlendFunc effectBlend(BlendFunc asked) {
    constexpr BlendFunc multiply{BlendFactor::dstColor, BlendFactor::oneMinusSrcAlpha};
    constexpr BlendFunc screen{BlendFactor::oneMinusDstColor, BlendFactor::one};
    return asked == multiply || asked == screen ? BlendFunc{BlendFactor::srcAlpha, asked.dst} : asked;
}

}  // namespace dusk
