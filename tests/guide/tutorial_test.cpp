/*
 * Plays the tutorial through the user interface, as a new account or with chosen flags put back,
 * and checks where the guide leads. Follower makes the moves: it lets the game run, presses the
 * centre of the guide's ring while a mask is up, and otherwise picks an obvious button. Newcomer
 * logs in, chooses a class and hands over to a Follower. Other tests set flags through startStep
 * or rewind before the guide comes on. Results are read from the screen, from globals such as
 * kivDocInfo, and from counts of log entries, where a pointer appears as "guide" and its name.
 */
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"
#include "core/mail.h"
#include "engine/ui/scroll_view.h"
#include "support/game.h"

namespace kiv {
namespace {

// Converts the ring's own origin to scene coordinates. The mask must be up, so callers first wait
// for it or count it, and they ask again before each press because the ring moves from one control
// to the next.
Vec2 ringCentre(const Game& game) { return game.node("GuideMask/GuideCycleLight").toScene({}); }

/// Plays as a newcomer would: wherever the guide's hand points, and otherwise at the obvious button.
class Follower {
public:
    // Keeps a reference, so the game must outlive the follower. A restart of the same Game object
    // leaves the follower usable.
    explicit Follower(Game& game) : game_(game) {}

    /// False if the goal is not reached in a reasonable number of moves.
    bool playUntil(const std::function<bool()>& goal) {
        // The goal is tested before the first move, so a goal that already holds costs no time and
        // no tap. The limit of 600 rounds turns a stuck tutorial into a failed test instead of an
        // endless one.
        for (int moves = 0; moves < 600 && !goal(); ++moves) {
            game_.wait(1);
            // Tested again after the wait, because the goal may come true by itself. The extra tap
            // would otherwise change the very screen that the test wants to look at.
            if (!goal()) move();
        }
        // Asked once more so that a goal reached by the last permitted move still counts.
        return goal();
    }

private:
    // The order of the names is their priority. Returns true at the first tap that is accepted,
    // and false if no listed control is there or each one refuses.
    bool tapFirstOf(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            // Several nodes may share a name, and the first may refuse the tap. They are tried as
            // "name#1", "name#2" and so on, and the count is read anew after each refusal.
            for (int match = 1; match <= game_.count(name); ++match) {
                if (game_.tap(format("%s#%d", name, match))) return true;
            }
        }
        return false;
    }

    // Makes at most one accepted tap per call. The checks run from the most specific screen to the
    // least: the guide's ring, things to wait for, popups, the way out of a battle, and last the
    // battle tab or a tap anywhere.
    void move() {
        if (game_.count("GuideMask") > 0) {
            // Starting the count again gives the guide a fresh pause after every press of the
            // ring: the next move without a mask makes it 1, which is odd, and so does nothing.
            movesWithoutTheHand_ = 0;
            return game_.tap(ringCentre(game_));
        }
        // Returns before the counter is touched, so the time spent on this plate does not use up
        // the pause below.
        if (game_.count("GeneralAtkUp/plate") > 0) return;  // Worth reading.
        // Moves 1, 3, 5 without the hand are skipped and moves 2, 4, 6 act. Without the pause the
        // follower could wander off between two steps of a lesson.
        if (++movesWithoutTheHand_ % 2 == 1) return;        // The guide may be about to speak.
        // The arena's lesson only shows the way into it, and the lists of modes are left once they are seen.
        if (tapFirstOf({"MapEliteOpen", "MapNewOpen", "btnStart", "GameNotice/btnBack", "btnReceive",
                        "AKeyChange/btnYes", "pressedWelcome", "exitContinue", "MapVSPOPUP/pressedVSClosed",
                        "BattleAddFriendTips/onClickRefreshYes", "pressedbtnClose", "pressedWorldClose",
                        "GeneralGetNew/pressedSweepLayerClose"}))
            return;
        // New gear is put on at home.
        if (game_.count("exitMap") > 0 && tapFirstOf({CheckKeyChangeEquip().empty() ? "exitMap" : "exitHome"})) return;
        // Comes after the popups, so that a stage is entered or a page left only when nothing in
        // the list above took the tap.
        if (tapFirstOf({"btnFighting", "btnReturn", "pressedPartnerClose", "MapOutAreaOne/btn"})) return;
        if (kivDocInfo->GetSceneType() != SceneType::Map && game_.count("MainUIBtnBattle") > 0) {
            game_.tap("MainUIBtnBattle");
        } else {
            // Also reached on the map when nothing else could be pressed, so the follower does not
            // stand still there until its moves run out.
            game_.tap(Vec2{4, 400});  // Story pages, banners and rewards go with a tap anywhere.
        }
    }

    Game& game_;
    // Moves in a row for which no mask was up; its parity decides whether the next one acts.
    int movesWithoutTheHand_ = 0;
};

/// A new account, from its first login.
class Newcomer {
public:
    // Goes from the login screen to the opening story, so that each test begins with the class
    // chosen. The number of left-arrow presses picks the class: 0 keeps the one the wheel starts
    // on.
    explicit Newcomer(int turnsOfTheWheel, std::uint64_t seed = 1)
        : game({.profile = Profile::New, .start = Game::Start::Login, .seed = seed}) {
        game.until("btnStart");
        game.tap("btnStart");
        game.until("ChoiceRoleWarrior");
        game.wait(0.6);
        for (int i = 0; i < turnsOfTheWheel; ++i) {
            game.tap("spriteLeftArrow");
            game.wait(0.5);
        }
        game.tap("btnChoose");
        game.wait(0.4);
        game.tap("pressedYes");
        game.until("StoryOutline");
    }

    bool playUntil(const std::function<bool()>& goal) { return follower_.playUntil(goal); }

    // The common end of the first map. The wait of 2 runs whether or not the popup came, and the
    // result is the one found before it, so callers must still assert it.
    bool playToTheEliteCampaign() {
        const bool arrived = playUntil([this] { return game.count("MapPopupElite") > 0; });
        game.wait(2);
        return arrived;
    }

    Game game;

private:
    // Must stay declared after `game`: members are initialised in the order of declaration, and
    // the follower takes a reference to it.
    Follower follower_{game};
};

// The furthest stage of the normal campaign, read from the global document at the moment of the
// call.
CastleUid frontier() { return kivDocInfo->GetCastleLastUid(CastleCatalog::Normal); }

TEST(Tutorial, TheOpeningBattleBringsExperience) {
    Newcomer player(0);
    ASSERT_TRUE(player.playUntil([&] { return player.game.count("StandInResult") > 0; }));
    // The shown figure and the stored experience are checked separately, since either could be
    // right without the other.
    EXPECT_NE(player.game.text("StandInResult/exp"), "+0");
    EXPECT_GT(kivPlayerInfo->getExp(), 0);
}

/// Each class of the wheel plays the whole tutorial, in a test of its own so that the three run side by side.
class EveryClass : public testing::TestWithParam<int> {};

TEST_P(EveryClass, ANewAccountFollowsTheHandToTheEndOfTheFirstMap) {
    const int wheel = GetParam();
    // The class also varies the seed: wheel positions 0, 1 and 2 play with seeds 1, 2 and 3.
    Newcomer player(wheel, 1 + wheel);
    ASSERT_TRUE(player.playToTheEliteCampaign()) << frontier();
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(127));
    // The one-key strengthening step waits for a while before it is given up, as the forge is still shut.
    EXPECT_EQ(frontier(), 50);
    EXPECT_FALSE(globals.IsInGuide);

    // A step that is given up closes too, so see that each lesson was really taught.
    const Game& game = player.game;
    for (const char* pointer : {"first battle tab", "first stage",        "first fight",       "gold chest",
                                "diamond chest",    "raise the skill",    "summon the hound",  "idle hound",
                                "summon the ape",   "idle ape",           "summon the cat",    "idle cat",
                                "level-up task",    "level the piece",    "partner button",    "elite switch",
                                "download task",    "start the download", "leave the tasks",   "seven-stage button",
                                "first gate",       "fight the gate",     "the gates' chest",  "leave the gates",
                                "exchange at home", "piece to trade",     "confirm the trade", "world challenge button",
                                "hunts tab",        "first challenge"}) {
        // Exactly one entry is wanted: none means that the step closed without its pointer being
        // followed, and two that the player was led there twice.
        EXPECT_EQ(game.logged(format("guide %s", pointer)), 1) << pointer;
    }
    EXPECT_EQ(game.logged("guide task line"), 2) << "for the first task and for the download's reward";
    EXPECT_EQ(game.logged("guide equip all"), 2) << "for the first gear and for the piece from the exchange";
    for (const char* reply :
         {"SendCharSkillUpInfo", "SendEquipLevelUpInfo", "SendAddMatchFriend(0)", "beginDownloadTask(0, 1)"}) {
        EXPECT_EQ(game.logged(reply), 1) << reply;
    }
    EXPECT_EQ(game.logged("SendGameFightStageInfo(10001, 0)"), 1);
    EXPECT_EQ(game.logged("event summon_success_event"), 2);
    // The sum is 4 modes + 1 for invitations + 1 for guilds + 1 for chapter 2 = 7. Another
    // announcement during the first map changes this number.
    EXPECT_EQ(game.logged("sound UI_moshikaiqi"), 7)
        << "four modes, invitations, guilds and chapter 2 are announced once";
    EXPECT_EQ(kivDocInfo->GetCardUid(kivPlayerInfo->getAttackPartnerDbId()), PartnerId(25));
    EXPECT_EQ(kivDocInfo->GetCardUid(kivPlayerInfo->getDisturbPartnerDbId()), PartnerId(15));
}

// Range excludes its end, so the parameters are 0, 1 and 2, one for each position of the wheel.
INSTANTIATE_TEST_SUITE_P(Tutorial, EveryClass, testing::Range(0, 3));

TEST(Tutorial, ARestartInMidLessonFindsTheWayBack) {
    Newcomer player(0);
    ASSERT_TRUE(player.playUntil([] { return isTutorialStep(6); }));
    player.game.wait(1);
    // Restarts in the middle of step 6. The same follower then has to reach step 12 from whatever
    // screen the game opens on.
    player.game.restart();
    ASSERT_TRUE(player.playUntil([] { return isTutorialStep(12); }));
    EXPECT_EQ(player.game.logged("guide diamond chest"), 1);
    EXPECT_EQ(frontier(), 4);

    // While no guided step runs, a ring only hints: on the tab, and then on the hero.
    player.game.set("guide done");
    player.game.frames(2);
    player.game.page(raw(PageId::Home));
    // Returns at once if the dialog is not up; otherwise the follower answers it, as it would
    // cover the tab that is looked for next.
    ASSERT_TRUE(player.playUntil([&] { return !player.game.shows("AKeyChange"); }));
    player.game.until("MainUIBtnBattle/GuideCycleLight");
    player.game.tap("MainUIBtnBattle");
    player.game.until("MapOutAreaOne/GuideCycleLight");
    EXPECT_EQ(player.game.count("GuideMask"), 0);
    // This ring hangs under the map's own node and not under a mask, so ringCentre cannot find it
    // and its position is taken directly.
    player.game.tap(player.game.node("MapOutAreaOne/GuideCycleLight").toScene({}));
    player.game.until("MapPOPUP");
}

TEST(Tutorial, EveryLaterLessonEndsAndLeavesNoSequenceRunning) {
    Newcomer player(0);
    ASSERT_TRUE(player.playToTheEliteCampaign());
    player.game.tap("MapPopupElite/pressedMapPoPClosed");
    for (const char* knob :
         {"career 5", "level 90", "power 36000", "stamina 999", "frontier 168", "stars 168 7", "frontier 633"}) {
        // The knobs are applied in the order written: the frontier first goes to 168, whose stars
        // are then set, and afterwards on to 633.
        player.game.set(knob);
    }
    // Checkpoint 58 serves as the finish line. The page is then changed to Home, to see that no
    // lesson starts again there.
    ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetCheckPoint(58); }));
    player.game.wait(1);
    player.game.page(raw(PageId::Home));
    EXPECT_FALSE(globals.IsInGuide);
    EXPECT_EQ(player.game.count("GuideMask"), 0);
    for (const char* pointer : {"forge", "last way home", "wear", "team tab for versus", "versus button"}) {
        EXPECT_EQ(player.game.logged(format("guide %s", pointer)), 1) << pointer;
    }
    EXPECT_EQ(player.game.logged("guide double button"), 2) << "each of the double modes opens at a stage of its own";
    EXPECT_EQ(player.game.logged("SendEquipIntensifyStarUp"), 2);
    EXPECT_EQ(CheckThePolishEquip(kivPlayerInfo->getCurrentPlayerRole()), Whereabouts::Worn);
    for (const TutorialFlag last :
         {16, 31, 37, 41, 59, 66, 73, 80, 86, 94, 104, 108, 121, 133, 138, 151, 156, 162, 171, 191}) {
        EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(last)) << last;
    }
}

/// The veteran, put back on one step.
void startStep(Game& game, TutorialFlag step) {
    // The step is set before the guide is turned on. Other steps that are open stay so: a test may
    // set "step 106" first and then start step 5, and have both.
    game.set(format("step %d", step));
    game.set("guide on");
}

/// The veteran put back before a run of steps of one lesson: `first` is set and the flags after it up to `last` are
/// not.
void rewind(Game& game, TutorialFlag first, TutorialFlag last) {
    // For example, first 50 and last 58 clear flags 51 to 58 and set 50. The guide is not turned
    // on here, so several lessons can be rewound before it starts.
    for (TutorialFlag flag = first + 1; flag <= last; ++flag) game.set(format("flag %d 0", flag));
    game.set(format("flag %d 1", first));
}

/// Whether each pointer was followed once.
void expectGuidedOnce(const Game& game, std::initializer_list<const char*> pointers) {
    // EXPECT and not ASSERT, so that one missing pointer does not hide the state of the others.
    // Callers leave out the word "guide", which is added here.
    for (const char* pointer : pointers) EXPECT_EQ(game.logged(format("guide %s", pointer)), 1) << pointer;
}

TEST(Tutorial, TheSevenGatesLeadToTheirChestAndOnToTheExchange) {
    for (const int role : {1, 2}) {
        SCOPED_TRACE(format("class %d", role));
        Game game;
        game.set(format("character %d", role));
        game.set("frontier 10");
        // A second frontier is set beside that of the normal campaign.
        game.set(format("frontier %d", 31001));
        game.set("battle win");
        rewind(game, 50, 58);
        rewind(game, 60, 66);
        game.page(raw(PageId::Map));
        game.set("guide on");
        // Each class has its own seal: 84 for class 1 and 85 for class 2. The amount is noted
        // before play, as the battle is judged by the gain of 6 and not by a total.
        const ItemId seal = 83 + role;
        const int seals = kivDocInfo->GetItemAmountByType(seal);

        Follower player(game);
        ASSERT_TRUE(player.playUntil([] { return isTutorialStep(54); }));
        expectGuidedOnce(game, {"seven-stage button", "first gate", "fight the gate"});
        EXPECT_TRUE(game.shows("MapBattleSeven")) << "the gates come back after the battle";
        EXPECT_EQ(kivDocInfo->GetItemAmountByType(seal), seals + 6);

        ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetIsTutorialComplete(57); }));
        expectGuidedOnce(
            game, {"the gates' chest", "leave the gates", "exchange at home", "piece to trade", "confirm the trade"});
        EXPECT_EQ(game.logged("guide seals of the class"), role == 1 ? 0 : 1) << "the warrior's seals are shown first";
        EXPECT_EQ(kivDocInfo->GetGiftValueInt(MailBoxKind::SevenStageChest, 0, "MailNum"), 0);
        // The first argument follows the class, 21 or 22. The text stops after the comma, which
        // leaves the rest of the call open.
        EXPECT_EQ(game.logged(format("sendShopBuyMessage(%d, ", 20 + role)), 1) << "a piece for the class";

        // The core closes the steps that led here, and the new piece is put on at home: here in an empty slot, as the
        // veteran's own gear would be better.
        game.set("unwear 1");
        for (const TutorialFlag flag : {54, 55, 56}) EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(flag)) << flag;
        EXPECT_TRUE(isTutorialStep(58));
        ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetIsTutorialComplete(58); }));
        EXPECT_EQ(game.logged("event ExChangeGuideInfo"), 1) << "as the result of the exchange is put away";
        EXPECT_GE(game.logged("guide leave the exchange"), 1) << "after the result of the exchange";
        expectGuidedOnce(game, {"equip all"});
        EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(59));
        ASSERT_TRUE(player.playUntil([&] { return game.logged("guide next stage") > 0; })) << "the next lesson comes";
    }
}

TEST(Tutorial, TheWorldChallengeIsToldAsOneTourOfItsTabsAndThenItsFirstStage) {
    std::set<int> todaysTabs;
    for (const int day : {0, 1}) {
        Game game;
        // Moves the clock by 0 or 1 days, so that the two rounds meet different tabs of the day.
        game.set(format("clock +%dd", day));
        for (const CheckPointFlag checkpoint : {6, 7, 8}) game.set(format("checkpoint %d 0", checkpoint));
        rewind(game, 35, 37);
        game.page(raw(PageId::Map));
        game.set("guide on");

        // One banner announces both lessons, which open together.
        Follower player(game);
        ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetCheckPoint(6); }));
        EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(36));

        ASSERT_TRUE(player.playUntil([&] { return game.shows("MapWorldChallenge"); }));
        // Tabs are numbered from 1 while the day's kind is a raw value, hence the added 1: raw
        // value 1 is "tab2".
        const int today = 1 + raw(CheckTodayIsMoneyorPartner());
        EXPECT_TRUE(dynamic_cast<Button&>(game.node(format("tab%d", today))).selected())
            << "the list opens on the day's own tab";

        ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetCheckPoint(7); }));
        // From the day's tab the tour goes on to the last tab and back to the first.
        EXPECT_EQ(game.logged("guide vault tab"), 0);
        // On a day of tab 2 the tour still has to press its way to the last tab. On a day of tab 3
        // the list already stands there, so that pointer is not followed.
        EXPECT_EQ(game.logged("guide grove tab"), today == 2 ? 1 : 0);
        expectGuidedOnce(game, {"world challenge button", "hunts tab"});
        EXPECT_TRUE(dynamic_cast<Button&>(game.node("tab1")).selected());
        const auto& list = dynamic_cast<const ScrollView&>(*game.node("nodeWorldChallengelist").children().front());
        EXPECT_FALSE(list.scrollEnabled()) << "the first stage stays in view";

        ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetCheckPoint(8); }));
        expectGuidedOnce(game, {"first challenge"});
        EXPECT_TRUE(game.shows("MapPOPUP2"));
        EXPECT_EQ(globals.DefaultCastleId, kivDocInfo->GetCastleUid(CastleCatalog::WorldChallenge1, 0, 1));
        EXPECT_FALSE(globals.IsInGuide);
        game.wait(2);
        EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(37)) << "the day's tab is needed no longer";
        todaysTabs.insert(today);
    }
    // Proves that the two days really covered both openings; with the same tab twice, one branch
    // of the grove check would go untested.
    EXPECT_EQ(todaysTabs, (std::set<int>{2, 3}));
}

TEST(Tutorial, TheDailyTabAloneWaitsForNoBannerThatHasGone) {
    Game game;
    // Unlike the test above, checkpoints 6 to 8 are not cleared here, so the daily tab's lesson
    // runs alone.
    rewind(game, 35, 37);
    game.page(raw(PageId::Map));
    game.set("guide on");
    Follower player(game);
    ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetIsTutorialComplete(37); }));
    EXPECT_EQ(game.logged("guide world challenge button"), 1);
    EXPECT_TRUE(game.shows("MapWorldChallenge"));
}

TEST(Tutorial, TheDownloadIsHandedOutFetchedAndItsRewardTaken) {
    Game game;
    // A new account has nothing else to claim by then.
    for (int position = 1; position <= kivDocInfo->GetAllTaskNum(); ++position) {
        const TaskId uid = kivDocInfo->GetTaskItemUid(position);
        // Rewards that are ready are marked as taken, so that the download's reward is the one the
        // task line leads to. Positions run from 1 up to and including the number of tasks.
        if (kivDocInfo->GetTaskIfCanGetAward(uid) == TaskAwardState::Ready) game.set(format("task %d taken", uid));
    }
    rewind(game, 8, 16);
    ASSERT_FALSE(hasTask(task::download)) << "withheld until its lesson";
    game.set("guide on");
    Follower player(game);
    ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetIsTutorialComplete(9); }));
    expectGuidedOnce(game, {"task list", "download task", "start the download"});
    EXPECT_EQ(game.logged("beginDownloadTask(0, 1)"), 1);

    ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetIsTutorialComplete(10); }));
    expectGuidedOnce(game, {"leave the tasks", "task line"});
    EXPECT_EQ(kivDocInfo->GetTaskIfCanGetAward(task::download), TaskAwardState::Taken);
}

// Searches depth first and tests the node itself before its children, in their order. Returns null
// if there is no list; the result still belongs to the node tree.
const ScrollView* firstList(const Node& node) {
    if (const auto* list = dynamic_cast<const ScrollView*>(&node)) return list;
    for (const Node* child : node.children()) {
        if (const ScrollView* list = firstList(*child)) return list;
    }
    return nullptr;
}

TEST(Tutorial, TheExchangeStepsMoveOnAlsoWhenTheGuideWasSkipped) {
    // Its list is frozen while the steps are guided, until the exchange is confirmed.
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "guided");
        Game game;
        rewind(game, 53, 57);
        if (skipped) game.set("guide skip");
        game.set("guide on");
        game.frames(2);
        // After two frames and without a press, a skipped guide has closed these three steps,
        // while a guided one still holds them open.
        for (const TutorialFlag flag : {54, 55, 56}) EXPECT_EQ(kivDocInfo->GetIsTutorialComplete(flag), skipped);
        game.set("guide off");
        game.tap("pressedExchange");
        game.wait(0.5);
        const ScrollView* list = firstList(game.layout("ShopExchangePan"));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->scrollEnabled(), skipped);
    }
}

TEST(Tutorial, TheDoubleButtonIsShownAndTheDoubleChallengeAnnouncesBothItsModes) {
    Game game;
    // Two lessons are put back at once, 151 and 156, which share one button. A single press must
    // therefore close both.
    rewind(game, 150, 151);
    rewind(game, 155, 156);
    game.page(raw(PageId::Map));
    game.set("guide on");
    game.until("GuideMask");
    EXPECT_EQ(game.logged("guide double button"), 1);
    EXPECT_TRUE(game.node("btnRandom").sceneBox().contains(ringCentre(game)));
    game.tap(ringCentre(game));
    game.wait(0.5);
    ASSERT_TRUE(game.shows("MapDoubleChallenge"));
    EXPECT_EQ(game.count("MapEliteOpen"), 2);
    for (const TutorialFlag flag : {151, 156}) EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(flag)) << flag;
    // Leaves time for a second mask to appear, which would show that the other lesson still wanted
    // its own press.
    game.wait(2);
    EXPECT_EQ(game.count("GuideMask"), 0);
    EXPECT_EQ(game.logged("guide double button"), 1) << "one press takes the player through both lessons";
}

TEST(Tutorial, TheHandWaitsForTheVictoryToBeSeen) {
    Newcomer player(0);
    ASSERT_TRUE(player.playUntil([] { return isTutorialStep(3); }));
    player.game.until("exitHome");
    // Checked as soon as the button exists, with no wait between. The hand has to come later than
    // the button, which the next line then waits for.
    EXPECT_EQ(player.game.count("GuideMask"), 0);
    player.game.until("GuideMask");
    EXPECT_TRUE(player.game.node("exitHome").sceneBox().contains(ringCentre(player.game)));
}

/// The guide's bubble, whichever side she speaks from.
Rect bubbleBox(const Game& game) {
    // Falls back to the right bubble without a check, so a mask with a bubble must be up before
    // this is called.
    return game.node(game.count("GuideMask/leftBubble") > 0 ? "GuideMask/leftBubble" : "GuideMask/rightBubble")
        .sceneBox();
}

TEST(Tutorial, TheGuideSpeaksBesideWhatSheSpeaksOf) {
    Newcomer player(0);
    Game& game = player.game;
    // The first stage's popup: she speaks of the player's power against the stage's.
    ASSERT_TRUE(player.playUntil([&] { return game.count("GuideMask") > 0 && game.count("MapPOPUP") > 0; }));
    game.wait(1);
    EXPECT_FALSE(bubbleBox(game).overlaps(game.node("MapPOPUPAtk").sceneBox()));
    // The victory: the score and the experience are what was won.
    game.tap(ringCentre(game));
    game.until("exitHome");
    game.until("GuideMask");
    game.wait(1);
    for (const char* row : {"StandInResult/score", "StandInResult/exp"}) {
        const Rect box = game.node(row).sceneBox();
        // The row is widened to the whole canvas, from x = 0 over its full width, so a bubble
        // beside the figure on the same height fails too.
        EXPECT_FALSE(bubbleBox(game).overlaps({0, box.y, canvasSize.width, box.height})) << row;
    }
}

TEST(Tutorial, TheHandOverTheFirstFightLeavesTheStageFiguresToBeRead) {
    Game game;
    game.set("stars 1 0");
    startStep(game, 2);
    game.until("GuideMask");
    game.tap(ringCentre(game));  // The battle tab.
    game.until("MapOutAreaOne/btn");
    game.until("GuideMask");
    game.tap(ringCentre(game));  // The first stage.
    game.until("MapPOPUP");
    game.until("GuideMask");
    ASSERT_TRUE(game.node("btnFighting").sceneBox().contains(ringCentre(game)));
    // Over the whole of its press, the hand stands clear of what the popup says of the stage.
    for (int moment = 0; moment < 10; ++moment) {
        const Rect hand = game.node("GuideMask/GuideHand/hand").sceneBox();
        for (const char* figure : {"leftTimesTips", "leftTimes", "LabelCostTips", "maxScoreTips"}) {
            EXPECT_FALSE(hand.overlaps(game.node(figure).sceneBox())) << figure << " at moment " << moment;
        }
        game.wait(0.1);
    }
}

TEST(Tutorial, TheMaskLetsOnlyTheGoldSummonThrough) {
    Game game;
    game.page(raw(PageId::Summon));
    startStep(game, 5);
    game.until("GuideHand");
    EXPECT_TRUE(game.node("btnGoldOne").sceneBox().contains(ringCentre(game)));

    // The refusal shows in the return value here, and for the home tab in the active tab, which
    // must still be Summon.
    EXPECT_FALSE(game.tap("btnDiamondOne"));
    game.tap("MainUIBtnHome");
    EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Summon);

    game.tap(ringCentre(game));
    EXPECT_EQ(game.logged("SendSummonReward(1)"), 1);
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(5));
    EXPECT_EQ(game.count("GuideMask"), 0);
}

TEST(Tutorial, AStepThatCannotBeDoneIsGivenUp) {
    Game game;
    game.page(raw(PageId::Summon));
    game.set("full-bag");
    startStep(game, 5);
    // Gives the step three presses that cannot succeed with a full bag, waiting for the mask to
    // return before each. The flag is then set although no summon was sent.
    for (int press = 0; press < 3; ++press) {
        game.until("GuideMask");
        game.tap(ringCentre(game));
    }
    game.frames(2);
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(5));
    EXPECT_EQ(game.logged("SendSummonReward"), 0);
}

TEST(Tutorial, AControlThatDoesNotReportItsPressCannotHoldThePlayer) {
    Game game;
    game.set("item 30 0");
    game.set("gold 0");
    game.page(raw(PageId::Strengthen));
    startStep(game, 132);
    // The limit of 20 ends the loop if the step never closes; the expectation after it then fails.
    // The guide lets go after three presses, as the count of 3 below shows.
    for (int moves = 0; moves < 20 && isTutorialStep(132); ++moves) {
        game.wait(1);
        if (game.count("GuideMask") > 0) game.tap(ringCentre(game));
        // Dialogs opened by the press are put away, so that the ring can come back for the next
        // try.
        for (const char* close : {"btnClose", "btnNo"}) {
            if (game.count(close) > 0) game.tap(close);
        }
    }
    EXPECT_FALSE(isTutorialStep(132));
    EXPECT_EQ(game.logged("guide strengthen"), 3);
    EXPECT_EQ(game.logged("SendEquipIntensifyStarUp"), 0);
}

TEST(Tutorial, TheFriendOfferOfStep13GivesBackTheSceneThatItCovered) {
    Game game;
    game.set("step 13");
    const Scene* home = director().runningScene();
    game.client().AddMatchFriendTips();
    game.wait(1);
    ASSERT_NE(director().runningScene(), home);
    game.tap("pressedRefreshClose");
    game.wait(1);
    // Compares the scene's address, so it must be the same scene given back and not a new one
    // built like it. The tap that follows shows that it takes input again.
    EXPECT_EQ(director().runningScene(), home);
    EXPECT_TRUE(game.tap("MainUIBtnBattle"));
}

TEST(Tutorial, TheForgeIsFoundFromThePartnerPage) {
    Game game;
    game.page(raw(PageId::PartnerTeam));
    startStep(game, 132);
    for (const char* pointer : {"guide hero tab", "guide forge"}) {
        game.until("GuideMask");
        EXPECT_EQ(game.logged(pointer), 1);
        game.tap(ringCentre(game));
        game.wait(0.5);
        // A banner may open on the way to the forge and is tapped away, since it would stand
        // before the next pointer.
        if (game.count("MapEliteOpen") > 0) game.tap(canvasCenter);
    }
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Strengthen);
}

TEST(Tutorial, OnTheWayToTheDeployTheTeamTabNoLongerSpeaksOfPieces) {
    // The pieces are spent by now, but the summon shares this pointer to the team.
    Game game;
    startStep(game, 30);
    game.until("GuideMask");
    EXPECT_EQ(game.logged("guide team tab for pieces"), 1);
    EXPECT_TRUE(game.node("MainUIBtnTeam").sceneBox().contains(ringCentre(game)));
    const std::string line = dynamic_cast<Label&>(game.node("labelContentRight")).text();
    EXPECT_EQ(line.find("pieces"), std::string::npos) << line;
    EXPECT_NE(line.find("partner"), std::string::npos) << line;
}

TEST(Tutorial, TheMaskStandsAsideForADialog) {
    Game game;
    startStep(game, 5);
    game.until("GuideMask");
    game.client().addAccountTipayer();
    game.wait(8);
    EXPECT_EQ(game.count("GuideMask"), 0);
    // The mask is gone but the step is still open: a dialog neither completes a lesson nor uses it
    // up.
    EXPECT_TRUE(isTutorialStep(5));
}

TEST(Tutorial, AClosedBannerDoesNotReturnAndTheCoreClosesTheStepBehindIt) {
    Game game;
    game.set("flag 107 0");
    startStep(game, 106);
    game.until("GuideMask");
    game.tap(ringCentre(game));
    game.until("MapEliteOpen");
    game.tap(canvasCenter);
    // Read directly after the tap, before any time passes: closing the banner leaves step 107
    // open, and it is closed during the wait that follows.
    EXPECT_TRUE(isTutorialStep(107));
    game.wait(2);
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(107));

    game.restart(Game::Start::Home);
    game.page(raw(PageId::Map));
    EXPECT_EQ(game.count("MapEliteOpen"), 0);
    EXPECT_FALSE(globals.IsInGuide);
}

TEST(Tutorial, SkippingEndsTheMasksButNotTheBanners) {
    Game game;
    // Opens step 106 beside step 5, so that one skip meets both kinds: the masked step 5 ends,
    // while 106 stays open.
    game.set("step 106");
    startStep(game, 5);
    game.until("GuideMask");
    game.set("guide skip");
    game.wait(1);
    EXPECT_EQ(game.count("GuideMask"), 0);
    EXPECT_FALSE(isTutorialStep(5));
    EXPECT_TRUE(isTutorialStep(106));
}

}  // namespace
}  // namespace kiv
