/*
 * Converts between the wheel's rotation and its slots, measuring from the pointer.
 */
#include "client/login/wheel_geometry.h"

#include <algorithm>
#include <cmath>

namespace kiv::wheel {
namespace {

/// How many steps the wheel is turned, from 0 up to the slot count.
float turnedSteps(float rotation) { return wrapped(rotation + pointerDegrees) / stepDegrees; }

Stop stopAt(int steps) {
    // Adding slotCount lets a step of -1 reach the last slot. The rotation is not wrapped, so it
    // stays next to the present one.
    return {(steps + slotCount) % slotCount, static_cast<float>(steps) * stepDegrees - pointerDegrees};
}

}  // namespace

// floor also brings negative angles into range: -30 becomes 330.
float wrapped(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

float badgeScale(int slot, float rotation) {
    const float apart = std::abs(turnedSteps(rotation) - static_cast<float>(slot));
    // The shorter way round the rim counts, and from one step away a badge has its resting size.
    return 1 - (1 - restingScale) * std::min({apart, slotCount - apart, 1.0f});
}

// A tie goes to the lower step: 2.5 gives 2, and 2.6 gives 3.
Stop nearestStop(float rotation) { return stopAt(static_cast<int>(std::ceil(turnedSteps(rotation) - 0.5f))); }

Stop neighbourStop(float rotation, bool toRight) {
    return stopAt(static_cast<int>(turnedSteps(rotation)) + (toRight ? -1 : 1));
}

}  // namespace kiv::wheel
