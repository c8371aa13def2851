#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

namespace kiv {

class Layout;
class ScrollView;

struct RowListLayout {
    /// The step from one row to the next; the content is as many steps high as there are rows.
    float rowHeight = 60;
    /// Where each row's origin lies across the list.
    float rowX = 0;
    /// How far below the content's top the first row's origin lies.
    float top = 30;
    /// Empty rows kept below the last.
    int spareRows = 0;
};
/// Replaces the holder's children by a bouncing vertical list of the holder's size, scrolled to its top. Each row
/// is drawn around its origin, the first at `top` below the content's top and each next one a step lower.
ScrollView& fillRowList(Node& holder, std::vector<NodePtr> rows, const RowListLayout& layout);

/// Gives a list's holder, which has no height in its layout, that of its content up to `tallest`. The panel around it
/// follows, so that a short list leaves no empty room.
void fitListHolder(Layout& screen, Node& holder, float content, float tallest);

struct IconStripLayout {
    Vec2 firstIcon{30, 30};
    float pitch = 50;
    float iconScale = 0.75f;
    /// Empty places kept beyond the last icon.
    int spareIcons = 1;
};
/// Replaces the holder's children by a line of icons that scrolls sideways.
ScrollView& fillIconStrip(Node& holder, std::vector<NodePtr> icons, const IconStripLayout& layout = {});

/// Slides a thumb down by `travel` points, from where it stands now, as the view scrolls from its top to its end.
void followScroll(ScrollView& view, Node& thumb, float travel);

/// Adds the rows of a long list a few per frame, so that no frame builds them all. It rests while its list is off
/// the scene, and ends with it.
class ListFiller {
public:
    /// Stops a fill that still runs. Then calls `add` with 0 to `count` - 1, and `done` on the frame after the last.
    void start(Node& list, int count, std::function<void(int index)> add, int perFrame = 1,
               std::function<void()> done = {});
    void stop() { feeding_.cancel(); }
    bool running() const { return feeding_.active(); }

private:
    ScopedTicket feeding_;
};

/// Tells a drag from a tap. It sees every touch first, for as long as its owner is on the scene, and takes none.
class DragWatch {
public:
    /// The watch must live as long as `owner`, which is usually the screen that holds it.
    explicit DragWatch(Node& owner);
    DragWatch(const DragWatch&) = delete;
    DragWatch& operator=(const DragWatch&) = delete;

    /// The present, or last, touch has been more than 3 points from where it began.
    bool moved() const { return moved_; }

private:
    ScopedTicket listener_;
    bool moved_ = false;
};

enum class DragMeasure { FromStart, PerMove };
/// Keeps the global `IsEquipFastMove`, by which icons ignore a drag, for the touches that reach `owner` and that
/// `claim` takes. Without a `claim` it watches them all.
void watchEquipFastMove(Node& owner, std::function<Claim(const Touch&)> claim = {},
                        DragMeasure measure = DragMeasure::FromStart);

/// Spreads a screen's build over its first frames, counted from 1: runs `step` on that frame.
void onFrame(Node& screen, int frame, std::function<void()> step);

}  // namespace kiv
