#pragma once

#include "engine/runtime.h"
#include "engine/scene/node.h"

namespace kiv {

/// A second tap sooner than this after the first is the same tap, of a finger that bounced; a player who means to press
/// again is slower.
inline constexpr double doubleTapSeconds = 0.1;

/// The client's rule for every control whose press sends a request (a purchase, a claim, a list, a join, a fight):
/// once a press has sent one, the control ignores further presses until the core has answered or refused every request
/// of that press, and the touches that begin within a double tap's time of it reach nothing, whatever now lies under
/// the finger. A press that sends nothing (a refusal of the client's own, a dialog that it opens) holds nothing. Every
/// control takes one at its first press; the screen test taps every control that sends a request twice.
PressGate requestGate();

/// The same rule for a popup, which moves what lies under the finger by appearing and by going: the touches that begin
/// within a double tap's time of the end of the last touch before it opened reach nothing (so one that a reply, a timer
/// or a sequence opens while no finger is near takes a touch at once), and as it goes it takes the rest of the press
/// that closed it. `Dialog` has it already; another node that covers the screen and closes on a touch takes it here.
void guardPopup(Node& popup);

}  // namespace kiv
