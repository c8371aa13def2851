#include "client/widgets/controls.h"

#include "client/screen.h"

namespace kiv {

ScrollView& fillRowList(Node& holder, std::vector<NodePtr> rows, const RowListLayout& layout) {
    const float width = holder.size().width;
    const float height = layout.rowHeight * static_cast<float>(std::ssize(rows) + layout.spareRows);
    ScrollView& list = holder.setChild(makeNode<ScrollView>(holder.size()));
    list.setContentSize({width, height});
    float y = height - layout.rowHeight / 2;
    for (NodePtr& row : rows) {
        list.container().add(std::move(row)).setPosition({layout.rowX != 0 ? layout.rowX : width / 2, y});
        y -= layout.rowHeight;
    }
    list.scrollTo(Edge::Top);
    list.setCameraMask(holder.cameraMask());
    return list;
}

void addHoldToRepeat(Node& area, std::function<void()> step) {
    constexpr double interval = 0.1;
    constexpr float pressedScale = 0.92f;
    const auto timer = std::make_shared<Ticket>();
    const auto release = [&area, timer, restingScale = area.scale()] {
        timer->cancel();
        area.setScale(restingScale);
    };

    TouchListener listener;
    listener.began = [&area, timer, release, step](const Touch& touch) {
        if (!area.hit(touch.position)) return Claim::Pass;
        release();
        area.setScale(area.scale() * pressedScale);
        *timer = area.every(interval, step);
        return Claim::Swallow;
    };
    listener.ended = [release, step](const Touch&) {
        release();
        step();
    };
    listener.cancelled = [release](const Touch&) { release(); };
    area.onTouch(std::move(listener));
}

void dismissShowing3D(Dialog& dialog, double delay, std::string_view timeline) {
    if (dialog.closing()) return;
    dialog.after(delay, [] { dispatch(event::show3D); });
    dialog.dismiss(delay, timeline);
}

}  // namespace kiv
