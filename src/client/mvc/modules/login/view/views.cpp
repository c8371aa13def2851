#include "client/mvc/modules/login/view/views.h"

#include "client/screen.h"

namespace kiv {
namespace {

/// How far a touch goes before it is a drag.
constexpr float dragDistance = 3;
constexpr int aheadOfNodes = -1;

/// The one drag detector of the login module.
struct ModuleDrag {
    ScopedTicket detector;
};

}  // namespace

gameLogChange::gameLogChange(const loginModel& model) : GameLogChange(model, DetectorElsewhere{}) {
    // Weak, because the picker may go without leaving a scene, when it never entered one.
    Handle<gameLogChange> self(*this);
    TouchListener listener;
    listener.began = [self](const Touch&) {
        if (self) self->moved_ = false;
        return Claim::Watch;
    };
    listener.moved = [self](const Touch& touch) {
        if (self && (touch.position - touch.start).length() > dragDistance) self->moved_ = true;
    };
    shared<ModuleDrag>().detector = director().onTouch(std::move(listener), aheadOfNodes);
    onExit([this] { onLayerExit(); });
}

void gameLogChange::onLayerExit() { shared<ModuleDrag>().detector.cancel(); }

}  // namespace kiv
