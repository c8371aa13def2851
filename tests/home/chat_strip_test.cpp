#include "client/home/home.h"
#include "client/mvc/modules/chat/chat_links.h"
#include "client/screen.h"
#include "standin/chat.h"
#include "support/game.h"

namespace kiv {
namespace {

std::string stripText(Game& game) { return game.text("nodeNotice"); }

TEST(ChatStrip, NewerLinesWaitForTheFirstPassAndTheLastOneRunsOut) {
    Game game;
    game.page(raw(PageId::Home));
    game.until("[World] Mira:Boss run, anyone?");
    game.set("chat 3 Odette Muster");
    game.set("chat 2 Nyx Ready");
    // Four seconds still fall within the first pass, so neither of the two waiting lines may have
    // replaced the world line yet.
    game.wait(4);
    EXPECT_TRUE(game.shows("Boss run"));

    game.until("[Guild] Odette:Muster", 5);
    game.until("[Match] Ready", 7);
    game.wait(10);
    EXPECT_EQ(stripText(game), "[Match] Ready") << "with nothing behind it, a line is repeated";
    game.wait(4);
    EXPECT_EQ(stripText(game), "");
    game.tap("pressedChat2");
    EXPECT_EQ(game.text("lblType"), "World channel");
}

TEST(ChatStrip, ATapOpensTheChannelOfTheLineOnShow) {
    Game game;
    game.set("chat 3 Odette Muster");
    game.until("Muster");
    game.tap("pressedChat");
    EXPECT_EQ(game.text("lblType"), "Guild channel");
    EXPECT_EQ(game.logged("event hide3D"), 1);
}

TEST(ChatStrip, ALineOfNoChannelIsDroppedAndLeavesTheTapOnTheWorld) {
    Game game;
    // Lets the lines already there run out, so that an empty strip afterwards shows that the new
    // line was dropped.
    game.wait(25);
    dynamic_cast<standin::Chat&>(*gameCore).say(ChatChannel::Guild,
                                                {ChatChannel::Alert, "Siege!", "Herald", 0, {}, 0, {}});
    game.wait(1.1);
    EXPECT_EQ(stripText(game), "");
    game.tap("pressedChat");
    EXPECT_EQ(game.text("lblType"), "World channel");
}

TEST(ChatStrip, OneThatIsNotClickableOpensNothing) {
    Game game;
    game.node("nodeTopChat").setChild(CreateMainHomeChat(1, false));
    game.tap("pressedChat");
    EXPECT_FALSE(game.shows("MainHomeChatMain"));
    EXPECT_FALSE(isEnableClickLink()) << "links are off everywhere until the next strip";
    game.page(raw(PageId::Home));
    EXPECT_TRUE(isEnableClickLink());
}

TEST(ChatStrip, ALinkOnItOpensItsCardInsteadOfTheChat) {
    Game game;
    dynamic_cast<standin::Chat&>(*gameCore).say(
        ChatChannel::World, {ChatChannel::World, "$^^^^", "Nyx", 7009, {}, 0, {{ChatItemType::Item, 29}}});
    game.page(raw(PageId::Home));
    game.until("[World] Nyx");
    game.wait(3);
    // The strip nests a window in nodeNotice and the text line in that window. Run 2 of the line
    // carries the link, and its box is in the line's own coordinates, hence toScene before the
    // tap.
    const auto& line = static_cast<RichText&>(*game.node("nodeNotice").children().at(0)->children().at(0));
    game.tap(line.toScene(line.runBox(2).center()));
    game.wait(0.3);
    EXPECT_TRUE(game.shows(kivDocInfo->GetItemDescrible(29)));
    EXPECT_FALSE(game.shows("MainHomeChatMain"));
}

}  // namespace
}  // namespace kiv
