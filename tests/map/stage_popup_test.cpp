/*
 * Drives the stage popups from opening to fight, sweep or crush, and with them the parts they are
 * built of: star and power panels, drop strip, difficulty selector, drop card and the dialog for
 * buying tickets. A popup is created for globals.DefaultCastleId and has to keep to that stage
 * even when another is selected over it. Requests are read from the journal, which openStage
 * empties, so counts start from the opening of the popup. The hold, release and refuse knobs steer
 * the replies, which lets a test close a popup, press twice or leave the map while an answer is
 * still due. Several popups may stand at once, and only the top one may show what a reply brings.
 */
#include "map/map_game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

TEST(StagePopup, FightStartsAfterASecondUnlessThePopupIsClosed) {
    MapGame game;
    game.openStage(135);
    game.press("pressedFighting");
    EXPECT_FALSE(game.enabled("btnFighting"));
    EXPECT_EQ(game.text("labelCostEnergy"), "-6");
    // Closes the popup about 0.4 seconds after the press, inside the second before the fight is
    // sent. The wait that follows passes that moment, so a request that was not called off would
    // show up.
    game.press("pressedMapPoPClosed");
    game.wait(1);
    EXPECT_EQ(game.logged("SendGameFightStageInfo"), 0);

    game.openStage(135);
    game.press("pressedFighting");
    game.wait(1);
    EXPECT_EQ(game.logged("SendGameFightStageInfo(135, 0)"), 1);
}

TEST(StagePopup, AnInvitationLinkOnlyAnswers) {
    // With no stamina a fight would be refused with the error sound. The answer to an invitation
    // must go out before that check, so no such sound may be logged.
    MapGame game({"stamina 0"});
    for (const auto& [castle, mark] : {std::pair{135, &MapPOPUPisFromRUL}, {601, &MapPopupEliteisFromRUL}}) {
        game.openStage(castle);
        mark(ChatMark::Invitation);
        game.press("pressedFighting");
        EXPECT_EQ(game.logged("SendInvitedInfoBack(3)"), 1) << castle;
        EXPECT_EQ(game.logged("sound UI_error"), 0) << castle;
    }
}

TEST(StagePopup, FightsItsOwnStageWhateverWasSelectedOverIt) {
    MapGame game;
    game.openStage(135);
    // Stands for another dialog that selects a stage while this popup is open.
    globals.DefaultCastleId = 601;
    game.press("pressedFighting");
    game.wait(1);
    EXPECT_EQ(game.logged("SendGameFightStageInfo(135, 0)"), 1);
}

TEST(StagePopup, OnlyTheFirstStagesIntroduceTheirDeployedPartner) {
    struct Case {
        CastleUid castle;
        const char* knob;
        bool shown;
    };
    // The partner appears only when the stage is an early one and its own partner is deployed. The
    // second case fails on the deployment, and the last on the stage, although partner 1 is
    // deployed there.
    for (const Case& stage :
         {Case{2, "deploy 1", true}, {2, "undeploy 1", false}, {4, "deploy 3", true}, {7, "deploy 1", false}}) {
        MapGame game({"partner 1", "partner 3", stage.knob});
        game.openStage(stage.castle);
        game.press("pressedFighting");
        game.wait(0.8);
        EXPECT_EQ(game.shows("StandInPartnerShow"), stage.shown) << stage.castle << " after " << stage.knob;
    }
}

TEST(StagePopup, TheInvitationLessonPutsItsBannerOnThePopup) {
    MapGame game({"step 78"});
    // The mark is raised before the popup opens, and opening it for the lesson has to take it down
    // again.
    globals.IsInGuide = true;
    game.openStage(135);
    EXPECT_FALSE(globals.IsInGuide);
    EXPECT_TRUE(game.shows("MapPOPUP/MapEliteOpen"));
    // The banner lies on the popup itself. Once it is gone the fight button must be reachable
    // again.
    game.tap(canvasCenter);
    EXPECT_FALSE(game.shows("MapEliteOpen"));
    EXPECT_TRUE(game.tap("pressedFighting"));
}

TEST(StagePopup, TheInvitationToggleIsRemembered) {
    MapGame game;
    game.openStage(135);
    game.press("pressedAccpet");
    EXPECT_EQ(game.logged("SendInvitedOpen(1)"), 1);
    game.openStage(601);
    game.press("pressedAccpet");
    EXPECT_EQ(game.logged("SendInvitedOpen(2)"), 1);
}

TEST(StagePopup, TheBossStaysHiddenUnderOtherDialogs) {
    MapGame game;
    game.openStage(135);
    // Hidden once by the event, the boss may come back only when not too many dialogs lie above.
    // With two over the popup show3D changes nothing; with one removed the same event brings it
    // back.
    dispatch(event::hide3D);
    const Handle<Node> first = showDialog(makeNode<Node>());
    showDialog(makeNode<Node>());
    dispatch(event::show3D);
    EXPECT_FALSE(game.bossShown("MapPOPUP"));
    first.remove();
    dispatch(event::show3D);
    EXPECT_TRUE(game.bossShown("MapPOPUP"));
}

TEST(StagePopup, AnArenaWithoutABossStaysEmpty) {
    MapGame game;
    game.openMap();
    // Stage 3 has no boss, and a sub-stage never has one.
    globals.DefaultCastleId = 3;
    // Calls the creators directly, because openStage would choose the popup by the kind of the
    // stage and could not pair stage 3 with both.
    for (const auto& [create, popup] :
         {std::pair{&CreateMapPopupLayer, "MapPOPUP"}, {&CreateMapPOPUPsmallLayer, "MapPOPUPsmall"}}) {
        showDialog(create());
        game.wait(0.3);
        EXPECT_TRUE(game.shows(popup));
        EXPECT_FALSE(game.shows("Side trail")) << popup;
        game.press("pressedMapPoPClosed");
    }
}

TEST(StagePopup, PanelsShowStarsByTheirBitsAndPowerByDifficulty) {
    MapGame game;
    // The bits stand for stars 1, 2 and 3 from the lowest up: 5 is 101 in either reading, while 3
    // lights the first two. Mask 6 lacks the lowest bit, so nothing is shown although two bits are
    // set.
    for (const auto& [mask, stars] : {std::pair{7, "111"}, {5, "101"}, {3, "110"}, {6, "000"}}) {
        game.set(format("stars 7 %d", mask));
        const NodePtr panel = CreateMapPOPUPStar(7);
        std::string shown;
        for (const char* star : {"star1", "star2", "star3"})
            shown += dynamic_cast<Layout&>(*panel).node(star).visible() ? "1" : "0";
        EXPECT_EQ(shown, stars);
    }
    game.openStage(601, 1);
    // Difficulty 1 asks for half as much again. Multiplying by 3 before dividing by 2 keeps the
    // whole-number result from losing more than the last half.
    EXPECT_EQ(game.text("RecommendAbility"), format("%d", kivDocInfo->GetCastleRecommendAbility(601) * 3 / 2));
}

TEST(StagePopup, ThePlayersPowerKeepsItsColourAheadAndBehind) {
    MapGame game;
    const int needed = kivDocInfo->GetCastleRecommendAbility(7);
    std::vector<Color> colours;
    for (const auto& [power, arrow] : {std::pair{needed + 1000, "up"}, {needed / 2, "down"}}) {
        game.set(format("power %d", power));
        const NodePtr panel = CreateMapPOPUPAtk(7);
        const auto& shown = dynamic_cast<Layout&>(*panel);
        const auto& compared = dynamic_cast<Layout&>(*shown.node("nodeArrow").children().at(0));
        EXPECT_EQ(compared.lastTimeline(), arrow);
        colours.push_back(shown.label("MyAbility").color());
    }
    EXPECT_EQ(colours[0], colours[1]);
    // Equal colours alone could both be wrong, so they are also compared with a layout on which
    // nothing was set.
    EXPECT_EQ(colours[0], Layout("MapPOPUPAtk").label("MyAbility").color());
}

TEST(StagePopup, DropsAreTheFirstClearsUntilScoredAndScrollWhenMany) {
    MapGame game;
    game.openStage(140);
    // Stage 140 has no score yet, so the strip lists the drops of a first clear, and they fit
    // without scrolling.
    EXPECT_EQ(game.count("btnDropIconClicked"), kivDocInfo->GetCastleFirstDropAmount(140));
    EXPECT_FALSE(game.enabled("btnArrowRight"));

    game.openStage(112);
    EXPECT_FALSE(game.enabled("btnArrowLeft"));
    // press expects its tap to succeed, so the right arrow has to stay enabled through three steps
    // and be disabled only at the end of the list.
    for (int i = 0; i < 3; ++i) game.press("btnArrowRight");
    EXPECT_TRUE(game.enabled("btnArrowLeft"));
    EXPECT_FALSE(game.enabled("btnArrowRight"));
}

TEST(StagePopup, TheDropArrowPlaysItsDirectionAndNoneForAnother) {
    MapGame game;
    // 0 and 3 lie outside the two directions and must give an arrow that plays nothing.
    for (const auto& [direction, timeline] : {std::pair{1, "right"}, {2, "left"}, {0, ""}, {3, ""}}) {
        const NodePtr arrow = CreatMapCPDropArrow(ScrollArrow(direction));
        EXPECT_EQ(dynamic_cast<Layout&>(*arrow).lastTimeline(), timeline) << direction;
    }
}

TEST(StagePopup, ADropStripWithoutSomeOfItsPlacesShowsTheRest) {
    MapGame game({"stage-drops 135 84 1 85 1 86 1", "stage-drops 140 84 1"});
    // With a score on record the strip shows the stage's ordinary drops, those set by the knobs,
    // and not the ones of a first clear.
    game.pin<&CampaignData::GetCastleScore>(1);
    ProvidedLayouts provided;
    // Renaming the outlets makes them impossible to find while the layout stays otherwise whole.
    for (const char* outlet : {"spriteTip", "nodeRandom", "nodeD11", "nodeList", "nodeRightArrow", "btnArrowRight"})
        provided.change("layouts/map/MapCPDropOut.xml", format("outlet=\"%s\"", outlet), R"(name="elsewhere")");
    struct Case {
        CastleUid stage;
        int icons;
    };
    // Three drops use the row of three, whose outer places are counted here, so stage 135 gives 2.
    // A single drop belongs in nodeD11, which cannot be found, so stage 140 gives 0 and must not
    // fail.
    for (const Case c : {Case{135, 2}, {140, 0}, {112, 0}, {castle::doubleElite, 0}}) {
        globals.DefaultCastleId = c.stage;
        const NodePtr strip = CreateMapCPDropOut();
        int shown = 0;
        for (const char* slot : {"nodeD31", "nodeD33"}) shown += dynamic_cast<Layout&>(*strip).node(slot).childCount();
        EXPECT_EQ(shown, c.icons) << c.stage;
    }
}

TEST(Sweep, BuysTheMissingTicketsAndListsEverySweep) {
    // Stage 7 allows five sweeps and two tickets are held, so three have to be bought first.
    MapGame game({"item 29 2"});
    game.openStage(7);
    const int diamonds = kivDocInfo->GetAccountDiamond();
    const int before = stamina();
    game.press("pressedSweepTen");
    EXPECT_EQ(game.text("labelSweep1"), "3");
    EXPECT_EQ(game.layout("BuySweep").button("btnYes").tag(), item::sweepTicket);
    game.press("pressedBuySweepYes");
    EXPECT_EQ(game.logged("SendGameSweepInfo(7, 5, 0)"), 1);
    // The first child of the list node is the scroll view, and its own first child is the
    // container that holds one row per sweep.
    EXPECT_EQ(game.layout("MapPopupSweep").node("nodeSweepList").children().at(0)->children().at(0)->childCount(), 5);
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), diamonds - 3 * kivDocInfo->GetItemEffectTypeandValue(29).y);
    // Five sweeps at 6 stamina make 30.
    EXPECT_EQ(stamina(), before - 30);

    game.tap(Vec2{160, 20});
    EXPECT_FALSE(game.shows("MapPopupSweep"));
    EXPECT_TRUE(game.bossShown("MapPOPUP"));
    // The popup beneath has to read its numbers again once the results close: tickets and attempts
    // are both spent.
    EXPECT_EQ(game.text("labelSweepNum"), "0");
    EXPECT_EQ(game.text("labelSumSweepNum"), "0");
    EXPECT_EQ(game.text("leftTimes2"), "0/5");

    game.press("pressedSweepTen");
    EXPECT_TRUE(game.shows(language(5080)));
    game.press("pressedSweepOne");
    // Still the one request from before, so neither of the two refused presses reached the core.
    EXPECT_EQ(game.logged("SendGameSweepInfo"), 1);
    EXPECT_EQ(game.logged("sound UI_error"), 3);
}

TEST(Sweep, BoughtTicketsSweepTheEliteDifficultyShown) {
    // Mask 7 is given for difficulty 1 alone. The detour through the buying dialog must not lose
    // that difficulty, so the request has to end in 1.
    MapGame game({"stars 601 7 1", "item 29 1"});
    game.openStage(601, 1);
    game.press("pressedSweepTen");
    game.press("pressedBuySweepYes");
    EXPECT_EQ(game.logged("SendGameSweepInfo(601, 3, 1)"), 1);
    EXPECT_EQ(game.layout("MapPopupSweep").node("nodeSweepList").children().at(0)->children().at(0)->childCount(), 3);
    EXPECT_LT(kivDocInfo->GetAccountDiamond(), 5000);
    EXPECT_EQ(tickets(), 0);
}

TEST(Sweep, TheEliteLeavesUsedUpAttemptsToTheCoreWhichSaysWhy) {
    MapGame game({"attempts 601 3"});
    game.openStage(601);
    const int before = tickets();
    game.press("pressedSweepTen");
    // Unlike the normal popup, this one does not refuse by itself but sends a sweep of 0 times.
    // The core's answer gives the reason, and no ticket may be taken for it.
    EXPECT_EQ(game.logged("SendGameSweepInfo(601, 0, 0)"), 1);
    game.until("No attempts are left");
    EXPECT_EQ(tickets(), before);

    // The reset returns the attempts, after which the same popup must sweep normally.
    game.press("pressedReset");
    game.press("pressedYes");
    game.press("pressedSweepOne");
    EXPECT_TRUE(game.shows("MapPopupSweep"));
}

TEST(Sweep, TooFewDiamondsLeadToTheRechargePage) {
    MapGame game({"item 29 0", "diamonds 1"});
    game.openStage(28);
    game.press("pressedSweepOne");
    game.press("pressedBuySweepYes");
    EXPECT_EQ(game.logged("sendShopBuyMessage"), 0);
    // The recharge page replaces the map, so the popup goes with it, and no purchase may have been
    // sent.
    EXPECT_FALSE(game.shows("MapPOPUP"));
}

TEST(Sweep, ASecondTapBeforeALateReplyPaysOnce) {
    MapGame game({"item 29 5"});
    game.openStage(4);
    game.set("hold");
    game.tap("pressedSweepOne");
    game.wait(2);
    // Uses tap and not press, because the button may refuse while a reply is due and press would
    // count that as a failure. Two seconds have passed, so a lock that merely ran on a short timer
    // would be open again.
    game.tap("pressedSweepOne");
    game.set("release");
    game.wait(0.4);
    EXPECT_EQ(tickets(), 4);
    EXPECT_EQ(game.count("MapPopupSweep"), 1);
}

TEST(Sweep, OnlyTheTopPopupShowsTheSpoils) {
    MapGame game({"item 29 5"});
    game.openStage(4);
    // Puts the popup of stage 7 over that of stage 4, so that two popups are there when the
    // sweep's reply arrives.
    globals.DefaultCastleId = 7;
    showDialog(CreateMapPopupLayer());
    game.wait(0.3);
    game.press("pressedSweepOne");
    EXPECT_EQ(game.logged("SendGameSweepInfo(7, 1, 0)"), 1);
    EXPECT_EQ(game.count("MapPopupSweep"), 1);
    game.press("pressedSweepLayerClose");
    game.press("pressedMapPoPClosed");

    EXPECT_TRUE(game.bossShown("MapPOPUP"));
    // The lower popup must pick up the ticket spent above it, 5 - 1 = 4, and still sweep its own
    // stage 4.
    EXPECT_EQ(game.text("labelSweepNum"), "4");
    game.press("pressedSweepOne");
    EXPECT_EQ(game.logged("SendGameSweepInfo(4, 1, 0)"), 1);
    EXPECT_EQ(game.count("MapPopupSweep"), 1);
}

TEST(Sweep, AReplyThatComesAfterTheMapWasLeftOpensNothing) {
    MapGame game({"item 29 5"});
    game.openStage(4);
    game.set("hold");
    game.tap("pressedSweepOne");
    // Leaves the map while the reply is held. The sweep itself is valid, so its ticket is spent,
    // but there is no popup left to show the spoils.
    game.page(raw(PageId::Home));
    game.set("release");
    game.wait(0.6);
    EXPECT_EQ(tickets(), 4);
    EXPECT_FALSE(game.shows("MapPopupSweep"));
    EXPECT_TRUE(game.shows("MainHome"));
    game.press("MainUIBtnBattle");
    EXPECT_TRUE(game.shows("MapOutMainUI"));
    // Coming back must not bring up the popup that was left behind.
    EXPECT_EQ(game.count("MapPOPUP"), 0);
}

// Stage 1 has no daily allowance, stage 28 five attempts.
TEST(Sweep, AttemptsReadNoLimitUntilASweepsReplyCountsThem) {
    // One row of expectations: the knob for the attempts used, the labels of the many-sweep and
    // the single-sweep button, and the many-sweep label and the attempts text after one sweep.
    struct Case {
        CastleUid castle;
        const char* fought;
        const char* multi;
        const char* single;
        const char* multiAfter;
        const char* left;
    };
    // With 2 of 5 used, three sweeps are offered, and one sweep leaves "2/5". With 4 used a single
    // one is left, and then "0/5". Stage 1 keeps offering 10 because nothing limits it.
    for (const Case& stage : {Case{1, "attempts 1 0", "10", "1", "10", "0/0"},
                              {28, "attempts 28 2", "3", "1", "2", "2/5"},
                              {28, "attempts 28 4", "1", "1", "0", "0/5"}}) {
        MapGame game({"item 29 9", format("stars %d 7", stage.castle), stage.fought});
        game.openStage(stage.castle);
        // Before a sweep even stage 28 reads as unlimited; the count in leftTimes2 appears only
        // after the reply.
        EXPECT_EQ(game.text("leftTimes"), language(5443)) << stage.fought;
        EXPECT_EQ(game.text("leftTimes2"), "") << stage.fought;
        EXPECT_EQ(game.text("labelSumSweepNum"), stage.multi) << stage.fought;
        EXPECT_EQ(game.text("labelSumSweepNum2"), stage.single) << stage.fought;
        EXPECT_EQ(game.layout("MapPOPUP").label("leftTimes2").color(), Layout("MapPOPUP").label("leftTimes2").color());

        game.press("pressedSweepOne");
        game.press("pressedSweepLayerClose");
        EXPECT_EQ(game.text("leftTimes"), language(5443)) << stage.fought;
        EXPECT_EQ(game.text("leftTimes2"), stage.left) << stage.fought;
        EXPECT_EQ(game.text("labelSumSweepNum"), stage.multiAfter) << stage.fought;
    }

    MapGame game({"stars 28 7", "attempts 28 5"});
    game.openStage(28);
    // With the allowance spent the single button must offer 0 as well, and not its usual 1.
    EXPECT_EQ(game.text("labelSumSweepNum"), "0");
    EXPECT_EQ(game.text("labelSumSweepNum2"), "0");
}

TEST(Sweep, AListStageWritesNoAttemptsAndShowsTheBestScoreCaption) {
    MapGame game({"attempts 1000 0"});
    game.openStage(1000);
    EXPECT_EQ(game.text("maxScoreTips"), language(5435));
    // No score is on record, so the label keeps the text that the layout itself gives it.
    EXPECT_EQ(game.text("maxScore"), Layout("MapPOPUP2").label("maxScore").text());
    // The list popup hides the sweep button's parent. It has to be shown and laid out again before
    // a tap can find the button.
    game.layout("MapPOPUP2").node("btnSweepOne").parent()->show();
    game.layout("MapPOPUP2").reflow();
    game.press("pressedSweepOne");
    game.press("pressedSweepLayerClose");
    EXPECT_EQ(game.logged("SendGameSweepInfo(1000, 1, 0)"), 1);
    EXPECT_EQ(game.text("leftTimes"), language(5443));
    EXPECT_EQ(game.layout("MapPOPUP2").find("leftTimes2"), nullptr) << "no count of attempts";
}

TEST(StagePopup, AFreeStageStillCountsItsCostDown) {
    for (const CastleUid castle : {4, 1000}) {
        MapGame game({format("stage-cost %d 0", castle)});
        game.openStage(castle);
        game.press(castle == 4 ? "pressedFighting" : "pressedMapPOPUP2Fighting");
        const Layout& popup = game.layout(castle == 4 ? "MapPOPUP" : "MapPOPUP2");
        // A cost of 0 still runs through the same display as a real one, minus sign included, and
        // plays the "out" timeline.
        EXPECT_EQ(popup.label("labelCostEnergy").text(), "-0") << castle;
        EXPECT_EQ(popup.lastTimeline(), "out") << castle;
    }
}

TEST(Crush, ClearsTheFrontierWithoutABattle) {
    // The power opens the crush, and holding no tickets shows that a crush does not need them.
    MapGame game({"power 99000", "item 29 0"});
    game.openMap();
    game.press("pressedBtn");
    game.press("pressedFighting");
    game.press("pressedMapNianyaTipWellOver");
    EXPECT_EQ(game.count("MapSweepSpoils"), 1);
    // The frontier is cleared with full stars at once, and the map under the popup must already
    // show it: position 5 with three stars and position 6 opened with its number.
    EXPECT_EQ(kivDocInfo->GetCastleCompleteStar(135), star::all);
    EXPECT_EQ(game.dotAt(5).lastTimeline(), "Dot2Star3");
    EXPECT_EQ(game.dotAt(6).label("stageTxt").text(), "6");
    EXPECT_FALSE(globals.IsNianYa);

    // The first tap closes the spoils and uncovers the crush's result, and closing that returns to
    // the stage popup, with its boss visible again.
    game.tap(Vec2{160, 20});
    EXPECT_TRUE(game.shows("MapPopupNianya"));
    game.press("pressedMapPopupNianyaClose");
    EXPECT_TRUE(game.bossShown("MapPOPUP"));
    EXPECT_EQ(game.logged("SendGameFightStageInfo"), 0);
}

TEST(Crush, ClosesThePopupOfStage15AndOfASubStage) {
    MapGame game({"stars 15 1"});
    // Both popups must be gone after the crush, but only the sub-stage leaves a result dialog
    // behind.
    for (const auto& [castle, results] : {std::pair{15, 0}, {3, 1}}) {
        game.openStage(castle);
        game.press("pressedFighting");
        game.press("pressedMapNianyaTipWellOver");
        EXPECT_FALSE(game.shows("btnFighting")) << castle;
        EXPECT_EQ(game.count("MapPopupNianya"), results) << castle;
    }
}

TEST(Crush, AwayFromTheMapTheNextSweepIsAnOrdinaryOne) {
    MapGame game({"stars 18 1"});
    globals.DefaultCastleId = 18;
    // Opens the popup without the map page, which elsewhere takes the crush mark down when the
    // reply arrives. If the mark stayed up, the sweep below would be taken for a crush and open
    // the wrong dialog.
    showDialog(CreateMapPopupLayer());
    game.wait(0.3);
    for (const char* button :
         {"pressedFighting", "pressedMapNianyaTipWellOver", "pressedMapPopupNianyaClose", "pressedSweepTen"}) {
        game.press(button);
    }
    EXPECT_TRUE(game.shows("MapPopupSweep"));
}

TEST(Crush, ALateReplyPaysOnceAndShowsOneRowAfterThePromptWasClosed) {
    MapGame game({"stars 18 1"});
    game.openStage(18);
    // A leftover from an earlier sweep of ten. The crush has to show its single row and not ten.
    globals.SweepTimes = 10;
    const int before = stamina();
    game.set("hold");
    // Crush is pressed twice and the prompt closed, all while the reply is held. Stamina may still
    // drop only by 6, the cost of one clear.
    for (const char* button : {"pressedFighting", "pressedMapNianyaTipWellOver", "pressedMapNianyaTipWellOver",
                               "pressedMapNianyaTipClose"}) {
        game.press(button);
    }
    game.set("release");
    EXPECT_EQ(stamina(), before - 6);
    EXPECT_EQ(game.count("MapSweepSpoils"), 1);
    EXPECT_TRUE(game.shows("star34"));
}

TEST(Crush, NeedsItsVipRightAndSurvivesARefusal) {
    MapGame game({"vip 0", "stars 15 1"});
    game.openStage(15);
    game.press("pressedFighting");
    game.press("pressedMapNianyaTipWellOver");
    EXPECT_TRUE(game.shows("GeneralVipTips"));
    EXPECT_EQ(game.logged("SendGameNianYaInfo"), 0);

    game.set("vip 10");
    game.openStage(15);
    const int before = stamina();
    // The refused reply must undo the crush: the mark is cleared, no stamina is taken, and the
    // stage keeps the one star it had.
    game.set("refuse SendGameNianYaInfo");
    game.press("pressedFighting");
    game.press("pressedMapNianyaTipWellOver");
    game.press("pressedMapNianyaTipClose");
    EXPECT_FALSE(globals.IsNianYa);
    EXPECT_EQ(stamina(), before);
    EXPECT_EQ(kivDocInfo->GetCastleCompleteStar(15), star::cleared);

    game.openStage(15);
    // The refusal applies to one request, so the second press of Crush succeeds. That needs the
    // first answer to release the button again.
    game.set("refuse SendGameNianYaInfo");
    game.press("pressedFighting");
    game.press("pressedMapNianyaTipWellOver");
    game.press("pressedMapNianyaTipWellOver");
    EXPECT_EQ(game.logged("SendGameNianYaInfo"), 2) << "a refused crush leaves Crush to be pressed again";
    EXPECT_EQ(kivDocInfo->GetCastleCompleteStar(15), star::all);
}

TEST(ListPopup, LocksTheLoadoutOfItsCatalogueAndFightsWithoutAMatchScene) {
    MapGame game;
    game.openStage(1200);
    // Brings the 3D models back as closing a dialog would; the loadout lock must survive it.
    dispatch(event::show3D);
    EXPECT_FALSE(game.enabled("btnSkill"));
    EXPECT_TRUE(game.enabled("btnCard"));
    EXPECT_EQ(game.text("starTime"), "02:00");

    game.openStage(1000);
    EXPECT_FALSE(game.shows("pressedSweepOne"));
    // With the fight's reply held, the popup has to remain where it is after the request has gone
    // out.
    game.set("hold SendGameFightStageInfo");
    game.press("pressedMapPOPUP2Fighting");
    game.wait(1);
    EXPECT_EQ(game.logged("SendGameFightStageInfo(1000, 0)"), 1);
    EXPECT_TRUE(game.shows("MapPOPUP2"));
}

TEST(ListPopup, ItsHiddenSweepIgnoresTheExperienceCapButNotTheAttempts) {
    // Level 60 meets the experience cap and 99 attempts exceed the allowance. The refusal must
    // name the attempts, and once those are reset the sweep must run in spite of the level.
    MapGame game({"level 60", "attempts 1000 99"});
    game.openStage(1000);
    game.layout("MapPOPUP2").node("btnSweepOne").parent()->show();
    game.layout("MapPOPUP2").reflow();
    game.press("pressedSweepOne");
    EXPECT_TRUE(game.shows(language(5080)));
    EXPECT_EQ(game.logged("SendGameSweepInfo"), 0);

    game.set("attempts 1000 0");
    game.press("pressedSweepOne");
    EXPECT_TRUE(game.shows("MapPopupSweep"));
}

TEST(ElitePopup, ArrowsCycleTheDifficultyThatIsSwept) {
    MapGame game({"stars 601 1 0", "stars 601 7 2", "item 29 9"});
    // Difficulty 5 does not exist and is opened as 0, which is why the first step to the left
    // wraps round to 2.
    game.openStage(601, 5);
    for (const auto& [arrow, difficulty] : {std::pair{"pressedLeftIndex", 2},
                                            {"pressedLeftIndex", 1},
                                            {"pressedLeftIndex", 0},
                                            {"pressedRightIndex", 1},
                                            {"pressedRightIndex", 2}}) {
        game.press(arrow);
        EXPECT_EQ(globals.EliteChooseIndex, difficulty);
        // The sweep needs the three stars of the difficulty on show. Difficulty 0 has mask 1 and
        // difficulty 2 has mask 7, so only 2 offers it.
        EXPECT_EQ(game.shows("pressedSweepTen"), difficulty == 2);
    }
    game.press("pressedSweepTen");
    EXPECT_EQ(game.logged("SendGameSweepInfo(601, 3, 2)"), 1);
    EXPECT_EQ(game.layout("MapPopupSweep").node("nodeSweepList").children().at(0)->children().at(0)->childCount(), 3);
    // Opening a piece from the results and going back must return to the results and not to the
    // popup beneath.
    game.press("pressedSweepIconClicked");
    game.press("pressedUpTEChangeBack");
    EXPECT_TRUE(game.shows("MapPopupSweep"));
    game.tap(Vec2{160, 20});
    EXPECT_FALSE(game.shows("MapPopupSweep"));
    EXPECT_TRUE(game.bossShown("MapPopupElite"));
    // Three of nine tickets are gone. The attempts are spent too, until the reset gives the three
    // back.
    EXPECT_EQ(game.text("labelSweepNum"), "6");
    EXPECT_EQ(game.text("labelSumSweepNum"), "0");

    game.press("pressedReset");
    game.press("pressedYes");
    EXPECT_EQ(game.text("labelSumSweepNum"), "3");
    EXPECT_EQ(kivDocInfo->GetCastleResetTimes(601), 1);
}

TEST(ElitePopup, ASecondOneGivesDifficultyAndCameraBack) {
    MapGame game({"item 29 5"});
    // Reads the depth of the scene's tagged camera, which an elite popup changes for as long as it
    // is open.
    const auto depth = [] { return dynamic_cast<Camera&>(*globals.GameScene->childByTag(9007)).depth(); };
    const int resting = depth();
    game.openStage(602, 2);
    globals.DefaultCastleId = 601;
    // Opened without a difficulty, over a popup that stands at 2. Closing it has to restore that
    // 2.
    showDialog(CreateMapPopupEliteLayer(director().currentScene()));
    game.wait(0.3);
    game.press("pressedSweepOne");
    EXPECT_EQ(game.count("MapPopupSweep"), 1);
    game.press("pressedSweepLayerClose");

    game.press("pressedMapPoPClosed");
    EXPECT_EQ(globals.EliteChooseIndex, 2);
    // The lower popup still needs the raised camera, so the depth may return to its resting value
    // only when the last one closes.
    EXPECT_EQ(depth(), 10);
    game.press("pressedMapPoPClosed");
    EXPECT_EQ(depth(), resting);
}

TEST(DifficultySelector, TheArrowsPlayTheirKindsTimelineAndNoneForAnother) {
    MapGame game;
    // 0 and 4 enclose the three kinds and must play nothing.
    for (const auto& [kind, timeline] : {std::pair{1, "normal"}, {2, "right"}, {3, "left"}, {0, ""}, {4, ""}}) {
        const NodePtr arrows = CreateMapPopupStarButtonArrow(SelectorArrows{kind});
        EXPECT_EQ(dynamic_cast<Layout&>(*arrows).lastTimeline(), timeline) << kind;
    }
}

TEST(DifficultySelector, NamesGoToTheOneBuiltLast) {
    MapGame game;
    const NodePtr first = CreateMapPopupStarButton(SelectorState::One);
    const NodePtr second = CreateMapPopupStarButton(SelectorState::OneToTwo);
    constexpr Color violet{170, 132, 255};
    // The names are passed without a selector and go to the one created last. The second argument
    // names LabelButtonInfo2, the third LabelButtonInfo3; a 0 empties the label, yet the colour is
    // still applied to it.
    InitMapPopupStarLabelInfo(-1, 5450, 0, violet);

    const auto& named = dynamic_cast<Layout&>(*second);
    EXPECT_EQ(named.label("LabelButtonInfo2").text(), language(5450));
    EXPECT_EQ(named.label("LabelButtonInfo3").text(), "");
    EXPECT_EQ(named.label("LabelButtonInfo3").color(), violet);
    // The earlier selector must keep its default name, untouched by the call above.
    EXPECT_EQ(dynamic_cast<Layout&>(*first).label("LabelButtonInfo2").text(), caption("map.nightmare"));
    // Without names given, the first difficulty is left unnamed.
    EXPECT_EQ(dynamic_cast<Layout&>(*first).label("LabelOne2").text(), "");
    EXPECT_EQ(dynamic_cast<Layout&>(*first).find("labelPlain"), nullptr);
}

TEST(DropCard, TheStarGradeDecidesTheSlots) {
    MapGame game;
    // A piece has one slot fewer than stars, up to five: 2 gives 1, 5 gives 4, and 7 is held at 5.
    // With one star there is none, and the label labelAttAtt takes their place.
    for (const auto& [stars, slots] : {std::pair{1, 0}, {2, 1}, {5, 4}, {7, 5}}) {
        game.set(format("wear 1 %d", stars));
        showDialog(createDropEquipLayer(kivDocInfo->GetEquipIdByDbid(wornPiece(EquipPart::Weapon))));
        game.wait(0.3);
        int shown = 0;
        for (int slot = 1; slot <= 5; ++slot) shown += game.shows(format("mark%d", slot)) ? 1 : 0;
        EXPECT_EQ(shown, slots) << stars;
        EXPECT_EQ(game.shows("labelAttAtt"), slots == 0) << stars;
        // Closes the card, so that its marks are not found again in the next round.
        game.tap(canvasCenter);
    }
}

TEST(StagePopup, StageZeroOpensEmptyAndCannotBeFought) {
    // Each popup gets a game of its own, so nothing left by one attempt can reach the next.
    for (const auto create : {CreateMapPopupLayer, CreateMapPopup2Layer, CreateMapPOPUPsmallLayer}) {
        MapGame game;
        game.openMap();
        const int before = stamina();
        globals.DefaultCastleId = 0;
        showDialog(create());
        game.wait(0.3);
        game.press("btnFighting");
        // Longer than the second a real fight waits before it is sent, so a fight started for
        // stage 0 would have shown by now.
        game.wait(1.5);
        EXPECT_EQ(stamina(), before);
        EXPECT_TRUE(game.shows("MapOutMainUI"));
    }
}

TEST(BuyMissing, ThePriceKeepsItsColourWhateverTheBalance) {
    MapGame game;
    std::vector<Color> colours;
    for (const char* balance : {"diamonds 0", "diamonds 99999"}) {
        game.set(balance);
        const NodePtr dialog = CreateBuySweepLayer(3, item::sweepTicket);
        colours.push_back(dynamic_cast<Layout&>(*dialog).label("labelDiamond1").color());
    }
    EXPECT_EQ(colours[0], colours[1]);
    // The layout's own colour is the measure, so a price tinted the same for both balances would
    // fail too.
    EXPECT_EQ(colours[0], Layout("BuySweep").label("labelDiamond1").color());
}

TEST(BuyMissing, APendingPolishResultIsNotRolledOver) {
    MapGame game({"vip 10"});
    const EquipDbid piece = wornPiece(EquipPart::Weapon);
    // The piece already has a result waiting for a decision. Buying the material normally leads
    // into the next polish, which would overwrite that result.
    game.set(format("polish-pending %d", piece));
    const int held = kivDocInfo->GetItemAmountByType(75);
    showDialog(CreateBuySweepLayer(2, 75, piece));
    game.wait(0.3);
    game.press("pressedBuySweepYes");
    // The purchase itself still goes through and the dialog closes; only the polish request must
    // be left out.
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(75), held + 2);
    EXPECT_EQ(game.logged("SendEquipPolishInfo"), 0);
    EXPECT_FALSE(game.shows("BuySweep"));
}

}  // namespace
}  // namespace kiv
