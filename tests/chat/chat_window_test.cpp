/*
 * Drives the chat window, the links in its lines and its two pickers through a running game, and
 * checks the outcome on screen, in the data behind kivDocInfo and in the log of calls. Each test
 * makes its own Game, sets the state that it needs, then taps and types by node name. The waits
 * and frames between steps matter, because the window opens, draws its lines and answers over
 * several frames. The link tests go both ways: some tap the words of a drawn line, others hand a
 * ChatSplitItem straight to followChatLink to reach cases that no line shows.
 */
#include "client/equipment/equipment.h"
#include "client/mvc/modules/chat/chat_links.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "standin/chat.h"
#include "standin/mail.h"
#include "support/game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

// Opens the window by its event instead of a button, so that a test can choose the channel and the
// friend. A window that is already open ignores the event, so close it with pressedBack before
// calling this again.
void openChat(Game& game, ChatChannel channel = ChatChannel::World, ChatOpenBody body = {}) {
    brik::send(g_Event.chat.open, body, channel);
    game.wait(0.3);
}

// The pointers hold only until the list is drawn afresh, which destroys its rows; call this again
// after letting frames pass.
std::vector<Node*> rows(Game& game) { return game.layout("MainHomeChatMain").list("listChat").items(); }
// Needs at least one row, since back() of an empty vector is undefined.
RichText& lastRow(Game& game) { return static_cast<RichText&>(*rows(game).back()); }

// Does not check that the line went out. One refused by the level gate or the cool-down stays in
// the field, so a later tap on the send button alone tries it again.
void say(Game& game, std::string_view text) {
    game.tap("nodeChat");
    game.type(text);
    game.tap("pressedBtnSend");
    game.frames(3);
}

/// Taps the first run of the list that starts with these words.
void tapRun(Game& game, std::string_view words) {
    // Searches from the oldest row down and stops at the first match. A run's box is in its row's
    // own coordinates, hence toScene before the tap.
    for (const Node* node : rows(game)) {
        const auto& row = static_cast<const RichText&>(*node);
        for (int run = 0; run < row.runCount(); ++run) {
            if (row.runText(run).starts_with(words)) return game.tap(row.toScene(row.runBox(run).center()));
        }
    }
    // FAIL leaves only this helper, so the calling test goes on and its later checks may fail as
    // well.
    FAIL() << "no run starts with " << words;
}

TEST(ChatWindow, APickedSwordIsSentAsALinkThatOpensItsCard) {
    Game game;
    // Far enough to be allowed to speak; at 10 a line is refused, as a test below shows.
    game.set("frontier 13");
    // The picker offers the pieces in the bag, as the bag orders them.
    std::vector<OwnedPiece> offered = ownedPieces();
    // Worn pieces are not offered, and leaving them in would shift the index of the cell tapped
    // below.
    std::erase_if(offered, [](const OwnedPiece& piece) { return piece.worn; });
    // The sort has to be stable, so that pieces which bagOrder holds equal stay in the order of
    // ownedPieces.
    std::ranges::stable_sort(offered, bagOrder);
    const auto sword = std::ranges::find(offered, EquipPart::Weapon, &OwnedPiece::part);
    ASSERT_NE(sword, offered.end());

    game.tap("pressedChat");
    game.wait(0.3);
    game.tap("nodeChat");
    game.type("look");
    // The same piece is picked twice on purpose: each pick closes the picker, but the second must
    // not add another link to the field.
    for (int pick = 0; pick < 2; ++pick) {
        game.tap("pressedBtnBag");
        game.wait(0.3);
        // The sword's distance from the start of the sorted list is its cell in the grid.
        game.tap(*game.layout("MainHomeChatBackpack").table("nodeItem").cellAt(int(sword - offered.begin())));
        EXPECT_FALSE(game.shows("MainHomeChatBackpack"));
    }
    const std::string typed = game.text("nodeChat");
    ASSERT_EQ(std::ranges::count(typed, '<'), 1) << "a piece is linked once";
    // The field holds "look", an opening mark, the name and a closing mark. Skipping 5 characters
    // and taking 6 fewer than the whole leaves the name: of "look<Axe>", 9 long, the 3 from index
    // 5.
    const std::string name = typed.substr(5, typed.size() - 6);
    game.tap("pressedBtnSend");
    game.frames(3);

    const int lines = kivDocInfo->GetChatNum(ChatChannel::World);
    ASSERT_EQ(kivDocInfo->GetChatItemNum(ChatChannel::World, lines - 1), 1);
    // The link carries the dbid of this very piece, while its name comes from the id of its kind.
    EXPECT_EQ(kivDocInfo->GetChatItemUid(ChatChannel::World, lines - 1, 0), raw(sword->dbid));
    EXPECT_EQ(name, kivDocInfo->GetEquipName(sword->id));

    const RichText& row = lastRow(game);
    // The drawn line shows the name without the marks that stood round it in the field; the name
    // is the last run, underlined as a link.
    EXPECT_EQ(row.text(), "[World] Aldric:look" + name);
    EXPECT_TRUE(row.runStyle(row.runCount() - 1).underline);
    game.tap(row.toScene(row.runBox(row.runCount() - 1).center()));
    game.wait(0.3);
    EXPECT_TRUE(game.shows(name));
    EXPECT_FALSE(game.tap("pressedBack")) << "the card lies over the window";
}

TEST(ChatWindow, APrivateLineIsAnsweredThroughItsName) {
    Game game;
    game.tap("pressedChat2");
    game.wait(0.3);
    ASSERT_TRUE(game.shows("spRedPoint4"));
    game.tap("onClickFriends");
    EXPECT_FALSE(game.shows("spRedPoint4"));
    say(game, "lost");
    // Nobody has been chosen yet, so the line is answered with a message and, unlike one refused
    // by the cool-down, cleared from the field.
    game.until(language(21117), 2);
    EXPECT_EQ(game.text("nodeChat"), "");

    tapRun(game, "Mira");
    EXPECT_EQ(game.text("lblChatObj"), "To: Mira");
    say(game, "yes");
    say(game, "tonight");
    // Both lines went out only a few frames apart. The count also proves that "lost" was never
    // sent.
    EXPECT_EQ(game.logged("sendChat(5, "), 2) << "private lines have no cool-down";
    EXPECT_EQ(lastRow(game).text(), "[Private] 对 Mira:tonight");
    EXPECT_EQ(lastRow(game).runStyle(1).color, (Color{184, 61, 255}));

    game.tap("onClickChatP2P");
    game.wait(0.3);
    game.tap("pressedBtnFriend");
    EXPECT_FALSE(game.shows("MainHomeChatFreind/Wren")) << "not online";
    game.tap("MainHomeChatFreind/Nyx");
    EXPECT_EQ(game.text("lblChatObj"), "To: Nyx");

    // The window has to be closed first, or the next event would be ignored.
    game.tap("pressedBack");
    // The body names a list and a place in it: place 2 among the friends is Thorne.
    openChat(game, ChatChannel::Private, {FriendListKind::Friends, 2});
    EXPECT_EQ(game.text("lblChatObj"), "To: Thorne");
    // Asks for another channel and another friend, so that any reaction would show: there is still
    // one window, on the private tab, facing Thorne.
    openChat(game, ChatChannel::World, {FriendListKind::Friends, 1});
    EXPECT_EQ(game.count("MainHomeChatMain"), 1) << "an open window ignores the event";
    EXPECT_EQ(game.text("lblChatObj"), "To: Thorne");
    EXPECT_TRUE(game.shows("nodeP2P"));
}

TEST(ChatWindow, SendingIsGatedAndTheCoolDownRestsWithTheWindow) {
    Game game;
    game.set("frontier 10");
    openChat(game);
    say(game, "hello");
    game.until(language(5632), 2);
    // The refused "hello" is still in the field, so raising the frontier and tapping send is
    // enough. One logged call means that the first try never reached the server.
    game.set("frontier 13");
    game.tap("pressedBtnSend");
    EXPECT_EQ(game.logged("sendChat("), 1);

    game.tap("pressedBack");
    // Time spent with the window closed does not count towards the cool-down: after this wait of
    // 20 the next line is still refused, and a wait of 10 with the window open lets it through.
    game.wait(20);
    openChat(game);
    say(game, "again");
    game.until("You can speak again in", 2);
    EXPECT_EQ(game.logged("sendChat("), 1);
    game.wait(10);
    game.tap("pressedBtnSend");
    EXPECT_EQ(game.logged("sendChat("), 2);
}

TEST(ChatWindow, ALongChannelIsDrawnTenLinesAFrameAndEachLineOnce) {
    Game game;
    game.set("chat-lines 150");
    brik::send(g_Event.chat.open, {}, ChatChannel::World);
    game.frames(3);
    // Three frames at ten lines each.
    EXPECT_EQ(rows(game).size(), 30u);
    // A Handle turns false once its node is destroyed, which is how the test sees that the rows
    // were made anew.
    const Handle<Node> firstDrawn(*rows(game).front());
    game.set("chat 1 Nyx Early");
    game.frames(2);
    EXPECT_FALSE(firstDrawn) << "a line that comes during the render starts it again from the first";
    game.wait(0.5);
    // This line comes when the render is over, so it is only added at the end: 150 lines, Early
    // and Late make 152, with none drawn twice.
    game.set("chat 1 Nyx Late");
    game.frames(3);
    EXPECT_EQ(rows(game).size(), 152u);
    EXPECT_TRUE(lastRow(game).hit(lastRow(game).sceneBox().center())) << "the list is scrolled to its end";
}

TEST(ChatWindow, RedPointsAndTheGuildTabFollowWhatWasSeen) {
    Game game;
    openChat(game);
    // Visiting both tabs marks their lines as seen, so a red point after this can only come from a
    // new line.
    game.tap("onClickGuild");
    game.tap("onClickFriends");
    game.tap("pressedBack");
    // Arrives while the window is closed and must still raise the guild's red point at the next
    // opening.
    game.set("chat 3 Odette Fresh");

    openChat(game);
    EXPECT_TRUE(game.shows("spRedPoint"));
    EXPECT_FALSE(game.shows("spRedPoint4"));
    // Arrives while the window is open on another channel, so the point must appear without
    // reopening.
    game.set("chat 4 Mira Psst");
    EXPECT_TRUE(game.shows("spRedPoint4"));
    game.tap("pressedBack");
    openChat(game, ChatChannel::Guild);
    EXPECT_EQ(rows(game).size(), 1u) << "only the unseen guild line";
    game.tap("pressedBack");
    // The opening before this one showed the guild's line and thereby marked it as seen.
    openChat(game, ChatChannel::Guild);
    EXPECT_TRUE(rows(game).empty()) << "nothing new is an empty list";

    // Taken while the guild tab still stands, because the friends tab moves into its place once
    // the guild is gone.
    const float guildPlace = game.node("btnGuild").position().x;
    game.set("guild 0");
    game.tap("onClickWorld");
    EXPECT_FALSE(game.shows("btnGuild"));
    EXPECT_EQ(game.node("btnFriends").position().x, guildPlace);
}

TEST(ChatLinks, AStageCallLeadsToItsPopupWhoseFightAnswersIt) {
    Game game;
    openChat(game, ChatChannel::Match);
    // The switch is global, so it is turned back on before the same link is tapped again; while it
    // is off, the tap must leave the home page as it was.
    setIsEnableClickLink(false);
    tapRun(game, "Stage ");
    EXPECT_TRUE(game.shows("MainHome"));
    setIsEnableClickLink(true);
    tapRun(game, "Stage ");
    game.wait(1);
    EXPECT_EQ(globals.DefaultCastleId, 7);
    game.tap("Fight");
    EXPECT_EQ(game.logged("SendInvitedInfoBack(3)"), 1);
    EXPECT_EQ(game.logged("event battle_prepare"), 1);
}

TEST(ChatLinks, AnEliteCallIsAnInvitationOnlyInPrivate) {
    Game game;
    game.page(raw(PageId::Map));
    // If following the link built the map page anew, this handle would turn false.
    const Handle<Node> map = globals.layerMapMain;
    openChat(game, ChatChannel::Match);
    tapRun(game, "Elite ");
    game.wait(1);
    EXPECT_TRUE(map) << "the popup opens on the map that is there";
    game.tap("Fight");
    game.wait(2);
    // From the match channel the fight starts as an ordinary stage; the same kind of call in
    // private, below, is answered as an invitation instead.
    EXPECT_EQ(game.logged("SendGameFightStageInfo(603, 1)"), 1);

    game.restart(Driver::Start::Home);
    openChat(game, ChatChannel::Private);
    tapRun(game, "Elite ");
    game.wait(1);
    game.tap("Fight");
    game.wait(2);
    EXPECT_EQ(game.logged("SendInvitedInfoBack(3)"), 1);
    EXPECT_EQ(kivDocInfo->GetCastleLastSelectUid(), 605);
    // The answer above used the invitation up, so asking for it again finds 0.
    EXPECT_EQ(kivDocInfo->checkURLInvitedInfo(-1, "Thorne"), 0) << "an invitation is answered once";
}

TEST(ChatLinks, CoopCallsAndNamesOpenADialogOnlyWhereTheyCount) {
    using enum ChatSegmentKind;
    using enum ChatChannel;
    // The bool tells whether a dialog opens. The first four rows keep the uid and change only
    // channel and sender: a private call counts from Mira but not from Bram, and a world call not
    // at all. Aldric is the player himself, and an accId of 0 leads to nobody.
    const std::pair<ChatSplitItem, bool> cases[]{
        {{.type = CoopCall, .uid = 320110, .tagType = Match, .playerName = "Bram"}, true},
        {{.type = CoopCall, .uid = 320110, .tagType = Private, .playerName = "Mira"}, true},
        {{.type = CoopCall, .uid = 320110, .tagType = Private, .playerName = "Bram"}, false},
        {{.type = CoopCall, .uid = 320110, .tagType = World, .playerName = "Mira"}, false},
        {{.type = DoubleElite, .playerName = "Bram"}, true},
        {{.type = DoubleElite, .playerName = "Aldric"}, false},
        {{.type = PlayerName, .str = "Stranger", .accId = 7100}, true},
        {{.type = PlayerName, .str = "Nobody", .accId = 0}, false},
    };
    Game game;
    int row = 0;
    for (const auto& [link, opens] : cases) {
        // Each row starts from the home page, so a dialog left by the row before cannot cover the
        // button.
        game.page(raw(PageId::Home));
        followChatLink(link);
        game.wait(3);
        // This tap would switch to the team tab. A dialog on top catches it, so the scene staying
        // off Team is the sign that one opened.
        game.tap("nodeTeamRange");
        EXPECT_EQ(globals.DefaultMainSceneId != MainTab::Team, opens) << "row " << row++;
    }

    // Outside the match and private channels a call is not even checked.
    followChatLink({.type = CoopCall, .uid = 70, .tagType = World, .playerName = "Mira"});
    game.frames(3);
    EXPECT_FALSE(game.shows("GeneralNoCompleted"));

    game.set("frontier 602");
    // The link that opened a dialog in the table is refused at this frontier.
    followChatLink({.type = DoubleElite, .playerName = "Bram"});
    game.until("GeneralNoCompleted", 1);
}

TEST(ChatPickers, FiltersNarrowTheGridAndADragPicksNothing) {
    Game game;
    openChat(game);
    game.tap("pressedBtnBag");
    game.wait(0.3);
    // The reference is kept across filters and tabs, which refill this same grid, and is valid
    // only while the picker stays open.
    const TableView& grid = game.layout("MainHomeChatBackpack").table("nodeItem");
    const int unworn = grid.count();
    // Every piece belongs to one of the three classes, so the three counts must add up to the
    // unfiltered one. They would fall short if a new filter narrowed the one before instead of
    // replacing it.
    int byClass = 0;
    for (const char* role : {"Warrior", "Mage", "Archer"}) {
        game.tap(*game.node("nodeFilter").children().at(0));
        game.wait(0.4);
        game.tap(role);
        game.wait(0.4);
        byClass += grid.count();
    }
    EXPECT_EQ(byClass, unworn);
    // The amount counts worn pieces too, which the picker leaves out.
    EXPECT_LT(unworn, kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0));

    game.tap("pressedBtnProp");
    EXPECT_EQ(grid.count(), kivDocInfo->GetKnapsackItemAmount());
    const Vec2 first = grid.cellAt(0)->sceneBox().center();
    // The drag starts and ends within one cell, so only its movement tells it from a tap. Taken as
    // a tap, it would pick the item and close the picker.
    game.drag(first, first + Vec2{5, 0});
    ASSERT_TRUE(game.shows("MainHomeChatBackpack"));
    game.tap(first);
    // Items are linked in braces, equipment in angle brackets. The field holds nothing else, so
    // the drag added nothing.
    EXPECT_EQ(game.text("nodeChat"), "{" + kivDocInfo->GetItemName(bagStacks(bagFilter::allKinds).at(0).item) + "}");
}

TEST(ChatPickers, NobodyOnlineIsAnEmptyListWithNothingSaid) {
    Game game;
    // Makes every friend look offline, whichever list and place is asked for.
    game.pin<&FriendData::getFriendListState>([](FriendListKind, int) { return FriendPresence::Offline; });
    openChat(game, ChatChannel::Private);
    game.tap("onClickChatP2P");
    game.wait(0.3);
    game.tap("pressedBtnFriend");
    const Layout& picker = game.layout("MainHomeChatFreind");
    // There are friends to list, so the empty table below comes from their being offline.
    ASSERT_GT(kivDocInfo->getFriendListSize(FriendListKind::Friends), 0);
    EXPECT_EQ(picker.table("nodeItem").count(), 0);
    EXPECT_TRUE(game.shows("lblStrHint"));
    EXPECT_EQ(game.text("lblStrHint"), language(5558));
}

TEST(ChatWindow, ALayoutWithoutThePrivateTabsPartsAndTheHintsStillChats) {
    Game game;
    game.set("frontier 13");
    ProvidedLayouts provided;
    // The outlets must be gone before the window is opened, since it looks for them when it is
    // built from the layout.
    provided.without("layouts/chat/MainHomeChatMain.xml", {"spRedPoint4", "lblChatObj", "nodeP2P"});
    provided.without("layouts/chat/MainHomeChatFreind.xml", {"lblStrHint"});
    provided.without("layouts/chat/MainHomeChatBackpack.xml", {"lblStrHint"});

    openChat(game, ChatChannel::Private);
    // One private line comes on the private tab and one on the world tab, so both ways of handling
    // the absent red point are run.
    game.set("chat 4 Mira Psst");
    game.tap("onClickWorld");
    game.set("chat 4 Mira Again");
    game.tap("pressedBtnBag");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("MainHomeChatBackpack"));
    game.tap("pressedClose");
    game.wait(0.3);
    say(game, "hello");
    EXPECT_EQ(lastRow(game).runText(lastRow(game).runCount() - 1), "hello");
    game.tap("onClickFriends");
    EXPECT_FALSE(rows(game).empty());
}

TEST(ChatLinks, RefusedCallsLeaveThePlayerWhereTheyAre) {
    using enum ChatSegmentKind;
    // The number is the message expected; 0 stands for the GeneralNoCompleted dialog instead.
    const std::pair<ChatSplitItem, LanguageId> cases[]{
        {{.type = NormalStage, .uid = 70, .playerName = "Aldric"}, 5292},
        {{.type = NormalStage, .uid = 1680, .playerName = "Rhea"}, 5291},
        {{.type = EliteStage, .uid = 6600, .playerName = "Rhea"}, 5291},
        {{.type = NormalStage, .uid = 70, .playerName = "Bram"}, 0},
        {{.type = EliteStage, .uid = 6010, .tagType = ChatChannel::Private, .playerName = "Bram"}, 0},
        {{.type = EliteStage, .uid = -55, .playerName = "Rhea"}, 0},
        {{.type = EliteStage, .uid = 70, .playerName = "Rhea"}, 0},
    };
    Game game;
    for (const auto& [link, text] : cases) {
        followChatLink(link);
        // until throws when the text does not come in time; caught here, it fails the one row and
        // lets the others run.
        EXPECT_NO_THROW(game.until(text ? language(text) : "GeneralNoCompleted", 2)) << link.uid;
        EXPECT_TRUE(game.shows("MainHome")) << link.uid;
        // Lets the message go away first. Neighbouring rows expect the same text, and the old one
        // would satisfy the next until.
        game.wait(3);
    }
}

TEST(ChatAndMail, SurviveLinesFullOfTagsMarkupAndBrokenBytes) {
    // Cut and doubled tags, printf directives, unclosed markup, numbers too large for an int and
    // broken UTF-8; joined at random they also form tags that no single scrap holds.
    const std::vector<std::string> scraps{"$$$*_",
                                          "$^^^^",
                                          "$^^^_",
                                          "$^_^_",
                                          "$_^_^",
                                          "$^^__",
                                          "$^___",
                                          "$$#^^",
                                          "$$#^^5354$$#^^",
                                          "$$#^^5301$$#^^7",
                                          "$$#^^99999999999",
                                          "%s",
                                          "%n",
                                          "%99999d",
                                          "%",
                                          "<",
                                          ">",
                                          "</p>",
                                          "<cl=99 fs=-1 con=",
                                          "con=",
                                          "\xff",
                                          "\xe4\xb8",
                                          "\x80",
                                          "\n",
                                          "$",
                                          "7",
                                          "word ",
                                          "对"};
    // The fixed seed gives the same lines on each run, so a failure can be repeated.
    Random random(14);
    const auto noise = [&] {
        std::string text;
        for (int n = random.between(0, 8); n > 0; --n) text += random.pick(scraps);
        return text;
    };
    Game game;
    // One object serves both interfaces; a dynamic_cast to a reference throws std::bad_cast if it
    // lacks one.
    auto& chat = dynamic_cast<standin::Chat&>(*gameCore);
    auto& mail = dynamic_cast<standin::Mail&>(*gameCore);
    openChat(game);
    const std::size_t seeded = rows(game).size();
    constexpr std::size_t count = 150;
    for (std::size_t n = 0; n < count; ++n) {
        standin::Chat::Line line{
            ChatChannel(random.between(0, 10)), noise(), noise(), random.between(-1, 1), noise(), 0, {}};
        for (int links = random.between(0, 3); links > 0; --links) {
            // The ids include ones that fit no item, such as -9, so links that lead nowhere are
            // drawn too.
            line.links.push_back(
                {ChatItemType(random.between(0, 5)), random.pick(std::array{-9, 0, 29, 407, 6039, 100001})});
        }
        chat.say(ChatChannel::World, line);
        game.frames(5);
    }
    // However broken a line is, it must still give exactly one row.
    EXPECT_EQ(rows(game).size(), seeded + count);

    // What the player types may hold the same scraps; no mark of them may leave the window.
    game.tap("onClickGuild");
    for (int n = 0; n < 40; ++n) {
        std::string typed = noise();
        std::ranges::replace(typed, '\n', ' ');
        // Nothing would be sent, and the check below would read the line of an earlier round.
        if (typed.empty()) continue;
        say(game, typed);
        const std::string sent =
            kivDocInfo->GetChatContent(ChatChannel::Guild, kivDocInfo->GetChatNum(ChatChannel::Guild) - 1);
        // These marks make links in a line, so one that came through would let typed text pass for
        // a link.
        for (const std::string_view mark :
             {g_equipTag, g_propTag, g_eiteTag, g_random_eiteTag, g_nameTag, g_normalTag, g_helpTag, g_languageIdTag}) {
            EXPECT_EQ(sent.find(mark), std::string::npos) << typed;
        }
    }
    game.frames(3);
    EXPECT_EQ(std::ssize(rows(game)), kivDocInfo->GetChatNum(ChatChannel::Guild));
    game.tap("pressedBack");

    game.tap("pressedMail");
    for (int n = 0; n < 40; ++n) {
        // Empties the box first, so that the button tapped below belongs to the mail just posted.
        game.set("mails 0");
        mail.post(MailBoxKind::Player, noise(), noise());
        game.frames(3);
        ASSERT_TRUE(game.tap("btnDetail"));
        ASSERT_TRUE(game.tap("onClickCloseTips"));
    }
    game.tap("onClickGift");
    // The gifts are 1, 2 and so on up to 20 gold, which sum to 20 * 21 / 2 = 210, the gain
    // expected at the end.
    for (int n = 0; n < 20; ++n) mail.post(MailBoxKind::Player, noise(), noise(), {{item::gold, n + 1}});
    game.frames(5);
    EXPECT_EQ(game.text("lblNum"), "20/100");
    const int gold = kivDocInfo->GetAccountGold();
    game.tap("onClickAllGet");
    game.wait(1);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold + 210);
}

}  // namespace
}  // namespace kiv
