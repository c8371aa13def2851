#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/chat.h"
#include "core/friends.h"
#include "engine/ui/label.h"

// The chat window is opened with the module event `g_Event.chat.open`, whose type is the channel.
namespace kiv {

/// The body of that event, to choose the private target beforehand: an entry of a social list, from 1.
struct ChatOpenBody {
    std::optional<FriendListKind> groupId;
    std::optional<int> friendIndex;
};

/// What a link tag of a line stands for.
struct ChatLinkItem {
    ChatItemType itemType = ChatItemType::None;
    int uid = 0;
    std::string name = {};
    int color = 0;  ///< An index into `g_colorType`; 0 for none.
    std::optional<int> star = {};
};

struct ChatMessage {
    std::string content;
    std::string fromChat = {};  ///< The sender as shown.
    int fromCharId = 0;
    int to_accid = 0;
    std::string toChat = {};
    ChatChannel chatType = ChatChannel::None;
    std::vector<ChatLinkItem> chatItems = {};
};

/// The newest line of a channel, read afresh.
std::optional<ChatMessage> loadLastData(ChatChannel channel);
/// "[World] " and its kin; empty for a channel without a title.
std::string getTypeString(ChatChannel channel);

namespace chatColor {
inline constexpr Color white{255, 255, 255};
inline constexpr Color sender{225, 178, 86};
}  // namespace chatColor

TextStyle chatStyle(Color color, bool link = false);
/// Appends the words and links of a line that is shown in `channel`. Its name tags lead to `senderAccId`, unless 0.
void addChatBody(RichText& text, const ChatMessage& message, ChatChannel channel, int senderAccId);
/// Switches the links of every chat view on or off.
void setIsEnableClickLink(bool enabled);

}  // namespace kiv
