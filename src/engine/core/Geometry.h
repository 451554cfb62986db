#pragma once

namespace dusk {

inline constexpr float pi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / pi);
}

/// A point or direction in design pixels; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any kind of number, so that layout code may mix ints and floats.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    /// A quarter turn anticlockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this + (to - *this) * t; }

    float length() const;
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Radians anticlockwise from the x axis.
    float angle() const;
    /// The unit vector in this direction; zero stays zero.
    Vec2 normalized() const;
    static Vec2 fromAngle(float radians);
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle given by its bottom left corner. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }

    /// The common part; empty when there is none.
    Rect intersection(const Rect& other) const;
    /// The smallest rectangle that holds both.
    Rect united(const Rect& other) const;
};

/// The map (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

    constexpr bool operator==(const Affine&) const = default;
    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// `(outer * inner).apply(p)` is `outer.apply(inner.apply(p))`.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; the result then sends every point far away, where nothing is hit.
    Affine inverted() const;
};

}  // namespace dusk
