/*
 * Covers the way from a task's target to the screen that fulfils it. The first test checks the
 * progress gates as a plain function; the others call go or send the task events and then look at
 * which layout is shown and whether the task page survived. The table tests put the client back on
 * a known page and reopen the task page before each case, so that one target's screens do not
 * decide the next result. The last two tests cover a map page that may or may not lie underneath,
 * and a stage refused for the player's level.
 */
#include "client/mvc/modules/task/go_to.h"

#include "client/mvc/modules/task/task.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

using enum TaskTarget;

TEST(TaskGoTo, EachGateOpensAtItsOwnStage) {
    using Code = NoCompletedCode;
    struct Case {
        TaskTarget target;
        CastleUid stage, locked, open;
        Code code;
    };
    Game game(Profile::New);
    EXPECT_EQ(progressRefusal(EliteStage, 0), Code::StageNotReached);
    // Each case is tried on both sides of its gate: the frontier is first set to locked, where the
    // refusal must carry the given code, and then to open, where nothing may be refused. Elite
    // stage 605, for example, is refused at frontier 604 and free at 605. The order matters within
    // a case because both checks share one game.
    for (const Case c :
         {Case{NormalStage, 7, 4, 7, Code::StageNotReached}, Case{WorldChallenge, 0, 4, 7, Code::WorldChallengeLocked},
          Case{SevenStage, 0, 7, 10, Code::SevenStageLocked},
          Case{SecondWorldChallenge, 0, 13, 15, Code::WorldChallengeLocked},
          Case{Endless, 0, 18, 28, Code::EndlessLocked}, Case{EquipLevelUp, 0, 18, 28, Code::EquipLevelLocked},
          Case{Strengthen, 0, 601, 602, Code::StrengthenLocked}, Case{Trial, 0, 603, 604, Code::TrialLocked},
          Case{EliteStage, 605, 604, 605, Code::StageNotReached}}) {
        SCOPED_TRACE(raw(c.target));
        game.set(format("frontier %d", c.locked));
        EXPECT_EQ(progressRefusal(c.target, c.stage), c.code);
        game.set(format("frontier %d", c.open));
        EXPECT_EQ(progressRefusal(c.target, c.stage), std::nullopt);
    }
}

TEST(TaskGoTo, ReachesItsScreenFromTheTaskPage) {
    // A case that leaves pageStays out expects the task page to be gone once its screen is shown.
    struct Case {
        TaskTarget target;
        CastleUid stage;
        std::string shown;
        bool pageStays = false;
    };
    Game game;
    // The rows that keep the page are of three sorts: dialogs laid over it, such as BuyStamina;
    // targets that lead nowhere, such as the bare 77; and a refusal, as for stage 136, which puts
    // GeneralNoCompleted on top. For the targets without a screen of their own, shown names the
    // task page itself.
    for (const Case& c : std::vector<Case>{
             {BuyStamina, 0, "ShopBuyVit", true},
             {BuyGold, 0, "ShopBuyGold", true},
             {Nowhere, 0, "TeamMission", true},
             {static_cast<TaskTarget>(77), 0, "TeamMission", true},
             {NormalStage, 136, "GeneralNoCompleted", true},
             {NormalStage, 4, "MapPOPUP"},
             {NormalStage, 2, "MapPOPUPsmall"},
             {EliteStage, 601, "MapPopupElite"},
             {PartnerCollection, 0, "TeamPartner"},
             {BagGoods, 0, "TeamItem"},
             {RolePage, 0, "TeamMain"},
             {Skills, 0, "TeamSkillGoOut"},
             {EquipLevelUp, 0, "TeamEquipUp"},
             {Strengthen, 0, "TeamEquipStr"},
             {Home, 0, "MainHome"},
             {Summon, 0, "SummonMain"},
             {NormalShop, 0, "Iron Ore"},
             {Market, 0, "btnRefresh"},
             {StoneExchange, 0, "ExchangeTopButton"},
             {ArcherExchange, 0, "ExchangeTopButton"},
             {BagEquipment, 0, "TeamItem"},
             {JobChange, 0, "TeamMain"},
             {RoleLevelUp, 0, "TeamMain"},
             {Activities, 0, "Race to the Top"},
             {Download, 0, "MissionDownloadTips", true},
             {Invite, 0, "TeamMission", true},
             {Support, 0, "TeamMission", true},
         }) {
        SCOPED_TRACE(raw(c.target));
        game.page(raw(PageId::Home));
        brik::send(g_Event.task.open);
        go(c.target, c.stage);
        game.wait(0.4);
        EXPECT_TRUE(game.shows(c.shown));
        EXPECT_EQ(game.shows("TeamMission"), c.pageStays);
        if (c.target == Summon) EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Summon);
    }
    // This holds because the table above contains Invite and Support; taking either row out would
    // make it fail.
    EXPECT_TRUE(isTaskFinish(370) && isTaskFinish(371)) << "inviting and supporting complete their tasks";
}

TEST(TaskGoTo, EachModeLiesWhereItsTargetPutsIt) {
    struct Case {
        TaskTarget target;
        PageId under;
        bool inMapPage, pageStays;
        std::string_view screen;
    };
    Game game;
    // SecondWorldChallenge and SevenStage appear twice because the page beneath changes their
    // outcome. Over the map, SecondWorldChallenge is not a child of the map page, while from home
    // it is. SevenStage is never its child, but it keeps the task page over the map and loses it
    // from home.
    for (const Case c : {Case{WorldChallenge, PageId::Map, true, false, "MapWorldChallenge"},
                         Case{Trial, PageId::Home, true, false, "MapWorldDevilTest"},
                         Case{SecondWorldChallenge, PageId::Map, false, false, "MapWorldChallenge"},
                         Case{SecondWorldChallenge, PageId::Home, true, false, "MapWorldChallenge"},
                         Case{SevenStage, PageId::Map, false, true, "MapBattleSeven"},
                         Case{SevenStage, PageId::Home, false, false, "MapBattleSeven"}}) {
        SCOPED_TRACE(format("target %d over page %d", c.target, c.under));
        game.page(raw(c.under));
        brik::send(g_Event.task.open);
        go(c.target, 0);
        game.wait(0.4);
        // Without a map page the next comparison would be made against null, and a case expecting
        // false could pass by accident.
        ASSERT_TRUE(globals.layerMapMain);
        EXPECT_EQ(game.layout(c.screen).parent() == globals.layerMapMain.get(), c.inMapPage);
        EXPECT_EQ(game.shows("TeamMission"), c.pageStays);
    }
}

TEST(TaskGoTo, UsesTheMapOnlyWhileItReallyLiesUnderneath) {
    Game game;
    game.page(raw(PageId::Map));
    // The handle is taken before the trip and must still hold afterwards, which shows that Endless
    // used the map page already there.
    const Handle<Node> map = globals.layerMapMain;
    brik::send(g_Event.task.open);
    go(Endless, 0);
    EXPECT_TRUE(map);
    EXPECT_FALSE(game.shows("TeamMission"));
    EXPECT_EQ(game.logged("SendGetRankList(32)"), 1);

    game.page(raw(PageId::Map));
    go(Summon, 0);
    // The scene type still reads Map although the summoning screen has been opened, so it cannot
    // tell by itself whether the map lies underneath. The jump for task 2004 must nevertheless
    // clear SummonMain and bring up the stage's popup.
    ASSERT_EQ(kivDocInfo->GetSceneType(), SceneType::Map);
    brik::send(g_Event.task.go, 2004);
    game.wait(0.4);
    EXPECT_FALSE(game.shows("SummonMain"));
    EXPECT_TRUE(game.shows("MapPOPUP"));
}

TEST(TaskGoTo, AStageAboveThePlayersLevelIsRefusedWithoutASound) {
    Game game;
    game.set("level 13");
    // Emptying the journal here makes the count of UI_error below speak for the refusal alone.
    game.clearJournal();
    go(NormalStage, 135);
    game.frames(2);
    EXPECT_TRUE(game.shows("GeneralNoCompleted"));
    EXPECT_EQ(game.logged("UI_error"), 0);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
}

}  // namespace
}  // namespace kiv
