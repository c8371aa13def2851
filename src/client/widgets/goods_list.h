#pragma once

#include <functional>
#include <vector>

#include "client/widgets/lists.h"
#include "engine/engine.h"

namespace kiv {

/// The scrolling cells of a shop page. It adds one cell a frame, and tells taps on them from drags.
class GoodsList final : public ListView {
public:
    struct Geometry {
        int columns = 2;
        float rowHeight = 0;
        /// Where a row's first cell stands, by the point of it that `cellAnchor` names, and the distance to the next.
        Vec2 firstCell;
        float columnStep = 0;
        Vec2 cellAnchor{0.5f, 0.5f};
        /// The touch area that replaces each cell's `button`; empty for twice the button's size.
        Size touchArea;
        /// The first cells of a fill slide in from the left, one after another.
        int slideIn = 0;
        /// What each cell is tagged with inside its row; with none, a cell keeps its own tag.
        int cellTag = noTag;
    };
    /// Cells count from 1.
    using MakeCell = std::function<std::unique_ptr<Layout>(int index)>;
    using Tapped = std::function<void(int index, const Touch& touch)>;

    GoodsList(Size view, Geometry geometry);

    void fill(int count, MakeCell make, Tapped tapped);
    /// Null for a cell that has not been added yet.
    Layout* cell(int index) const;
    /// Makes the thumb run down the track, from where it stands, as the list scrolls.
    void attachThumb(const Node& track, Node& thumb);

private:
    void addCell(std::unique_ptr<Layout> cell, const Tapped& tapped);

    Geometry geometry_;
    ListFiller filler_;
    DragWatch drag_{*this};
    std::vector<Handle<Layout>> cells_;
    Handle<Node> lastRow_;
};

}  // namespace kiv
