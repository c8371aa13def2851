/*
 * Measures the chat windows on the laid-out screen: positions, sizes, stacking order, colours and
 * visibility. Each test sets up the game through knobs, opens a window and taps its way through by
 * handler name, checking the figures after each step. `checkFigures` compares a table of node,
 * property and expected number; what depends on a row or a cell is worked out from scene boxes.
 * Later figures rely on the taps before them, so the order of the steps matters.
 */
#include "client/mvc/modules/chat/chat_model.h"
#include "client/screen.h"
#include "support/figures.h"

namespace kiv {
namespace {

// The wait gives the window time to open before anything is measured or tapped.
void openChat(Game& game, ChatChannel channel = ChatChannel::World) {
    brik::send(g_Event.chat.open, {}, channel);
    game.wait(0.3);
}

// Looks the list up anew on each call, so that no row is kept from a window that has since been
// closed.
std::vector<Node*> rows(Game& game) { return game.layout("MainHomeChatMain").list("listChat").items(); }

TEST(ChatFigures, TheWindowItsTabsAndItsInputStandAsStated) {
    Game game;
    // Set before opening, to supply the rows for measuring the gap further down.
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
    // Stops the test here if rows are lacking, since the next lines index the first two.
    ASSERT_GE(shown.size(), 2u);
    // The y axis points up: the lower edge of one row minus the top of the next is the gap.
    EXPECT_NEAR(shown[0]->sceneBox().y - shown[1]->sceneBox().top(), 3, 0.1) << "gap between rows";
    EXPECT_NEAR(shown[0]->size().width, 260, 0.1) << "row width";

    game.tap("onClickMatch");
    // The chosen tab rises to 10 and the one left behind drops from 10 to 1, while the friends tab
    // keeps its 4.
    checkFigures(game, "match", {{"btnWorld", "z", 1}, {"btnMatch", "z", 10}, {"btnFriends", "z", 4}});
    EXPECT_EQ(game.text("lblType"), titleTxt(ChatChannel::Match) + language(5631));

    // Without a guild its tab disappears, and the friends tab moves from x 74 to 11, its red point
    // from 90 to 30.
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
    // No ready-made lines, so that the last row is the one written below for the channel.
    game.set("chat-lines 0");
    // The first word is the channel, followed by the sender and the text.
    game.set("chat 1 Nyx Hello");
    game.set("chat 2 Wren Ready");
    game.set("chat 3 Odette Rally");
    game.set("chat 4 Mira Psst");
    struct Case {
        ChatChannel channel;
        Color title;
    };
    // Only the title's colour differs between channels; the sender's and the colon's are the same
    // for all four.
    for (const Case& line : {Case{ChatChannel::World, {255, 255, 255}}, Case{ChatChannel::Match, {0, 187, 36}},
                             Case{ChatChannel::Guild, {255, 131, 33}}, Case{ChatChannel::Private, {184, 61, 255}}}) {
        openChat(game, line.channel);
        game.frames(2);
        ASSERT_FALSE(rows(game).empty()) << raw(line.channel);
        const auto& row = static_cast<const RichText&>(*rows(game).back());
        // The runs are read by position: title, sender, colon, then the message.
        ASSERT_GE(row.runCount(), 3);
        EXPECT_EQ(row.runText(0), getTypeString(line.channel));
        EXPECT_EQ(row.runStyle(0).color, line.title) << raw(line.channel);
        EXPECT_EQ(row.runStyle(1).color, (Color{225, 178, 86})) << "a sender of channel " << raw(line.channel);
        // Underlined because the sender is someone else.
        EXPECT_TRUE(row.runStyle(1).underline) << "another player's name is a link";
        EXPECT_EQ(row.runStyle(1).underlineWidth, 2);
        EXPECT_EQ(row.runText(2), ":");
        EXPECT_EQ(row.runStyle(2).color, (Color{225, 178, 86}));
        for (int run = 0; run < row.runCount(); ++run) EXPECT_EQ(row.runStyle(run).size, 12);
        // Closes the window, so that the next channel starts from a fresh opening.
        game.tap("pressedBack");
        game.wait(0.3);
    }
}

TEST(ChatFigures, ThePickersGridsAndTabsStandAsStated) {
    Game game;
    openChat(game);
    game.tap("pressedBtnBag");
    game.wait(0.3);
    const TableView& grid = game.layout("MainHomeChatBackpack").table("nodeItem");
    // Seven cells are the least that reach into the second row of five with more than one cell.
    ASSERT_GE(grid.count(), 7);
    checkFigures(game, "equipment",
                 {{"btnEquip", "z", 10}, {"btnProp", "z", 9}, {"nodeFilter", "z", 999}, {"nodeItem", "width", 300}});
    for (int cell = 0; cell < 7; ++cell) {
        const Node& room = *grid.cellAt(cell);
        // Five columns of 60 fill the width of 300: cell 4 is centred at 270, and cell 5 is back
        // at 30.
        EXPECT_NEAR(room.sceneBox().center().x - grid.sceneBox().x, 30 + 60 * (cell % 5), 0.01) << cell;
        // Measured downwards from the top edge, so the second row is centred at 90.
        EXPECT_NEAR(grid.sceneBox().top() - room.sceneBox().center().y, 30 + 60 * (cell / 5), 0.01) << cell;
        EXPECT_NEAR(room.scale(), 0.8, 0.001) << cell;
    }
    game.tap("pressedBtnProp");
    // The two tabs swap 9 and 10, while the filter stays above both.
    checkFigures(game, "items", {{"btnEquip", "z", 9}, {"btnProp", "z", 10}, {"nodeFilter", "z", 999}});
    game.tap("pressedClose");

    // The friend picker is opened from a private chat, so the path leads through the friends tab
    // first.
    game.tap("onClickFriends");
    game.tap("onClickChatP2P");
    game.wait(0.3);
    game.tap("pressedBtnFriend");
    const TableView& players = game.layout("MainHomeChatFreind").table("nodeItem");
    // Three players are enough to begin a second row of two.
    ASSERT_GE(players.count(), 3);
    checkFigures(game, "friends", {{"btnGuild", "z", 9}, {"btnFriend", "z", 10}, {"nodeItem", "width", 300}});
    for (int cell = 0; cell < 3; ++cell) {
        const Node& room = *players.cellAt(cell);
        // Two columns of 150 have their centres at 75 and 225.
        EXPECT_NEAR(room.sceneBox().center().x - players.sceneBox().x, cell % 2 ? 225 : 75, 0.01) << cell;
        EXPECT_NEAR(players.sceneBox().top() - room.sceneBox().center().y, 30 + 60 * (cell / 2), 0.01) << cell;
    }
    const auto& entry = static_cast<const Layout&>(*players.cellAt(0));
    // The button is both hidden and disabled; the tap area next to it is checked below.
    EXPECT_FALSE(entry.node("btnChoose").visible());
    EXPECT_FALSE(entry.button("btnChoose").enabled());
    const auto& inside = entry.node("btnChoose").parent()->children();
    // The area is found among the button's siblings by its stacking order of 999.
    const auto area = std::ranges::find_if(inside, [](const auto& node) { return node->zOrder() == 999; });
    // Must hold before the iterator is dereferenced.
    ASSERT_NE(area, inside.end());
    EXPECT_EQ((*area)->size(), (Size{140, 40}));
    EXPECT_NE(dynamic_cast<const TapArea*>(*area), nullptr);
}

}  // namespace
}  // namespace kiv
