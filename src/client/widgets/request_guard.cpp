#include "client/widgets/request_guard.h"

#include <memory>

#include "client/frame/globals.h"
#include "core/services.h"
#include "engine/scene/director.h"

namespace kiv {

PressGate requestGate() {
    // The last request that the press that went through last is waiting for.
    return [awaited = std::make_shared<std::uint64_t>(0)](const std::function<void()>& press) {
        if (!kivSocket) return press();
        if (kivSocket->requestsSettled() < *awaited) return;
        const std::uint64_t before = kivSocket->requestsSent();
        press();
        if (const std::uint64_t sent = kivSocket->requestsSent(); sent != before) {
            *awaited = sent;
            director().endPress(doubleTapSeconds);
        }
    };
}

void guardPopup(Node& popup) {
    popup.onEnter([] { director().holdTouches(doubleTapSeconds); });
    // What the popup covered comes back under a finger that may still be bouncing on what closed it.
    popup.onExit([] { director().endPress(doubleTapSeconds); });
}

}  // namespace kiv
