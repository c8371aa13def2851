/*
 * Plays the login through a driven Game: a test sets knobs by text command, enters the login
 * again, taps controls by name or caption, then reads the journal of logged calls, the stored
 * settings and what is on show. Knobs come before the entry that has to meet them, and the journal
 * is emptied on entry, so counts cover what follows. Replies come over several frames, so until,
 * untilGone and wait stand between a cause and its check. The tests near the end leave this path
 * and open or build the older scene, view and pickers directly.
 */
#include "client/mvc/modules/login/login.h"

#include "client/login/login.h"
#include "client/login/login_scenes.h"
#include "client/mvc/modules/login/view/views.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

class Login : public testing::Test {
protected:
    /// Enters the login afresh, so that it meets the knobs just set.
    void reenter() {
        // Two frames run before the journal is emptied, so what the opening logs during them is
        // left out of later counts.
        brik::send(g_Event.login.open);
        game.frames(2);
        game.clearJournal();
    }

    // Needs a login that gets as far as btnStart. The server is tapped by its caption, so it has
    // to be on the tab the picker opens with.
    void choose(std::string_view server) {
        game.until("btnStart");
        game.tap("btnChangeServer");
        game.tap(server);
        game.wait(0.1);
    }

    // GoogleTest builds a new fixture for each test, so each one begins with its own Game, already
    // at the login.
    Game game{Profile::Veteran, Driver::Start::Login};
};

TEST_F(Login, StartConnectsToTheChosenServerOnceAndKeepsItsRecord) {
    choose("Emberfall");
    // Holding the reply keeps the first start under way, so the second tap falls while the login
    // is still open and must add no second call.
    game.set("hold StartGameMainScene");
    game.tap("btnStart");
    game.tap("btnStart");
    EXPECT_EQ(game.logged("SetDefaultConnect(192.0.2.12, emberfall.kiv.invalid, 20012)"), 1);
    EXPECT_EQ(game.logged("StartGameMainScene"), 1);
    // The record joins the host name and port with a colon and leaves out the numeric address that
    // the connection was also given.
    EXPECT_EQ(settings().getString("kiv_dns"), "emberfall.kiv.invalid:20012");
    EXPECT_EQ(settings().getString("kiv_server_id_str"), "2");

    game.set("release");
    game.untilGone("GameLogin");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
}

TEST_F(Login, AServerFarDownTheListIsRememberedOverARestart) {
    // Tabs hold 50 servers, so 120 of them give 1-50, 51-100 and a shorter 101-120, where S106
    // lies.
    game.set("servers 120");
    reenter();
    game.until("btnStart");
    game.tap("btnChangeServer");
    game.tap("101-120");
    game.tap("S105");
    EXPECT_TRUE(game.shows("GameLogChange")) << "that one is at rest";
    game.tap("S106");
    game.untilGone("GameLogChange");
    game.tap("btnStart");
    EXPECT_EQ(game.logged("SetDefaultConnect(192.0.2.20, ravenhill.kiv.invalid, 20001)"), 1);
    game.untilGone("GameLogin");

    game.restart();
    // The list has to be this long again, or S106 would not be on it to be recalled.
    game.set("servers 120");
    reenter();
    game.until("btnStart");
    EXPECT_EQ(game.text("nodeServer/lblName"), "S106  Ravenhill");
    game.tap("btnChangeServer");
    EXPECT_EQ(game.text("nodeRecentLoginItem/lblID"), "S106");
}

TEST_F(Login, FailuresLeaveAWayOn) {
    // The refusal meets one request only: Yes asks again, and this time the list arrives.
    game.set("refuse sendGetServerList");
    game.set("channel-login down");
    reenter();
    game.until(language(5571));
    game.tap("btnYes");
    game.until("btnStart");
    EXPECT_FALSE(game.shows("btnLogout"));

    game.tap("btnStart");
    EXPECT_EQ(game.logged("kiv_game_login_failure"), 1);
    game.set("channel-login up");
    game.tap("btnStart");
    game.untilGone("GameLogin");
}

TEST_F(Login, AStartAfterAFailedLoginStoresTheServerAsListed) {
    game.set("channel-login down");
    reenter();
    choose("Emberfall");
    game.tap("btnStart");
    ASSERT_EQ(game.logged("kiv_game_login_failure"), 1);
    EXPECT_EQ(settings().getString("kiv_dns"), "emberfall.kiv.invalid:20012");
    // The second start must store the same text as the first. A port joined to the stored value
    // instead of the listed entry would show here as a changed kiv_dns.
    game.tap("btnStart");
    EXPECT_EQ(settings().getString("kiv_dns"), "emberfall.kiv.invalid:20012");
    EXPECT_EQ(game.logged("SetDefaultConnect(192.0.2.12, emberfall.kiv.invalid, 20012)"), 2);
}

TEST_F(Login, AnAddressWithoutAPortIsPassedAsListed) {
    // Pairs the address as the server entry lists it with the arguments the connection must then
    // receive.
    struct Case {
        const char* listed;
        const char* connected;
    };
    // A numeric port after the colon is split off, as 7000 is. With no colon the whole text is the
    // address and the port is 20001. A bare trailing colon stays in the address, while a port that
    // is no number is cut off, and both of these also end up with 20001.
    for (const Case& server : {Case{"192.0.2.50:7000", "192.0.2.50, dawnspire.kiv.invalid, 7000"},
                               {"192.0.2.50", "192.0.2.50, dawnspire.kiv.invalid, 20001"},
                               {"192.0.2.50:", "192.0.2.50:, dawnspire.kiv.invalid, 20001"},
                               {"192.0.2.50:port", "192.0.2.50, dawnspire.kiv.invalid, 20001"}}) {
        game.set(format("server-entry 0 1 1 %s", server.listed));
        // With the channel login down, start still connects but the login stays open, ready for
        // the next case. Entering again empties the journal, so the count of 1 belongs to this
        // case alone.
        game.set("channel-login down");
        reenter();
        choose("Dawnspire");
        game.tap("btnStart");
        EXPECT_EQ(game.logged(format("SetDefaultConnect(%s)", server.connected)), 1) << server.listed;
    }
}

TEST_F(Login, AnEmptyListIsAskedForAgain) {
    game.set("servers 0");
    reenter();
    // An empty list brings up the same message as a refused request, so Yes is the way to ask
    // again in both cases.
    game.until(language(5571));
    game.wait(0.4);
    EXPECT_EQ(game.logged("StartQdLogin"), 1) << "the channel login starts all the same";
    game.set("servers 3");
    game.tap("btnYes");
    game.until("btnStart");
    game.tap("btnStart");
    game.untilGone("GameLogin");
}

TEST_F(Login, AnotherMainVersionStoresTheChoiceAndLeadsToTheUpdate) {
    game.set("main-version 2.0.0");
    choose("Emberfall");
    game.tap("btnStart");
    // The start turns into an update and never reaches the main scene, yet the chosen server's id,
    // 2 for Emberfall, is already stored, so the choice is not lost on the way.
    EXPECT_EQ(game.logged("resOperator(goToUpdate)"), 1);
    EXPECT_EQ(game.logged("StartGameMainScene"), 0);
    EXPECT_EQ(settings().getInt("kiv_ip_id"), 2);
}

TEST_F(Login, OtherResourcesComeBeforeARestingServer) {
    game.set("server 1 0");
    game.set("resources 3");
    reenter();
    game.until("btnStart");
    game.tap("btnStart");
    EXPECT_EQ(game.logged("resOperator(goToUpdate)"), 1);
    // Server 1 is at rest as well, but its message must wait: differing resources are dealt with
    // first.
    EXPECT_FALSE(game.shows("GeneralNoCompleted"));

    // The login comes back to its start button after the update. The count of goToUpdate stays at
    // 1, so this time the resting server is what stops the start.
    game.until("btnStart");
    game.tap("btnStart");
    EXPECT_TRUE(game.shows("GeneralNoCompleted"));
    EXPECT_EQ(game.logged("goToUpdate"), 1);
    EXPECT_EQ(game.logged("StartGameMainScene"), 0);
}

TEST_F(Login, WithoutADefaultServerThePickerCanStillBeReached) {
    game.set("server 1 1 0");
    reenter();
    game.until("btnStart");
    // Starting with no default server must neither enter the game nor close the login, since
    // choose still needs the picker button.
    game.tap("btnStart");
    EXPECT_EQ(game.logged("StartGameMainScene"), 0);
    choose("Moonvale");
    game.tap("btnStart");
    EXPECT_EQ(game.logged("StartGameMainScene"), 1);
}

TEST_F(Login, TwoListsInARowStartOneChannelLogin) {
    reenter();
    game.until("btnChangeServer");
    // Raising the event by hand stands for a second list arriving. StartQdLogin is then held, so
    // the count covers a time in which the first call may still be unanswered.
    game.set("event kiv_gotServerItems");
    game.set("hold StartQdLogin");
    game.wait(1);
    EXPECT_EQ(game.logged("StartQdLogin"), 1);
}

TEST_F(Login, ThePickerScrollsWithoutChoosing) {
    game.set("servers 250");
    reenter();
    game.until("btnStart");
    game.tap("btnChangeServer");
    EXPECT_TRUE(game.shows("nodeRightArrow"));
    EXPECT_FALSE(game.shows("nodeLeftArrow"));

    const float thumb = game.node("spPoint").position().y;
    // Neither the short drag of 6 units nor the long one of 240 may pass for a tap on the row
    // beneath, which would take the picker away.
    game.drag({100, 200}, {100, 206});
    game.drag({100, 100}, {100, 340});
    game.wait(2);
    ASSERT_TRUE(game.shows("GameLogChange"));
    // Dragging upwards brings in later rows, so the thumb sinks. y grows upwards, hence the
    // smaller value.
    EXPECT_LT(game.node("spPoint").position().y, thumb - 50);

    // This drag runs along the tabs, not the rows. The arrows show which end of the tabs has been
    // reached, while the rows stay those of the first tab, where S50 is the last.
    game.drag({250, 402}, {60, 402});
    game.wait(2);
    EXPECT_TRUE(game.shows("nodeLeftArrow"));
    EXPECT_FALSE(game.shows("nodeRightArrow"));
    EXPECT_TRUE(game.shows("S50")) << "the drag changed no tab";
    game.tap("201-250");
    // Changing the tab starts its rows from the top, so the thumb is back exactly where it was
    // before any drag.
    EXPECT_EQ(game.node("spPoint").position().y, thumb);
    game.tap("S250");
    game.untilGone("GameLogChange");
}

TEST_F(Login, TheThumbRestsWhileTheRowsFit) {
    // 54 servers leave only four on the second tab, too few to scroll, so even a drag of 200 units
    // must not move the thumb.
    game.set("servers 54");
    reenter();
    game.until("btnStart");
    game.tap("btnChangeServer");
    game.tap("51-54");
    const float thumb = game.node("spPoint").position().y;
    game.drag({100, 100}, {100, 300});
    EXPECT_EQ(game.node("spPoint").position().y, thumb);
}

TEST_F(Login, ThePickersListsLieWhereAChoiceIsTaken) {
    // 20 servers fill one tab and 120 need three. The bound is checked on both list areas in both
    // cases.
    for (const char* servers : {"servers 20", "servers 120"}) {
        game.set(servers);
        reenter();
        game.until("btnChangeServer");
        game.tap("btnChangeServer");
        const Layout& picker = game.layout("GameLogChange");
        for (const char* area : {"nodeListView", "nodeListView2"}) {
            EXPECT_LE(picker.node(area).sceneBox().top(), 385) << servers << " " << area;
        }
        game.tap("pressedClose");
    }
}

TEST_F(Login, TheSocialChannelWaitsForThePlayersChoice) {
    game.set("channel 8");
    game.set("channel-login down");
    reenter();
    game.until("btnQQ");
    game.wait(0.5);
    EXPECT_FALSE(game.shows("btnStart"));
    game.tap("btnQQ");
    // A failed login must give the button back, or the player could not try again or pick the
    // other one.
    EXPECT_TRUE(game.enabled("btnQQ")) << "after the failure";
    EXPECT_EQ(settings().getInt("TX_LOGIN_TAG"), 2);

    game.set("channel-login up");
    game.tap("btnWeixin");
    EXPECT_FALSE(game.shows("TencentLogin"));
    // The default of -1 tells a stored 0 from a missing entry, which would otherwise read as 0
    // too.
    EXPECT_EQ(settings().getInt("TX_LOGIN_TAG", -1), 0);
    EXPECT_TRUE(game.tap("btnStart"));
}

TEST_F(Login, TheEditionPicksLogoAndHelpButton) {
    struct Case {
        int channel;
        const char* region;
        bool otherLogo;
        bool help;
    };
    // Neither value decides alone: channel 11 has the other logo in TW but not in HK, and US has
    // it on channel 15 but not on 14.
    for (const Case& edition : {Case{14, "US", false, true}, Case{11, "TW", true, false}, Case{11, "HK", false, false},
                                Case{15, "US", true, false}}) {
        game.set(format("channel %d", edition.channel));
        game.set(format("region %s", edition.region));
        reenter();
        EXPECT_EQ(game.layout("GameLoginLogo").sprite("SpriteLogo").pictureName().starts_with("poster_logo_3"),
                  edition.otherLogo);
        EXPECT_EQ(game.shows("btnHelp"), edition.help) << edition.channel;
    }
}

TEST_F(Login, TheOlderSceneStartsOnAnyTouchAndReadsIpTxt) {
    struct Case {
        const char* file;
        const char* host;
        int port;
    };
    // Host and port part at the first dash, and blanks and line ends around them are dropped. A
    // part that is missing or unusable falls back by itself: "a-70000" keeps host a but, being
    // above 65535, gets port 20001, while "\n-7" keeps port 7 and gets the default host.
    for (const Case& known : {Case{"", "dawnspire.kiv.invalid", 20001}, Case{"example.org\n", "example.org", 20001},
                              Case{" example.org - 7000\r\n", "example.org", 7000}, Case{"a--b", "a", 20001},
                              Case{"a-70000", "a", 20001}, Case{"\n-7", "dawnspire.kiv.invalid", 7}}) {
        EXPECT_EQ(parseIpTxt(known.file).host, known.host);
        EXPECT_EQ(parseIpTxt(known.file).port, known.port) << known.file;
    }

    // The file has to lie on a search path before the scene looks for it, so it is written and its
    // folder added before the scene opens.
    writeFileAtomically(files().writablePath() + "/ip.txt", "example.org-7000\n");
    files().addSearchPath(files().writablePath());
    game.open("OlderLogin");
    game.tap("onClickClose");
    game.tap("onClickSection");
    EXPECT_EQ(game.count("lblNewServer"), 10);
    game.tap("onClickServerItem");
    // A bare point is tapped rather than a control, because a touch anywhere is meant to start.
    // This scene passes on host and port only, without a numeric address.
    game.tap(Vec2{160, 380});
    EXPECT_EQ(game.logged("SetDefaultConnect(example.org, 7000)"), 1);
}

TEST_F(Login, TheLegacyViewRunsNoUpdateAndStacksItsArt) {
    auto scene = makeNode<Scene>();
    loginView& view = scene->add(app::view<loginView>(app::Placing::Centred));
    view.init();
    EXPECT_EQ(view.sceneBox(), (Rect{0, 0, 320, 568}));
    // Setting the start status adds no art, while every addStart stacks one more child, so two
    // calls leave two.
    view.setBtnStartStatus(true);
    EXPECT_EQ(view.node("nodeStart").childCount(), 0);
    view.addStart();
    view.addStart();
    EXPECT_EQ(view.node("nodeStart").childCount(), 2);

    view.add(app::view<uncompress>(app::Placing::AsLaidOut, 7));
    director().replaceScene(std::move(scene));
    // Emptied last, so that the next second alone is counted: one unpacking and no request for the
    // server list.
    game.clearJournal();
    game.wait(1);
    EXPECT_EQ(game.logged("resOperator(firstUncompress)"), 1);
    EXPECT_EQ(game.logged("sendGetServerList"), 0);
    game.untilGone("GameLoginUpdate");
}

// The older pickers share one drag detector, the module's, so the one built last alone hears the touches.
TEST_F(Login, TheOlderPickerBuiltLastTakesTheModulesDragDetector) {
    loginModel model;
    model.setServerData();
    auto scene = makeNode<Scene>();
    gameLogChange& first = scene->add(app::view<gameLogChange>(app::Placing::Centred, model));
    // The move hands the scene over without moving its nodes, so the reference to the first picker
    // stays good.
    director().replaceScene(std::move(scene));
    game.wait(0.5);
    game.drag({100, 200}, {100, 260});
    EXPECT_TRUE(first.moved());

    gameLogChange& second = director().currentScene().add(app::view<gameLogChange>(app::Placing::Centred, model));
    game.wait(0.5);
    game.drag({100, 200}, {100, 201});
    EXPECT_FALSE(second.moved());
    // The first picker still reads as moved from its drag of 60 units. Had it heard this one of a
    // single unit, its mark would have been cleared, so a value left at true shows that it heard
    // nothing.
    EXPECT_TRUE(first.moved()) << "the first picker still heard the touch";
    game.drag({100, 200}, {100, 260});
    EXPECT_TRUE(second.moved());
}

}  // namespace
}  // namespace kiv
