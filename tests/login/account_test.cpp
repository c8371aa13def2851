/*
 * Tests the notice and the account dialogs, from parsing the notice's text to binding, logging out
 * and being logged in elsewhere. The parser is checked on plain strings, while the rest runs in a
 * game whose account kind, platform and notice are set before each dialog is created. What a
 * dialog did is read from stored settings, an event counter and the journal.
 */
#include "client/login/login.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(Notice, IsCutAtItsFirstAtSign) {
    struct Case {
        const char* text;
        const char* title;
        const char* login;
        bool shown;
    };
    // The first @ parts title from login text, and later ones stay in the text. The last character
    // after the cut is dropped whole, whether it is a full stop or the wide 。 of several bytes. A
    // text without @ keeps its end. Nothing is shown for an empty text or for one that starts with
    // @ or #.
    const Case cases[] = {
        {"", "", "", false},
        {"@Only at login.", "", "Only at login", false},
        {"Plain", "", "Plain", true},
        {"News<con=a>@b@c#!", "News", "b@c#", true},
        {"#News<con=a>@b。", "#News", "b", false},
        {"a@", "", "", true},
    };
    for (const Case& known : cases) {
        const NoticeText notice = NoticeText::parse(known.text);
        EXPECT_EQ(notice.title, known.title) << known.text;
        EXPECT_EQ(notice.login, known.login) << known.text;
        EXPECT_EQ(notice.checkShow(), known.shown) << known.text;
    }
}

TEST(Notice, ScrollsOnlyALongTextAndRemembersItsBox) {
    Game game;
    // Counts the daily bonus event: closing a notice created with false leaves it at 0, closing
    // one created with true raises it to 1.
    int closings = 0;
    const ScopedTicket listener = director().listen(event::dailyBonus, [&](const Event&) { ++closings; });

    game.set("notice Short");
    showDialog(createGameNotice(false));
    game.wait(0.3);
    EXPECT_FALSE(game.shows("spPoint"));
    const Node& thumb = game.layout("GameNotice").node("spPoint");
    const Vec2 rest = thumb.position();
    game.drag(canvasCenter, canvasCenter + Vec2{0, 60});
    EXPECT_EQ(thumb.position(), rest) << "the view bounces, but the text fits";
    // The box toggles and is stored: the first tap writes false over the default true, and the tap
    // in the second notice turns it back to true.
    game.tap("pressedAccpet");
    EXPECT_FALSE(settings().getBool("kiv_show_notice", true));
    game.tap("onClickBack");
    EXPECT_EQ(closings, 0);

    std::string text = "notice Long";
    // Thirty lines make the text taller than its view, which brings out the thumb that the short
    // notice hides.
    for (int line = 0; line < 30; ++line) text += "<fs=4 con=A line></p>";
    game.set(text);
    showDialog(createGameNotice(true));
    game.wait(0.3);
    const float start = game.node("spPoint").position().y;
    game.layout("GameNotice").scroll("nodeList").scrollTo(Edge::Bottom);
    game.frames(1);
    EXPECT_FLOAT_EQ(game.node("spPoint").position().y, start - (game.node("sprScroll").size().height - 15));
    game.tap("pressedAccpet");
    EXPECT_TRUE(settings().getBool("kiv_show_notice"));
    game.tap("onClickBack");
    EXPECT_EQ(closings, 1);
}

TEST(Account, BindsFromTheSettingsAndLogsOut) {
    Game game;
    game.tap("pressedGameSet");
    game.wait(0.4);
    game.tap("pressAccount");
    game.tap("pressedfacebook");
    EXPECT_FALSE(game.shows("TalBindID"));

    game.tap("pressAccount");
    game.tap("pressedfacebook");
    // The journal still holds the call of the first binding, so a total of 1 means that the second
    // tap sent nothing.
    EXPECT_EQ(game.logged("addAccountType("), 1) << "it is bound already";
    game.tap("TalBindID/pressedClose");

    game.tap("pressLogout");
    // Binding has changed the kind of account, so the text is 5776, the one listed for kind 3 in
    // the table below.
    EXPECT_EQ(game.text("logoutTips"), language(5776));
    game.tap("btnYesButton");
    game.until("btnStart");
}

// The kinds of account and the services to bind are numbered apart, so a text or a grey on the wrong row is easy.
TEST(Account, EachKindOfAccountHasItsLogOutTextAndGreysOnlyItsOwnService) {
    Game game;
    // Desktop hides neither Game Center nor Google, so all three rows can be looked up and tapped.
    director().setPlatform(PlatformKind::Desktop);
    constexpr Color greyed{150, 150, 150};
    struct Case {
        int type;
        LanguageId logOut;
        const char* bound;  ///< The row of the bound service.
        const char* press;
    };
    // Texts do not run in step with the kinds: kind 4 has 5778 and kind 5 has 5777. Kinds 0 to 2
    // have no bound service, hence the null pointers.
    const Case accounts[] = {
        {0, 5560, nullptr, nullptr},
        {1, 5775, nullptr, nullptr},
        {2, 5560, nullptr, nullptr},
        {3, 5776, "FBBindSprite", "pressedfacebook"},
        {4, 5778, "GCBindSprite", "pressedgamecenter"},
        {5, 5777, "GOBindSprite", "pressedgoogle"},
    };
    for (const Case& account : accounts) {
        game.set(format("account-type %d", account.type));
        showDialog(createGeneralIDTips());
        EXPECT_EQ(game.text("logoutTips"), language(account.logOut)) << account.type;
        game.wait(0.2);
        game.tap("btnNOButton");

        showDialog(createTalBindID());
        for (const std::string_view image : {"FBBindSprite", "GCBindSprite", "GOBindSprite"}) {
            // Both sides are booleans, so a row that is grey without reason fails just like a
            // bound one that is not. Testing the pointer first keeps a null from being compared as
            // a string.
            EXPECT_EQ(game.node(image).color() == greyed, account.bound && image == account.bound)
                << account.type << " " << image;
        }
        EXPECT_EQ(game.node("fbLogin").color() == greyed, account.type == 3) << account.type;
        if (account.press) {
            // Earlier rounds have written to the journal; clearing it lets the zero below speak
            // for this tap.
            game.clearJournal();
            game.wait(0.2);
            game.tap(account.press);
            EXPECT_EQ(game.logged("addAccountType"), 0) << "the bound service asks nothing";
            EXPECT_TRUE(game.shows("TalBindID"));
        }
        game.wait(0.2);
        game.tap("TalBindID/pressedClose");
        EXPECT_FALSE(game.shows("TalBindID"));
    }
}

TEST(Account, EachPlatformHidesTheOthersService) {
    Game game;
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Ios, PlatformKind::Desktop}) {
        director().setPlatform(platform);
        Node& dialog = showDialog(createTalBindID());
        EXPECT_EQ(game.shows("gamecenterNode"), platform != PlatformKind::Android);
        EXPECT_EQ(game.shows("googleNode"), platform != PlatformKind::Ios);
        // Removed at once, so that the next round finds the new dialog's nodes and not these.
        dialog.remove();
    }
}

TEST(Account, ALoginElsewhereOutlastsABattleAndLeadsOnlyToTheLogin) {
    Game game;
    game.set("fight 135");
    // The news arrives in the middle of the fight. The battle still runs to its result, and the
    // dialog is met after that result has been tapped away.
    game.set("elsewhere");
    game.until("StandInResult");
    game.tap(Vec2{160, 20});
    game.tap("GeneralIDTips2/pressedClose");
    game.until("btnStart");
}

}  // namespace
}  // namespace kiv
