#pragma once

#include <functional>

#include "client/mvc/modules/chat/chat.h"

/// The two dialogs over the chat window. Each closes itself after a pick.
namespace kiv {

/// The unworn equipment and the goods of the bag, to link in a line.
NodePtr createChatBagView(std::function<void(ChatItemType type, int uid)> onPick);
/// The guild members and friends who are online, to write to. `index` counts from 1 in the whole list.
NodePtr createChatFriendView(std::function<void(FriendListKind groupID, int index)> onPick);

}  // namespace kiv
