#pragma once

#include <cstdint>

namespace dusk {

/// The opacity, or alpha, of what hides all that is behind it.
inline constexpr std::uint8_t opaque = 255;

/// A tint or text colour. The default, white, leaves a picture as it is.
struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color4&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color4F&) const = default;
};

namespace colors {
inline constexpr Color3 white{255, 255, 255};
inline constexpr Color3 black{0, 0, 0};
inline constexpr Color3 red{255, 0, 0};
inline constexpr Color3 green{0, 255, 0};
inline constexpr Color3 blue{0, 0, 255};
inline constexpr Color3 yellow{255, 255, 0};
}  // namespace colors

}  // namespace dusk
