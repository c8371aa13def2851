#pragma once

#include <string_view>

#include "engine/layout/layout.h"
#include "engine/ui/controls.h"

namespace kiv {

/// A second tap sooner than this after the first is the same tap, of a finger that bounced; a player who means to buy
/// again is slower.
inline constexpr double doubleTapSeconds = 0.1;

/// For a button (or tap area) whose press sends a request that spends or gains something: a purchase, a claim, a
/// summons, a use. Once a press has sent a request, further presses are ignored until the core has answered or refused
/// every request of that press, and for a double tap's time. A press that sends nothing (a refusal of the client's
/// own, a dialog that it opens) holds nothing. Call it once, where the button is bound:
///
///     bind("pressedReceive", [] { kivSocket->SendWeeklyLoginReward(); });
///     guardRequests(button("btnReceive"));
///
/// The screen test finds every guarded button in the registry and taps it twice.
void guardRequests(Control& control);
/// Every control of the layout that calls this callback, for a button that has no outlet.
void guardRequests(Layout& layout, std::string_view callback);

}  // namespace kiv
