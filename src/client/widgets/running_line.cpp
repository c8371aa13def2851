/*
 * Scrolls a text leftwards in an endless loop; a 100-point text with a 200-point window covers 300
 * points in 6 seconds.
 */
#include "client/widgets/running_line.h"

#include "engine/scene/node.h"

namespace kiv {

void runLine(Node& text, float startX, float window) {
    constexpr double pointsPerSecond = 50;
    const float distance = window + text.size().width;
    text.setAnchor({0, 0.5});
    text.setX(startX);
    text.run(act::forever(
        act::tween(distance / pointsPerSecond, [=, &text](float share) { text.setX(startX - share * distance); })));
}

}  // namespace kiv
