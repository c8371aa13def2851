#pragma once

#include "engine/ui/controls.h"

namespace kiv {

/// A second tap sooner than this after the first is the same tap.
inline constexpr double doubleTapSeconds = 0.3;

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

}  // namespace kiv
