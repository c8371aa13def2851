#pragma once

#include <string_view>

#include "client/mvc/modules/chat/chat.h"

/// The link tags of chat lines: reading them in what arrives, and writing them into what the player says.
namespace kiv {

/// Stands before the name of the other player in a private line.
inline constexpr std::string_view privateLinePrefix = "对 ";

enum class ChatSegmentKind {
    Plain = 0,
    Equipment = 1,
    Item = 2,
    EliteStage = 3,
    DoubleElite = 4,
    NormalStage = 5,
    CoopCall = 6,
    PartnerCard = 7,
    PlayerName = 8,
};

/// One piece of a line as it is shown.
struct ChatSplitItem {
    ChatSegmentKind type = ChatSegmentKind::Plain;
    std::string str;
    int color = 0;                            ///< An index into `g_colorType`.
    int uid = 0;                              ///< Of the link item that it shows.
    ChatChannel tagType = ChatChannel::None;  ///< Where the line is shown.
    std::string playerName = {};              ///< The line's sender.
    int accId = 0;
    std::string skull = {};  ///< The picture of a stage's difficulty, if it has one.
};

/// Cuts a line at its tags. A tag that has no fitting item gives no segment.
std::vector<ChatSplitItem> getContentSplit(std::string_view text, ChatChannel channel,
                                           const std::vector<ChatLinkItem>& items, const std::string& senderName,
                                           int senderAccId = 0);

/// A stage's link item holds both its id and its difficulty.
constexpr CastleUid linkedStage(int uid) { return uid / 10; }
constexpr CastleDifficulty linkedDifficulty(int uid) { return uid % 10; }

/// A real account other than the player's own.
bool isOtherPlayer(int accId);

/// How a chosen item stands in the input box: "<Sword>" or "{Potion}".
std::string linkSpan(const ChatLinkItem& item);

struct OutgoingLine {
    std::string text;
    std::string items;  ///< "uid,type-uid,type", in the order of the text's tags.
};
/// Turns the spans of the chosen items into tags, and stars banned words and typed tags in all the rest.
OutgoingLine composeChatLine(std::string_view typed, std::vector<ChatLinkItem> chosen);

}  // namespace kiv
