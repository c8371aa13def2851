/*
 * Moves a thumb on each scroll of its view, measured from where the thumb stood at the call.
 */
#include "client/UI/layouts/scroll_thumb.h"

namespace kiv {

void followScroll(ScrollView& view, Node& thumb, float barHeight, std::function<float(float)> drop) {
    view.onScroll([&view, &thumb, start = thumb.position().y, barHeight, drop = std::move(drop)] {
        const bool fits = view.contentSize().height <= view.size().height;
        // A bar of 100 lets it drop 85 at most.
        thumb.setY(start - (fits ? 0 : std::clamp(drop(view.progress()), 0.0f, barHeight - thumbLength)));
    });
}

}  // namespace kiv
