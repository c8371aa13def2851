/*
 * Plays the screen of the seven gates through taps and checks its marks, its chest, its refusals
 * and the ways in and out of it. Gates are passed in order, and passing those before N leaves N as
 * the next to fight. The last gate passed opens again if it was not fought today, while earlier
 * ones stay shut. The chest pays out a mail whose contents are read from the core, and it hides
 * while a gate's popup or its own reward box is up. Progress is set before the screen opens, since
 * the marks are drawn from it.
 */
#include "engine/platform/settings.h"
#include "modes/seven_stage_game.h"

namespace kiv {
namespace {

// Each part leans on the state the one before it left: the win fills the chest, and the claim
// empties it and clears the red dot on the map.
TEST(SevenStage, TheFirstGateIsFoughtWonAndItsChestClaimedByTaps) {
    SevenGame game;
    game.passGatesBefore(1);
    game.tap("pressedBattleMode");
    game.wait(0.5);
    ASSERT_TRUE(game.shows("MapBattleSeven"));
    EXPECT_TRUE(game.marked(1, "Stage%d_image3"));
    game.tap("pressedStage1");
    game.wait(0.5);
    ASSERT_TRUE(game.shows("MapBattleSevenPOPUP"));
    EXPECT_FALSE(game.chest().visible());

    game.clearJournal();
    game.set("battle win");
    game.tap("pressedMapStagePopUpFighting");
    EXPECT_FALSE(game.enabled("btnFighting"));
    game.wait(1);
    EXPECT_EQ(game.logged("request SendGameFightStageInfo(31001, 0)"), 1);
    game.leaveBattle();

    EXPECT_GT(kivDocInfo->GetCastleScore(31001), 0);
    EXPECT_GT(kivDocInfo->GetCastleAttackTimes(31001), 0);
    // The frontier is the next gate to fight, so winning 31001 moves it to 31002.
    EXPECT_EQ(kivDocInfo->GetCastleLastUid(CastleCatalog::SevenStage), 31002);
    EXPECT_TRUE(game.marked(1, "stage%d_Broke"));
    EXPECT_TRUE(game.screen().node("Battle_Box_info2").visible());
    EXPECT_TRUE(game.shows("MapOutMainMode/nodeBattleRed/IconNew"));
    ASSERT_GT(game.chestMail("reward_num"), 0);
    // Rewards count from 1. The default of 0 is used for fields of the mail as a whole, such as
    // the number of rewards.
    const ItemId reward = game.chestMail("RewardItemId", 1);
    const int amount = game.chestMail("RewardItemNum", 1);
    // Read before the claim: with 10 owned and 5 awarded, the bag must hold 15 once the box has
    // closed.
    const int owned = kivDocInfo->GetItemAmountByType(reward);

    // The chest may not be claimed in the first second after the screen opens.
    game.clearJournal();
    game.tap("pressedBoxButton");
    game.frames(2);
    EXPECT_EQ(game.logged("request sendGetGiftAward"), 0);
    game.wait(1);
    game.tap("pressedBoxButton");
    // Two taps with no frame between them must still send a single claim, or the same mail would
    // be asked for twice.
    game.tap("pressedBoxButton");
    game.wait(0.5);
    EXPECT_EQ(game.logged("request sendGetGiftAward"), 1);
    ASSERT_TRUE(game.shows("MapBattleSevenBox"));
    EXPECT_EQ(game.text("nameLabel1"), kivDocInfo->GetItemName(reward));
    EXPECT_EQ(game.text("nodeIcon1Number"), std::to_string(amount));
    // Too early to close the box: it has been open for half a second at most, and the tap must
    // leave it standing.
    game.tap(canvasCenter);
    game.wait(0.3);
    EXPECT_TRUE(game.shows("MapBattleSevenBox"));
    EXPECT_FALSE(game.chest().visible());

    // After this wait taps do close the box, and it is gone by the second one.
    game.wait(5);
    game.tap(canvasCenter);
    game.wait(0.3);
    game.tap(canvasCenter);
    EXPECT_FALSE(game.shows("MapBattleSevenBox"));
    EXPECT_EQ(game.logged("event CloseSevenBoxes"), 1);
    EXPECT_TRUE(game.chest().visible());
    // Battle_Box_info2 showed while the reward was waiting; info3 takes its place after the claim.
    EXPECT_TRUE(game.screen().node("Battle_Box_info3").visible());
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(reward), owned + amount);
    EXPECT_EQ(game.chestMail("MailNum"), 0);
    EXPECT_FALSE(game.shows("MapOutMainMode/nodeBattleRed/IconNew"));
}

TEST(SevenStage, ARefusedClaimLeavesTheChestToBeClaimedAgain) {
    SevenGame game({"mail-gift 3 1 300"});
    game.passGatesBefore(2);
    game.openScreen();
    game.wait(1);
    game.set("refuse sendGetGiftAward");
    game.tap("pressedBoxButton");
    game.wait(0.3);
    EXPECT_EQ(game.logged("request sendGetGiftAward"), 1);
    EXPECT_FALSE(game.shows("MapBattleSevenBox"));
    // The refusal held for one request only, so nothing is reset here. The tap works again only if
    // the refused claim did not leave the button blocked.
    game.tap("pressedBoxButton");
    game.wait(0.3);
    EXPECT_EQ(game.logged("request sendGetGiftAward"), 2);
    EXPECT_TRUE(game.shows("MapBattleSevenBox"));
}

// Every refusal plays the error sound, opens no popup and names its own reason, so the text is
// what tells the cases apart.
TEST(SevenStage, AGateThatMayNotBeFoughtIsRefused) {
    struct Case {
        const char* frontier;
        int passedBefore;
        int pressed;
        LanguageId why;
    };
    // Gate 1 waits for normal stage 7; gate 4, with gate 3 not passed, for gate 3.
    for (const Case& c : {Case{"frontier 7", 1, 1, 5193}, {"frontier 135", 3, 4, 5200}, {"frontier 28", 3, 4, 5196}}) {
        // The same knob sets the frontier of the normal stages and that of the gates, by the
        // number given. The two are kept apart, so the call below does not undo this one.
        SevenGame game({c.frontier});
        game.passGatesBefore(c.passedBefore);
        game.openScreen();
        game.tap(format("pressedStage%d", c.pressed));
        game.wait(0.2);
        EXPECT_EQ(game.logged("sound UI_error"), 1) << c.frontier;
        EXPECT_FALSE(game.shows("MapBattleSevenPOPUP")) << c.frontier;
        EXPECT_NE(game.tree().find(language(c.why)), std::string::npos) << c.frontier;
        EXPECT_TRUE(game.chest().visible());
    }
}

TEST(SevenStage, MarksFollowTheGatesPassedAndTheirAttacksToday) {
    SevenGame game;
    game.passGatesBefore(4);
    game.openScreen();
    for (int gate = 1; gate <= 7; ++gate) {
        // Image 1 marks a passed gate that stays shut, image 3 one that may be fought and image 6
        // one still locked. Gates 1 to 3 are passed here, so both 3 and 4 carry image 3.
        EXPECT_EQ(game.marked(gate, "Stage%d_image1"), gate < 3) << gate;
        EXPECT_EQ(game.marked(gate, "Stage%d_image3"), gate == 3 || gate == 4) << gate;
        EXPECT_EQ(game.marked(gate, "Stage%d_image6"), gate > 4) << gate;
        EXPECT_EQ(game.marked(gate, "battle_slider%d_1"), gate == 3) << gate;
        EXPECT_EQ(game.marked(gate, "battle_slider%d_5"), gate == 1) << gate;
    }
    // Gate 3 was not fought today, so it may be fought again, and its chest stands closed without a ring.
    EXPECT_EQ(game.chest().childByTag(101), nullptr);
    // The bar itself is missing here, not just at zero, so its background has no children.
    EXPECT_TRUE(game.screen().node("processBarBG").children().empty());
    game.tap("pressedStage2");
    game.wait(0.2);
    EXPECT_FALSE(game.shows("MapBattleSevenPOPUP"));
    game.tap("pressedStage3");
    game.wait(0.3);
    EXPECT_EQ(game.text("LabelCastleName"), kivDocInfo->GetCastleName(31003));
}

TEST(SevenStage, TheBrokenSealShowsOnceAndTheBarRisesWithTheGates) {
    SevenGame game({"frontier 159"});
    game.passGatesBefore(6);
    // The setting remembers that the broken seal of gate 6 was shown. Left over from an earlier
    // run, it would keep the seal hidden below.
    settings().erase("battle_show6");
    // Holds back the reply with the pass counts, so that the last check sees the value from before
    // it.
    game.set("hold SendGetRankList");
    game.winGate(31006);
    EXPECT_TRUE(game.marked(6, "stage%d_Broke"));
    EXPECT_TRUE(game.marked(6, "Stage%d_image1"));
    // With six gates passed the bar stands at five sixths, about 83.3 percent.
    auto& bar = dynamic_cast<ProgressBar&>(*game.screen().node("processBarBG").children().at(0));
    EXPECT_FLOAT_EQ(bar.percent(), 5.0f / 6 * 100);
    EXPECT_NE(game.chest().childByTag(101), nullptr);

    game.tap("pressedStageChoiceClose");
    game.openScreen();
    EXPECT_FALSE(game.marked(6, "stage%d_Broke"));
    EXPECT_TRUE(game.marked(6, "Stage%d_image1"));
    // Until the counts arrive, the screen shows what the core held; below 0 reads as 0.
    EXPECT_EQ(game.text("battle_slider7_4"), "0");
}

TEST(SevenStage, WithEveryGatePassedOnlyTheLastOpensAgain) {
    SevenGame game;
    game.passEveryGate();
    game.openScreen();
    for (int gate = 1; gate <= 6; ++gate) {
        game.tap(format("pressedStage%d", gate));
        game.wait(0.2);
        EXPECT_FALSE(game.shows("MapBattleSevenPOPUP")) << gate;
    }
    // A passed gate ignores the tap in silence, unlike a locked one, which answers with the error
    // sound.
    EXPECT_EQ(game.logged("sound UI_error"), 0);
    // The strip shows the first gate's drops, with no next gate to show.
    EXPECT_EQ(game.count("dropNodeList/DropIcon"), kivDocInfo->GetCastleDropAmount(31001));
    // The back paths ask for the popup of the gate that may be fought, and there is none.
    showChoiceStageBackLayer();
    // Null although gate 7 may be fought again: the back paths look for the next gate not yet
    // passed, not for one to repeat.
    EXPECT_EQ(showChoiceStageBackLayerFromCard(director().currentScene()), nullptr);
    game.wait(0.2);
    EXPECT_FALSE(game.shows("MapBattleSevenPOPUP"));
    EXPECT_TRUE(game.chest().visible());
    game.tap("pressedStage7");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("MapBattleSevenPOPUP"));
}

TEST(SevenStage, TheBackPathsOpenThePlayableGate) {
    SevenGame game;
    game.passGatesBefore(3);
    game.openScreen();
    // This path hands the popup to its caller, and the chest is hidden as soon as it is built. The
    // other one, called further down, puts the popup on the screen itself and plays a sound.
    NodePtr popup = showChoiceStageBackLayerFromCard(director().currentScene());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(game.chest().visible());
    EXPECT_EQ(dynamic_cast<Layout&>(*popup).label("LabelCastleNumber").text(), "3");
    showChoiceStageBackLayer();
    game.wait(0.3);
    EXPECT_EQ(game.logged("sound UI_xuanzeguanka"), 1);
    EXPECT_TRUE(game.shows("MapBattleSevenPOPUP"));
}

TEST(SevenStage, LeavingGivesBackTheSceneTypeOnlyIfNoOtherScreenHasTakenIt) {
    SevenGame game;
    game.openScreen();
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::SevenStage);
    game.tap("pressedStageChoiceClose");
    game.frames(2);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Map);

    // Now another page takes the scene type while the gates are still open. Their leaving must not
    // set it back to Map, or the team page would run under the wrong type.
    game.openScreen();
    game.page(raw(PageId::Team));
    game.frames(2);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Team);
}

TEST(SevenStage, ClosingDuringTheTaskStepAsksForTheQuickReward) {
    for (const bool during : {true, false}) {
        // The guide is turned off again after the step is set, so that no mask covers the close
        // button.
        SevenGame game({during ? "step 54" : "step 60", "guide off"});
        game.openScreen();
        game.tap("pressedStageChoiceClose");
        EXPECT_EQ(game.logged("event GetQuickTaskReward"), during ? 1 : 0);
    }
}

}  // namespace
}  // namespace kiv
