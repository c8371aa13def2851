#include "client/widgets/lists.h"

#include "client/frame/globals.h"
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

void watchEquipFastMove(Node& owner, std::function<Claim(const Touch&)> claim, DragMeasure measure) {
    const auto began = [claim = std::move(claim)](const Touch& touch) {
        globals.IsEquipFastMove = false;
        return claim(touch);
    };
    const auto moved = [measure](const Touch& touch) {
        const Vec2 from = measure == DragMeasure::FromStart ? touch.start : touch.previous;
        if ((touch.position - from).length() > dragDistance) globals.IsEquipFastMove = true;
    };
    owner.onTouch({.began = began, .moved = moved});
    // The icons of the next screen must not inherit the last drag.
    owner.onExit([] { globals.IsEquipFastMove = false; });
}

void onFrame(Node& screen, int frame, std::function<void()> step) {
    auto ticket = std::make_shared<Ticket>();
    *ticket = screen.everyFrame([ticket, left = frame, step = std::move(step)]() mutable {
        if (--left > 0) return;
        ticket->cancel();
        step();
    });
}

}  // namespace kiv
