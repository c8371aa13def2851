#pragma once

#include <array>

#include "engine/base/geometry.h"

/// The theme's colours, for code that colours a text.
namespace kiv::palette {

inline constexpr Color title = rgb(0xf2c261);
inline constexpr Color text = rgb(0xf4f1e8);
inline constexpr Color quiet = rgb(0xa3abd1);
inline constexpr Color good = rgb(0x6fdc8c);
inline constexpr Color bad = rgb(0xff6b6b);
/// From low to high.
inline constexpr std::array grades{rgb(0x9aa3b5), rgb(0x5fcf7a), rgb(0x4aa8ff),
                                   rgb(0xb678ff), rgb(0xffa43d), rgb(0xff5d73)};

constexpr Color enough(bool has) { return has ? good : bad; }

}  // namespace kiv::palette
