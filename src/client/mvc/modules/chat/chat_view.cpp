/*
 * Draws the chat window: its tabs, red points, the label naming whom a private message goes to,
 * and a list of rich-text rows built from the model's lines. The constructor sets the red points;
 * entering refreshes the model and calls update(). drawn_ links the passes: it is the index of the
 * next line to draw, and the filler moves it on over several frames. The model keeps its own count
 * of lines shown, by which a window opened later passes over what was seen.
 */
#include "client/mvc/modules/chat/chat_view.h"

#include "client/mvc/modules/chat/chat_links.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int linesPerFrame = 10;
constexpr Color purple{184, 61, 255};
/// The current tab is drawn over the others, which stand in their order; the red points over all of them.
constexpr int currentTabZ = 10;
constexpr int redPointZ = 100;
/// Without a guild the private tab and its red point take the guild tab's place.
constexpr float privateTabX = 74, privateTabXWithoutGuild = 11;
constexpr float privateRedPointX = 90, privateRedPointXWithoutGuild = 30;

Color titleColor(ChatChannel type) {
    switch (type) {
        case ChatChannel::Match: return {0, 187, 36};
        case ChatChannel::Guild: return {255, 131, 33};
        case ChatChannel::Private: return purple;
        default: return chatColor::white;
    }
}

/// A private line's name chooses whom to answer; any other player's offers them as a friend.
std::function<void()> nameAction(const ChatMessage& message) {
    // The whole message is copied into the handler, so the row does not depend on the model
    // keeping the line. Whether links may be clicked is asked at the tap, not when the row is
    // drawn.
    if (message.chatType == ChatChannel::Private) {
        return [message] {
            if (isEnableClickLink()) brik::send(g_Event.chat.onClickFriendName, message);
        };
    }
    if (!isOtherPlayer(message.fromCharId)) return {};
    const ChatSplitItem name{.type = ChatSegmentKind::PlayerName, .str = message.fromChat, .accId = message.fromCharId};
    return [name] { followChatLink(name); };
}

NodePtr createChatRow(const ChatMessage& message, ChatChannel channel, float width) {
    auto row = makeNode<RichText>(width);
    row->addText(getTypeString(message.chatType), chatStyle(titleColor(message.chatType)));
    const Color nameColor = isOwnPrivateLine(message) ? purple : chatColor::sender;
    // A call in the match channel names its sender in its own words.
    const bool sentBy = message.chatType != ChatChannel::Match || message.chatItems.empty();
    if (sentBy) {
        const std::function<void()> onTap = nameAction(message);
        row->addText(message.fromChat, chatStyle(nameColor, onTap != nullptr), onTap);
    }
    row->addText(":", chatStyle(sentBy ? nameColor : chatColor::sender));
    addChatBody(*row, message, channel, message.fromCharId);
    return row;
}

}  // namespace

// Starting drawn_ at the model's count passes over lines seen before: with 12 seen and 15 present,
// the first update() draws 3.
ChatView::ChatView(ChatChannel channel) : Dialog("MainHomeChatMain"), model(channel), drawn_(model.getCurShowMsgNum()) {
    for (const ChatChannel watched : {ChatChannel::Guild, ChatChannel::Private}) {
        model.updateChatData(watched);
        const bool unseen = ChatModel::getCurShowMsgNumCache()[watched] < std::ssize(model.lines(watched));
        if (Node* point = getSpRedPoint(watched)) point->setVisible(unseen && watched != channel);
    }
    onEnter([this] {
        model.updateChatData(model.getType());
        update();
    });
}

Node* ChatView::getSpRedPoint(ChatChannel channel) const {
    return channel == ChatChannel::Private ? find("spRedPoint4") : &node("spRedPoint");
}

void ChatView::setButtonState(ChatChannel channel) {
    int number = 0;
    for (const std::string_view tab : {"btnWorld", "btnMatch", "btnGuild", "btnFriends"}) {
        // The tab names must stand in the order of the channel values, since the count from 1 is
        // compared with raw(channel).
        const bool current = ++number == raw(channel);
        Button& shown = button(tab);
        shown.setEnabled(!current);
        shown.setSelected(current);
        shown.setZOrder(current ? currentTabZ : number);
    }
    label("lblType").setText(titleTxt(channel) + language(5631));
    const bool inGuild = isInGuild();
    node("btnGuild").setVisible(inGuild);
    node("btnFriends").setX(inGuild ? privateTabX : privateTabXWithoutGuild);
    if (Node* point = getSpRedPoint(ChatChannel::Private))
        point->setX(inGuild ? privateRedPointX : privateRedPointXWithoutGuild);
    // The guild's point comes from node() by reference, so unlike the private one it is used
    // without a null check.
    if (!inGuild) getSpRedPoint(ChatChannel::Guild)->hide();
    for (const ChatChannel watched : {ChatChannel::Guild, ChatChannel::Private}) {
        if (Node* point = getSpRedPoint(watched)) point->setZOrder(redPointZ);
    }
}

// The unchecked cast needs the edit box to be the holder's first child.
EditBox& ChatView::input() const { return static_cast<EditBox&>(*node("nodeChat").children().front()); }

void ChatView::updateCurChatPerson() {
    const bool chosen = model.target && !model.target->to_char.empty();
    if (Node* person = find("lblChatObj"))
        static_cast<Label&>(*person).setText(chosen ? language(5891) + model.target->to_char : language(21120));
}

void ChatView::update() {
    const ChatChannel channel = model.getType();
    setButtonState(channel);
    if (Node* area = find("nodeP2P")) area->setVisible(channel == ChatChannel::Private);
    updateCurChatPerson();

    ListView& rows = list("listChat");
    // A render that is still running starts again from the channel's first line.
    if (model.getCurShowMsgNum() == 0 || render_.running()) {
        // The rows and drawn_ must be reset together, or lines would be repeated or left out.
        rows.clearItems();
        drawn_ = 0;
    }
    // The count carried over may stem from an earlier login, whose channel was longer.
    const int count = static_cast<int>(model.lines(channel).size());
    // With 20 carried over and 15 present, drawn_ becomes 15 and nothing waits; without the limit,
    // the number waiting would be -5.
    drawn_ = std::min(drawn_, count);
    const int waiting = count - drawn_;
    render_.start(
        rows, waiting, [this](int) { drawNextLine(); }, linesPerFrame, [&rows] { rows.scrollTo(Edge::Bottom); });
    // The count is recorded at once, though rows may still be added in later frames; hence the
    // running() check above.
    model.updateCurShowMsgNum();
}

// Takes the line at drawn_ and moves on, so it must run at most as often as update() found lines
// waiting.
void ChatView::drawNextLine() {
    ListView& rows = list("listChat");
    rows.append(createChatRow(model.lines(model.getType())[drawn_++], model.getType(), rows.size().width));
}

}  // namespace kiv
