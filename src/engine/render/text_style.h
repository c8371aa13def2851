#pragma once

#include "engine/base/geometry.h"

namespace kiv {

enum class Align { Left, Center, Right };

struct TextStyle {
    float size = 11;
    bool bold = false;
    Color color;
    bool underline = false;
    /// The underline's thickness in points.
    float underlineWidth = 0.9f;
    /// The outline's width in points; 0 for none.
    float outline = 0;
    Color outlineColor = rgb(0x000000);
    bool shadow = false;
    /// Where the shadow lies from the letters, in points, and its colour.
    Vec2 shadowOffset{0, -1};
    Color shadowColor = rgb(0x000000, 150);
};

}  // namespace kiv
