/*
 * Holds the longer calculations on colours and transforms: blending, building a rotation, and
 * mapping points and rectangles in the plane. The 2D functions use the x and y parts of the x
 * axis, the y axis and the origin, and leave depth out.
 */
#include "engine/base/geometry.h"

#include <numbers>

namespace kiv {

Color mix(Color from, Color to, float share) {
    const auto channel = [share](int a, int b) {
        // The cast cuts fractions off, so 0.5 is added to round: halfway from 0 to 255 is 127.5
        // and gives 128. The clamp keeps a share outside 0 to 1 within a byte.
        return static_cast<std::uint8_t>(std::clamp(a + (b - a) * share + 0.5f, 0.0f, 255.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Transform Transform::turned(Vec3 degrees) {
    const Vec3 angle = degrees * (std::numbers::pi_v<float> / 180);
    const float cz = std::cos(angle.z), sz = std::sin(angle.z);
    const Transform aboutZ{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    if (angle.x == 0 && angle.y == 0) return aboutZ;
    const float cx = std::cos(angle.x), sx = std::sin(angle.x);
    const float cy = std::cos(angle.y), sy = std::sin(angle.y);
    // The rightmost factor acts first: x, then y, then z.
    return aboutZ * Transform{{cy, 0, -sy}, {0, 1, 0}, {sy, 0, cy}} * Transform{{1, 0, 0}, {0, cx, sx}, {0, -sx, cx}};
}

Vec2 Transform::unflat(Vec2 v) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A node scaled to nothing holds no point.
    if (determinant == 0) return {-1e9f, -1e9f};
    // Undoes the shift first, then solves for the two axes. With axes (2, 0) and (0, 2) and origin
    // (10, 10), the point (14, 16) leaves (4, 6) and gives (2, 3).
    const Vec2 d{v.x - origin.x, v.y - origin.y};
    return {(d.x * yAxis.y - d.y * yAxis.x) / determinant, (d.y * xAxis.x - d.x * xAxis.y) / determinant};
}

Rect Transform::bounds(Rect rect) const {
    // The box stays centred on the mapped centre, and absolute values keep its sides positive when
    // an axis is mirrored. A 100 by 20 rectangle turned by 90 degrees gets a box of about 20 by
    // 100.
    const Vec2 middle = flat(rect.center());
    return Rect::around(middle, {std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                                 std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)});
}

}  // namespace kiv
