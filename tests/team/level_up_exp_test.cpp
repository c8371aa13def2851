/*
 * Tests feeding experience items to the hero. Taps and holds only queue uses, and the dialog
 * predicts the level and the item counts from that queue. Closing sends the queue and the dialog
 * goes away once the reply succeeds, while a refusal empties the queue and brings back the real
 * figures. The journal shows how many requests went out, and the game data shows what was really
 * paid.
 */
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/feed_dialog.h"
#include "support/gear.h"

namespace kiv {
namespace {

void openDialog(Game& game) {
    openPage(game, PageId::Team);
    game.tap("pressedRoleExpAdd");
    game.wait(0.3);
    ASSERT_TRUE(game.shows("LevelUpExp"));
}

TEST(RoleLevelUp, HoldingAnItemUntilTheLevelRisesAndClosingRaisesIt) {
    Game game;
    for (const char* knob : {"level 30 5000", "item 65 6"}) game.set(knob);
    openDialog(game);
    EXPECT_EQ(game.text("txtCurrentLevel"), "30");
    EXPECT_EQ(game.text("txtSumLevel"), "60");
    EXPECT_EQ(game.text("txtExp"), "5000/5290");
    // One use is worth 500 here: 5000 and 500 make 5500, level 30 takes 5290 of it, and 210 remain
    // at level 31.
    game.tap("spriteCandy2");
    EXPECT_EQ(pendingUses(65), 1);
    EXPECT_EQ(game.text("labelCandyNum2"), "5");
    EXPECT_EQ(game.text("txtCurrentLevel"), "31");
    EXPECT_EQ(game.text("txtExp"), "210/5620");
    EXPECT_EQ(game.logged("sound UI_lvup"), 3)
        << "one for the crossing, then a fill for the level passed and one under the final move";
    game.tap("LevelUpExp/btnClose");
    game.untilGone("LevelUpExp");
    EXPECT_EQ(game.text("TeamAttribute/txtCurrentLevel"), "31");
    EXPECT_EQ(game.text("TeamAttribute/txtExp"), "210/5620");
    // The dialog already showed 5 before anything was sent; this checks the amount really held
    // after the reply.
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(65), 5);
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 0);
}

TEST(RoleLevelUp, AHoldQueuesAUseEveryTenthOfASecondAndOneMoreAtRelease) {
    Game game;
    for (const char* knob : {"level 30", "item 64 50", "item 65 2"}) game.set(knob);
    openDialog(game);
    game.hold("spriteCandy1", 0.35);
    // Uses fall at 0.1, 0.2 and 0.3 seconds, and the release adds the fourth.
    EXPECT_EQ(pendingUses(64), 4);
    game.hold("spriteCandy2", 1);
    EXPECT_EQ(pendingUses(65), 2) << "no more than are held";
    EXPECT_EQ(game.text("labelCandyNum2"), "0");
    game.wait(0.5);
    // The total over both items, 4 and 2. It is read half a second later, so a hold that kept
    // running after its release would show here.
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 6);
}

TEST(RoleLevelUp, TheUseThatReachesTheCapIsTheLastAndAtTheCapNothingIsSent) {
    Game game;
    for (const char* knob : {"level 59", "item 67 5"}) game.set(knob);
    openDialog(game);
    // The first use leaves it short of the cap and the second reaches it.
    game.hold("spriteCandy4", 0.5);
    // Half a second would be long enough to queue more of the five held, so it is the cap that
    // stops the hold at two.
    EXPECT_EQ(pendingUses(67), 2);
    EXPECT_EQ(game.text("txtCurrentLevel"), "60");
    EXPECT_TRUE(game.node("LevelUpExp/SpriteBar").visible());
    // At the cap all four items are shaded, not just the one that was used.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(game.node(format("LevelUpExp/spriteShade%d", slot)).visible());
    game.tap("LevelUpExp/btnClose");
    game.wait(0.5);
    EXPECT_EQ(game.text("TeamAttribute/txtCurrentLevel"), "60");

    game.tap("pressedRoleExpAdd");
    game.wait(0.3);
    game.tap("spriteCandy4");
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 0);
    game.tap("LevelUpExp/btnClose");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("LevelUpExp"));
    // The second close had an empty queue, so it closed the dialog without a request and the count
    // stays at one.
    EXPECT_EQ(game.logged("request SendRoleLevelUpInfo"), 1);
}

TEST(RoleLevelUp, ThePredictionStopsAtTheFirstLevelThatCannotBePaid) {
    const auto dearThenCheap = [](int level) { return level == 5 ? 100 : 10; };
    // Level 5 costs 100 and 50 cannot pay it, so the cheaper levels beyond are not reached.
    EXPECT_EQ(predictLevel({5, 50}, 10, dearThenCheap), (LevelProgress{5, 50}));
    // 125 less 100 leaves 25 at level 6, then 15 at level 7 and 5 at level 8, which is short of
    // the next 10.
    EXPECT_EQ(predictLevel({5, 125}, 10, dearThenCheap), (LevelProgress{8, 5}));
    // Level 10 is the cap: one level is paid and the other 490 stay as surplus.
    EXPECT_EQ(predictLevel({9, 500}, 10, dearThenCheap), (LevelProgress{10, 490}));
}

TEST(RoleLevelUp, LeftoverCandiesAreNotSentAndWhileSendingFeedingGoesOnAndCloseSendsOnlyWhatIsNew) {
    Game game;
    for (const char* knob : {"level 30", "item 64 9"}) game.set(knob);
    // Queued before the dialog opens, as if left from an earlier visit; opening must clear it.
    kivDocInfo->SetRoleExpAddItemList(70, 1);
    openDialog(game);
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 0);

    game.tap("spriteCandy1");
    // Keeps the reply back until "release", so the taps that follow happen while a request is out.
    game.set("hold");
    game.doubleTap(game.node("LevelUpExp/btnClose"), 1);
    EXPECT_EQ(game.logged("request SendRoleLevelUpInfo"), 1) << "the bounce, with nothing queued since, sends nothing";
    game.wait(0.2);
    game.tap("LevelUpExp/btnClose");
    EXPECT_EQ(game.logged("request SendRoleLevelUpInfo"), 1);

    game.tap("spriteCandy1");
    // The use already sent stays in the list until its reply, so it is counted together with the
    // new one.
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 2) << "feeding goes on while the reply is out";
    EXPECT_EQ(game.text("labelCandyNum1"), "7");
    game.tap("LevelUpExp/btnClose");
    EXPECT_EQ(game.logged("request SendRoleLevelUpInfo"), 2);
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 2);
    game.set("release");
    game.untilGone("LevelUpExp");
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(64), 7) << "each use is paid once";
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 0);
}

TEST(RoleLevelUp, ARefusalEmptiesTheQueueAndShowsTheRealFigures) {
    Game game;
    for (const char* knob : {"level 30 5000", "item 65 6"}) game.set(knob);
    openDialog(game);
    game.tap("spriteCandy2");
    game.set("refuse");
    // Starts at a value other than the expected one, so a listener that never ran fails the check.
    // The scene type is caught during the event because it may differ afterwards.
    SceneType signalled = SceneType::None;
    const ScopedTicket heard =
        director().listen(event::itemUseFailure, [&](const Event&) { signalled = kivDocInfo->GetSceneType(); });
    game.tap("LevelUpExp/btnClose");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("LevelUpExp"));
    EXPECT_EQ(signalled, SceneType::Login);
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 0);
    EXPECT_EQ(game.text("labelCandyNum2"), "6");
    EXPECT_EQ(game.text("txtCurrentLevel"), "30");
    EXPECT_EQ(game.text("txtExp"), "5000/5290");
    // With the queue emptied by the refusal there is nothing left to send, so this close simply
    // goes through.
    game.tap("LevelUpExp/btnClose");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("LevelUpExp"));
}

TEST(RoleLevelUp, AfterARefusalTheRolePageWorksAsBefore) {
    Game game;
    game.set("item 65 6");
    openDialog(game);
    game.tap("spriteCandy2");
    game.set("refuse");
    game.tap("LevelUpExp/btnClose");
    game.wait(0.3);
    game.tap("LevelUpExp/btnClose");
    game.wait(0.3);
    // The scene type seen during a refusal is Login, so it must be back at Team before the role
    // page is used again.
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Team);
    game.tap("btnWeapon");
    game.wait(0.3);
    tapPiece(game, gear::betterWeapon);
    EXPECT_TRUE(game.shows("btnEquip")) << "the worn-item popup moves to the piece";
}

TEST(RoleLevelUp, AnItemNotHeldOpensItsSourcesAndTheHelpExplainsTheItems) {
    Game game;
    game.set("item 66 0");
    openDialog(game);
    game.tap("pressedLevelUpExpQuestion");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("LevelUpExpTips"));
    EXPECT_EQ(game.text("LevelUpExpTips/labelName4"), language(11009));
    game.tap("LevelUpExpTips/pressedLevelUpExpClose");
    game.wait(0.3);

    // The first item is held, so its tap queues a use. The third is the one set to 0: its tap
    // opens the sources and queues nothing, which leaves the total at 1.
    game.tap("spriteCandy1");
    EXPECT_FALSE(game.shows("TeamPartnerGetWay"));
    game.tap("spriteCandy3");
    EXPECT_TRUE(game.shows("TeamPartnerGetWay"));
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 1);
}

}  // namespace
}  // namespace kiv
