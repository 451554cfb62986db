/*
 * Computes the lengths, angles, rectangle combinations and map inverses that the inline types
 * leave out, taking rectangles apart into edges and rebuilding them from two corners.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace dusk {
namespace {

// A reversed pair collapses to zero instead of a negative size: x from 5 to 3 gives width 0, so
// `isEmpty` holds.
Rect between(Vec2 low, Vec2 high) {
    return {low, Size(std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y))};
}

}  // namespace

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

float Vec2::angle() const {
    return std::atan2(y, x);
}

Vec2 Vec2::normalized() const {
    const float magnitude = length();
    return magnitude > 0 ? *this / magnitude : Vec2();
}

Vec2 Vec2::fromAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Rect Rect::intersection(const Rect& other) const {
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Rect Rect::united(const Rect& other) const {
    return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                   {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

// Maps the centre and adds up how far the half extents reach along each axis; absolute values keep
// turned or mirrored parts from cancelling. A quarter turn of a 4 by 2 box gives 2 by 4.
Rect Affine::bounds(const Rect& rect) const {
    const Vec2 half = rect.size.center();
    const Size size(2 * (std::abs(a * half.x) + std::abs(c * half.y)),
                    2 * (std::abs(b * half.x) + std::abs(d * half.y)));
    return Rect::around(apply(rect.center()), size);
}

Affine Affine::inverted() const {
    constexpr float farAway = 1e30f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, farAway, farAway};

    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace dusk
