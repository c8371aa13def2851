#pragma once

// The recharge page is opened by the shop hub, with the module event `g_Event.recharge.open`.

namespace kiv {

/// The type of `g_Event.recharge.openLimit`.
enum class OfferOpening { Automatic = 1, OnRequest = 2 };

/// Shows the popup of the running limited-time offer.
void showLimitedOffer(OfferOpening opening);

}  // namespace kiv
