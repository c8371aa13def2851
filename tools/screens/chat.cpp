/*
 * Registers the chat screens as samples, most of them reached by tapping from the home page as a
 * player would. Knobs are set before the chat is opened, so that it is built from the changed
 * state.
 */
#include "client/mvc/modules/chat/chat.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// Returns a function that opens the chat and then taps the names in order, waiting 0.3 seconds
// before each so that the previous tap can take effect. The names are captured by copy because the
// function runs long after this call has returned.
std::function<void(Driver&)> chatAfter(std::vector<std::string> taps) {
    return [taps](Driver& game) {
        game.tap("pressedChat2");
        for (const std::string& name : taps) {
            game.wait(0.3);
            game.tap(name);
        }
    };
}

const ScreenSamples samples(
    "chat", {
                {"MainHomeChatMain", chatAfter({})},
                {"MainHomeChatLong",
                 [](Driver& game) {
                     game.set("chat-lines 1000");
                     // Builds the opening function and calls it at once.
                     chatAfter({})(game);
                 }},
                {"MainHomeChatMatch", chatAfter({"onClickMatch"})},
                {"MainHomeChatPrivate", chatAfter({"onClickFriends"})},
                // No screen opens the private channel with its target chosen.
                {"MainHomeChatToFriend",
                 [](Driver& game) {
                     brik::send(g_Event.chat.open, ChatOpenBody{FriendListKind::Friends, 2}, ChatChannel::Private);
                     game.wait(0.3);
                 }},
                {"MainHomeChatBackpack", chatAfter({"pressedBtnBag"})},
                {"MainHomeChatBackpackGoods", chatAfter({"pressedBtnBag", "pressedBtnProp"})},
                {"MainHomeChatFreind", chatAfter({"onClickFriends", "onClickChatP2P"})},
                {"MainHomeChatFreindEmpty",
                 [](Driver& game) {
                     game.set("guild 0");
                     chatAfter({"onClickFriends", "onClickChatP2P"})(game);
                 }},
            });

}  // namespace
}  // namespace kiv
