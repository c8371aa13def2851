/*
 * Runs the chat window: opens it on a module event, switches its channel, takes in news and sends
 * lines. The window's model holds the current channel, the private target and the chosen links,
 * while the controller keeps the waiting times, which therefore outlast a window. Buttons, news
 * and the one-second tick are all tied to the window, so their handlers use it without a test. A
 * clicked name arrives as a module event instead, which is why setting a target tests for a window
 * first.
 */
#include "client/mvc/modules/chat/chat_markup.h"
#include "client/mvc/modules/chat/chat_pickers.h"
#include "client/mvc/modules/chat/chat_view.h"
#include "client/mvc/modules/modules.h"
#include "client/screen.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr CastleUid lastSilentStage = 10;
constexpr int coolDownSeconds = 10;
constexpr int pickerZ = 9999;

std::optional<ChatChannel> channelNamed(std::string_view name) {
    if (name == "world") return ChatChannel::World;
    if (name == "match") return ChatChannel::Match;
    if (name == "guild") return ChatChannel::Guild;
    if (name == "friends") return ChatChannel::Private;
    return std::nullopt;
}

bool hasRedPoint(ChatChannel channel) { return channel == ChatChannel::Guild || channel == ChatChannel::Private; }

class ChatController final : public brik::Controller {
public:
    ChatController() {
        action(g_Event.chat.open, &ChatController::action_chat_open_);
        action(g_Event.chat.onClickFriendName, &ChatController::action_chat_onClickFriendName_);
    }

private:
    void action_chat_open_(const brik::ModuleNote& note) {
        if (window_ && window_->scene() == &director().currentScene()) return;
        // A window left behind on a scene that is no longer shown counts as closed.
        window_.remove();
        const ChatChannel asked = note.type.valueOr(ChatChannel::World);
        auto window = makeNode<ChatView>(titleTxt(asked).empty() ? ChatChannel::World : asked);
        // Set before a target is chosen, because setTarget does nothing without a window. The
        // handle only refers to the window; ownership passes to showDialog at the end.
        window_ = *window;
        const auto body = note.bodyAs<ChatOpenBody>();
        if (body.groupId && body.friendIndex) chooseTarget(*body.groupId, *body.friendIndex);

        window->bind("pressedBack", [this] {
            window_.remove();
            dispatch(event::show3D);
        });
        window->bind("pressedBtnSend", [this] { send(); });
        window->bind("pressedBtnBag", [this] {
            showDialog(createChatBagView([this](ChatItemType type, int uid) { chooseLink(type, uid); }), pickerZ);
        });
        window->bind("onClickChatP2P", [this] {
            showDialog(createChatFriendView([this](FriendListKind kind, int index) { chooseTarget(kind, index); }),
                       pickerZ);
        });
        window->bind("onClickWorld", [this] { showChannel(ChatChannel::World); });
        window->bind("onClickMatch", [this] { showChannel(ChatChannel::Match); });
        window->bind("onClickGuild", [this] { showChannel(ChatChannel::Guild); });
        window->bind("onClickFriends", [this] { showChannel(ChatChannel::Private); });
        window->listen(event::newMessage, [this](const Event& news) {
            // News under a name that channelNamed does not know is ignored.
            if (const auto channel = channelNamed(news.text)) receive(*channel);
        });
        window->every(1, [this] {
            for (auto& wait : coolDowns_) wait.second = std::max(wait.second - 1, 0);
        });
        showDialog(std::move(window));
    }

    void action_chat_onClickFriendName_(const brik::ModuleNote& note) {
        const auto line = note.bodyAs<ChatMessage>();
        if (line.fromCharId <= 0) return;
        // On a line of the player's own, the target is the one it was sent to, so that a click
        // never picks the player as the sender.
        setTarget(isOtherPlayer(line.fromCharId) ? ChatTarget{line.fromCharId, line.fromChat}
                                                 : ChatTarget{line.to_accid, line.toChat});
    }

    void chooseTarget(FriendListKind kind, int index) {
        // Entries count from 1 here and from 0 in the core: index 1 asks for entry 0.
        setTarget({kivDocInfo->getFriendAccID(kind, index - 1), kivDocInfo->getFriendListName(kind, index - 1)});
    }

    void setTarget(ChatTarget target) {
        // A player without an account could never receive the line, so nobody is chosen then.
        if (!window_ || target.to_acc_id <= 0) return;
        window_->model.target = std::move(target);
        window_->updateCurChatPerson();
    }

    void chooseLink(ChatItemType type, int uid) {
        const ChatLinkItem item = describeLink(type, uid);
        // The link's tag is added to the text only if the model took the item, so that the two
        // stay in step until composeChatLine gets both.
        if (window_ && window_->model.addChoosedItems(item)) {
            window_->input().setText(window_->input().text() + linkSpan(item));
        }
    }

    void showChannel(ChatChannel channel) {
        window_->model.setType(channel);
        window_->update();
        if (Node* point = hasRedPoint(channel) ? window_->getSpRedPoint(channel) : nullptr) point->hide();
    }

    void receive(ChatChannel channel) {
        const bool shown = channel == window_->model.getType();
        // Without a guild, its news loads no data and raises no red point; the guild page is only
        // drawn again if it is the one shown.
        if (channel == ChatChannel::Guild && !isInGuild()) {
            if (shown) showChannel(channel);
            return;
        }
        window_->model.updateChatData(channel);
        if (shown) {
            window_->update();
        } else if (Node* point = hasRedPoint(channel) ? window_->getSpRedPoint(channel) : nullptr) {
            point->show();
        }
    }

    void send() {
        ChatModel& model = window_->model;
        const ChatChannel channel = model.getType();
        // A last stage of 10 is still silent, 11 may speak. This test and the next return before
        // the input and the links are touched, so the player can send the same line later.
        if (kivDocInfo->GetCastleLastUid(CastleCatalog::Normal) <= lastSilentStage) {
            return createGeneralTextTips(language(5632));
        }
        // A channel not used before gets an entry of 0 from this lookup, so it may speak at once.
        // Three ticks after a line, the tip shows 7.
        if (coolDowns_[channel] > 0) return createGeneralTextTips(format(language(5354), coolDowns_[channel]));
        // Taking the items and clearing the input belong together: tags left in the text would
        // have no items for the next line.
        const OutgoingLine line = composeChatLine(window_->input().text(), model.takeChoosedItems());
        window_->input().setText({});
        if (line.text.empty()) return;

        const std::string myName = kivPlayerInfo->getPlayerName();
        if (channel != ChatChannel::Private) {
            kivSocket->sendChat(raw(channel), myName, titleTxt(channel), line.text, line.items);
            // World and match each have their own wait, so a line in one does not hold up the
            // other. Guild and private lines set none.
            if (channel != ChatChannel::Guild) coolDowns_[channel] = coolDownSeconds;
        } else if (model.target) {
            kivSocket->sendChat(ChatRequests::privateLine, myName, model.target->to_char, line.text, line.items,
                                model.target->to_acc_id, kivDocInfo->player_acc_id());
        } else {
            createGeneralTextTips(language(21117));
        }
    }

    Handle<ChatView> window_;
    /// Seconds until the player may speak again. They count down only while a window is open.
    std::map<ChatChannel, int> coolDowns_;
};

}  // namespace

brik::ModuleParts chatModule() { return brik::partsOf<ChatController>(); }

}  // namespace kiv
