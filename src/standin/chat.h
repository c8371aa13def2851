/*
 * Declares the chat topic, which stores lines per channel and serves them to the client by channel
 * and index. The content getters go through lineAt, so a bad index reads as an empty string or the
 * default type instead of failing. Lines enter through start, the knobs or the two sendChat
 * requests.
 */
#pragma once

#include "core/chat.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The four chat channels. Like a server's, their lines last for one visit and are not saved.
class Chat : public Topic, public virtual ChatData, public virtual ChatRequests {
public:
    // What uid refers to depends on type: a stage number, a card's item, an item id or a piece of
    // equipment. The default stands for no link.
    struct Link {
        ChatItemType type = ChatItemType::None;
        int uid = 0;
    };
    struct Line {
        ChatChannel type = ChatChannel::None;
        std::string text;
        std::string from;
        int fromAccId = 0;
        // Filled in for private lines only; elsewhere the name is empty and the account id 0.
        std::string to;
        int toAccId = 0;
        std::vector<Link> links;
    };

    explicit Chat(World& owner) : Topic(owner, "chat") {}

    void load() override;
    // The flag is enough to save, since start rebuilds the opening conversation from it and the
    // table.
    void serialize(Archive& a) override { a("seasoned", seasoned_); }
    void seed(Profile profile) override { seasoned_ = profile == Profile::Veteran; }
    void start() override;

    /// Appends a line and announces it at once: for handlers, `later` work and knobs only.
    void say(ChatChannel channel, Line line);

    int GetChatNum(ChatChannel channel) override;
    std::string GetChatContent(ChatChannel channel, int index) override { return lineAt(channel, index).text; }
    std::string GetFromChar(ChatChannel channel, int index) override { return lineAt(channel, index).from; }
    std::string GetToChar(ChatChannel channel, int index) override { return lineAt(channel, index).to; }
    ChatChannel GetChatType(ChatChannel channel, int index) override { return lineAt(channel, index).type; }
    int GetChatData(std::string_view key, ChatChannel channel, int index) override;
    int GetChatItemNum(ChatChannel channel, int index) override;
    ChatItemType GetChatItemType(ChatChannel channel, int index, int item) override;
    int GetChatItemUid(ChatChannel channel, int index, int item) override;
    void sendChat(int channel, const std::string& myName, const std::string& title, const std::string& text,
                  const std::string& items) override;
    // Told apart from the overload above by the two account ids at the end. This one handles
    // private messages.
    void sendChat(int channel, const std::string& myName, const std::string& targetName, const std::string& text,
                  const std::string& items, int targetAccId, int myAccId) override;

private:
    struct Row;

    const Line& lineAt(ChatChannel channel, int index);
    Link linkAt(ChatChannel channel, int index, int item);
    Line lineOf(const Row& row);
    bool publish(ChatChannel channel, Line line, const std::string& items);

    // A channel's list is created when first accessed, even by a reader. Lines are appended, so
    // index 0 is the oldest.
    std::map<ChatChannel, std::vector<Line>> lines_;
    bool seasoned_ = false;  ///< Whether guild mates and friends have written too.
};

}  // namespace kiv::standin
