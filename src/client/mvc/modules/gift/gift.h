#pragma once

#include "client/widgets/reward_line.h"
#include "engine/scene/node.h"

// The mail box itself is opened with the module event `g_Event.gift.open`.
namespace kiv {

/// The number of unread mails in the player's box.
int GiftNum();

/// Up to three rewards side by side, as large as the window. It takes no touches: its caller closes it.
NodePtr createGiftAwardView(const RewardLines& lines);
/// The same view with no rewards, only "everything received".
NodePtr createGiftAwardView();

}  // namespace kiv
