/*
 * Shows content through a clipped window by moving a container behind it, and builds stacked lists
 * and long tables on that. Touches feed drag(), which moves the container and measures a speed;
 * the release hands over to coast(), which runs every frame until it rests. Drags, coasting, wheel
 * and glides all end in moveTo(), which calls scrolled() and then the handlers. The y axis points
 * up, so the top of the content shows at the smallest y offset. A table answers scrolled() by
 * making, refilling or removing cells.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/director.h"

namespace kiv {
namespace {

constexpr float dragSlop = 5;
/// What a frame leaves of the speed, and of the distance beyond an end.
constexpr float friction = 0.95f;
constexpr float spring = 0.8f;
// In units per frame, like `topSpeed`.
constexpr float restingSpeed = 0.1f;
constexpr float topSpeed = 60;

}  // namespace

ScrollView::ScrollView(Size view, Direction direction) : container_(emplace<Node>()), direction_(direction) {
    setClipping(true);
    Node::setSize(view);
    container_.setSize(view);
    const auto release = [this](const Touch&) {
        // A finger that rested for more than four frames before lifting throws nothing, though its
        // last move left a speed behind.
        if (director().frameCount() - lastMoveFrame_ > 4) velocity_ = {};
        // An offset beyond an end starts the coasting even without a drag, because a touch that
        // halted a bounce midway would otherwise leave the content there.
        if (dragging_ || offset() != clamped(offset())) motion_ = everyFrame([this] { coast(); });
        // What lies in the list hears of the touch's end in this same frame, and must still see the drag.
        after(0, [this] { dragging_ = false; });
    };
    onTouch({.began =
                 [this](const Touch& touch) {
                     if (!scrollEnabled_ || !hit(touch.position)) return Claim::Pass;
                     motion_.cancel();
                     velocity_ = {};
                     dragging_ = false;
                     return swallows_ ? Claim::Swallow : Claim::Watch;
                 },
             .moved = [this](const Touch& touch) { drag(touch); },
             .ended = release,
             .cancelled = release,
             .wheel =
                 [this](Vec2 position, Vec2 distance) {
                     if (!scrollEnabled_ || !hit(position)) return false;
                     // A plain wheel turns in y only, so y is turned into x here before
                     // alongAxes() drops it.
                     if (direction_ == Direction::Horizontal) distance.x -= distance.y;
                     setOffset(clamped(offset() + alongAxes(distance)));
                     return true;
                 },
             .seesDescendants = true});
}

Vec2 ScrollView::alongAxes(Vec2 v) const {
    return {direction_ == Direction::Vertical ? 0 : v.x, direction_ == Direction::Horizontal ? 0 : v.y};
}

void ScrollView::setContentSize(Size content) {
    const float growth = content.height - contentSize().height;
    container_.setSize(content);
    // The distance from the top is offset minus minOffset(). In a view 100 high, content growing
    // from 300 to 350 takes an offset of -150 to -200 and minOffset() from -200 to -250, so the
    // distance stays 50.
    container_.setY(offset().y - growth);
    scrolled();
}

void ScrollView::setSize(Size view) {
    // Must come before Node::setSize(), while size() still gives the old height.
    container_.setY(offset().y + view.height - size().height);
    Node::setSize(view);
    scrolled();
}

Vec2 ScrollView::minOffset() const {
    return {std::min(size().width - contentSize().width, 0.0f), size().height - contentSize().height};
}

// Content shorter than the view gets the same y for both limits, which pins it to the top: 60 in a
// view of 100 gives 40 and 40.
Vec2 ScrollView::maxOffset() const { return {0, std::max(minOffset().y, 0.0f)}; }

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 low = minOffset(), high = maxOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

// With a lowest offset of -200, an offset of -50 gives 0.25 sideways but 0.75 downward, where the
// count starts from the lowest offset. A view that scrolls both ways reports its vertical share.
float ScrollView::progress() const {
    const Vec2 low = minOffset();
    if (direction_ == Direction::Horizontal) return low.x < 0 ? std::clamp(offset().x / low.x, 0.0f, 1.0f) : 0;
    return low.y < 0 ? std::clamp(1 - offset().y / low.y, 0.0f, 1.0f) : 0;
}

void ScrollView::setOffset(Vec2 goal, double seconds) {
    motion_.cancel();
    if (seconds <= 0) return moveTo(goal);
    motion_ = run(act::eased(Ease::Out, act::tween(seconds, [this, goal, from = offset()](float share) {
                                 // The last step lands on the goal itself, since a rounding error
                                 // could stop just short of an end and moveTo() would not report
                                 // it as reached.
                                 moveTo(share == 1 ? goal : from + (goal - from) * share);
                             })));
}

void ScrollView::scrollTo(Edge edge, double seconds) {
    Vec2 goal = clamped(offset());
    switch (edge) {
        case Edge::Top: goal.y = minOffset().y; break;
        case Edge::Bottom: goal.y = maxOffset().y; break;
        case Edge::Left: goal.x = maxOffset().x; break;
        case Edge::Right: goal.x = minOffset().x; break;
    }
    setOffset(goal, seconds);
}

void ScrollView::reveal(const Node& node, double seconds) {
    const Rect shown = node.sceneBox();
    const Vec2 low = container_.fromScene({shown.x, shown.y}),
               high = container_.fromScene({shown.right(), shown.top()});
    revealBox({low.x, low.y, high.x - low.x, high.y - low.y}, seconds);
}

// Each axis moves only if the box sticks out. In a view 100 high at offset 0, a box from 120 to
// 150 gives 100 - 150 = -50. For a box larger than the view, the outer max and min let its left
// and top edges win.
void ScrollView::revealBox(Rect box, double seconds) {
    const Vec2 goal{std::max(std::min(offset().x, size().width - box.right()), -box.x),
                    std::min(std::max(offset().y, -box.y), size().height - box.top())};
    setOffset(offset() + alongAxes(clamped(goal) - offset()), seconds);
}

void ScrollView::moveTo(Vec2 now) {
    const Vec2 before = offset();
    // Handlers hear only of real changes. Callers that need scrolled() regardless must call it
    // themselves.
    if (now == before) return;
    container_.setPosition(now);
    scrolled();
    // Runs over a copy, because a handler may register another and so move the vector's storage.
    for (const auto& handler : std::vector(onScroll_)) handler();

    const Vec2 low = minOffset(), high = maxOffset();
    for (const auto& handler : std::vector(onReach_)) {
        // Compares the offsets before and after, so an end is reported on arrival and not again
        // while the content stays at it or beyond.
        if (before.y > low.y && now.y <= low.y) handler(Edge::Top);
        if (before.y < high.y && now.y >= high.y) handler(Edge::Bottom);
        if (before.x < high.x && now.x >= high.x) handler(Edge::Left);
        if (before.x > low.x && now.x <= low.x) handler(Edge::Right);
    }
}

void ScrollView::drag(const Touch& touch) {
    // Once set, it holds until the touch is over, even if the finger returns to its start.
    dragging_ |= alongAxes(touch.position - touch.start).length() > dragSlop;
    if (!dragging_ || !scrollEnabled_) return;
    // Both points are converted to the view's own coordinates, so the content keeps up with the
    // finger in a scaled view too.
    const Vec2 step = alongAxes(fromScene(touch.position) - fromScene(touch.previous));
    const Vec2 free = offset() + step;
    const Vec2 held = offset() + alongAxes(clamped(free) - offset());
    // Beyond an end the content follows at 0.4 of the finger's step if it may bounce, and
    // otherwise stops at the end.
    moveTo(!bounce_ ? held : free == held ? free : offset() + step * 0.4f);
    // A running average that evens out jerky moves: steady steps of 10 give 6, then 8.4, and
    // approach 10. A step of 120 counts as 60. The inner max avoids a division by zero when the
    // finger did not move along the axes.
    velocity_ = velocity_ * 0.4f + step * (0.6f * std::min(1.0f, topSpeed / std::max(step.length(), 1.0f)));
    lastMoveFrame_ = director().frameCount();
}

// Friction takes a speed of 10 below the resting speed after 90 frames. An excess beyond an end
// shrinks by the spring on each frame, 50 to 40 to 32, and is dropped once it is 0.3 or less.
void ScrollView::coast() {
    Vec2 next = offset() + velocity_;
    Vec2 beyond = alongAxes(next - clamped(next));
    velocity_ = velocity_ * (beyond == Vec2() ? friction : bounce_ ? 0.5f : 0);
    next = next - beyond;
    beyond = bounce_ && beyond.length() > 0.3f ? beyond * spring : Vec2();
    // Cancelled before moveTo(), whose handlers may call setOffset() and start a new motion that a
    // later cancel would kill.
    if (beyond == Vec2() && velocity_.length() < restingSpeed) motion_.cancel();
    moveTo(next + beyond);
}

Node& ListView::appendItem(NodePtr item) {
    // An item with a mask of its own keeps it; others take the list's.
    item->setCameraMask(item->cameraMask() == defaultCameraMask ? cameraMask() : item->cameraMask());
    Node& added = container().add(std::move(item));
    arrange();
    return added;
}

void ListView::clearItems() {
    container().removeChildren();
    arrange();
    // Needs the new content size from arrange(), on which minOffset() depends. It also ends any
    // coasting.
    setOffset({0, minOffset().y});
}

void ListView::arrange() {
    const bool across = direction() == Direction::Horizontal;
    const std::vector<Node*> all = items();
    const auto boxOf = [](const Node* item) { return item->transform().bounds(Rect::of(item->size())); };
    // Starts one gap short, as there is none after the last item: heights 30 and 40 with a gap of
    // 10 make 80.
    float length = all.empty() ? 0 : -gap_;
    for (const Node* item : all) length += (across ? boxOf(item).width : boxOf(item).height) + gap_;
    setContentSize(across ? Size(length, size().height) : Size(size().width, length));

    float at = 0;
    for (Node* item : all) {
        const Rect box = boxOf(item);
        const Vec2 center =
            across ? Vec2(at + box.width / 2, size().height / 2) : Vec2(size().width / 2, length - at - box.height / 2);
        // Shifts the item by the distance between the two centres, which works for any anchor,
        // scale or rotation.
        item->setPosition(item->position() + center - box.center());
        at += (across ? box.width : box.height) + gap_;
    }
}

TableView::TableView(Size view, Direction direction) : ScrollView(view, direction) {
    onTouch(
        {.began =
             [this](const Touch& touch) { return source_.tapped && hit(touch.position) ? Claim::Watch : Claim::Pass; },
         .ended =
             [this](const Touch& touch) {
                 // dragging() still tells the truth here, because the scroll view clears it only
                 // after the touch's end has been heard.
                 if (!source_.tapped || dragging() || !hit(touch.position)) return;
                 const Vec2 point = container().fromScene(touch.position);
                 for (const auto& [index, cell] : cells_) {
                     if (!cell || !cellBox(index).contains(point)) continue;
                     // The handler may well build the table anew.
                     const auto tapped = source_.tapped;
                     // Calls a copy, since a new source would destroy the function while it runs,
                     // and returns at once because `cells_` may have changed under the loop.
                     tapped(index);
                     return;
                 }
             }});
}

void TableView::setSource(Source source) {
    source_ = std::move(source);
    // cellBox() divides by the columns.
    source_.columns = std::max(source_.columns, 1);
    rebuild(source_.count, false);
}

void TableView::reload(int count) { rebuild(count, true); }

void TableView::rebuild(int count, bool keepPlace) {
    for (const auto& [index, cell] : std::exchange(cells_, {})) cell.remove();
    // No cell is made until the offset is settled.
    source_.count = 0;
    const bool across = direction() == Direction::Horizontal;
    // Holds one entry more than there are rows: seven cells in three columns, each row 20 high,
    // give 0, 20, 40, 60.
    rowStarts_.assign(1, 0);
    for (int row = 0; row * source_.columns < count; ++row) {
        const float length = source_.rowHeight ? source_.rowHeight(row)
                             : across          ? source_.cell.width
                                               : source_.cell.height;
        rowStarts_.push_back(rowStarts_.back() + length);
    }
    setContentSize(across ? Size(rowStarts_.back(), size().height) : Size(size().width, rowStarts_.back()));
    setOffset(keepPlace ? clamped(offset()) : Vec2(0, minOffset().y));
    source_.count = std::max(count, 0);
    // Called directly, because setOffset() does nothing when the offset is already right, and its
    // calls to scrolled() returned early at a count of zero.
    scrolled();
}

// Columns narrower than the view are centred as a block: three of 80 in 300 start at 30, 110 and
// 190. Rows count from the top while y points up, so both directions flip one coordinate. An index
// outside the rows gives an empty box.
Rect TableView::cellBox(int index) const {
    const int row = index / source_.columns, column = index % source_.columns;
    if (index < 0 || row + 1 >= std::ssize(rowStarts_)) return {};
    const float length = rowStarts_[row + 1] - rowStarts_[row];
    const bool across = direction() == Direction::Horizontal;
    const float room = across ? size().height : size().width;
    const float given = across ? source_.cell.height : source_.cell.width;
    const float breadth = given > 0 ? given : room / source_.columns;
    const float side = (room - breadth * source_.columns) / 2 + breadth * column;
    if (across) return {rowStarts_[row], room - side - breadth, length, breadth};
    return {side, rowStarts_.back() - rowStarts_[row + 1], breadth, length};
}

Node* TableView::cellAt(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

void TableView::revealCell(int index, double seconds) { revealBox(cellBox(index), seconds); }

void TableView::scrolled() {
    if (source_.count == 0) return;
    const bool across = direction() == Direction::Horizontal;
    const float from = across ? -offset().x : offset().y - minOffset().y;
    const float to = from + (across ? size().width : size().height);
    // Finds the row that holds the upper edge. With row starts 0, 20, 40, 60 and a view from 25 to
    // 55, the rows are 1 and 2. Pulled beyond the top, `from` is negative and the result of -1 is
    // raised to 0.
    const auto firstRow = std::ranges::upper_bound(rowStarts_, from) - rowStarts_.begin() - 1;
    const auto endRow = std::ranges::lower_bound(rowStarts_, to) - rowStarts_.begin();
    const int first = std::max(static_cast<int>(firstRow), 0) * source_.columns;
    const int end = std::min(static_cast<int>(endRow) * source_.columns, source_.count);

    // Cells out of view are gathered first, so that refilling can use them up before the rest are
    // removed.
    std::vector<Handle<Node>> spare;
    std::erase_if(cells_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone && entry.second) spare.push_back(entry.second);
        return gone;
    });
    for (int index = first; index < end; ++index) {
        if (cells_.contains(index)) continue;
        Handle<Node> cell;
        if (source_.refill && !spare.empty()) {
            cell = spare.back();
            spare.pop_back();
            source_.refill(*cell, index);
        } else if (NodePtr made = source_.make(index)) {
            if (cameraMask() != defaultCameraMask) made->setCameraMask(cameraMask());
            cell = container().add(std::move(made));
        }
        // Stored even when empty, so that an index for which `make` gave nothing is not asked for
        // again on every scroll while it stays in view.
        cells_[index] = cell;
        if (!cell) continue;
        // Keeps the cells in the order of their indexes, whichever way they came into view.
        cell->setZOrder(index);
        cell->setPosition(cell->position() + cellBox(index).center() - cell->transform().flat(cell->size().center()));
    }
    for (const Handle<Node>& cell : spare) cell.remove();
}

}  // namespace kiv
