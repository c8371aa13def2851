#include "client/widgets/request_guard.h"

#include <cmath>
#include <memory>

#include "client/frame/globals.h"
#include "core/services.h"
#include "engine/scene/director.h"

namespace kiv {
namespace {

const auto doubleTapFrames = static_cast<std::int64_t>(std::ceil(doubleTapSeconds / frameSeconds));

/// What the press that went through last is waiting for.
struct Hold {
    std::uint64_t lastRequest = 0;
    std::int64_t untilFrame = 0;

    bool holds() const { return kivSocket->requestsSettled() < lastRequest || director().frameCount() < untilFrame; }
};

void guardCalling(Node& node, std::string_view callback) {
    for (Node* child : node.children()) {
        if (auto* control = dynamic_cast<Control*>(child); control && control->callbackName() == callback)
            guardRequests(*control);
        guardCalling(*child, callback);
    }
}

}  // namespace

void guardRequests(Layout& layout, std::string_view callback) { guardCalling(layout, callback); }

void guardRequests(Control& control) {
    control.setPressGate([hold = std::make_shared<Hold>()](const std::function<void()>& press) {
        if (hold->holds()) return;
        const std::uint64_t before = kivSocket->requestsSent();
        press();
        if (const std::uint64_t sent = kivSocket->requestsSent(); sent != before)
            *hold = {sent, director().frameCount() + doubleTapFrames};
    });
}

}  // namespace kiv
