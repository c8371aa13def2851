/*
 * Opens the message boxes in a scripted game, presses their buttons and checks what is shown, what
 * is sent and whether the box goes away. The journal is the main witness: it records sounds,
 * events and requests, and the tests count entries in it. Most tests go through a helper that
 * shows a dialog and then empties the journal, so their counts cover only what happens after
 * opening. Expected prices and texts are read from the catalogue and the language tables, so a
 * change of data alone does not break them.
 */
#include "client/widgets/message_boxes.h"

#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

// Has to lie off the panel of each box it is used on. A panel that grew to cover this point would
// turn the outside tap into an inside one, and the boxes expected to close would stay.
constexpr Vec2 outside{160, 556};

// The wait comes before the clearing, so whatever the dialog logs while it opens is left out of
// later counts.
void open(Game& game, NodePtr dialog) {
    showDialog(std::move(dialog));
    game.wait(0.3);
    game.clearJournal();
}

TEST(MessageBoxes, EachKeepsItsOwnOutsideTouchRule) {
    struct Case {
        std::function<NodePtr()> create;
        const char* layout;
        bool closes;
        int show3D;
    };
    // Of these five, three close on an outside touch, and only GeneralTipNoExp sends show3D when
    // it does.
    const Case cases[] = {
        {CreateDlgGeneralLayer, "DlgGeneral", true, 0},
        {[] { return createGeneralTipStarUp(StarUpTipKind::Sweep); }, "GeneralTipStarUp", true, 0},
        {[] { return CreateGeneralTipNoExp(SweepMode::NormalOnce, 1); }, "GeneralTipNoExp", true, 1},
        {[] { return CreateGeneralTips2(); }, "GeneralTips2", false, 0},
        {createIconDetails, "IconDetails", false, 0},
    };
    Game game;
    for (const Case& box : cases) {
        SCOPED_TRACE(box.layout);
        open(game, box.create());
        // The inside tap comes first and must leave the box open. Otherwise a box that closes on
        // any touch would pass the outside check too.
        game.tap(game.node("panel").sceneBox().center());
        game.wait(0.3);
        EXPECT_TRUE(game.shows(box.layout));
        game.tap(outside);
        game.wait(0.3);
        // GeneralTips2 stays open while IconDetails is shown after it. The check asks for one
        // layout by name, so the box left behind does not disturb it.
        EXPECT_EQ(game.shows(box.layout), !box.closes);
        EXPECT_EQ(game.logged("event show3D"), box.show3D);
        EXPECT_EQ(game.logged("sound"), 0);
    }
}

TEST(ErrorBox, ReplacesTheOneBeforeAndBlocksNothing) {
    Game game;
    // The text "1" stands for the general error caption; other text, as in the second call, is
    // shown as given after the bracketed prefix.
    CreateGeneralErrorTips("1");
    EXPECT_EQ(game.text("lblError"), caption("widgets.error"));
    CreateGeneralErrorTips("no row 7");
    game.wait(0.3);
    EXPECT_EQ(game.count("GeneralErrorTips"), 1);
    EXPECT_EQ(game.text("lblError"), "[内部测试提示框]no row 7");
    // The tap must reach a button of the screen behind while the error box is still up.
    EXPECT_TRUE(game.tap("btnCoinAdd"));

    game.clearJournal();
    game.tap("pressedOk");
    EXPECT_FALSE(game.shows("GeneralErrorTips"));
    EXPECT_EQ(game.logged("event show3D"), 1);
}

// The price depends on which purchase comes next, that is the resets already made plus one. For
// 40010 the resets of both versus stages count together: 3 + 1 made, so the 5th price. Stage 601
// has one reset and asks the 2nd price, while 30000 and 32010 have none and ask the 1st.
TEST(ResetPrompt, PricesTheNextResetByCatalogue) {
    Game game;
    game.set("resets 40000 3");
    game.set("resets 40010 1");
    game.set("resets 601 1");
    const std::tuple<CastleUid, int, VipCostColumn> cases[] = {{40010, 5, VipCostColumn::VersusReset},
                                                               {30000, 1, VipCostColumn::WorldBossReset},
                                                               {32010, 1, VipCostColumn::DoubleChallengeReset},
                                                               {601, 2, VipCostColumn::EliteReset}};
    for (const auto& [castle, purchase, column] : cases) {
        open(game, CreateGeneralTips3(castle));
        EXPECT_EQ(game.text("diamondCost"), std::to_string(kivDocInfo->GetVipSetCostInfo(purchase, column))) << castle;
        game.tap("pressedNo");
    }
}

TEST(ResetPrompt, BuysWithTheExactPriceAndOtherwiseLeadsToDiamonds) {
    Game game;
    const int price = kivDocInfo->GetVipSetCostInfo(1, VipCostColumn::EliteReset);
    game.set("attempts 601 1");
    // Exactly the price and not a diamond more, so a comparison that demanded a surplus would fail
    // the purchase below.
    game.set(format("diamonds %d", price));
    open(game, CreateGeneralTips3(601));

    game.set("event reset_map_noDiamond");
    game.wait(0.3);
    // Declining GeneralTips2 must leave the reset prompt beneath it in working order, since the
    // purchase is made from there next.
    game.tap("GeneralTips2/onClickNo");
    game.tap("btnYes");
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), 0);
    EXPECT_FALSE(game.shows("GeneralTips3"));
    EXPECT_EQ(game.logged("event show3D"), 1);

    // The purchase has used up the diamonds, so the same button must now send no reset and change
    // the scene instead.
    open(game, CreateGeneralTips3(601));
    const Handle<Scene> before = director().runningScene();
    game.tap("btnYes");
    EXPECT_EQ(game.logged("SendResetCastle"), 0);
    EXPECT_NE(director().runningScene(), before.get()) << "the shop hub has taken over";
}

TEST(VipTips, CountsWhatWasUsedAndOffersAWayUp) {
    Game game;
    game.set("resets 40000 2");
    game.set("resets 40010 1");
    open(game, CreateGeneralVipTips(VipTipsKind::VersusResets));
    // The number before the slash adds the resets of both versus stages: 2 + 1 = 3.
    EXPECT_EQ(game.text("labelTip4"), format("3/%d", kivDocInfo->GetVipBuySumTimes(4, VipRightKind::VersusResets)));
    game.tap("pressedGeneralVipTipsClose");
    EXPECT_EQ(game.logged("event show3D"), 1);

    // The item has to be in the bag before the prompt's button is pressed. The button then leads
    // to ItemVipUse, and show3D is not sent on that way.
    game.set("item 91 2");
    open(game, CreateGeneralVipTips(VipTipsKind::VipShop));
    EXPECT_FALSE(game.shows("labelTip4"));
    EXPECT_EQ(game.text("labelTip3"), language(5617));
    game.tap("pressedGeneralVipTipsOk");
    EXPECT_TRUE(game.shows("ItemVipUse"));
    EXPECT_EQ(game.logged("event show3D"), 0);
}

// These kinds have no texts of their own. Creating the prompt must still work, with no label
// hidden and the advice texts in place.
TEST(VipTips, AKindWithoutARowKeepsTheLabelsAsLaidOut) {
    Game game;
    for (const int kind : {0, 14, 19, 22}) {
        open(game, CreateGeneralVipTips(VipTipsKind{kind}));
        EXPECT_TRUE(game.shows("labelTip1")) << kind;
        EXPECT_TRUE(game.shows("labelTip4")) << kind;
        EXPECT_EQ(game.text("labelTip2"), caption("widgets.vipAdvice")) << kind;
        EXPECT_EQ(game.text("labelTip3"), language(5466)) << kind;
        game.tap("pressedGeneralVipTipsClose");
    }
}

TEST(EndlessResumePrompt, ShowsTheCheckpointAndAsksOnEveryPress) {
    Game game;
    game.set("endless 14 52300");
    game.set("hold");
    globals.DefaultCastleId = castle::endless;
    open(game, CreateGeneralRecoPoTips());
    EXPECT_EQ(game.text("labelCastle") + " " + game.text("labelScore"), "14 52300");
    game.tap("pressedRecoPoTipsGoFight");
    game.tap("pressedRecoPoTipsRestart");
    // Both buttons send the same request, and the first press neither closes the prompt nor blocks
    // the second, hence two entries.
    EXPECT_EQ(game.logged("SendGameFightStageInfo(20000, 0)"), 2);
}

TEST(NoExperiencePrompt, SweepsOnceHoweverOftenItIsPressed) {
    // The second argument is the number of sweeps: 1 for the Once modes, the 5 passed in for the
    // Many modes. The third is the chosen elite index, 2 here, and 0 for normal stages. The
    // unknown mode 9 is treated like NormalOnce.
    const std::pair<SweepMode, const char*> cases[] = {{SweepMode::NormalOnce, "(601, 1, 0)"},
                                                       {SweepMode::NormalMany, "(601, 5, 0)"},
                                                       {SweepMode::EliteOnce, "(601, 1, 2)"},
                                                       {SweepMode::EliteMany, "(601, 5, 2)"},
                                                       {SweepMode{9}, "(601, 1, 0)"}};
    Game game;
    globals.DefaultCastleId = 601;
    globals.EliteChooseIndex = 2;
    for (const auto& [mode, arguments] : cases) {
        open(game, CreateGeneralTipNoExp(mode, 5));
        // The place is read once, before the first tap, so the second tap hits the same point
        // without having to find the button again.
        const Vec2 yes = game.node("pressedGeneralTipYes").sceneBox().center();
        game.tap(yes);
        // Proves that the second tap meets a box that is still on screen. If it had already gone,
        // a single request would say nothing about double presses.
        ASSERT_TRUE(game.shows("GeneralTipNoExp"));
        game.tap(yes);
        game.wait(0.3);
        EXPECT_EQ(game.logged("request SendGameSweepInfo"), 1);
        EXPECT_EQ(game.logged(std::string("SendGameSweepInfo") + arguments), 1);
        EXPECT_EQ(game.logged("event show3D"), 1);
    }
}

}  // namespace
}  // namespace kiv
