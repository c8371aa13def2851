#pragma once

/// The arithmetic of the role wheel. Rotations are the wheel node's, in clockwise degrees; slots count from 0.
namespace kiv::wheel {

inline constexpr int slotCount = 9;
inline constexpr float stepDegrees = 40;
/// The pointer stands this far round from the wheel's x axis.
inline constexpr float pointerDegrees = 45;
inline constexpr float restingScale = 0.7f;

/// A slot under the pointer, and the rotation that brings it there.
struct Stop {
    int slot = 0;
    float rotation = -pointerDegrees;
    bool operator==(const Stop&) const = default;
};

/// Into [0, 360).
float wrapped(float degrees);
/// 1 under the pointer, falling to the resting scale one step away.
float badgeScale(int slot, float rotation);
/// Exactly halfway goes to the lower slot.
Stop nearestStop(float rotation);
/// The right arrow brings the lower neighbour to the pointer, the left arrow the higher one.
Stop neighbourStop(float rotation, bool toRight);

}  // namespace kiv::wheel
