#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace kiv {

class Dialog;
class ScrollView;

struct RowListLayout {
    float rowHeight = 60;
    /// Where each row's origin lies across the list; 0 for its middle.
    float rowX = 0;
    /// Empty rows kept below the last.
    int spareRows = 0;
};
/// Replaces the holder's children by a bouncing vertical list of the holder's size, scrolled to its top. Each row
/// is drawn around its origin.
ScrollView& fillRowList(Node& holder, std::vector<NodePtr> rows, const RowListLayout& layout);

/// Makes `area` step a count: every 0.1 s while it is held and once more on release, but not on a cancelled touch.
void addHoldToRepeat(Node& area, std::function<void()> step);

/// Dismisses a dialog that covers 3D models, and lets them show again as it goes.
void dismissShowing3D(Dialog& dialog, double delay = 0.2, std::string_view timeline = "DisApproach");

}  // namespace kiv
