#include "client/mvc/modules/chat/chat_model.h"
#include "client/screen.h"
#include "support/figures.h"

namespace kiv {
namespace {

void openChat(Game& game, ChatChannel channel = ChatChannel::World) {
    brik::send(g_Event.chat.open, {}, channel);
    game.wait(0.3);
}

std::vector<Node*> rows(Game& game) { return game.layout("MainHomeChatMain").list("listChat").items(); }

TEST(ChatFigures, TheWindowItsTabsAndItsInputStandAsStated) {
    Game game;
    game.set("chat-lines 3");
    openChat(game);
    checkFigures(game, "world",
                 {{"listChat", "width", 260},
                  {"listChat", "height", 360},
                  {"listChat", "z", 99},
                  {"nodeChat", "child.width", 210},
                  {"nodeChat", "child.height", 31},
                  {"nodeChat", "child.anchorX", 0},
                  {"nodeChat", "child.anchorY", 0.5},
                  {"nodeChat", "child.x", 0},
                  {"nodeChat", "child.y", 0},
                  {"btnWorld", "z", 10},
                  {"btnMatch", "z", 2},
                  {"btnGuild", "z", 3},
                  {"btnFriends", "z", 4},
                  {"btnFriends", "x", 74},
                  {"MainHomeChatMain/spRedPoint", "z", 100},
                  {"MainHomeChatMain/spRedPoint4", "z", 100},
                  {"MainHomeChatMain/spRedPoint4", "x", 90}});
    EXPECT_EQ(game.node("listChat").sceneBox().center(), (Vec2{160, 284})) << "the list is centred on the screen";
    const std::vector<Node*> shown = rows(game);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_NEAR(shown[0]->sceneBox().y - shown[1]->sceneBox().top(), 3, 0.1) << "gap between rows";
    EXPECT_NEAR(shown[0]->size().width, 260, 0.1) << "row width";

    game.tap("onClickMatch");
    checkFigures(game, "match", {{"btnWorld", "z", 1}, {"btnMatch", "z", 10}, {"btnFriends", "z", 4}});
    EXPECT_EQ(game.text("lblType"), titleTxt(ChatChannel::Match) + language(5631));

    game.set("guild 0");
    game.tap("onClickFriends");
    checkFigures(game, "without a guild",
                 {{"MainHomeChatMain/btnGuild", "visible", 0},
                  {"btnFriends", "x", 11},
                  {"btnFriends", "z", 10},
                  {"MainHomeChatMain/spRedPoint4", "x", 30},
                  {"MainHomeChatMain/spRedPoint", "visible", 0}});
    EXPECT_EQ(game.text("lblChatObj"), language(21120));
}

TEST(ChatFigures, EachLineIsTitledAndSignedInItsColours) {
    Game game;
    game.set("chat-lines 0");
    game.set("chat 1 Nyx Hello");
    game.set("chat 2 Wren Ready");
    game.set("chat 3 Odette Rally");
    game.set("chat 4 Mira Psst");
    struct Case {
        ChatChannel channel;
        Color title;
    };
    for (const Case& line : {Case{ChatChannel::World, {255, 255, 255}}, Case{ChatChannel::Match, {0, 187, 36}},
                             Case{ChatChannel::Guild, {255, 131, 33}}, Case{ChatChannel::Private, {184, 61, 255}}}) {
        openChat(game, line.channel);
        game.frames(2);
        ASSERT_FALSE(rows(game).empty()) << raw(line.channel);
        const auto& row = static_cast<const RichText&>(*rows(game).back());
        ASSERT_GE(row.runCount(), 3);
        EXPECT_EQ(row.runText(0), getTypeString(line.channel));
        EXPECT_EQ(row.runStyle(0).color, line.title) << raw(line.channel);
        EXPECT_EQ(row.runStyle(1).color, (Color{225, 178, 86})) << "a sender of channel " << raw(line.channel);
        EXPECT_EQ(row.runText(2), ":");
        EXPECT_EQ(row.runStyle(2).color, (Color{225, 178, 86}));
        for (int run = 0; run < row.runCount(); ++run) EXPECT_EQ(row.runStyle(run).size, 12);
        game.tap("pressedBack");
        game.wait(0.3);
    }
}

}  // namespace
}  // namespace kiv
