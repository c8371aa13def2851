/*
 * Defines the small value types for positions, sizes, rectangles, colours and affine maps. A
 * Transform keeps the images of the three unit axes and an origin; mapping a point adds up the
 * axes weighted by its coordinates and then the origin. Rect and Size count a width or height of
 * zero or less as empty, and the overlap test of Rect builds on that.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kiv {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes mixed number types, so that ints and doubles need no cast at the call; both are
    // narrowed to float.
    template <class X, class Y>
    constexpr Vec2(X right, Y up) : x(static_cast<float>(right)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr float dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
    // A vector of length zero comes back unchanged, which avoids a division by zero.
    Vec3 unit() const { return dot(*this) > 0 ? *this * (1 / std::sqrt(dot(*this))) : *this; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W across, H up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// From its lower left corner; y points up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // Edges count as inside on all four sides, so a point on the border shared by two neighbours
    // is in both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Rectangles that merely touch do not overlap, as their intersection has no width or no
    // height.
    constexpr bool overlaps(Rect other) const { return !intersection(other).empty(); }
    // A negative amount shrinks the rectangle, and its size can then drop below zero, which counts
    // as empty.
    constexpr Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    /// The smallest that holds both.
    constexpr Rect united(Rect other) const {
        // An empty rectangle still counts with its corner: one of size zero at (0, 0) united with
        // a 5 by 5 one at (10, 10) gives 15 by 15 from (0, 0).
        const float left = std::min(x, other.x);
        const float bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }
    constexpr Rect intersection(Rect other) const {
        // Without a common area the size is held at zero, not negative, while the corner is still
        // the larger x and y of the two.
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(top(), other.top()) - bottom)};
    }
};

/// The canvas, in points, whatever the window's size.
inline constexpr Size canvasSize{320, 568};
// (160, 284).
inline constexpr Vec2 canvasCenter = canvasSize.center();

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
    // The casts keep the lowest eight bits, so the shifts need no mask: 0xFF8000 gives 255, 128
    // and 0.
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
            alpha};
}

Color mix(Color from, Color to, float share);

/// An affine map of space: three axes and an origin.
struct Transform {
    Vec3 xAxis{1, 0, 0};
    Vec3 yAxis{0, 1, 0};
    Vec3 zAxis{0, 0, 1};
    Vec3 origin;

    /// Degrees about x, then y, then z; the turn about z is clockwise, as in 2D.
    static Transform turned(Vec3 degrees);

    // Leaves the origin out, so directions turn and scale but do not shift.
    constexpr Vec3 direction(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vec3 point(Vec3 v) const { return direction(v) + origin; }
    // The same as point for z = 0 with the depth of the result dropped.
    constexpr Vec2 flat(Vec2 v) const {
        return {xAxis.x * v.x + yAxis.x * v.y + origin.x, xAxis.y * v.x + yAxis.y * v.y + origin.y};
    }
    // The inner map acts first: (a * b).point(v) equals a.point(b.point(v)), rounding aside. Its
    // axes are mapped as directions and its origin as a point, so that the outer shift enters
    // once.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), direction(inner.zAxis), point(inner.origin)};
    }
    /// The inverse of `flat`.
    Vec2 unflat(Vec2 v) const;
    Rect bounds(Rect rect) const;
};

}  // namespace kiv
