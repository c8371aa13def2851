/*
 * Plays through the home page as a player meets it after login and on coming back: notices and
 * calendar, gear offers, the timed offer, invitations, the hero, the side buttons and the tutorial
 * triggers. Tests put the state in place with game.set, settings() or globals and then usually
 * build the page again, so that its opening steps run with that state. After that they tap, drag
 * and wait, and look at nodes, sounds and marks. The order matters, because what is set after the
 * build is met by a page already running.
 */
#include "client/home/home.h"
#include "client/home/home_parts.h"
#include "client/screen.h"
#include "support/game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

void rebuildHome(Game& game) { game.page(raw(PageId::Home)); }

/// Each button of the layout with its visible captions.
void eachCaptionedButton(const Node& root, const std::function<void(const Button&, const Label&)>& check) {
    // Hands the nearest enclosing button down the tree, so a caption deep inside still finds its
    // button and one outside any button is passed over. A hidden node ends its whole branch. It is
    // a std::function because the lambda has to call itself by name.
    const std::function<void(const Node&, const Button*)> walk = [&](const Node& node, const Button* within) {
        if (!node.visible()) return;
        if (const auto* button = dynamic_cast<const Button*>(&node)) within = button;
        const auto* caption = dynamic_cast<const Label*>(&node);
        if (caption && within && !caption->text().empty()) check(*within, *caption);
        for (const Node* child : node.children()) walk(*child, within);
    };
    walk(root, nullptr);
}

TEST(HomePage, ASideButtonTakesTheCaptionUnderIt) {
    Game game(Profile::Veteran);
    rebuildHome(game);
    // Folded buttons are hidden, and the walk passes over hidden nodes, so they are unfolded first
    // or the count of captions would fall short.
    if (game.shows("pressedButtonOut")) game.tap("pressedButtonOut");
    game.wait(0.5);
    int captions = 0;
    for (const char* layout : {"MainHomeButton", "MainHome"}) {
        eachCaptionedButton(game.layout(layout), [&](const Button& button, const Label& caption) {
            const Rect area = button.sceneBox();
            const Rect words = caption.sceneBox();
            // The union of both boxes equals the button's box only if the caption lies wholly
            // inside it.
            EXPECT_EQ(area.united(words), area) << caption.text();
            ++captions;
        });
    }
    EXPECT_GE(captions, 7) << "six side buttons and the exchange";

    // Taps the middle of the word, not of the button, to show that the caption itself takes the
    // touch.
    game.tap(game.node("Shop").sceneBox().center());
    EXPECT_EQ(game.logged("sound UI_entershop"), 1);
}

TEST(HomePage, NoticeThenCalendarComeOncePerLogin) {
    Game game(Profile::Veteran, Driver::Start::Login);
    game.set("sign-in 3 due");
    settings().set("kiv_show_notice", false);  // A due calendar overrules the ticked box.
    game.until("Start");
    game.tap("Start");
    game.until("MainHome");
    game.wait(0.5);

    // The calendar is due as well but must wait its turn: it appears only after the notice has
    // been closed.
    ASSERT_TRUE(game.shows("GameNotice"));
    EXPECT_FALSE(game.shows("Receive"));
    game.tap("GameNotice/Back");
    game.until("Receive");
    game.wait(0.5);
    game.tap("Receive");
    game.until("GiftIcon2");
    game.wait(0.5);
    game.tap(canvasCenter);
    game.wait(1);

    EXPECT_EQ(game.text("playerName"), "Aldric");
    EXPECT_EQ(game.node("nodeMyModel").childCount(), 4) << "weapon, off-hand, body and head";
    // Leaves for the backpack and comes back, so that a notice or calendar returning with the page
    // would get in the way of the last tap.
    game.tap("nodeBackPackRange");
    game.tap("nodeHomeRange");
    EXPECT_TRUE(game.tap("pressedGameSet")) << "no dialog lies over the page";
}

TEST(HomePage, TheWelcomeNoticeNamesTheVipLevelThatSweeps) {
    Game game(Profile::Veteran, Driver::Start::Login);
    game.until("Start");
    game.tap("Start");
    game.until("GameNotice");
    // Looks up the lowest VIP level with a sweep allowance above zero, so the notice is held to
    // the game's data and not to a fixed number. The loop relies on such a level being in that
    // data.
    int level = 0;
    while (kivDocInfo->GetVipBuySumTimes(level, VipRightKind::Sweep) == 0) ++level;
    const std::string notice = game.text("GameNotice/nodeList");
    EXPECT_NE(notice.find("sweep"), std::string::npos) << notice;
    EXPECT_NE(notice.find(format("VIP %d", level)), std::string::npos) << notice;
}

TEST(HomePage, ATutorialStepHoldsTheNoticeBackForGood) {
    Game game;
    game.set("step 141");
    // Both settings ask for the notice, so its absence can only come from the pending step.
    settings().set("kiv_show_notice_key", true);
    settings().set("kiv_show_notice", true);
    rebuildHome(game);
    EXPECT_FALSE(game.shows("GameNotice"));
    // The fallback passed here is true, so a false result means that false was really stored and
    // the notice will not come up once the step is over.
    EXPECT_FALSE(settings().getBool("kiv_show_notice_key", true));
    EXPECT_FALSE(game.shows("nodeMailRed")) << "nor is there a red dot during a step";
}

TEST(HomePage, BetterGearIsOfferedAndWorn) {
    Game game;
    // Read before the weapon is taken off, so the last check compares the new piece with the old
    // one and not with an empty hand.
    const std::string power = game.text("MyAbility");
    game.set("unwear 1");
    game.set("piece 1 7");
    rebuildHome(game);
    EXPECT_EQ(game.node("nodeMyModel").childCount(), 0) << "no figure without a weapon";

    game.tap("Yes");
    game.wait(1);
    EXPECT_EQ(game.node("nodeMyModel").childCount(), 4);
    EXPECT_EQ(game.text("MyAbility"), format("%d", static_cast<int>(kivPlayerInfo->getBattleAbility())));
    EXPECT_NE(game.text("MyAbility"), power);
}

TEST(HomePage, TheDecomposeLessonHoldsTheGearOfferBack) {
    Game game;
    game.set("step 131");
    game.set("piece 1 7");
    rebuildHome(game);
    EXPECT_FALSE(game.shows("Yes"));
    // Asked after the build, an empty answer shows that the offer was dropped and not merely put
    // off until the next visit.
    EXPECT_TRUE(CheckKeyChangeEquip().empty()) << "the piece no longer counts as new";
}

TEST(HomePage, TheExchangeHintNamesThreeToSevenStars) {
    // From 3 to 7 stars these cases fit 5730 plus the number of stars, so 4 gives 5734. With 8 the
    // hint is the one for 3 again, and 2 stars have none.
    const std::pair<int, std::optional<LanguageId>> cases[]{
        {2, std::nullopt}, {3, 5733}, {4, 5734}, {7, 5737}, {8, 5733}};
    for (const auto& [star, hint] : cases) EXPECT_EQ(exchangeHint(star), hint) << star;
}

TEST(HomePage, TheOfferCountsDownAndGoes) {
    Game game;
    // 3730 seconds are 1 hour, 2 minutes and 10 seconds, so the text awaited below comes up after
    // about five seconds.
    game.set("offer 3730");
    rebuildHome(game);
    game.until("01:02:05");
    const Vec3 turn = game.node("nodeLimitGiftModel").children().front()->rotation3D();
    EXPECT_EQ(std::tuple(turn.x, turn.y, turn.z), std::tuple(90.0f, 0.0f, 0.0f)) << "the offer's chest";
    EXPECT_EQ(game.node("nodeLimitGiftModel").rotation3D(), Vec3{}) << "its holder";
    game.set("offer 0");
    // Just over a second, to give a clock that moves by seconds the time to notice that the offer
    // is gone.
    game.wait(1.1);
    EXPECT_FALSE(game.shows("nodeLimitGifts"));
    EXPECT_FALSE(game.shows("nodeLimitGiftModel"));
}

// Every screen that shows a career emblem turns its holder 90 degrees about x.
TEST(HomePage, CareerEmblemsStandInHoldersTurnedAboutX) {
    Game game;
    const auto turnOf = [&](std::string_view holder) {
        const Vec3 turn = game.node(holder).rotation3D();
        return std::tuple(turn.x, turn.y, turn.z);
    };
    // The two screens spell their holder differently, nodePvPLevel here and nodePvpLevel on the
    // team screen, so neither name can be reused for the other.
    EXPECT_EQ(turnOf("MainHome/nodePvPLevel"), std::tuple(90.0f, 0.0f, 0.0f));
    game.tap("Team");
    game.wait(0.5);
    EXPECT_EQ(turnOf("nodePvpLevel"), std::tuple(90.0f, 0.0f, 0.0f));
}

TEST(HomePage, AnInvitationIsPresentedAsItArrivesOrOnComingHome) {
    Game game;
    game.wait(0.6);
    // With the scene set to Invitation the arrival shows nothing at once; the popup comes only
    // when the home page is built again.
    kivDocInfo->SetSceneType(SceneType::Invitation);
    game.set("invitation 7");
    EXPECT_FALSE(game.shows("InvitedPopUp"));
    rebuildHome(game);
    game.until("InvitedPopUp", 0.6);

    // Starts from a fresh page, so the second invitation reaches a player who is already at home
    // and must show without any wait.
    rebuildHome(game);
    game.wait(0.6);
    game.set("invitation 7");
    EXPECT_TRUE(game.shows("InvitedPopUp"));
}

TEST(HomePage, TheHeroTurnsOnlyAfterItsEntranceAndSwaysWithTheTilt) {
    Game game;
    rebuildHome(game);
    const Node& figure = game.node("nodeMyModel");
    game.wait(2);
    // Two seconds in, the entrance is still running and the drag is ignored. The same drag after
    // five seconds turns the hero 30 degrees for 30 units; a first drag merely kept for later
    // would make it 60.
    game.drag({120, 300}, {150, 300});
    EXPECT_FLOAT_EQ(figure.rotation3D().y, 0);
    game.wait(3);
    game.drag({120, 300}, {150, 300});
    EXPECT_NEAR(figure.rotation3D().y, 30, 0.01);

    // The hero moves 11 units for each unit of tilt, so 2 and 0.5 lead to 22 and 5.5, and the
    // background's 3.5 is 7 times 0.5. The way there is even over 60 frames, which puts the hero
    // at 22/60, about 0.37, after the first.
    director().setTilt({2, 0.5, 0});
    game.frames(1);
    EXPECT_NEAR(figure.position().x, 22.0 / 60, 0.001);
    game.frames(59);
    EXPECT_NEAR(figure.position().x, 22, 0.01);
    EXPECT_NEAR(figure.position().y, 5.5, 0.01);
    EXPECT_NEAR(game.node("nodeTBg1").position().y, 3.5, 0.01);
}

TEST(HomePage, APageWithoutSomeOfItsPlacesStillShowsTheRest) {
    struct Case {
        const char* missing;
        bool figure;
    };
    // Without nodeMyModel there can be no figure, while without its base the figure must still
    // stand and turn. In both cases the name, the level and the countdown have to appear.
    for (const Case c : {Case{R"(outlet="nodeMyModel"/>)", false}, {R"(outlet="nodeMyModelBase")", true}}) {
        Game game;
        ProvidedLayouts provided;
        const std::string file = "layouts/home/MainHome.xml";
        // Ten more places lose their outlet in both cases, so the page is built with nearly a
        // dozen lookups finding nothing.
        for (const char* outlet : {"nodePvPLevel", "nodeTBg1", "nodeOtherModel", "nodeTopChat", "nodeBgLight",
                                   "nodeHomeTop", "nodeButton", "nodeVipSprite", "nodeTime", "nodeLimitGiftModel"}) {
            provided.change(file, format("outlet=\"%s\"", outlet), R"(name="elsewhere")");
        }
        provided.change(file, c.missing, R"(name="elsewhere")");
        game.set("offer 3730");
        globals.IsInGuide = true;  // which holds the offer's own popup back, and leaves the strip
        rebuildHome(game);
        // The tilt normally moves nodeTBg1 too, which is gone from this layout, so the sway has to
        // cope with the gap while the page runs and not just while it is built.
        director().setTilt({1, 1, 0});
        game.wait(5);
        EXPECT_EQ(game.text("playerName"), kivPlayerInfo->getCharName()) << c.missing;
        EXPECT_EQ(game.text("playerLevel"), format("%d", kivPlayerInfo->getLevel()));
        // The seconds are left open because they depend on the wait; 3730 less about 5 reads
        // 01:02:05.
        EXPECT_TRUE(game.text("labelLimitTime").starts_with("01:02:")) << game.text("labelLimitTime");
        game.drag({120, 300}, {150, 300});
        if (c.figure) {
            EXPECT_GT(game.node("nodeMyModel").childCount(), 0);
            EXPECT_NEAR(game.node("nodeMyModel").rotation3D().y, 30, 0.01) << c.missing;
        }
        // Levels the device again before the next case builds its page.
        director().setTilt({});
    }
}

TEST(SideButtons, GuildGateRankingsAndMailDot) {
    Game game;
    // At this frontier the guild is still closed, so the tap on it has to end in the error sound
    // and a message instead of a screen.
    game.set("frontier 15");
    game.set("mails 1");
    game.tap("pressedSociaty");
    EXPECT_EQ(game.logged("sound UI_error"), 1);
    game.until("GeneralNoCompleted", 1);
    // Gives the refusal time to leave the screen before the next button is tapped.
    game.wait(2.5);

    game.tap("pressedRank");
    game.until("PlayerRank");
    EXPECT_FALSE(game.shows("MainUIControls"));
    game.wait(0.3);
    game.tap("clickReturn");
    game.until("MainHome");
    game.wait(0.3);

    ASSERT_TRUE(game.shows("nodeMailRed"));
    EXPECT_EQ(dynamic_cast<const Layout&>(*game.node("nodeMailRed").children().at(0)).lastTimeline(), "new")
        << "the new badge stands for the dot";
    game.tap("pressedMail");
    EXPECT_FALSE(game.shows("MainUIControls"));
    // Opening the message is what settles the dot: it is gone when the mail screen closes, and a
    // new mail brings it back on the running page, without a rebuild.
    game.tap("btnDetail");
    game.tap("onClickCloseTips");
    game.tap("pressedGiftMainBack");
    EXPECT_FALSE(game.shows("nodeMailRed"));
    game.set("mail Hello");
    game.frames(2);
    EXPECT_TRUE(game.shows("nodeMailRed"));

    EXPECT_FALSE(game.shows("nodeGuildRed"));
    game.set("mail-gift 2 1 500");
    game.frames(2);
    EXPECT_TRUE(game.shows("nodeGuildRed"));
}

TEST(SideButtons, FoldedTheyShowWhetherSomethingWaits) {
    Game game;
    game.tap("pressedButtonIn");
    game.wait(0.8);
    EXPECT_EQ(game.layout("MainHomeButton").lastTimeline(), "CloseLight");
    EXPECT_FALSE(game.shows("pressedMail"));

    // The three taps follow one another without a wait, so the fold is still playing when the last
    // one unfolds the buttons, and its end arrives late.
    game.tap("pressedButtonOut");
    game.tap("pressedButtonIn");
    game.tap("pressedButtonOut");
    game.wait(1);
    EXPECT_TRUE(game.shows("pressedMail")) << "the late end of a fold does not undo the unfolding";
}

TEST(HomeGuideTriggers, PendingStepsSetTheTutorialsMarks) {
    // Holds the knobs that set up one situation and the three marks that the triggers must leave
    // behind.
    struct Case {
        std::vector<std::string> knobs;
        bool inGuide, skillCard, changeLayer;
    };
    // Several rows differ in one knob to show what it decides. Skipping the guide silences step 14
    // but not step 2, and step 29 starts the guide with 500 of item 325 but not with 0. Rows with
    // two steps cover those that are pending together: 108 with 111 also sets the skill card mark,
    // 104 with 108 does not.
    const Case cases[]{
        {{"step 2"}, true, false, false},
        {{"step 14"}, true, true, false},
        {{"step 14", "guide skip"}, false, false, false},
        {{"step 2", "guide skip"}, true, false, false},
        {{"step 9"}, true, true, false},
        {{"step 29", "item 325 0"}, false, false, false},
        {{"step 29", "item 325 500"}, true, false, false},
        {{"step 53"}, true, false, true},
        {{"step 104", "step 108"}, true, false, false},
        {{"step 108", "step 111"}, true, true, false},
        {{"step 131", "template 2122"}, true, false, false},
        {{"step 132", "flag 133 0", "step 127"}, true, false, false},
        {{"step 127", "step 133"}, false, false, false},
        {{"checkpoint-step 7"}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.knobs));
        Game game;
        for (const std::string& knob : c.knobs) game.set(knob);
        // Cleared after the knobs have been applied, so that a mark found below was set by the
        // triggers alone.
        globals.IsInGuide = globals.GuideSkillCard = globals.IsChangeLayer = false;
        CheckHomeGuideTriggers();
        EXPECT_EQ(globals.IsInGuide, c.inGuide);
        EXPECT_EQ(globals.GuideSkillCard, c.skillCard);
        EXPECT_EQ(globals.IsChangeLayer, c.changeLayer);
        // Checked after every row, including the one that sets step 133 itself, so the triggers
        // may not leave that step pending.
        EXPECT_FALSE(isTutorialStep(133));
    }
}

TEST(HomeGuideTriggers, TheGuildBannerComesOnce) {
    Game game;
    game.set("checkpoint-step 10");
    // The banner is counted as one more child of the game scene. Two passes must add a single one,
    // and the checkpoint has to be recorded as reached by then.
    const int before = globals.GameScene->childCount();
    dispatch(event::closeWeekLogin);  // This runs the triggers twice.
    EXPECT_EQ(globals.GameScene->childCount(), before + 1);
    EXPECT_TRUE(kivDocInfo->GetCheckPoint(10));
}

}  // namespace
}  // namespace kiv
