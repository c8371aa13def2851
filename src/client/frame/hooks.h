#pragma once

#include <string>

/// The hooks of the game core that the chat screens call too.
namespace kiv {

/// Offers a player as a friend, or says that they are one already.
void AddMatchFriendTipsForChatUI(int accountId, const std::string& name);
/// Says that an invitation failed or is no longer valid.
void addInvitedFailureTips();

}  // namespace kiv
