#include <deque>

#include "client/home/home.h"
#include "client/mvc/modules/chat/chat.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr float windowHeight = 20;
constexpr float noticeRaise = 3;
/// The line sits this far below the window's bottom, so that its letters stand in the middle.
constexpr float lineDrop = 2;
/// Room left after the measured line.
constexpr float lineSlack = 50;
constexpr float entryGap = 10;
constexpr float pointsPerSecond = 100;
constexpr int passes = 3;

struct StripStyle {
    std::string_view layout;
    float width;
};

StripStyle stripStyle(int style) {
    if (style == 1) return {"MainHomeChat", 216};
    if (style == 3) return {"MainHomeChat3", 190};
    return {"MainHomeChat2", 216};
}

/// Slides the newest chat lines past, each up to three times, and opens the chat on a tap.
class ChatStrip final : public Layout {
public:
    ChatStrip(int style, bool clickable)
        : Layout(stripStyle(style).layout), window_(node("nodeNotice").emplace<Clip>()) {
        Node& notice = node("nodeNotice");
        notice.setPosition(notice.position() + Vec2{0, noticeRaise});
        window_.setAnchor({0, 0});
        window_.setSize({stripStyle(style).width, windowHeight});
        setIsEnableClickLink(clickable);
        for (const char* callback : {"pressedChat", "pressedChat2"}) {
            bind(callback, [this, clickable] {
                if (clickable) openChat();
            });
        }
        for (const ChatChannel channel : allChatChannels) {
            listen(event::goodluckNotices[raw(channel) - 1], [this, channel] { enqueueNewest(channel); });
        }
        every(1, [this] { tick(); });
        play("Main");
        onEnter([this] { seed(); });
    }

private:
    /// How far the head of the queue has come. Only one that is being repeated gives way to a newer line.
    enum class Head { Waiting, FirstPass, Repeating };

    void seed() {
        if (head_ != Head::Waiting) finishHead();
        queue_.clear();
        for (const ChatChannel channel : allChatChannels) {
            if (enqueueNewest(channel)) break;
        }
    }

    bool enqueueNewest(ChatChannel channel) {
        std::optional<ChatMessage> message = loadLastData(channel);
        if (message) queue_.push_back(std::move(*message));
        return message.has_value();
    }

    void tick() {
        if (head_ == Head::Repeating && queue_.size() > 1) {
            queue_.pop_front();
            head_ = Head::Waiting;
        }
        if (head_ == Head::Waiting && !queue_.empty()) showHead();
    }

    void showHead() {
        const ChatMessage& message = queue_.front();
        head_ = Head::FirstPass;
        RichText& line = window_.setChild(makeNode<RichText>());
        play("ToChat");
        tapChannel_ = message.chatType;
        const std::string title = getTypeString(message.chatType);
        if (title.empty() || message.fromChat.empty()) {
            // Dropped unseen; a tap still opens the channel it came on.
            play("ToMain");
            queue_.pop_front();
            window_.removeChildren();
            head_ = Head::Waiting;
            return;
        }

        line.addText(title, chatStyle(chatColor::white));
        if (message.chatType != ChatChannel::Match) line.addText(message.fromChat + ":", chatStyle(chatColor::sender));
        addChatBody(line, message, message.chatType, 0);
        const float width = lineWidth(line, message);
        line.setAnchor({0, 0});
        line.setWidth(width + lineSlack);
        scroll(line, width);
    }

    /// The width the line scrolls out by: its words, and the name of its first link once more.
    static float lineWidth(const RichText& line, const ChatMessage& message) {
        std::string words = line.text();
        if (!message.chatItems.empty()) words += message.chatItems.front().name;
        return measureText(words, chatStyle(chatColor::white)).width;
    }

    void scroll(RichText& line, float width) {
        const Vec2 start{window_.size().width + entryGap, -lineDrop};
        const auto slide = [](float distance) { return act::moveBy(distance / pointsPerSecond, {-distance, 0}); };
        const Action pass = act::sequence({slide(start.x), act::delay(1), slide(width)});
        const Action rewind = act::call([this, &line, start] {
            line.setPosition(start);
            head_ = Head::Repeating;
        });
        line.setPosition(start);
        line.run(act::sequence({act::delay(0.5), act::repeat(act::sequence({pass, rewind}), passes - 1), pass,
                                act::call([this] { finishHead(); })}));
    }

    void finishHead() {
        window_.removeChildren();
        queue_.pop_front();
        head_ = Head::Waiting;
        tapChannel_ = ChatChannel::World;
        play("ToMain");
    }

    void openChat() const {
        brik::send(g_Event.chat.open, {}, tapChannel_);
        dispatch(event::hide3D);
    }

    Clip& window_;
    std::deque<ChatMessage> queue_;
    Head head_ = Head::Waiting;
    ChatChannel tapChannel_ = ChatChannel::World;
};

}  // namespace

NodePtr CreateMainHomeChat(int style, bool clickable) { return makeNode<ChatStrip>(style, clickable); }

}  // namespace kiv
