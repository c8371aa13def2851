#include <deque>

#include "client/home/home.h"
#include "client/mvc/modules/chat/chat.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr float windowHeight = 20;
constexpr float rightMargin = 7;
constexpr float pointsPerSecond = 100;
constexpr int passes = 3;

std::string_view stripLayout(int style) {
    return style == 1 ? "MainHomeChat" : style == 3 ? "MainHomeChat3" : "MainHomeChat2";
}

/// Slides the newest chat lines past, each up to three times, and opens the chat on a tap.
class ChatStrip final : public Layout {
public:
    ChatStrip(int style, bool clickable) : Layout(stripLayout(style)), window_(node("nodeNotice").emplace<Clip>()) {
        window_.setSize({size().width - node("nodeNotice").position().x - rightMargin, windowHeight});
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
        const std::string title = getTypeString(message.chatType);
        if (title.empty() || message.fromChat.empty()) return finishHead();
        head_ = Head::FirstPass;
        tapChannel_ = message.chatType;
        if (lastTimeline() != "ToChat") play("ToChat");

        RichText& line = window_.setChild(makeNode<RichText>());
        line.addText(title, chatStyle(chatColor::white));
        if (message.chatType != ChatChannel::Match) line.addText(message.fromChat + ":", chatStyle(chatColor::sender));
        addChatBody(line, message, message.chatType, 0);
        line.setAnchor({0, 0.5});
        scroll(line);
    }

    void scroll(RichText& line) {
        const Vec2 start{window_.size().width + 10, windowHeight / 2};
        const auto slide = [](float distance) { return act::moveBy(distance / pointsPerSecond, {-distance, 0}); };
        const Action pass = act::sequence({slide(start.x), act::delay(1), slide(line.size().width)});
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
