#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/node.h"

namespace kiv {

enum class Direction { Vertical, Horizontal, Both };
enum class Edge { Top, Bottom, Left, Right };

/// A window onto a larger container, with inertia, bounce and the mouse wheel. It watches touches without
/// swallowing them. The offset is the container's position: the top of a list is view height minus content height.
class ScrollView : public Node {
public:
    explicit ScrollView(Size view = {}, Direction direction = Direction::Vertical);

    /// Where the content goes.
    Node& container() const { return container_; }
    Size contentSize() const { return container_.size(); }
    /// Keeps the distance scrolled from the top and from the left.
    void setContentSize(Size size);
    void setSize(Size view) override;

    Vec2 offset() const { return container_.position(); }
    /// Not clamped. With a time, it glides there.
    void setOffset(Vec2 offset, double seconds = 0);
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    Vec2 clamped(Vec2 offset) const;
    void scrollTo(Edge edge, double seconds = 0);
    /// Scrolls as little as brings a descendant into view.
    void reveal(const Node& node, double seconds = 0);
    /// How far it is scrolled from the top, or from the left, 0 to 1; 0 when everything fits.
    float progress() const;

    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }
    void setBounce(bool bounce) { bounce_ = bounce; }
    bool scrollEnabled() const { return scrollEnabled_; }
    /// Off, the player cannot scroll it, but what is in it still takes taps.
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    void setSwallows(bool swallows) { swallows_ = swallows; }
    /// The present touch has moved far enough to scroll.
    bool dragging() const { return dragging_; }

    void onScroll(std::function<void()> handler) { onScroll_.push_back(std::move(handler)); }
    void onReach(std::function<void(Edge)> handler) { onReach_.push_back(std::move(handler)); }

protected:
    virtual void scrolled() {}
    /// For a box of the container.
    void revealBox(Rect box, double seconds);

private:
    Vec2 alongAxes(Vec2 v) const;
    void moveTo(Vec2 offset);
    void drag(const Touch& touch);
    void coast();

    Node& container_;
    std::vector<std::function<void()>> onScroll_;
    std::vector<std::function<void(Edge)>> onReach_;
    Ticket motion_;
    Vec2 velocity_;
    std::int64_t lastMoveFrame_ = 0;
    Direction direction_;
    bool bounce_ = true;
    bool scrollEnabled_ = true;
    bool swallows_ = false;
    bool dragging_ = false;
};

/// Stacks items by their sizes, downward or to the right, centred across.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    template <class T>
    T& append(std::unique_ptr<T> item) {
        return static_cast<T&>(appendItem(std::move(item)));
    }
    void clearItems();
    std::vector<Node*> items() const { return container().children(); }
    void setGap(float gap) { gap_ = gap; }
    /// Stacks the items anew, after one was removed or changed its size.
    void arrange();

private:
    Node& appendItem(NodePtr item);

    float gap_ = 0;
};

/// A list or grid of any length, of which only the cells in view exist. Each cell is centred in its place.
class TableView : public ScrollView {
public:
    struct Source {
        int count = 0;
        /// The room of one cell. A width of 0 shares the view's width among the columns.
        Size cell;
        int columns = 1;
        std::function<NodePtr(int index)> make;
        /// If given, a cell that scrolled out is filled anew for another index instead of being made.
        std::function<void(Node& cell, int index)> refill;
        /// If given, each row's own height.
        std::function<float(int row)> rowHeight;
        /// If given, hears of a tap on a cell that none of the cell's own controls took, and not of a drag.
        std::function<void(int index)> tapped;
    };

    explicit TableView(Size view = {}, Direction direction = Direction::Vertical);

    /// Starts at the top, or at the left.
    void setSource(Source source);
    /// Builds the cells in view anew and keeps the place.
    void reload() { reload(source_.count); }
    void reload(int count);
    int count() const { return source_.count; }
    /// The cell, if it is in view.
    Node* cellAt(int index) const;
    /// A cell's place in the container.
    Rect cellBox(int index) const;
    void revealCell(int index, double seconds = 0);

protected:
    void scrolled() override;

private:
    void rebuild(int count, bool keepPlace);

    Source source_;
    /// Where each row starts, from the top or the left, and last where they end.
    std::vector<float> rowStarts_{0};
    std::map<int, Handle<Node>> cells_;
};

}  // namespace kiv
