/*
 * Fills scrolling lists and spreads their building over frames, and tells drags from taps. The
 * list builders size their content from the number of entries and move the nodes into the view.
 * The touch watchers register with the director when their owner enters the scene and cancel when
 * it leaves, so they hear nothing in between.
 */
#include "client/widgets/lists.h"

#include "client/frame/globals.h"
#include "engine/layout/layout.h"
#include "engine/scene/director.h"
#include "engine/ui/scroll_view.h"

namespace kiv {
namespace {

constexpr float dragDistance = 3;
constexpr int aheadOfNodes = -1;

}  // namespace

// With 5 rows of height 60 and a top of 30, the content is 300 high and the rows lie at y 270,
// 210, 150, 90 and 30.
ScrollView& fillRowList(Node& holder, std::vector<NodePtr> rows, const RowListLayout& layout) {
    const float width = holder.size().width;
    const float height = layout.rowHeight * static_cast<float>(std::ssize(rows) + layout.spareRows);
    ScrollView& list = holder.setChild(makeNode<ScrollView>(holder.size()));
    list.setContentSize({width, height});
    float y = height - layout.top;
    for (NodePtr& row : rows) {
        list.container().add(std::move(row)).setPosition({layout.rowX, y});
        y -= layout.rowHeight;
    }
    list.scrollTo(Edge::Top);
    list.setCameraMask(holder.cameraMask());
    return list;
}

// Call this before the list is made, since the list takes its size from the holder at that moment.
void fitListHolder(Layout& screen, Node& holder, float content, float tallest) {
    holder.setSize({holder.size().width, std::min(content, tallest)});
    screen.reflow();
}

// Three icons with the default layout make a strip 200 wide, with icons at x 30, 80 and 130.
ScrollView& fillIconStrip(Node& holder, std::vector<NodePtr> icons, const IconStripLayout& layout) {
    ScrollView& strip = holder.setChild(makeNode<ScrollView>(holder.size(), Direction::Horizontal));
    strip.setContentSize(
        {layout.pitch * static_cast<float>(std::ssize(icons) + layout.spareIcons), holder.size().height});
    Vec2 place = layout.firstIcon;
    for (NodePtr& icon : icons) {
        icon->setScale(layout.iconScale);
        strip.container().add(std::move(icon)).setPosition(place);
        place.x += layout.pitch;
    }
    strip.setCameraMask(holder.cameraMask());
    return strip;
}

void followScroll(ScrollView& view, Node& thumb, float travel) {
    // The handle lets the callback skip a thumb that has been destroyed before the view.
    view.onScroll([&view, thumb = Handle<Node>(thumb), top = thumb.position().y, travel] {
        if (thumb) thumb->setY(top - travel * view.progress());
    });
}

void ListFiller::start(Node& list, int count, std::function<void(int)> add, int perFrame, std::function<void()> done) {
    feeding_ = list.everyFrame([=, this, next = 0]() mutable {
        // Tested before adding, so 5 rows at 2 per frame take three frames and `done` comes on the
        // fourth. Stopping first leaves `done` free to start another fill.
        if (next >= count) {
            stop();
            if (done) done();
            return;
        }
        for (const int end = std::min(count, next + perFrame); next < end;) add(next++);
    });
}

DragWatch::DragWatch(Node& owner) {
    owner.onEnter([this] {
        TouchListener listener;
        listener.began = [this](const Touch&) {
            moved_ = false;
            return Claim::Watch;
        };
        listener.moved = [this](const Touch& touch) {
            // Stays set even if the finger returns to its start; only the next touch clears it.
            if ((touch.position - touch.start).length() > dragDistance) moved_ = true;
        };
        listener_ = director().onTouch(std::move(listener), aheadOfNodes);
    });
    owner.onExit([this] { listener_.cancel(); });
}

void watchEquipFastMove(Node& owner, std::function<Claim(const Touch&)> claim, DragMeasure measure) {
    const auto moved = [measure](const Touch& touch) {
        // For a finger moving 2 points per event, FromStart reports a drag at the second move,
        // while PerMove never does.
        const Vec2 from = measure == DragMeasure::FromStart ? touch.start : touch.previous;
        if ((touch.position - from).length() > dragDistance) globals.IsEquipFastMove = true;
    };
    owner.onTouch({.began = std::move(claim), .moved = moved});

    // Any new touch ends the last drag, also one that a dialog keeps from the owner: the dialog may have icons too.
    const auto reset = std::make_shared<ScopedTicket>();
    owner.onEnter([reset] {
        const auto began = [](const Touch&) {
            globals.IsEquipFastMove = false;
            return Claim::Pass;
        };
        *reset = director().onTouch({.began = began}, aheadOfNodes);
    });
    owner.onExit([reset] {
        reset->cancel();
        // The flag is global, so a drag cut short by leaving would otherwise still count on the
        // next screen.
        globals.IsEquipFastMove = false;
    });
}

// A frame of 1 or less runs the step on the first call. The ticket is shared because the callback
// must cancel a ticket that is assigned only after everyFrame returns.
void onFrame(Node& screen, int frame, std::function<void()> step) {
    auto ticket = std::make_shared<Ticket>();
    *ticket = screen.everyFrame([ticket, left = frame, step = std::move(step)]() mutable {
        if (--left > 0) return;
        ticket->cancel();
        step();
    });
}

}  // namespace kiv
