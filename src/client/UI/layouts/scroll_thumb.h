#pragma once

#include "engine/ui/scroll_view.h"

namespace kiv {

/// Slides a thumb down its bar as a view scrolls. `drop` turns the share scrolled, 0 to 1, into points below the
/// thumb's start. While the content fits the view, the thumb stays at its start.
void followScroll(ScrollView& view, Node& thumb, float barHeight, std::function<float(float share)> drop);

/// The bar's height less its thumb's travel.
inline constexpr float thumbLength = 15;

}  // namespace kiv
