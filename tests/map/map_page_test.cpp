/*
 * Plays the map page as a player would and checks which map, catalogue, popup or toast results.
 * Knobs prepare the account before openMap, since the page draws its dots, roads and locks from
 * it; later changes are followed by a new openMap where the page must reflect them. The page and
 * its popups share state in globals, chiefly mapIdCurrent, DefaultMapId, DefaultCastleId and
 * DefaultCastleCatelog, and several tests alter one of these behind the page's back. Turns run for
 * a moment under clouds: press waits them out, while tap returns at once and so lets a second
 * action fall into a running turn. The MapGuide tests reset checkpoints and flags to bring banners
 * up, and the MapJourney tests fight a battle and come back.
 */
#include "client/map/map_sheet.h"
#include "client/map/mode_panel.h"
#include "map/map_game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

// A tap here is aimed at no button; the guide tests use it to dismiss the banner on top.
constexpr Vec2 emptySpot{160, 400};

TEST(MapPage, DrawsDotsAndRoadsUpToTheFrontier) {
    MapGame game({"frontier 50", "stars 47 5", "stars 48 6"});
    game.openMap();
    EXPECT_EQ(game.count("MapOutAreaDot"), 4);
    // Stars are bit masks. 5 has two bits and plays the two-star timeline; 6 has two bits as well
    // but lacks the bit 1 that stands for cleared, and falls to the one-star timeline.
    EXPECT_EQ(game.dotAt(1).lastTimeline(), "Dot2Star2");
    EXPECT_EQ(game.dotAt(2).lastTimeline(), "Dot2Star1");
    EXPECT_EQ(game.dotAt(4).lastTimeline(), "Dot2Light");
    EXPECT_NEAR(game.dotAt(4).toScene({}).x, 0.35 * 320, 0.5);
    // Three road pieces lead from one position to the next, so a frontier at position 4 shows (4 -
    // 1) * 3 = 9 of them and the tenth stays hidden.
    EXPECT_TRUE(game.layout("NodeMap3").node("yellowRoad9").visible());
    EXPECT_FALSE(game.layout("NodeMap3").node("yellowRoad10").visible());
    EXPECT_FALSE(game.layout("NodeMap3").button("btnStage13").enabled());
    // The stages beyond the frontier get nothing: no dot, no mark and no enabled button.
    for (int position = 5; position <= stagesPerMap; ++position) {
        // Only every third slot of the sheet holds a main position: position 5 is slot 13,
        // position 6 slot 16.
        const int slot = 3 * position - 2;
        EXPECT_TRUE(game.layout("NodeMap3").node(format("nodeStage%d", slot)).children().empty()) << position;
        EXPECT_FALSE(game.layout("NodeMap3").button(format("btnStage%d", slot)).enabled()) << position;
    }
}

TEST(MapPage, TheHeroPlaysItsClassesMotionAndNoneForAnotherClass) {
    MapGame game;
    struct Case {
        int role;
        HeroMotion motion;
        const char* timeline;
    };
    // Roles 0 and 4 lie on either side of the three classes. The layout must still be created for
    // them, only without a timeline.
    for (const Case c : {Case{1, HeroMotion::Appear, "WarriorApp"},
                         {2, HeroMotion::Stand, "Master"},
                         {3, HeroMotion::Leave, "ArcherDisapp"},
                         {0, HeroMotion::Stand, ""},
                         {4, HeroMotion::Stand, ""}}) {
        const NodePtr hero = CreateMapOutAreaOne(RoleId(c.role), 0, c.motion, 7);
        EXPECT_EQ(dynamic_cast<Layout&>(*hero).lastTimeline(), c.timeline) << c.role;
    }
}

TEST(MapPage, AStageLightWithoutAPlaceForTheBadgeShowsAlone) {
    MapGame game;
    ProvidedLayouts provided;
    // Turning the outlet into a plain name leaves the layout with no nodeNew to find. The light
    // must then skip the badge and still play its own timeline.
    provided.change("layouts/map/MapOutAreaOne2.xml", R"(outlet="nodeNew")", R"(name="nodeNew")");
    const NodePtr light = CreateStageLight(StageLightKind::Appearing, StageLightSize::Sub);
    EXPECT_EQ(dynamic_cast<Layout&>(*light).lastTimeline(), "App");
}

TEST(MapPage, TurnsByArrowsFlicksAndThePicker) {
    MapGame game;
    game.openMap();
    game.press("pressedMapUp");
    // The page opens on the furthest map, so there is nothing above it and the arrow answers with
    // the error sound.
    EXPECT_EQ(game.logged("sound UI_error"), 1);

    // tap returns while the clouds are still closing, so the press that follows falls into the
    // running turn. The map must go from 5 to 4 and not on to 3.
    game.tap("pressedMapDown");
    game.press("pressedMapDown");
    EXPECT_EQ(globals.mapIdCurrent, 4) << "a second tap under the clouds turns nothing";
    // Covering 150 units in 0.05 seconds makes this a flick rather than a scroll. The first one
    // turns a map down, and the same path backwards turns it up again.
    game.drag({300, 250}, {300, 400}, 0.05);
    game.wait(0.4);
    EXPECT_EQ(globals.mapIdCurrent, 3);
    game.drag({300, 400}, {300, 250}, 0.05);
    game.wait(0.4);
    EXPECT_EQ(globals.mapIdCurrent, 4);

    game.press("pressedChapter");
    EXPECT_EQ(game.text("node2/starLabel2"), "29/30");
    // Chapter 6 lies beyond the furthest map, 5, and cannot be picked.
    EXPECT_FALSE(game.enabled("node6/clickItem"));
    game.press("node1/clickItem");
    // Sheets are numbered one above their map, so map 1 is drawn by NodeMap2.
    EXPECT_TRUE(game.shows("NodeMap2"));
    EXPECT_FALSE(game.shows("MapChapterList"));
}

TEST(MapPage, LeavingUnderTheCloudsDropsTheTurn) {
    MapGame game;
    game.openMap();
    // The turn to the elite map has begun but not landed when the page is left. Neither the clouds
    // nor the elite catalogue may outlive the page, or the next visit would start in the wrong
    // place.
    game.tap("pressedElite");
    game.press("MainUIBtnHome");
    EXPECT_FALSE(globals.GameRootScene.nodeCloud->visible());
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Normal);
    EXPECT_EQ(globals.mapIdCurrent, 0);
}

TEST(MapPage, AModeListsCatalogueNamesTheFurthestMapAndTheDotsAreTheCampaigns) {
    MapGame game;
    // The pinned answer differs by catalogue, 2 for Trial1 and 5 otherwise, so a 2 below shows
    // which catalogue was asked.
    game.pin<&CampaignData::GetCastleLastMapUid>(
        [](CastleCatalog catalog) { return catalog == CastleCatalog::Trial1 ? 2 : 5; });
    globals.DefaultCastleCatelog = CastleCatalog::Trial1;
    game.openMap();
    EXPECT_EQ(globals.DefaultMapId, 2);
    EXPECT_EQ(globals.mapIdCurrent, 2);
    game.press("pressedMapUp");
    EXPECT_TRUE(game.shows("GeneralNoCompleted"));
    // Lets the toast run out before the next tap.
    game.wait(2.2);
    // Slot 10 is position 4, as 3 * 4 - 2 = 10. Its stage comes from the Normal catalogue although
    // Trial1 was selected when the page opened.
    game.press("pressedStage10");
    EXPECT_EQ(globals.DefaultCastleId, kivDocInfo->GetCastleUid(CastleCatalog::Normal, 2, 4));
    EXPECT_TRUE(game.shows("MapPOPUP"));
    game.press("pressedMapPoPClosed");

    // A crush's reply reads the furthest map of the catalogue as it was left, too.
    SwitchMap(1);
    globals.DefaultCastleCatelog = CastleCatalog::Trial1;
    // Imitates the state in which a crush's reply arrives. The map was moved to 1 first, so the
    // jump to 2 can only come from the handler, which must also take the crush mark down.
    globals.IsNianYa = true;
    dispatch(event::sweepSuccess);
    game.wait(0.1);
    EXPECT_EQ(globals.mapIdCurrent, 2);
    EXPECT_FALSE(globals.IsNianYa);
}

TEST(MapPage, ATurnUnderTheCloudsStopsAtTheFurthestMap) {
    MapGame game;
    game.openMap();
    const int furthest = globals.DefaultMapId;
    game.press("pressedMapDown");
    ASSERT_EQ(globals.mapIdCurrent, furthest - 1);
    // The chapter picked under the clouds of a turn is already the furthest.
    game.tap("pressedMapUp");
    // None of these taps waits, so the picker is used while the turn up is still running. Turn and
    // pick both lead to the furthest map; adding one after the other would end one map too far.
    game.tap("pressedChapter");
    game.tap(format("node%d/clickItem", furthest));
    game.wait(0.4);
    EXPECT_EQ(globals.mapIdCurrent, furthest);
}

TEST(MapPage, ThePageAndThePickerAddNoBarLabelOrMark) {
    MapGame game;
    game.openMap();
    const Layout& page = game.layout("MapOutMainUI");
    // find gives null for an outlet that a layout does not have, so this test fails as soon as one
    // of these nodes is added.
    for (const char* added : {"nodeTop", "labelChapter"}) EXPECT_EQ(page.find(added), nullptr) << added;
    EXPECT_FALSE(game.shows("TopAttribute"));
    game.press("pressedChapter");
    EXPECT_EQ(game.layout("MapChapter").find("spriteCurrent"), nullptr);
}

TEST(MapPage, ACatalogueSelectedOverItMisleadsNotTheHeroButTurnsTheMap) {
    MapGame game;
    game.openMap();
    // The page shows the normal map while the global already says elite. The hero's button must go
    // by the stage it stands on and open the normal popup.
    globals.DefaultCastleCatelog = CastleCatalog::Elite;
    game.press("pressedBtn");
    EXPECT_TRUE(game.shows("MapPOPUP"));
    game.press("pressedMapPoPClosed");

    // A turn shows the next map of the catalogue as it stands.
    globals.DefaultCastleCatelog = CastleCatalog::Elite;
    game.press("pressedMapDown");
    EXPECT_GT(game.count("EliteDot"), 0);
    EXPECT_TRUE(game.layout("MapOutMainUI").node("spriteElite").visible());
}

TEST(MapPage, ADragFromAStageScrollsToTheEdgeAndOpensNothing) {
    MapGame game;
    game.openMap();
    const Vec2 hero = game.dotAt(5).toScene({});
    // The drag begins right on a stage's dot. Moving 90 units must turn the touch into a scroll,
    // so that letting go does not count as a tap on the stage.
    game.drag(hero, hero + Vec2{-90, 0});
    // Three drags of 280 units ask for 840, more than the 500 the sheet can travel, so it has to
    // stop at its edge.
    for (int i = 0; i < 3; ++i) game.drag({300, 400}, {20, 400});
    game.wait(1);
    EXPECT_FALSE(game.shows("MapPOPUP"));
    EXPECT_TRUE(game.shows("MapOutMainMode"));
    EXPECT_EQ(game.layout("NodeMap6").toScene({}).x, -500);
}

TEST(MapPage, ModeListsOpenOnTheTabThatIsDue) {
    MapGame game;
    // The pairs sit on the edges of the tabs, which cover ten stages: 610 is the last one of tab
    // 1, 611 and 620 enclose tab 2, and 621 and 631 begin tabs 3 and 4.
    for (const auto& [frontier, tab] : {std::pair{610, 1}, {611, 2}, {620, 2}, {621, 3}, {631, 4}}) {
        game.set(format("frontier %d", frontier));
        EXPECT_EQ(trialTab(), tab) << frontier;
    }
    EXPECT_EQ(worldChallengeTab(), 1);
    game.set("step 37");
    const int today = worldChallengeTab();
    game.set("clock +1d");
    // From this step on the tab depends on the day. Which of the two comes first is left open; the
    // set only demands that two days in a row give 2 and 3 between them.
    EXPECT_EQ((std::set{today, worldChallengeTab()}), (std::set{2, 3}));
}

TEST(MapPage, TheWorldBossButtonComesBackWithItsRanking) {
    MapGame game;
    game.openMap();
    // Held replies freeze the game between request and answer, which is the only time the button
    // is disabled.
    game.set("hold");
    game.press("pressedWorldMode");
    EXPECT_FALSE(game.enabled("btnWorld"));
    game.set("release");
    EXPECT_TRUE(game.enabled("btnWorld"));
}

TEST(MapPage, LockedWaysRefuseWithTheirOwnToast) {
    // The two frontiers belong to different catalogues and do not replace each other: 601 is an
    // elite stage and 7 a normal one. Both are set low so that the modes are still locked.
    MapGame game({"frontier 601", "frontier 7"});
    game.openMap();
    const std::pair<const char*, LanguageId> ways[] = {
        {"pressedChallengeModeBlack", 5103}, {"pressedTrialModeBlack", 5128},  {"pressedEndlessModeBlack", 5130},
        {"pressedWorldModeBlack", 5186},     {"pressedBattleModeBlack", 5105}, {"pressedEliteGray", 5157},
        {"pressedRandomBattleGray", 5143},   {"pressedVsModeGray", 21026},
    };
    for (const auto& [button, text] : ways) {
        game.tap(button);
        EXPECT_TRUE(game.shows(language(text))) << button;
        // The toast has to be gone before the next button is tried, or two of them would overlap
        // on the screen.
        game.wait(2.2);
    }

    game.set("frontier 135");
    // Level 21 is too low for stage 135, so the hero's button answers with a toast in place of the
    // popup.
    game.set("level 21");
    game.openMap();
    game.press("pressedBtn");
    EXPECT_TRUE(game.shows(language(5496)));
    EXPECT_FALSE(game.shows("MapPOPUP"));
}

TEST(MapPage, EndlessWaitsForItsRanking) {
    MapGame game;
    game.openMap();
    game.set("hold");
    game.press("pressedEndlessMode");
    EXPECT_EQ(game.logged("SendGetRankList(32)"), 1);
    EXPECT_FALSE(game.enabled("btnEndless"));
    // Counted while the reply is still held, so the one layer more can be put down to the arrival
    // of the ranking.
    const int layers = globals.GameScene->childCount();
    game.set("release");
    EXPECT_TRUE(game.enabled("btnEndless"));
    EXPECT_EQ(globals.GameScene->childCount(), layers + 1);
}

TEST(MapPage, TimedModesFollowTheClock) {
    MapGame game({"clock 14:59:30"});
    game.openMap();
    EXPECT_EQ(game.text("labelFreshTime"), "15:00");
    EXPECT_TRUE(game.shows("nodeOpenVs/MapOutMainModeOpen"));

    // The page is opened anew after the clock is set back. At 14:59:30 the label names 15:00, at
    // 5:59 it names 6:00, and the versus mark belongs only to the first of these times.
    game.set("frontier 612");
    game.set("clock 5:59");
    game.openMap();
    EXPECT_EQ(game.text("labelFreshTime"), "6:00");
    EXPECT_FALSE(game.shows("nodeOpenVs"));
}

TEST(MapGuide, AChaptersBannersFollowOneAnother) {
    // Three open checkpoints queue three banners. Closing one by a tap brings up the next, so
    // exactly one may stand at a time, and the last tap must leave checkpoint 18 recorded.
    MapGame game({"checkpoint 16 0", "checkpoint 17 0", "checkpoint 18 0"});
    game.openMap();
    EXPECT_TRUE(game.shows(caption("map.name3")));
    for (const char* art : {"ic_title_success_boss_new", "ic_title_success_campaing_new"}) {
        game.tap(emptySpot);
        // Stops the test here if no banner came, since the next check reads the banner's first
        // child.
        ASSERT_EQ(game.count("MapEliteOpen"), 1);
        EXPECT_TRUE(dynamic_cast<Sprite&>(*game.node("nodesprite").children().at(0)).pictureName().starts_with(art));
    }
    game.tap(emptySpot);
    EXPECT_FALSE(game.shows("MapEliteOpen"));
    EXPECT_TRUE(kivDocInfo->GetCheckPoint(18));
}

TEST(MapGuide, TheEliteBannerWaitsForTheChapterAndLeadsToEliteMap1) {
    MapGame game({"checkpoint 3 0", "flag 126 0", "flag 127 0"});
    game.openMap();
    EXPECT_TRUE(game.shows("MapNewOpen"));
    EXPECT_FALSE(game.shows("MapEliteOpen"));
    // The first tap closes the chapter banner and brings the elite one, during which IsInGuide
    // holds; the second tap ends the guide and leaves the unlock effect on the elite button.
    game.tap(emptySpot);
    EXPECT_TRUE(globals.IsInGuide);
    game.tap(emptySpot);
    EXPECT_FALSE(globals.IsInGuide);
    EXPECT_TRUE(game.shows("nodeElite/GeneralUnlock"));

    game.press("pressedElite");
    EXPECT_EQ(globals.mapIdCurrent, 1);
    const float x = game.dotAt(1).toScene({}).x;
    // A drag of 190 units would move a sheet that scrolls; the dot keeping its x shows that elite
    // map 1 stands still.
    game.drag({250, 400}, {60, 400});
    EXPECT_EQ(game.dotAt(1).toScene({}).x, x);
}

TEST(MapGuide, SkippingSilencesLessonsButNotBanners) {
    MapGame game({"flag 14 0", "flag 85 0", "flag 106 0", "flag 107 0"});
    game.openMap();
    EXPECT_TRUE(globals.GuideSkillCard);

    kivDocInfo->SetSkipGuide();
    // The first opening raised this mark, so it is lowered by hand. Only then does its staying low
    // prove that the second opening started no lesson.
    globals.GuideSkillCard = false;
    game.openMap();
    EXPECT_FALSE(globals.GuideSkillCard);
    EXPECT_EQ(std::ranges::count(game.messages(), "Play map the 5th"), 2);
    EXPECT_EQ(std::ranges::count(game.messages(), "Play map the 14th"), 1);
    game.tap(emptySpot);
    EXPECT_TRUE(game.shows("nodeEndless/GeneralUnlock"));
}

TEST(MapGuide, CrushingAChaptersLastStageAnnouncesTheNextAtOnce) {
    // MapGame turns the guide off before it applies the knobs in their order, so "guide on" among
    // them wins.
    MapGame game(
        {"frontier 56", "checkpoint 15 0", "checkpoint 16 0", "checkpoint 17 0", "checkpoint 18 0", "guide on"});
    game.openStage(56);
    game.press("pressedFighting");
    game.press("pressedMapNianyaTipWellOver");
    EXPECT_TRUE(game.shows("MapNewOpen"));
    // Stage 56 closes map 2, so the page has to turn to map 3 without a battle or a return to the
    // map in between.
    EXPECT_EQ(globals.mapIdCurrent, 3);
}

TEST(MapJourney, TheWorldChallengeOpensWithItsFrontStage) {
    MapGame game({"frontier 601", "frontier 13", "battle win"});
    game.openMap();
    game.press("pressedChallengeModeBlack");
    EXPECT_TRUE(game.shows(language(5103)));
    game.wait(2);
    game.press("pressedBtn");
    game.press("pressedFighting");
    game.finishBattle();
    game.wait(0.4);
    // Counted before the press: opening the mode adds exactly one layer, whereas the locked button
    // earlier gave only a toast.
    const int layers = globals.layerMapMain->childCount();
    game.press("pressedChallengeMode");
    EXPECT_EQ(globals.layerMapMain->childCount(), layers + 1);
}

TEST(MapJourney, AWinMovesTheHeroOnOnce) {
    MapGame game({"battle win 3"});
    game.press("MainUIBtnBattle");
    game.wait(0.4);
    // With the frontier at position 5 the roads reach piece (5 - 1) * 3 = 12. The win moves it to
    // position 6 and lights three more, up to 15.
    EXPECT_FALSE(game.layout("NodeMap6").node("yellowRoad13").visible());
    game.press("pressedBtn");
    game.press("pressedFighting");
    game.finishBattle();
    // The battle was won with mask 3, two bits, hence two stars.
    EXPECT_EQ(game.dotAt(5).lastTimeline(), "Dot2Star2");
    EXPECT_TRUE(game.layout("NodeMap6").node("yellowRoad15").visible());
    game.wait(1.5);
    EXPECT_EQ(game.dotAt(6).lastTimeline(), "Dot1To2");

    // Going to the elite map and back draws the normal one again. The dot must now simply be lit;
    // playing Dot1To2 a second time would repeat a move already made.
    game.press("pressedElite");
    game.press("pressedNormal");
    EXPECT_EQ(game.dotAt(6).lastTimeline(), "Dot2Light");
}

TEST(MapJourney, StageOneLeadsToASubStage) {
    MapGame game({"frontier 1", "battle win 7"});
    game.press("MainUIBtnBattle");
    game.wait(0.4);
    game.press("pressedBtn");
    game.press("pressedFighting");
    game.finishBattle();
    game.wait(1.6);
    EXPECT_EQ(game.dotAt(1).lastTimeline(), "Dot2Star3");
    // Slot 4 is position 2. The dot is fetched before the press, and the press then selects the
    // stage whose number its label has to show.
    const auto& dot = dynamic_cast<const Layout&>(*game.node("nodeStage4").children().at(0));
    game.press("nodeStage4/pressedBtn");
    EXPECT_EQ(dot.label("stageTxt").text(), format("%d", kivDocInfo->GetCastleDotId(globals.DefaultCastleId)))
        << "the number alone";
    EXPECT_EQ(game.text("MapPOPUPsmall/LabelCastleNumber2"), ".a");
    EXPECT_EQ(game.text("MapPOPUPsmall/leftTimes"), "无限制");
}

TEST(MapJourney, AnEliteSubStageOpensTheSubStagePopup) {
    MapGame game;
    // Gives a pinned answer only for elite stages and an empty one for the rest, so that the
    // normal map is not turned into sub-stages as well.
    game.pin<&CampaignData::GetCastleDotDetail>([](CastleUid castle) -> std::optional<CastleDotDetail> {
        if (kivDocInfo->GetCastleCatlog(castle) != CastleCatalog::Elite) return std::nullopt;
        return CastleDotDetail::SubA;
    });
    game.openMap();
    game.press("pressedElite");
    game.press("pressedBtn");
    EXPECT_TRUE(game.shows("MapPOPUPsmall"));
    EXPECT_FALSE(game.shows("MapPopupElite"));
}

TEST(MapJourney, TheEndOfMap1OpensChapterTwoAndTheElite) {
    MapGame game({"frontier 601", "frontier 28", "battle win 7", "checkpoint 2 0", "checkpoint 3 0", "flag 125 0",
                  "flag 126 0", "flag 127 0"});
    game.openStage(28);
    // Switched on only now, after the popup has opened, so that no banner covers it while the
    // stage is being entered. It goes off again below, before the arrows and the picker are used.
    game.set("guide on");
    game.press("pressedFighting");
    game.finishBattle();
    game.until("MapNewOpen");
    game.tap(emptySpot);
    game.until("MapEliteOpen");
    game.tap(emptySpot);
    EXPECT_TRUE(game.shows("NodeMap3"));

    game.set("guide off");
    // Map 2 has just become the furthest, so going up once more is refused.
    game.press("pressedMapUp");
    EXPECT_TRUE(game.shows("GeneralNoCompleted"));
    game.wait(2);
    game.press("pressedChapter");
    EXPECT_EQ(game.text("node1/starLabel1"), "30/30");
    game.press("node1/clickItem");
    EXPECT_EQ(globals.mapIdCurrent, 1);
    game.press("pressedElite");
    EXPECT_TRUE(game.shows("NodeMap2"));
    // The elite frontier stands at its first stage, 601, so a single dot is drawn.
    EXPECT_EQ(game.count("EliteDot"), 1);
}

TEST(MapJourney, EliteStarsBelongToTheDifficultyFought) {
    MapGame game({"battle win 7", "power 99000"});
    game.openMap();
    game.press("pressedElite");
    game.press("pressedStage4");
    // Two steps to the right lead from difficulty 0 to 2, and the three stars of the win must be
    // stored there alone.
    game.press("pressedRightIndex");
    game.press("pressedRightIndex");
    game.press("pressedFighting");
    game.finishBattle();
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Elite);

    game.wait(0.4);
    game.press("pressedStage4");
    // After the battle the popup starts at difficulty 0 again, which has no third star. One step
    // to the left wraps round to 2, where the star has to appear.
    EXPECT_EQ(globals.EliteChooseIndex, 0);
    EXPECT_FALSE(game.shows("star3"));
    game.press("pressedLeftIndex");
    EXPECT_TRUE(game.shows("star3"));
}

}  // namespace
}  // namespace kiv
