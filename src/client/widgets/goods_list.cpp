/*
 * Builds a scrolling grid of cells and reports taps on them. fill empties the list and hands the
 * filler a callback, which makes one cell at a time and passes it to addCell; that opens rows as
 * needed and lays a touch area over the cell's button. Positions count from 0 inside and from 1
 * for callers.
 */
#include "client/widgets/goods_list.h"

namespace kiv {

GoodsList::GoodsList(Size view, Geometry geometry) : ListView(view), geometry_(geometry) {}

void GoodsList::fill(int count, MakeCell make, Tapped tapped) {
    clearItems();
    cells_.clear();
    scrollTo(Edge::Top);
    filler_.start(*this, count, [=, this](int position) { addCell(make(position + 1), tapped); });
}

Layout* GoodsList::cell(int index) const {
    return index >= 1 && index <= std::ssize(cells_) ? cells_[index - 1].get() : nullptr;
}

void GoodsList::addCell(std::unique_ptr<Layout> cell, const Tapped& tapped) {
    const int position = static_cast<int>(cells_.size());
    // With 2 columns, position 4 falls in column 0 and opens a row, and position 5 joins it in
    // column 1.
    const int column = position % geometry_.columns;
    if (column == 0) {
        NodePtr row = makeNode<Node>();
        row->setSize({size().width, geometry_.rowHeight});
        lastRow_ = append(std::move(row));
    }

    // A button would swallow the touch that should scroll the list.
    Button& button = cell->button("button");
    button.hide();
    button.setEnabled(false);
    const Size doubled{2 * button.size().width, 2 * button.size().height};
    TapArea& area = button.parent()->add(makeNode<TapArea>(geometry_.touchArea.empty() ? doubled : geometry_.touchArea),
                                         /*zOrder=*/999);
    area.setName("goodsArea");
    area.setPosition(button.position());
    area.ended = [=, this](const Touch& touch) {
        // The list's own drag watch is asked when the touch ends, so a touch that scrolled the
        // list does not count as a tap.
        if (!drag_.moved()) tapped(position + 1, touch);
    };

    const Vec2 place = geometry_.firstCell + Vec2{geometry_.columnStep * static_cast<float>(column), 0};
    cell->setAnchor(geometry_.cellAnchor);
    cell->setPosition(place);
    if (position < geometry_.slideIn) {
        constexpr double stagger = 0.08;
        constexpr double slide = 0.1;
        // The cell starts one canvas width to the left of its place. Cell 1 sets off after 0.08 s
        // and cell 3 after 0.24 s.
        cell->setX(place.x - canvasSize.width);
        cell->run(act::sequence({act::delay(stagger * (position + 1)), act::moveTo(slide, place)}));
    }
    const int tag = geometry_.cellTag == noTag ? cell->tag() : geometry_.cellTag;
    cells_.emplace_back(lastRow_->add(std::move(cell), 0, tag));
}

void GoodsList::attachThumb(const Node& track, Node& thumb) {
    constexpr float thumbLength = 20;
    // The thumb's length comes off the way it can go: on a track of 200 it travels 180.
    followScroll(*this, thumb, track.size().height - thumbLength);
}

}  // namespace kiv
