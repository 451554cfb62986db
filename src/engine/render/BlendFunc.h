#pragma once

namespace dusk {

/// GL's blend factors, by the numbers that effect files use for them.
enum class BlendFactor : int {
    zero = 0,
    one = 1,
    srcColor = 768,
    oneMinusSrcColor = 769,
    srcAlpha = 770,
    oneMinusSrcAlpha = 771,
    dstAlpha = 772,
    oneMinusDstAlpha = 773,
    dstColor = 774,
    oneMinusDstColor = 775,
};

/// How a drawn pixel is mixed with what is already there. The default lays premultiplied colour over it.
struct BlendFunc {
    BlendFactor src = BlendFactor::one;
    BlendFactor dst = BlendFactor::oneMinusSrcAlpha;

    static constexpr BlendFunc normal() { return {}; }
    static constexpr BlendFunc additive() { return {BlendFactor::srcAlpha, BlendFactor::one}; }
    /// Rubs out what is there by the drawn alpha: the blend of a mask.
    static constexpr BlendFunc erase() { return {BlendFactor::zero, BlendFactor::oneMinusSrcAlpha}; }
    /// Switches blending off.
    static constexpr BlendFunc replace() { return {BlendFactor::one, BlendFactor::zero}; }

    /// From the numbers in a data file. A pair with an unknown factor is logged and gives the normal blend.
    static BlendFunc fromNumbers(int src, int dst);

    bool operator==(const BlendFunc&) const = default;
};

}  // namespace dusk
