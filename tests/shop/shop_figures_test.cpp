/*
 * Pins the layout of the shop, recharge, exchange and summon screens to stated numbers. Each test
 * brings a screen into a known state by opening, tapping and waiting, then hands `checkFigures` a
 * table of node, property and expected value. A `#` with a number picks one cell of a list, and
 * visibility is written as 0 when hidden. Later checks continue from the screen the earlier steps
 * left behind, so moving a step changes what is measured.
 */
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "support/figures.h"

namespace kiv {
namespace {

// Waits after opening so that the figures are read from a page that has had time to settle.
void openHub(Game& game, g_buyMainType page, int tab = 0, int table = 0) {
    openShopHub(page, tab, table);
    game.wait(0.4);
}

TEST(ShopFigures, TheHubFrameStandsAsStated) {
    Game game;
    game.set("vip 6");
    openHub(game, g_buyMainType::shop);
    // The button of the open page has z 2 and its neighbours 1; on the VIP page below, `btnVip`
    // and `btnBuy` trade these values.
    checkFigures(game, "hub",
                 {{"spBg", "camera", 4},
                  {"spModelBg1", "camera", 5},
                  {"nodeModel1", "turnX", 90},
                  {"nodeModel1", "model.scale", 4.5},
                  {"nodeModel1", "model.camera", 3},
                  {"btnBuy", "z", 2},
                  {"btnPvP", "z", 1},
                  {"btnVip", "z", 1},
                  {"ShopSaleMarquee/nodeWindow", "tag", 199999},
                  {"ShopSaleMarquee/nodeWindow", "width", 320},
                  {"ShopSaleMarquee/nodeWindow", "height", 20},
                  {"ShopSaleMarquee/nodeWindow", "anchorX", 0.5},
                  {"ShopSaleMarquee/nodeWindow", "anchorY", 0},
                  {"ShopSaleMarquee/nodeWindow", "x", 0},
                  {"ShopSaleMarquee/nodeWindow", "y", -5},
                  {"ShopSaleMarquee/lblNotice", "visible", 0}});

    // The VIP shopkeeper stands 50 below its place in the layout, however often the page comes back.
    for (int visit = 0; visit < 2; ++visit) {
        game.tap("btnVip");
        // 172 - 50 gives 122 on both visits; an offset added again on each visit would give 72 the
        // second time. The notice window is 150 narrower than on the shop page and, being anchored
        // at its middle, moves left by half of that, 75, so its left edge stays at -160.
        checkFigures(game, "VIP hub",
                     {{"nodeModel4", "y", 172 - 50},
                      {"nodeModel4", "turnX", 90},
                      {"ShopSaleMarquee/nodeWindow", "width", 170},
                      {"ShopSaleMarquee/nodeWindow", "x", -75},
                      {"btnVip", "z", 2},
                      {"btnBuy", "z", 1}});
        // Leaves the VIP page so that the next round really enters it again.
        game.tap("btnBuy");
    }

    openHub(game, g_buyMainType::exchange);
    // The same rule as on the VIP page: 320 - 225 is 95, half of it is 47.5, and the left edge
    // remains at -160.
    checkFigures(game, "exchange hub",
                 {{"ShopSaleMarquee/nodeWindow", "width", 225},
                  {"ShopSaleMarquee/nodeWindow", "x", -47.5},
                  // The band behind the window still runs across the page.
                  {"ShopSaleMarquee/spStrip", "width", 320},
                  {"ExchangeTopButton/spRedPoint1", "z", 99},
                  {"ExchangeTopButton/btnSkill", "visible", 0},
                  {"nodeModel2", "turnX", 90}});
}

TEST(ShopFigures, TheShopPageAndItsCellsStandAsStated) {
    Game game;
    game.set("vip 6");
    openHub(game, g_buyMainType::shop);
    // Neighbouring cells start 106 apart (166 - 60) and the goods area is 98 wide, which leaves a
    // gap of 8. Both cells share one y because they stand in the same row.
    checkFigures(game, "normal shop",
                 {{"ShopSale/nodeButton", "z", 4},
                  {"btnShop", "z", 10},
                  {"btnRandomShop", "z", 2},
                  {"ShopSaleCommodity#1", "x", 60},
                  {"ShopSaleCommodity#1", "y", 65},
                  {"ShopSaleCommodity#2", "x", 166},
                  {"ShopSaleCommodity#2", "y", 65},
                  {"ShopSaleCommodity#1", "row.width", 250},
                  {"ShopSaleCommodity#1", "row.height", 131.3},
                  {"goodsArea#1", "width", 98},
                  {"goodsArea#1", "height", 124},
                  {"goodsArea#1", "z", 999}});

    game.tap("goodsArea#1");
    game.wait(0.25);
    checkFigures(game, "buy dialog", {{"ShopBuy", "z", 21}, {"ShopBuy/lblPropGot", "visible", 0}});
    game.tap("onClickYes");
    checkFigures(game, "bought", {{"GiftIcon2", "z", 99}, {"GiftIcon2/nodeAnim3", "model.scale", 2.5}});
    game.tap(Vec2{300, 4});

    game.tap("btnRandomShop");
    game.wait(0.3);
    // The chosen tab rises to z 10. The other one does not simply take over its old value:
    // `btnRandomShop` had 2 while unchosen, `btnShop` now has 1.
    checkFigures(game, "market", {{"btnShop", "z", 1}, {"btnRandomShop", "z", 10}});

    game.tap("btnVip");
    game.wait(0.3);
    // The third cell is back at x 60, the place of the first, because a row holds two cells.
    checkFigures(game, "VIP shop",
                 {{"ShopSaleCommodity#3", "x", 60},
                  {"ShopSaleCommodity#3", "y", 65},
                  {"ShopSaleCommodity#3", "row.height", 135}});
}

TEST(ShopFigures, TheRechargeAndExchangeCellsStandAsStated) {
    Game game;
    openHub(game, g_buyMainType::recharge, 1);
    // A cell's tag is the list's base tag plus its position counted from 1, so the second cell
    // carries base + 2.
    checkFigures(game, "diamonds",
                 {{"ShopSaleDiamond#1", "x", 60},
                  {"ShopSaleDiamond#1", "y", 65},
                  {"ShopSaleDiamond#1", "anchorX", 0},
                  {"ShopSaleDiamond#1", "anchorY", 0},
                  {"ShopSaleDiamond#2", "x", 166},
                  {"ShopSaleDiamond#2", "tag", g_viewTag::listViewItemTag + 2},
                  {"ShopSaleDiamond#1", "row.width", 250},
                  {"ShopSaleDiamond#1", "row.height", 135},
                  {"ShopSale/rightNode", "x", 270}});

    game.tap("btnGift");
    game.wait(0.4);
    // Gift cells are wider apart than diamond cells, 150 (225 - 75) against 106, and `rightNode`
    // stands 80 further right, at 350 instead of 270.
    checkFigures(game, "gift packs",
                 {{"RechargeSaleInfo#1", "x", 75},
                  {"RechargeSaleInfo#1", "y", 95},
                  {"RechargeSaleInfo#2", "anchorX", 0},
                  {"RechargeSaleInfo#2", "anchorY", 0},
                  {"RechargeSaleInfo#2", "x", 225},
                  {"RechargeSaleInfo#1", "tag", g_viewTag::listViewItemTag + 1},
                  {"RechargeSaleInfo#1", "row.height", 185},
                  {"ShopSale/rightNode", "x", 350}});

    openHub(game, g_buyMainType::exchange);
    checkFigures(game, "exchange",
                 {{"ShopExchange#1", "tag", 9999999},
                  {"ShopExchange#1", "row.width", 230},
                  {"ShopExchange#1", "row.height", 65},
                  {"ShopExchangeButton", "z", 3}});
}

TEST(ShopFigures, TheChestStandsStillWhereItIsPut) {
    Game game;
    game.page(raw(PageId::Summon));
    game.tap("btnGoldOne");
    game.wait(0.5);
    // Read half a second after the tap. The chest stands at x 160, the middle of a page 320 wide,
    // and both the node and its model must have a turn of 0. The flash and the glow are placed
    // slightly to its right.
    checkFigures(game, "chest",
                 {{"SummonChest/nodeChestLayer", "y", -284},
                  {"SummonChest/nodeChest", "x", 160},
                  {"SummonChest/nodeChest", "y", 218.46},
                  {"SummonChest/nodeChest", "depth", -300},
                  {"SummonChest/nodeChest", "turnX", 0},
                  {"SummonChest/nodeChest", "model.turnY", 0},
                  {"SummonChest/nodeChest", "model.globalZ", -10},
                  {"SummonChest/nodeFlash", "x", 165},
                  {"SummonChest/nodeFlash", "y", 279},
                  {"SummonChest/nodeGlow", "x", 169},
                  {"SummonChest/nodeGlow", "y", 459}});

    game.frames(101);
    game.tap(Vec2{160, 110});
    // The return button marks the point where the result can be measured, so the check does not
    // depend on a fixed waiting time.
    game.until("btnReturn");
    checkFigures(game, "result",
                 {{"SummonCard/nodeIcon", "model.scale", 0.9}, {"SummonChest/nodeGlow", "model.scale", 2.1}});

    // Opened by name, so that the check does not depend on what the draw above happened to give.
    game.open("SummonPartner");
    // The effect and the ball share camera 2 while the model is on camera 1, so a change to one
    // camera does not cover all three nodes.
    checkFigures(game, "reveal",
                 {{"SummonPartner/nodeEffect", "scale", 3},
                  {"SummonPartner/nodeEffect", "camera", 2},
                  {"SummonPartner/sprBall", "camera", 2},
                  {"SummonPartner/nodeModel", "camera", 1}});
}

}  // namespace
}  // namespace kiv
