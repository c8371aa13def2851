#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"

namespace kiv {

/// A channel, and a line's own type. `Alert` is only a type: it marks a line drawn in red.
enum class ChatChannel { None = 0, World = 1, Match = 2, Guild = 3, Private = 4, Notice = 5, Alert = 10 };
inline constexpr std::array allChatChannels{ChatChannel::World, ChatChannel::Match, ChatChannel::Guild,
                                            ChatChannel::Private};

/// What a link item's uid is: an `EquipDbid`, an `ItemId` (twice), or a stage id * 10 + difficulty.
enum class ChatItemType { None = 0, Equipment = 1, Item = 2, PartnerCard = 3, Stage = 4 };

/// Chat channels. A channel's list only grows, at its end; lines and their items are counted from 0.
class ChatData {
public:
    virtual int GetChatNum(ChatChannel channel) = 0;
    /// May hold link tags and language-id markup, and comes from other players.
    virtual std::string GetChatContent(ChatChannel channel, int index) = 0;
    virtual std::string GetFromChar(ChatChannel channel, int index) = 0;
    virtual std::string GetToChar(ChatChannel channel, int index) = 0;
    virtual ChatChannel GetChatType(ChatChannel channel, int index) = 0;
    /// The account id of the sender ("accid") or of a private line's receiver ("to_accid").
    virtual int GetChatData(std::string_view key, ChatChannel channel, int index) = 0;
    virtual int GetChatItemNum(ChatChannel channel, int index) = 0;
    virtual ChatItemType GetChatItemType(ChatChannel channel, int index, int item) = 0;
    virtual int GetChatItemUid(ChatChannel channel, int index, int item) = 0;

protected:
    ~ChatData() = default;
};

class ChatRequests {
public:
    /// The first argument of `sendChat` for a private line.
    static constexpr int privateLine = 5;

    /// Says a line on channel 1 to 3, under that channel's title. `items` lists its links as "uid,type-uid,type".
    virtual void sendChat(int channel, const std::string& myName, const std::string& title, const std::string& text,
                          const std::string& items) = 0;
    /// Says a private line; `channel` is `privateLine`.
    virtual void sendChat(int channel, const std::string& myName, const std::string& targetName,
                          const std::string& text, const std::string& items, int targetAccId, int myAccId) = 0;

protected:
    ~ChatRequests() = default;
};

}  // namespace kiv
