/*
 * Exercises the bottom tab bar and the older controls around it: which page a tap mounts, when red
 * dots and the task marker show, and which animation a button played last. The lit tab and the
 * root scene live in globals, which both the bar and these tests read. Changes of page and dots
 * take time, so the waits between a tap and a check belong to what is tested.
 */
#include "client/home/tab_bar.h"
#include "client/home/home.h"
#include "client/home/older_controls.h"
#include "client/home/tab_buttons.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(TabBar, EachTabMountsItsPageAndOnlyTheMapShowsDots) {
    Game game;
    game.set("summon-timer diamond 0");
    const std::pair<const char*, MainTab> taps[]{
        {"nodeTeamRange", MainTab::Team}, {"nodeBackPackRange", MainTab::Bag}, {"nodeMissionRange", MainTab::Summon}};
    for (const auto& [range, tab] : taps) {
        game.tap(range);
        game.wait(0.6);
        EXPECT_EQ(globals.DefaultMainSceneId, tab);
        // Checked after each of the three tabs, so a dot left over from an earlier page would be
        // caught too.
        EXPECT_FALSE(game.shows("MainUIControls/nodeRedDot"));
    }

    game.tap("nodeBattleRange");
    EXPECT_EQ(game.logged("SendInfoGetServerLocalTime"), 1);
    // The tap asks for the server's time at once, but the lit tab changes about 0.3 seconds later;
    // until then the value of the last loop round stands.
    EXPECT_EQ(globals.DefaultMainSceneId, MainTab::Summon) << "the map waits behind the clouds";
    game.wait(0.3);
    EXPECT_EQ(globals.DefaultMainSceneId, MainTab::Battle);
    // The dots come later than the map itself, so they are still absent here and present after
    // another 0.6 seconds.
    EXPECT_FALSE(game.shows("MainUIControls/nodeRedDot"));
    game.wait(0.6);
    EXPECT_TRUE(game.shows("MainUIBtnHome/nodeRedDot"));
    EXPECT_TRUE(game.shows("MainUIBtnMission/nodeRedDot"));
    EXPECT_FALSE(game.shows("MainUIBtnBackPack/nodeRedDot"));

    game.tap("nodeHomeRange");
    EXPECT_TRUE(game.shows("MainHome"));
    EXPECT_FALSE(game.shows("MainUIControls/nodeRedDot"));
}

TEST(TabBar, TheLitTabRebuildsNothing) {
    Game game;
    // Taken before the tap, the handle tells whether that very page outlives it; looking the
    // layout up again would also accept a rebuilt one.
    const Handle<Node> page = game.layout("MainHome");
    game.tap("nodeHomeRange");
    EXPECT_TRUE(page);
    EXPECT_EQ(game.layout("MainUIBtnHome").lastTimeline(), "clicked");
}

TEST(TabBar, TheRingCallsToBattleOnTheEarlyStages) {
    Game game;
    // The ring is present at 4 and 10 and absent at 3 and 13. The flag is compared with the child
    // count as 0 or 1, so a second ring would fail as well.
    for (const auto& [frontier, ring] : {std::pair{3, false}, {4, true}, {10, true}, {13, false}}) {
        game.set(format("frontier %d", frontier));
        game.page(raw(PageId::Home));
        const Node& holder = game.layout("MainUIBtnBattle").node("nodeGuide");
        EXPECT_EQ(holder.childCount(), ring) << frontier;
        if (ring) EXPECT_EQ(dynamic_cast<const Layout&>(*holder.children().at(0)).lastTimeline(), "light");
    }
}

TEST(TabBar, TheHitAreasAreThoseOfTheBarAsItEntered) {
    Game game;
    Layout& bar = *liveTabBar();
    // The point is taken before the bar moves by 64. The tap still lights Team, which shows that
    // the areas stay where they were on entry and do not follow the bar.
    const Vec2 team = game.node("nodeTeamRange").sceneBox().center();
    bar.setPosition(bar.position() + Vec2{64, 0});
    game.tap(team);
    EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Team);
}

TEST(TabBar, ALateDotAppearsEvenAfterATouchHidItButNoneDuringATutorialStep) {
    Game game;
    // The request is made first and the tap comes before its delay has run out, so the dot appears
    // although the touch hid the dots in between.
    ShowMainUiButtonControls(MainTab::Battle, true);
    game.tap("nodeHomeRange");
    game.wait(0.6);
    EXPECT_TRUE(game.shows("MainUIBtnHome/nodeRedDot"));

    globals.IsInGuide = true;
    ShowMainUiButtonControls(MainTab::Battle, true);
    game.wait(0.6);
    EXPECT_FALSE(game.shows("MainUIControls/nodeRedDot"));
}

TEST(TabBar, TheTaskMarkerShowsOnlyOnTheSummonTabWhileTheMapIsLit) {
    Game game;
    // Child 99 of the tab's button is the marker. The calls share that state: the last one must
    // hide a marker which an earlier call has shown.
    const auto markedAfter = [&](MainTab tab, bool allow) {
        UpdateRedPointStatusData(tab, allow);
        return game.layout(tabInfo(tab).layout).childByTag(99)->visible();
    };
    EXPECT_FALSE(markedAfter(MainTab::Summon, true));
    game.page(raw(PageId::Map));
    EXPECT_TRUE(markedAfter(MainTab::Summon, true));
    EXPECT_FALSE(markedAfter(MainTab::Team, true));
    EXPECT_FALSE(markedAfter(MainTab::Summon, false));
}

TEST(TabBar, AButtonsEntriesActOnTheNewestOfItsKindAndOnlyTheBagClicksSilently) {
    Game game;
    MainUIBtnShopClick();
    MainUIBtnBackPackClick();
    EXPECT_EQ(game.layout("MainUIBtnBackPack").lastTimeline(), "click");
    // The journal runs through the whole test: no click sound after the first two calls, one after
    // the team's.
    EXPECT_EQ(game.logged("sound UI_click"), 0);

    // Adds a second team button, so that the entries below have an older and a newer one to choose
    // from.
    const auto& second = static_cast<Layout&>(showDialog(CreateMainUIBtnTeamLayer()));
    MainUIBtnTeamClick();
    MainUIBtnTeamCToN();
    EXPECT_EQ(second.lastTimeline(), "cton");
    EXPECT_EQ(game.logged("sound UI_click"), 1);
}

TEST(TabBar, EveryTabIsHitWithinTheBottomSixtyPoints) {
    Game game;
    for (const char* range :
         {"nodeHomeRange", "nodeTeamRange", "nodeBattleRange", "nodeMissionRange", "nodeBackPackRange"}) {
        EXPECT_LE(game.node(range).sceneBox().top(), 60) << range;
    }
}

TEST(TabBar, OnASceneOfItsOwnATabBuildsTheRootScene) {
    Game game;
    // Replaces the root by a scene that merely carries the bar. The tap must make the root scene
    // the running one, not just mount a page.
    director().replaceScene(CreateCampMainScene());
    game.wait(0.2);
    game.tap("nodeHomeRange");
    EXPECT_TRUE(game.shows("MainHome"));
    EXPECT_EQ(director().runningScene(), globals.GameScene.get());
}

TEST(OlderControls, TheTransitionEndsOnARootSceneAndTheConsoleSendsWhatWasTyped) {
    Game game;
    game.set("wear 1 6");
    const std::vector<std::string> sheets = sheetsOfTab(MainTab::Team);
    // Exactly one entry: a sheet that worn equipment needs must not be listed twice.
    EXPECT_EQ(std::ranges::count(sheets, "icon_equip_as1.plist"), 1);
    director().replaceScene(CreateMainUIControlsScene(MainTab::Home));
    game.wait(0.2);
    // Home is still missing after 0.2 seconds and present 0.3 later, so the transition scene does
    // run before the root takes over.
    EXPECT_FALSE(game.shows("MainHome"));
    game.wait(0.3);
    ASSERT_TRUE(game.shows("MainHome"));
    EXPECT_EQ(director().runningScene(), globals.GameScene.get());

    showDialog(CreateMainUIBottomPanel());
    game.tap("btnShowBottom");
    game.wait(0.3);
    EXPECT_FALSE(game.tap("pressedShop")) << "the open panel keeps touches from the page";
    game.tap("pressedButtonMail");
    game.wait(0.3);
    game.tap("nodeInputName");
    // The typed %d must reach the journal unchanged, which would break if the text were used as a
    // format.
    game.type("add gold 5%d");
    game.tap("pressedYes");
    EXPECT_EQ(game.logged("SendGMCommonInfo("), 1);
    EXPECT_EQ(game.logged("add gold 5%d"), 1);
    EXPECT_FALSE(game.shows("GMCommond"));
}

TEST(OlderControls, TheyLightATabMountTheMapAndLeadToTheChoiceOfClass) {
    Game game;
    lightOnlyTab(MainTab::Bag);
    EXPECT_EQ(game.layout("MainUIBtnBackPack").lastTimeline(), "click");
    EXPECT_EQ(game.layout("MainUIBtnHome").lastTimeline(), "normal");

    mountMapOnceLoaded();
    // The map is mounted on a later frame than the call, so the lit tab is read after two frames
    // have passed.
    game.frames(2);
    EXPECT_EQ(globals.DefaultMainSceneId, MainTab::Battle);

    showRoleSwitch(true);
    game.wait(0.3);
    game.tap("pressedSelectRole");
    game.wait(0.5);
    EXPECT_EQ(game.logged("sound UI_change_pc"), 1);
    EXPECT_FALSE(game.shows("MainUIControls"));
}

}  // namespace
}  // namespace kiv
