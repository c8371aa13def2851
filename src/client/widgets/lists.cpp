#include "client/widgets/lists.h"

#include "engine/scene/director.h"

namespace kiv {
namespace {

constexpr float dragDistance = 3;
constexpr int aheadOfNodes = -1;

}  // namespace

void ListFiller::start(Node& list, int count, std::function<void(int)> add, int perFrame, std::function<void()> done) {
    feeding_ = list.everyFrame([=, this, next = 0]() mutable {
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
            if ((touch.position - touch.start).length() > dragDistance) moved_ = true;
        };
        listener_ = director().onTouch(std::move(listener), aheadOfNodes);
    });
    owner.onExit([this] { listener_.cancel(); });
}

}  // namespace kiv
