#pragma once

#include "engine/base/geometry.h"

namespace kiv {

/// Whether the drawing buffer of the window whose context is current, as the driver last sized it, holds a picture of
/// that size in pixels. It reads one pixel, and so waits for what is being drawn.
bool drawingBufferHolds(Size pixels);

}  // namespace kiv
