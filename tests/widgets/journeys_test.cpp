/*
 * Plays whole paths through the game, from a page through one or more dialogs and back, and checks
 * that the screens left behind show what has changed. Each test sets the account up by commands,
 * walks the path by pressing controls, and compares texts on show with the game's own data. Prices
 * and limits are read from that data instead of being written into the tests.
 */
#include "map/map_game.h"
#include "support/gear.h"

namespace kiv {
namespace {

/// Opens the bag's goods tab with ten of the item as its only stack, and taps that.
void tapOnlyStack(MapGame& game, ItemId item) {
    // The stacks are emptied first. With a single stack in the bag, the icon's name needs no row
    // number.
    game.set("stacks 0");
    game.set(format("item %d 10", item));
    game.press("Bag");
    game.press("btnGoods");
    game.press("btnPackIconClicked");
}

TEST(WidgetJourneys, SellingThreeOfAStack) {
    MapGame game({"gold 1000"});
    tapOnlyStack(game, 9);
    game.press("btnSale");
    // The sale starts at one, so two steps make three. Ten less three leaves the 7 on the icon.
    game.tap("nodeAdd");
    game.tap("nodeAdd");
    game.press("btnGSaleYes");

    EXPECT_EQ(game.text("PackIcon"), "7");
    EXPECT_EQ(game.text("labelCoinNum"), format("%d", 1000 + 3 * kivDocInfo->GetItemSaleValue(9)));
}

TEST(WidgetJourneys, SweepingASourceBringsTheHeldCountUpToDate) {
    MapGame game;
    tapOnlyStack(game, 30);
    game.set("item 29 20");
    game.press("btnGet");
    game.press("btnGo");
    // A sweep may bring none of the item, so the loop goes on until the count moves. The limit of
    // ten keeps it from running on without end.
    for (int sweep = 0; sweep < 10 && kivDocInfo->GetItemAmountByType(30) == 10; ++sweep) {
        game.press("pressedSweepOne");
        game.wait(1);
        game.press("pressedSweepLayerClose");
    }
    game.press("pressedMapPoPClosed");

    const int held = kivDocInfo->GetItemAmountByType(30);
    EXPECT_GT(held, 10);
    // This dialog was open beneath the map popup the whole time, so its label has to follow the
    // change without being rebuilt by the test.
    EXPECT_EQ(game.layout("TeamPartnerGetWay").label("labelNum").text(), std::to_string(held));
}

TEST(WidgetJourneys, StrengtheningFromTheTooWeakTipLeadsBackToTheStage) {
    MapGame game({"power 15000"});
    game.openStage(135);
    game.press("pressedFighting");
    game.press("pressedEquipStr");
    EXPECT_TRUE(game.shows("TeamEquipStr"));
    game.press("pressedTeamEquipStrBack");

    game.until("MapPOPUP");
    EXPECT_TRUE(game.shows("MapOutMainUI"));
    EXPECT_TRUE(game.shows(kivDocInfo->GetCastleName(135)));
    EXPECT_EQ(globals.DefaultCastleId, 135);
}

TEST(WidgetJourneys, AStrongerWeaponShowsItsGain) {
    MapGame game;
    game.press("MainUIBtnTeam");
    game.press("btnWeapon");
    tapPiece(game, gear::betterWeapon);
    game.press("btnEquip");

    EXPECT_TRUE(game.text("labelAtt1").starts_with(language(5231) + " +"));
    EXPECT_EQ(game.text("labelNowAbilityBlue1"), std::to_string(static_cast<int>(kivPlayerInfo->getBattleAbility())));
}

TEST(WidgetJourneys, BuyingTheOneResetOfTheDay) {
    MapGame game;
    // Finds the lowest VIP level that may buy a reset. The loop has no upper bound and relies on
    // the data having such a level.
    int vip = 0;
    while (kivDocInfo->GetVipBuySumTimes(vip, VipRightKind::EliteResets) == 0) ++vip;
    const int allowance = kivDocInfo->GetCastleBattleAmount(601);
    game.set(format("vip %d", vip));
    // The attempts are set to the full allowance, so none remain until the reset is bought.
    game.set(format("attempts 601 %d", allowance));
    game.openStage(601);
    game.press("pressedReset");
    // The price is read while the dialog is still open, before Yes is pressed.
    const int price = std::stoi(game.text("diamondCost"));
    game.press("GeneralTips3/btnYes");
    EXPECT_EQ(game.layout("MapPopupElite").label("labelSumSweepNum").text(), format("%d", allowance))
        << "the day's attempts are back on the multi-sweep";
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), 5000 - price);

    // The attempts are used up again, but the one reset is spent, so the next press shows 1/1.
    game.set(format("attempts 601 %d", allowance));
    game.openStage(601);
    game.press("pressedReset");
    EXPECT_EQ(game.text("labelTip4"), "1/1");
}

TEST(WidgetJourneys, TheLevelCapWarningLeadsToTheJobChange) {
    MapGame game({"level 60"});
    game.openStage(131);
    game.press("btnDropIconClicked#2");
    game.press("pressedGeneralTipsClose");
    // Opening an item's tips hides the stage's 3D figure, and closing them has to bring it back.
    EXPECT_TRUE(game.bossShown("MapPOPUP"));
    game.press("pressedSweepOne");
    game.press("pressedGeneralTipChange");

    EXPECT_TRUE(game.shows("TeamMain"));
    EXPECT_TRUE(game.shows("TeamTransfer"));
    EXPECT_EQ(game.logged("SendGameSweepInfo"), 0);
}

// The tab bar shows its dots only while the map is the lit page.
TEST(WidgetJourneys, TheTeamTabsDotGoesWithTheLastAffordableSkillLevel) {
    // Stacks, gear and the other skills are set so that nothing can be improved except skill 2,
    // from level 30 to 31. Only then does the dot depend on that skill alone.
    MapGame game({"stacks 0", "skill 2 30", "skill 3 45", "skill 4 45"});
    for (int slot = 1; slot <= 6; ++slot) game.set(format("unwear %d", slot));
    const auto dotOnTheMap = [&] {
        game.press("nodeBattleRange");
        game.wait(1.5);
        return game.shows("MainUIBtnTeam/nodeRedDot");
    };
    const Pair material = kivDocInfo->GetSkillLevelupItem(2, 31);
    const int price = kivDocInfo->GetSkillLevelupCost(2, 31);
    game.set(format("item %d %d", material.x, material.y));
    // One coin short must give no dot, and the exact price further down must give one. That pins
    // the edge of the comparison.
    game.set(format("gold %d", price - 1));
    ASSERT_FALSE(dotOnTheMap()) << "nothing else can be improved";

    // The map is left here so that the helper enters it afresh after the gold has changed.
    game.press("nodeHomeRange");
    game.set(format("gold %d", price));
    EXPECT_TRUE(dotOnTheMap());

    game.press("nodeTeamRange");
    game.press("btnSkill");
    game.press("btnUp");
    EXPECT_EQ(kivDocInfo->GetSkillLevel(kivDocInfo->GetBattleSkillDbid(2)), 31);

    game.press("nodeHomeRange");
    EXPECT_FALSE(game.shows("MainUIBtnTeam/nodeRedDot"));
    EXPECT_FALSE(dotOnTheMap());
    // The account held exactly the price, so one level-up leaves zero.
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 0);
}

}  // namespace
}  // namespace kiv
