#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace dusk {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4 color;
};

/// Two triangles in strip order. For an upright picture: top left, bottom left, top right, bottom right.
using Quad = std::array<Vertex, 4>;

/// The part of a texture that a quad shows, in texture coordinates. Swapping two edges mirrors the picture.
struct TexRect {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

/// The vertex colour that tints and fades a premultiplied picture.
constexpr Color4 premultiplied(Color3 color, uint8_t opacity) {
    const auto scale = [opacity](uint8_t channel) { return static_cast<uint8_t>((channel * opacity + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

/// The quad that shows `part` of a texture in `box`, moved by `transform`.
inline Quad makeQuad(const Rect& box, const TexRect& part, Color4 color, const Affine& transform) {
    const Vec2 corner = transform.apply(box.origin);
    const Vec2 across{transform.a * box.size.width, transform.b * box.size.width};
    const Vec2 up{transform.c * box.size.height, transform.d * box.size.height};
    return {{{corner + up, {part.left, part.top}, color},
             {corner, {part.left, part.bottom}, color},
             {corner + across + up, {part.right, part.top}, color},
             {corner + across, {part.right, part.bottom}, color}}};
}

}  // namespace dusk
