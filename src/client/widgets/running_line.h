#pragma once

namespace kiv {

class Node;

/// Moves a text to the left at 50 points a second, from `startX` until its end has gone `window` points beyond
/// that, and then again, for ever.
void runLine(Node& text, float startX, float window);

}  // namespace kiv
