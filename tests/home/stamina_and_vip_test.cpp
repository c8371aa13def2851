/*
 * Covers the dialogs that spend stamina and VIP items, the VIP climb they lead to, and the wording
 * of privilege lines. Knobs set the stock and the stage before a dialog opens, taps then drive it,
 * and the results are read from labels, the account and the journal of sent messages. Refused and
 * held replies are staged through the same knobs, so they have to be set before the tap they
 * concern.
 */
#include "client/home/privilege_line.h"
#include "client/screen.h"
#include "support/captions.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(StaminaDialog, TheAmountStaysBetweenOneAndWhatIsOwned) {
    Game game;
    game.set("item 20 7");
    showDialog(CreateUseVitalityTips(20));
    game.wait(0.3);
    // The amount opens at 1, so minus has nothing to take away and the lower bound holds.
    game.tap("nodeMinus");
    EXPECT_EQ(game.text("labelUseNum1"), "1");
    // From 1, three repeats and the step on release make 1 + 3 + 1 = 5.
    game.hold("nodeAdd", 0.35);
    EXPECT_EQ(game.text("labelUseNum1"), "5") << "three steps while held and one on release";
    // Held for a whole second, the count stops at the 7 owned; at 100 stamina an item the label
    // reads 700.
    game.hold("nodeAdd", 1);
    EXPECT_EQ(game.text("labelUseInfoNum"), "700");

    // The refusal applies to the next use alone: the second tap goes through without the knob
    // being set again.
    game.set("refuse");
    game.tap("pressedUseVitalityButtonUse");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("UseVitalityTips")) << "a refused use leaves it open";
    game.tap("pressedUseVitalityButtonUse");
    game.untilGone("UseVitalityTips", 0.5);
}

TEST(StaminaDialog, PlusAndMinusKeepTheirLookWhileHeld) {
    Game game;
    game.set("item 20 7");
    showDialog(CreateUseVitalityTips(20));
    game.wait(0.3);
    for (const char* area : {"nodeAdd", "nodeMinus"}) {
        Node& held = game.node(area);
        const Rect before = held.sceneBox();
        // The touch is kept down while the box is compared, because a button that scaled under the
        // finger would be back to its size after the release. The touch is lifted before the loop
        // goes on to the other area.
        director().touchDown(before.center());
        game.wait(0.15);
        EXPECT_EQ(held.sceneBox(), before) << area;
        director().touchUp(before.center());
        game.wait(0.1);
    }
}

TEST(StaminaDialog, ADoubleTapBeforeTheReplyUsesTheAmountOnce) {
    Game game;
    game.set("item 19 5");
    showDialog(CreateUseVitalityTips(19));
    game.wait(0.3);
    game.set("refuse");
    // This use is refused and must cost nothing, yet leave the button ready for another try.
    game.tap("Use");
    // Replies are withheld from here until release, so the second tap falls while the first is
    // still unanswered. Of 5 items one is used, which leaves 4.
    game.set("hold");
    game.tap("Use");
    game.tap("Use");
    game.set("release");
    game.untilGone("UseVitalityTips", 0.5);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(19), 4);
}

TEST(StaminaDialog, TurnsARefusedFightIntoABattle) {
    Game game;
    // With none of item 20 in stock the dialog turns to item 19. One plus raises the amount to 2,
    // and 2 times 50 gives the 100 shown.
    for (const char* knob : {"stamina 0", "item 20 0", "item 19 3"}) game.set(knob);
    globals.DefaultCastleId = 134;
    game.page(raw(PageId::StagePopup));
    game.tap("Fight");
    game.wait(0.3);
    game.tap("nodeAdd");
    EXPECT_EQ(game.text("labelUseInfoNum"), "100");
    game.tap("pressedUseVitalityButtonUse");
    game.untilGone("UseVitalityTips", 0.5);
    EXPECT_EQ(game.logged("event show3D"), 1);
    EXPECT_EQ(kivDocInfo->GetAccountEnergy().x, 100);

    // The first tap on Fight was turned into the stamina dialog; with 100 stamina the same button
    // now sends the stage.
    game.tap("Fight");
    game.wait(2);
    EXPECT_EQ(game.logged("SendGameFightStageInfo(134, 0)"), 1);
}

TEST(VipItems, UsingThemClimbsTheLevelsAndAllowsTheSweep) {
    Game game;
    for (const char* knob : {"vip 0 20", "item 90 3", "item 92 3", "stars 134 7"}) game.set(knob);
    globals.DefaultCastleId = 134;
    game.page(raw(PageId::StagePopup));
    game.tap("btnSweepOne");
    game.wait(0.3);
    game.tap("pressedGeneralVipTipsOk");
    game.wait(0.4);
    EXPECT_EQ(game.text("labelCoinNum"), "330");
    // Scene y grows upwards, so the smaller y places the Key's row below the Ribbon's.
    EXPECT_LT(game.node("Patron's Key").sceneBox().y, game.node("Patron's Ribbon").sceneBox().y);

    game.tap("ItemVipUse/btnYes");
    game.wait(1.8);
    // The 20 held and the 330 gained make 350. Level 0 takes 60 and level 1 takes 240, which
    // leaves 50 of the 700 that lead to level 3.
    EXPECT_EQ(game.text("labelExpInfo"), "50/700");
    EXPECT_NEAR(game.layout("VipLevelUp").bar("nodeVipBar").percent(), 100.0 * 50 / 700, 0.01);
    EXPECT_EQ(static_cast<Sprite*>(game.node("nodeNextLevel").children().at(0))->pictureName(), "ic_vip_lv_cn_3.png");
    game.tap(canvasCenter);
    EXPECT_FALSE(game.shows("VipLevelUp"));

    game.tap("btnSweepOne");
    EXPECT_EQ(game.logged("SendGameSweepInfo(134, 1, 0)"), 1);
}

TEST(VipItems, OnlyNoTellsTheBagAndYesWithoutItemsSendsNothing) {
    Game game;
    // The journal is not cleared between rounds, so each number is a running total and btnNo has
    // to come last.
    for (const auto& [button, total] : {std::pair{"btnClose", 0}, {"btnYes", 0}, {"btnNo", 1}}) {
        showDialog(CreateItemVipUse());
        game.wait(0.3);
        game.tap(button);
        game.untilGone("ItemVipUse", 0.3);
        EXPECT_EQ(game.logged("event CloseVipLevel"), total) << button;
    }
    EXPECT_EQ(game.logged("sendUseItemMessage"), 0);
}

TEST(VipLevelUp, EndsOnTheRightFigures) {
    struct Case {
        int level, exp, gain;
        const char* core;
        const char* count;
        const char* toRecharge;
        float percent;
    };
    // The first row adds 80 to 40 and shows 120 of 240, half the bar. The last two rows end on
    // level 10, where the count is a single blank and the bar stays full.
    const Case cases[]{
        {1, 40, 80, "vip 1 40", "120/240", "120", 50},
        {1, 40, 185, "vip 1 40", "225/240", "16", 93.75},
        {9, 0, 80000, "vip 10 10000", " ", "1", 100},
        {10, 5, 500, "vip 10 505", " ", "1", 100},
    };
    Game game;
    for (const Case& c : cases) {
        game.set(c.core);
        showDialog(CreateVipLevelUp(c.level, c.exp, c.gain));
        // The figures climb after the dialog opens; read any earlier, the labels could still show
        // a step on the way.
        game.wait(1.3);
        Layout& display = game.layout("VipLevelUp");
        EXPECT_EQ(display.label("labelExpInfo").text(), c.count);
        EXPECT_EQ(display.label("labelRechargeNum").text(), c.toRecharge);
        EXPECT_FLOAT_EQ(display.bar("nodeVipBar").percent(), c.percent);
        EXPECT_EQ(captionsOfItsOwn(display, display.node("panel")), std::vector<std::string>{}) << "after the climb";
        game.tap(canvasCenter);
    }
}

TEST(PrivilegeLine, PutsTheValueInPlaceOfTheLastPercentSign) {
    using enum PrivilegeStyle;
    struct Case {
        PrivilegeStyle style;
        int number, value;
        const char* pattern;
        PrivilegeWords words;
    };
    // The last percent sign goes along with its place: 25 for number 11 is written in tenths as
    // 2.5%, while the earlier 9% stays. Number 23 adds a hundred, so 200 becomes 120%. Number 7
    // keeps its pattern whole, as does a pattern without the sign. ImprovedRight splits the line
    // before the value and puts a plus in front of it.
    const Case cases[]{
        {ImprovedRight, 3, 2, "No place", {"No place", ""}},
        {NewRight, 11, 25, "9% or % more", {"9% or 2.5% more", ""}},
        {NewRight, 11, 70, "%", {"7%", ""}},
        {NewRight, 23, 200, "At %", {"At 120%", ""}},
        {NewRight, 7, 1, "Extra %", {"Extra %", ""}},
        {NewRight, 3, 2, "Resets %", {"Resets +2", ""}},
        {NewRight, 13, 2, "Range %", {"Range 100", ""}},
        {Plain, 3, 2, "Resets %", {"Resets 2", ""}},
        {ImprovedRight, 1, 4, "Buy % times", {"Buy ", "+4 times"}},
        {ImprovedRight, 12, 50, "Gold %", {"Gold ", "+5%"}},
    };
    Game game;
    for (const Case& c : cases) EXPECT_EQ(privilegeWords(c.style, c.number, c.value, c.pattern), c.words) << c.pattern;
}

}  // namespace
}  // namespace kiv
