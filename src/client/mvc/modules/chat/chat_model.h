#pragma once

#include <map>
#include <memory>

#include "client/mvc/modules/chat/chat.h"

namespace kiv {

/// A channel's title; empty for one that has none.
std::string titleTxt(ChatChannel channel);
/// The name, colour and stars of what a link stands for.
ChatLinkItem describeLink(ChatItemType type, int uid);
/// A channel's lines from that index on, read afresh.
std::vector<ChatMessage> loadData(ChatChannel channel, int first = 0);
/// Whether the player said this line in private.
bool isOwnPrivateLine(const ChatMessage& message);
bool isInGuild();

/// How many lines of each channel a window has shown; never more than 99.
using ShownCounts = std::map<ChatChannel, int>;

/// The other end of a private talk.
struct ChatTarget {
    int to_acc_id = 0;
    std::string to_char;
};

/// What one chat window holds: the lines fetched, the items chosen for the next line, and the private target.
class ChatModel {
public:
    explicit ChatModel(ChatChannel channel);

    ChatChannel getType() const { return type_; }
    /// Turns to a channel, which then counts as not shown yet.
    void setType(ChatChannel channel);

    const std::vector<ChatMessage>& lines(ChatChannel channel) { return chatMap_[channel]; }
    void initChatData(ChatChannel channel);
    /// Fetches only the lines that are new.
    void updateChatData(ChatChannel channel);

    int getCurShowMsgNum() const { return (*curShowMsgNum_)[type_]; }
    /// Counts the current channel as shown, and makes these counts the ones that the next window sees.
    void updateCurShowMsgNum();
    /// The counts recorded last, by this window or an earlier one.
    static ShownCounts& getCurShowMsgNumCache();

    /// False, and nothing changes, for an item that is chosen already.
    bool addChoosedItems(const ChatLinkItem& item);
    std::vector<ChatLinkItem> takeChoosedItems() { return std::exchange(items_, {}); }

    std::optional<ChatTarget> target;

private:
    ChatChannel type_;
    std::map<ChatChannel, std::vector<ChatMessage>> chatMap_;
    std::shared_ptr<ShownCounts> curShowMsgNum_ = std::make_shared<ShownCounts>();
    std::vector<ChatLinkItem> items_;
};

}  // namespace kiv
