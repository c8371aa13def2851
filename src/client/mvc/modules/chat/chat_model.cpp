/*
 * Copies chat lines out of kivDocInfo and keeps what a chat window needs between redraws. Each
 * line is built by loadMessage, which has describeLink look up the name, colour and stars of its
 * items at that time. A ChatModel reads a channel whole when it turns to it, and later appends
 * only the lines past those it holds. The shown counts pass from one window to the next through a
 * shared record.
 */
#include "client/mvc/modules/chat/chat_model.h"

#include "client/mvc/modules/chat/chat_markup.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int mostShown = 99;

// This holds the window's own map and not a copy. After updateCurShowMsgNum, a later setType in
// that window therefore changes the recorded counts as well, and the map outlives the window.
struct ShownRecord {
    std::shared_ptr<ShownCounts> counts = std::make_shared<ShownCounts>();
};

// Five levels share a colour: 0 to 4 give 1, 5 to 9 give 2, and 19 gives 4. Level 20 and above
// jump to 6, so 5 never comes out.
int strengthenColor(int level) { return level < 0 ? 0 : level >= 20 ? 6 : level / 5 + 1; }

ChatMessage loadMessage(ChatChannel channel, int index) {
    ChatMessage message{g_getContent(kivDocInfo->GetChatContent(channel, index)),
                        g_getContent(kivDocInfo->GetFromChar(channel, index)),
                        kivDocInfo->GetChatData("accid", channel, index),
                        kivDocInfo->GetChatData("to_accid", channel, index),
                        kivDocInfo->GetToChar(channel, index),
                        kivDocInfo->GetChatType(channel, index)};
    // The player's own private line names the receiver: a line to Bob gets "对 Bob" as its sender.
    // The account ids stay as they were, so isOwnPrivateLine still recognises it.
    if (isOwnPrivateLine(message)) message.fromChat = std::string(privateLinePrefix) + message.toChat;
    for (int item = 0; item < kivDocInfo->GetChatItemNum(channel, index); ++item) {
        // Every item is added, even one of an unknown type, because tags take their items by
        // position. Leaving one out would shift the later links onto the wrong items.
        message.chatItems.push_back(describeLink(kivDocInfo->GetChatItemType(channel, index, item),
                                                 kivDocInfo->GetChatItemUid(channel, index, item)));
    }
    return message;
}

}  // namespace

std::string titleTxt(ChatChannel channel) {
    switch (channel) {
        case ChatChannel::World: return language(5189);
        case ChatChannel::Match: return language(5629);
        case ChatChannel::Guild: return language(5340);
        case ChatChannel::Private: return language(5630);
        default: return {};
    }
}

std::string getTypeString(ChatChannel channel) {
    const std::string title = titleTxt(channel);
    return title.empty() ? title : format("[%s] ", title);
}

ChatLinkItem describeLink(ChatItemType type, int uid) {
    ChatLinkItem link{type, uid};
    if (type == ChatItemType::Equipment) {
        const EquipId id = kivDocInfo->GetEquipIdByDbid(EquipDbid(uid));
        link.name = kivDocInfo->GetEquipName(id);
        // Name and stars belong to the kind of piece, found by its id, but the strengthening in
        // the next line belongs to the single piece, found by its dbid.
        link.star = kivDocInfo->GetLocalEquipStar(id);
        link.color = strengthenColor(kivDocInfo->GetEquipIntensify(EquipDbid(uid)));
    } else if (type == ChatItemType::Item || type == ChatItemType::PartnerCard) {
        link.name = kivDocInfo->GetItemName(uid);
        link.color = std::max(kivDocInfo->GetItemColour(uid), 1);
        // Only a partner card has a card key, taken from its effect value. For a plain item the
        // key is made from 0, and the stars stay unset.
        const CardKeyUid card(type == ChatItemType::PartnerCard ? kivDocInfo->GetItemEffectTypeandValue(uid).y : 0);
        if (card) link.star = kivDocInfo->GetCardStar(card);
    }
    return link;
}

bool isOwnPrivateLine(const ChatMessage& message) {
    // The test for a positive id is needed because isOtherPlayer is also false for 0, which would
    // make a line without an account pass as the player's own.
    return message.chatType == ChatChannel::Private && message.fromCharId > 0 && !isOtherPlayer(message.fromCharId);
}

bool isInGuild() { return kivDocInfo->GetGuildInfo("myself_guild_id") != 0; }

std::vector<ChatMessage> loadData(ChatChannel channel, int first) {
    std::vector<ChatMessage> lines;
    const int count = kivDocInfo->GetChatNum(channel);
    for (int index = first; index < count; ++index) lines.push_back(loadMessage(channel, index));
    return lines;
}

std::optional<ChatMessage> loadLastData(ChatChannel channel) {
    const int count = kivDocInfo->GetChatNum(channel);
    if (count == 0) return std::nullopt;
    return loadMessage(channel, count - 1);
}

// Only the guild count is carried over from the last record; the other channels start without an
// entry, which reads as 0.
ChatModel::ChatModel(ChatChannel channel) : type_(channel) {
    (*curShowMsgNum_)[ChatChannel::Guild] = getCurShowMsgNumCache()[ChatChannel::Guild];
    initChatData(channel);
}

void ChatModel::setType(ChatChannel channel) {
    type_ = channel;
    (*curShowMsgNum_)[channel] = 0;
    initChatData(channel);
}

void ChatModel::initChatData(ChatChannel channel) { chatMap_[channel] = loadData(channel); }

void ChatModel::updateChatData(ChatChannel channel) {
    std::vector<ChatMessage>& fetched = chatMap_[channel];
    for (ChatMessage& line : loadData(channel, static_cast<int>(fetched.size()))) fetched.push_back(std::move(line));
}

void ChatModel::updateCurShowMsgNum() {
    (*curShowMsgNum_)[type_] = std::min(static_cast<int>(chatMap_[type_].size()), mostShown);
    shared<ShownRecord>().counts = curShowMsgNum_;
}

ShownCounts& ChatModel::getCurShowMsgNumCache() { return *shared<ShownRecord>().counts; }

bool ChatModel::addChoosedItems(const ChatLinkItem& item) {
    const auto same = [&](const ChatLinkItem& other) {
        // Both parts are compared, since a piece of equipment and an item may have the same
        // number.
        return other.uid == item.uid && other.itemType == item.itemType;
    };
    if (std::ranges::any_of(items_, same)) return false;
    items_.push_back(item);
    return true;
}

}  // namespace kiv
