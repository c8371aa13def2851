/*
 * Covers the popup that tells where an item can be found, the rows in it, and the routes those
 * rows open. Rows are often shown without the popup, so that their state and their press can be
 * tested alone. A press checks its gate, then either shows a refusal or changes the selected
 * stage, tab or screen. The popup remembers the selected stage and puts it back when it is closed,
 * but not when a route leaves through it. Several tests rely on that shared selection.
 */
#include "client/screen.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/toasts.h"
#include "support/game.h"

namespace kiv {
namespace {

// The row stays on the scene until the caller removes it, which loops over several rows need to
// do.
Layout& showRow(SourceType type, CastleUid target = 0) {
    return dynamic_cast<Layout&>(showCentred(CreateTeamPartnerGetWayInfo(type, target), DlgLayerZ));
}

TEST(SourceRows, ShowWhetherAndHowOftenAStageCanBeFought) {
    struct Case {
        const char* knob;
        SourceType type;
        CastleUid target;
        const char* timeline;
        bool attempts;
    };
    // The game is kept through the whole table, so settings add up: the 5 set by "stars 28 5"
    // still holds in the next case, where stage 28 shows its second star but not its third. Each
    // frontier line replaces the one before, which puts the world boss on both sides of its gate
    // at 605. The unknown type 99 plays no timeline.
    const Case cases[] = {
        {"stars 1 7", SourceType::NormalStage, 168, "NotOpen", false},
        {"stars 28 5", SourceType::NormalStage, 1, "finished", false},
        {"attempts 28 99", SourceType::NormalStage, 28, "unfinished", true},
        {"stars 1 7", SourceType::EliteStage, 601, "unfinished", false},
        {"frontier 605", SourceType::WorldBoss, 30000, "unfinished", true},
        {"frontier 604", SourceType::WorldBoss, 30000, "NotOpen", false},
        {"frontier 603", SourceType::TrialStage, 20001, "NotOpen", false},
        {"frontier 13", SourceType::Endless, 0, "unfinished", true},
        {"frontier 10", SourceType::Endless, 0, "NotOpen", false},
        {"frontier 10", SourceType{99}, 0, "", false},
    };
    Game game;
    for (const Case& source : cases) {
        SCOPED_TRACE(format("%d %d", source.type, source.target));
        game.set(source.knob);
        Layout& row = showRow(source.type, source.target);
        EXPECT_EQ(row.lastTimeline(), source.timeline);
        EXPECT_EQ(row.node("labelNum").shown(), source.attempts);
        if (source.target == 28) {
            // With 99 set as the attempts of stage 28 the row must show 0 left, not a number below
            // zero.
            EXPECT_EQ(row.label("labelNum").text(), format("0/%d", kivDocInfo->GetCastleBattleAmount(28)));
            EXPECT_TRUE(row.node("Star2").shown() && !row.node("Star3").shown());
        }
        row.remove();
    }
}

TEST(SourceRows, AStageNeitherShutNorOpenIsShownAsLaidOut) {
    Game game;
    game.set("attempts 28 1");
    struct Case {
        int unlock;
        const char* timeline;
        int goTag;
    };
    // Only 0 and 1 have a timeline, and only 1 gives the button its stage as a tag. For 2 and -1
    // the row stays as laid out, yet the stage's name is still filled in.
    for (const Case c : {Case{0, "NotOpen", 0}, Case{1, "unfinished", 28}, Case{2, "", 0}, Case{-1, "", 0}}) {
        // The cast picks the overload that takes a stage; the bare name would be ambiguous here.
        game.pin<static_cast<int (CampaignData::*)(CastleUid)>(&CampaignData::GetCastleUnLockInfo)>(c.unlock);
        Layout& row = showRow(SourceType::NormalStage, 28);
        EXPECT_EQ(row.lastTimeline(), c.timeline) << c.unlock;
        EXPECT_EQ(row.button("btnGo").tag(), c.goTag) << c.unlock;
        EXPECT_EQ(row.label("labelCastleName").text(), kivDocInfo->GetCastleName(28)) << c.unlock;
        row.remove();
    }
}

TEST(SourcePopup, CountsPartnerPiecesAgainstTheNextStep) {
    Game game(Profile::New, Driver::Start::Login);
    // Creates a new popup for each reading, because the settings change in between.
    const auto held = [&] {
        const NodePtr popup = CreateTeamPartnerGetWay(301);
        return dynamic_cast<Layout&>(*popup).label("labelNum").text();
    };
    // The target follows the partner's state. Before the partner is owned it is the number of
    // pieces to call it, at three stars the number for the fourth, and at five stars there is no
    // further step, so the bare count is shown.
    game.set("item 301 12");
    EXPECT_EQ(held(), format("(12/%d)", kivDocInfo->GetPartnerCallPieceNum(PartnerId(1))));
    game.set("partner 1 1 0 3");
    EXPECT_EQ(held(), format("(12/%d)", kivDocInfo->GetCardNextStarPiece(PartnerId(1), 4)));
    game.set("partner 1 1 0 5");
    EXPECT_EQ(held(), "12");
}

TEST(SourcePopup, AClassEssenceWithNothingToDecomposePointsAtTheLatestEliteStage) {
    Game game(Profile::New, Driver::Start::Login);
    for (const char* line : {"character 1", "frontier 47", "frontier 633"}) game.set(line);
    showDialog(CreateTeamPartnerGetWay(38));
    // The frontier is 633, so the latest stage offered is the one before it, 632.
    EXPECT_EQ(game.text("labelCastleName"), kivDocInfo->GetCastleName(632));
    EXPECT_FALSE(game.shows("btnMode"));
    // Removes the first popup so that the label found below belongs to the second.
    game.layout("TeamPartnerGetWay").remove();

    game.set("piece 1 2 0 3");
    showDialog(CreateTeamPartnerGetWay(38));
    EXPECT_NE(game.text("labelCastleName"), kivDocInfo->GetCastleName(632));
}

TEST(SourcePopup, ClosingPutsBackTheStageThatWasSelected) {
    Game game;
    game.set("frontier 620");
    globals.DefaultCastleId = 47;
    showDialog(CreateTeamPartnerGetWay(30));
    Layout& row = showRow(SourceType::NormalStage, 1);
    // The button's tag is the stage it leads to. Changing it to 20011 sends the press to a stage
    // that is refused, after the selection has already moved.
    row.button("btnGo").setTag(20011);
    game.tap(row.node("btnGo"));
    EXPECT_TRUE(game.shows(language(5151)));
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Trial3);

    game.wait(0.3);
    game.tap("pressedTeamPartnerGetWayClose");
    // Both the stage and its catalogue must return; the press above had changed the catalogue to
    // Trial3.
    EXPECT_EQ(globals.DefaultCastleId, 47);
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Normal);
    EXPECT_EQ(game.logged("event Close_Resourse_GetWay"), 1);

    showDialog(CreateTeamPartnerGetWay(30));
    globals.DefaultCastleId = castle::worldBoss;
    // This event closes the popup on behalf of a route, so the stage the route has just chosen
    // must stay.
    dispatch(event::closeGetWayLayer);
    EXPECT_EQ(globals.DefaultCastleId, castle::worldBoss) << "a route that leaves keeps its stage";
}

TEST(SourceRoutes, EachModeHasItsOwnGateAndThePopupGoesEitherWay) {
    struct Case {
        SourceType type;
        CastleUid locked;
        CastleUid open;
        LanguageId refusal;
    };
    // For each mode one frontier is still refused and the other lets the player in. Versus, for
    // example, refuses at 611 and opens at 612.
    const Case cases[] = {{SourceType::Versus, 611, 612, 21026},
                          {SourceType::DoubleChallenge, 605, 606, 5143},
                          {SourceType::DoubleElite, 610, 611, 5143},
                          {SourceType::SevenStage, 7, 10, 5105}};
    Game game;
    for (const Case& route : cases) {
        for (const CastleUid frontier : {route.locked, route.open}) {
            SCOPED_TRACE(frontier);
            // Starts each pass from the home page. Otherwise the battle tab chosen by an open
            // route would still be set when the next locked one is checked.
            game.page(raw(PageId::Home));
            game.set(format("frontier %d", frontier));
            showDialog(CreateTeamPartnerGetWay(30));
            game.tap(showRow(route.type).node("btnMode"));
            EXPECT_EQ(game.shows(language(route.refusal)), frontier == route.locked);
            EXPECT_EQ(globals.DefaultMainSceneId == MainTab::Battle, frontier == route.open);
            // These modes close the popup even when they refuse.
            EXPECT_FALSE(game.shows("TeamPartnerGetWay"));
        }
    }
    // Counts over all eight passes: leaving by a route, or being refused by one, does not send the
    // event that the close button sends.
    EXPECT_EQ(game.logged("Close_Resourse_GetWay"), 0);
}

TEST(SourceRoutes, AStageChecksTheLevelAndEndlessAsksForItsRanking) {
    Game game;
    game.set("level 1");
    game.tap(showRow(SourceType::NormalStage, 104).node("btnGo"));
    EXPECT_TRUE(game.shows(language(5161)));
    // The level is checked before the stage is selected, so a refused press leaves the selection
    // alone.
    EXPECT_NE(globals.DefaultCastleId, 104);

    game.set("level 45");
    game.tap(showRow(SourceType::Endless).node("btnGo"));
    EXPECT_EQ(globals.DefaultCastleId, castle::endless);
    EXPECT_EQ(globals.DefaultMainSceneId, MainTab::Battle);
    // At least one, since the ranking may be asked for more than once on the way.
    EXPECT_GE(game.logged("SendGetRankList(32)"), 1);
}

TEST(SourceRoutes, TheWorldBossClosesThePopupOnlyOnceItIsOpen) {
    Game game;
    showDialog(CreateTeamPartnerGetWay(30));
    Layout& row = showRow(SourceType::WorldBoss, castle::worldBoss);
    // Set when the row is already on screen, so the answer must come from a check made at the
    // press.
    game.set("frontier 604");
    game.tap(row.node("btnGo"));
    // Unlike the modes above, a refusal here keeps the popup open, and the same row can be pressed
    // again.
    EXPECT_TRUE(game.shows(language(5186)) && game.shows("TeamPartnerGetWay"));

    game.set("frontier 605");
    game.tap(row.node("btnGo"));
    EXPECT_FALSE(game.shows("TeamPartnerGetWay"));
}

TEST(SourceRoutes, PlacesWithoutAGateAreEnteredAtOnce) {
    // Each type is paired with a node, layout or text by which the screen it leads to is
    // recognised.
    const std::pair<SourceType, const char*> cases[] = {
        {SourceType::Summon, "btnGoldOne"},     {SourceType::Shop, "ShopSale"},
        {SourceType::Market, "btnRefresh"},     {SourceType::Decompose, "AKeyDecompose"},
        {SourceType::MageExchange, "ShopMain"}, {SourceType::Activity4, "First Recharge"}};
    Game game;
    for (const auto& [type, screen] : cases) {
        game.page(raw(PageId::Home));
        game.tap(showRow(type).node("btnMode"));
        game.wait(0.5);
        EXPECT_TRUE(game.shows(screen)) << screen;
    }
}

}  // namespace
}  // namespace kiv
