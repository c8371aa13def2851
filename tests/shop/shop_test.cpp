/*
 * Drives the shop, exchange and recharge screens of a running game by taps, then compares what is
 * drawn with the rows from fillMap and the balances in kivDocInfo. Tests prepare the account with
 * set, open a page through the hub or from home, and wait before touching it. Orders leave from
 * the buy dialog, and their replies can be held back, refused or raised by hand to check that a
 * reply is matched to its own order. The server test skips the screens and orders through
 * kivSocket. Positions of goods count from 1, while the vectors from fillMap count from 0.
 */
#include "client/mvc/modules/shop/shop.h"
#include "client/mvc/modules/shop/shop_m.h"
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/mvc/modules/shopMain/shopMain_m.h"
#include "client/screen.h"
#include "client/widgets/goods_list.h"
#include "support/game.h"

namespace kiv {
namespace {

// A tap here hits no control and dismisses the purchase result lying over the page.
constexpr Vec2 emptyCorner{300, 4};

// Table 0 leaves the choice to the hub, so a kind alone lands on its default table. The market is
// reached by passing its table together with the base kind.
void openShop(Game& game, g_shopType kind = g_shopType::base, ShopTableId table = 0) {
    openShopHub(g_buyMainType::shop, raw(kind), table);
    game.wait(0.4);
}

std::string cell(int position) { return format("ShopSaleCommodity#%d", position); }

// The pause after the tap gives the buy dialog time to open before the caller presses anything in
// it.
void tapGood(Game& game, int position) {
    game.tap(format("goodsArea#%d", position));
    game.wait(0.25);
}

// Orders the amount the dialog opens with, because neither btnAdd nor btnMinus is touched on the
// way.
void buy(Game& game, int position) {
    tapGood(game, position);
    game.tap("onClickYes");
}

// Searches for a part of the cell's text, so the caller need not know the name and price drawn
// around it.
bool cellSays(Game& game, int position, std::string_view text) {
    return game.text(cell(position)).find(text) != std::string::npos;
}

/// A good of a restocked table that is sold out is only drawn grey, price and all.
bool greyed(Game& game, int position) { return game.node(cell(position) + "/price").grey(); }

TEST(ShopHub, FillsInWhatARequestLeavesOut) {
    using enum g_buyMainType;
    // The expected model reads page, tab, table. An empty body gives tab 1, and table 0 counts as
    // left out: shop tab 2 then gets 33, while the exchange gets 23 on tab 3 just as on tab 1. A
    // table that is given is kept, except on the recharge page, where {2, 9} becomes {2, 0}.
    const std::vector<std::tuple<g_buyMainType, ShopHubBody, shopMainModel>> cases{
        {shop, {}, {shop, 1, 1}},
        {shop, {1, 2}, {shop, 1, 2}},
        {shop, {2, 0}, {shop, 2, 33}},
        {shop, {3, 0}, {shop, 3, 3}},
        {exchange, {}, {exchange, 1, 23}},
        {exchange, {3, 0}, {exchange, 3, 23}},
        {exchange, {4, 37}, {exchange, 4, 37}},
        {recharge, {2, 9}, {recharge, 2, 0}},
    };
    for (const auto& [page, body, expected] : cases) EXPECT_EQ(requestedPage(page, body), expected);
}

TEST(ShopHub, TheVipShopOpensAtLevelSixByRequestOrByTab) {
    Game game;
    openShop(game, g_shopType::vip);
    EXPECT_TRUE(game.shows("GeneralVipTips"));
    // A refused request opens no hub at all. The refused tab further down differs: there the hub
    // is already open and its present page stays behind the tips.
    EXPECT_FALSE(game.shows("ShopMain"));

    brik::send(g_Event.shopMain.open, 2, g_buyMainType::shop);
    game.wait(0.3);
    // The button of the tab in view is disabled, so a disabled btnShop means the hub fell back to
    // its first tab. The 2 sent above would otherwise have selected another one.
    EXPECT_FALSE(game.enabled("btnShop")) << "a number as the body is never read";
    game.tap("btnVip");
    EXPECT_TRUE(game.shows("GeneralVipTips"));
    EXPECT_TRUE(game.shows("nodeBuyRight"));

    game.set("vip 6");
    openShop(game);
    game.tap("btnVip");
    EXPECT_TRUE(game.shows("nodeVipRight"));
    EXPECT_TRUE(game.shows("nodeVipM"));
    // This openShop ran while a hub was still open, so a count of 1 shows that pages do not pile
    // up.
    EXPECT_EQ(game.count("ShopSale"), 1);
    brik::send(g_Event.shop.close);
    EXPECT_FALSE(game.shows("ShopSale"));
}

TEST(ShopHub, TheSaleTextRunsThroughItsWindowOnABandAcrossThePage) {
    Game game;
    game.set("vip 6");
    using enum g_buyMainType;
    // Each entry holds page, tab and the expected width of the text window. The width changes with
    // the page and even between tabs of the shop, which is why a single page would not be enough
    // to check.
    const std::tuple<g_buyMainType, int, float> pages[] = {
        {shop, 1, 320}, {shop, 2, 170}, {shop, 3, 170}, {exchange, 1, 225}, {recharge, 1, 320}};
    for (const auto& [page, tab, width] : pages) {
        openShopHub(page, tab, 0);
        game.wait(0.4);
        const Rect window = game.node("ShopSaleMarquee/nodeWindow").sceneBox();
        EXPECT_EQ(window, (Rect{0, 442, width, 20})) << raw(page) << " " << tab;
        // The band keeps the full canvas width even where the window above it is only 170 wide.
        const Rect band = game.node("ShopSaleMarquee/spStrip").sceneBox();
        EXPECT_EQ(band.x, 0);
        EXPECT_EQ(band.width, canvasSize.width);
    }
}

TEST(ShopHub, ARechargeHubIsNotOpenedOverItself) {
    Game game;
    openShop(game);
    openRecharge();
    game.frames(2);
    // Leaving the first tab makes a second openRecharge visible: if it took effect, the hub would
    // be back on btnRecharge and btnGift would be enabled again.
    game.tap("btnGift");
    EXPECT_FALSE(game.shows("nodeChargeRight"));

    openRecharge();
    game.frames(2);
    EXPECT_FALSE(game.enabled("btnGift"));

    // Once the hub has been left, the same call opens a fresh one on its first tab.
    game.tap("pressedBack");
    openRecharge();
    game.frames(2);
    EXPECT_FALSE(game.enabled("btnRecharge"));
}

TEST(ShopHub, TheExchangeTabsCarryRedPointsAndObeyTheTutorial) {
    Game game;
    openShopHub(g_buyMainType::exchange);
    game.wait(0.3);
    // Table 23 belongs to the first exchange tab and 37 to the fourth, so points 1 and 4 must
    // light while 2 and 3 stay dark.
    brik::send(g_Event.shopMain.updateRedPoints, ShopRedPointsBody{{23, 37}, true});
    game.wait(0.3);
    // The points appear with a delay: they are still missing after 0.3 and must be there after 0.5
    // in total.
    EXPECT_FALSE(game.shows("ExchangeTopButton/spRedPoint1"));
    game.wait(0.2);
    EXPECT_TRUE(game.shows("ExchangeTopButton/spRedPoint1") && game.shows("ExchangeTopButton/spRedPoint4"));
    EXPECT_FALSE(game.shows("ExchangeTopButton/spRedPoint2") || game.shows("ExchangeTopButton/spRedPoint3"));

    // During this step a tap on btnProp changes nothing, so its button stays enabled. Only btnSuit
    // switches the tab, and doing so logs the guide entry once.
    game.set("step 54");
    game.tap("btnProp");
    EXPECT_TRUE(game.enabled("btnProp"));
    game.tap("btnSuit");
    EXPECT_FALSE(game.enabled("btnSuit"));
    EXPECT_EQ(game.logged("ExChangeGuideInfo"), 1);

    EXPECT_EQ(game.count("ShopExchangePan"), 1) << "no tab is left blank";
    game.tap("pressedBack");
    EXPECT_TRUE(game.shows("MainHome"));
}

TEST(Shop, BuysThreeOfAGoodAndReturnsHome) {
    Game game;
    // Read before the purchase, so its itemAmount is the stock owned beforehand and can be
    // compared with the new amount at the end.
    const ShopRow ore = fillMap(shopTable::normal).front();
    const int gold = kivDocInfo->GetAccountGold();
    game.tap("pressedShop");
    game.wait(0.5);
    tapGood(game, 1);
    // The amount starts at 1 and cannot go below it, so this tap has no effect and the two
    // additions lead to 3. Three lots at 1500 make 4500 gold, and three lots of 5 pieces make the
    // 15 in the result.
    game.tap("btnMinus");
    game.tap("btnAdd");
    game.tap("btnAdd");
    EXPECT_EQ(game.text("lblCoinNum"), "4500");
    game.tap("onClickYes");

    EXPECT_EQ(game.text("lblDetail3"), "Iron Ore x 15");
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold - 4500);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(ore.itemId), ore.itemAmount + 15);
    game.tap(emptyCorner);
    game.tap("pressedBack");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
}

TEST(Shop, ADiscountRoundsHalvesUpAndIsWhatIsCharged) {
    Game game;
    // Exactly the reduced price of the second good, listed at 25 before. Ending at 0 proves that
    // 18 was charged; a price rounded down to 17 would leave one diamond over.
    game.set("diamonds 18");
    openShop(game);
    EXPECT_TRUE(cellSays(game, 2, "was 25"));
    buy(game, 2);
    EXPECT_TRUE(game.shows("GiftIcon2"));
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), 0);
}

TEST(Shop, ALimitedGoodCountsDownAndSellsOut) {
    Game game;
    openShop(game);
    EXPECT_TRUE(cellSays(game, 5, "Left: 5"));
    tapGood(game, 5);
    // Raises the amount to 2, which takes the good from 5 left to 3.
    game.tap("btnAdd");
    game.tap("onClickYes");
    game.tap(emptyCorner);
    EXPECT_TRUE(cellSays(game, 5, "Left: 3"));

    tapGood(game, 5);
    // Long enough for one repeat step, from 1 to 2. The release must not count as a tap as well,
    // or the label would read 3.
    game.hold("btnAdd", 0.65);
    EXPECT_EQ(game.text("lblBuyNum"), "2") << "one repeat, and no step on release";
    // Holding on would step past 3, but the amount stops at what is left of the limit.
    game.hold("btnAdd", 1.5);
    EXPECT_EQ(game.text("lblBuyNum"), "3");
    game.tap("onClickYes");
    game.tap(emptyCorner);
    EXPECT_TRUE(cellSays(game, 5, "Sold out"));
    // A sold-out good no longer opens the buy dialog.
    tapGood(game, 5);
    EXPECT_FALSE(game.shows("ShopBuy"));
}

TEST(Shop, EachShortageHasItsOwnAnswer) {
    struct Case {
        std::string knob;
        g_shopType shop;
        int good;
        std::string answer;
        bool dialogStays = false;
    };
    // The amounts lie just below the price where one is known: 1499 gold against 1500, 17 diamonds
    // against 18. Only the full bag leaves the buy dialog open behind its answer.
    for (const Case& c : std::vector<Case>{
             {"gold 1499", g_shopType::base, 1, "ShopBuyGold"},
             {"diamonds 17", g_shopType::base, 2, "GeneralTips2"},
             {"crystals 0", g_shopType::pvp, 1, "Not enough Dragon Crystals"},
             {"item 110 0", g_shopType::vip, 1, "Not enough VIP Tokens"},
             {"full-bag", g_shopType::base, 1, "GeneralNoCompleted", true},
         }) {
        SCOPED_TRACE(c.knob);
        Game game;
        // Needed for the case in the VIP shop, which does not open below this level; the other
        // cases are unaffected by it.
        game.set("vip 6");
        game.set(c.knob);
        openShop(game, c.shop);
        buy(game, c.good);
        game.until(c.answer, 1);
        EXPECT_EQ(game.shows("ShopBuy"), c.dialogStays);
        // The client turns the order down itself, so nothing may reach the server in any of these
        // cases.
        EXPECT_EQ(game.logged("sendShopBuyMessage"), 0);
    }
}

TEST(Shop, ATouchThatMovedFourPointsOpensNothing) {
    Game game;
    openShop(game);
    const Vec2 good = game.node(cell(1)).sceneBox().center();
    // The limit between a tap and a drag lies between these two distances: 4 points cancel the
    // tap, 3 still count as one.
    game.drag(good, good + Vec2{4, 0});
    EXPECT_FALSE(game.shows("ShopBuy"));
    game.drag(good, good + Vec2{3, 0});
    EXPECT_TRUE(game.shows("ShopBuy"));
}

TEST(Shop, TheThumbFollowsTheListAndATabSwitchStopsItsFill) {
    Game game;
    openShop(game);
    const float top = game.node("spPoint").position().y;
    // Three drags of 340 points each, upwards on the screen, carry the list towards its end. The
    // wait afterwards lets the movement settle before the thumb is measured.
    for (int i = 0; i < 3; ++i) game.drag({110, 40}, {110, 380});
    game.wait(1.5);
    EXPECT_NEAR(game.node("spPoint").position().y, top - 360, 1);

    // Switching there, back and there again without a pause interrupts lists that are still being
    // filled. If an earlier fill went on, its cells would be added to the 6 of the market.
    game.tap("btnRandomShop");
    game.tap("btnShop");
    game.tap("btnRandomShop");
    game.wait(0.4);
    EXPECT_EQ(game.count("ShopSaleCommodity"), 6);
    EXPECT_FALSE(game.shows("spPoint"));
}

TEST(Shop, TheThumbOfAListThatFitsStaysAtItsStart) {
    Game game;
    openShop(game);
    // The test relies on the goods list being the first child of nodeGoods. Refilling it directly
    // with three cells gives a list shorter than its view, whatever the shop has on offer.
    auto* goods = dynamic_cast<GoodsList*>(game.node("nodeGoods").children().front());
    goods->fill(
        3, [](int) { return makeNode<Layout>("ShopSaleCommodity"); }, [](int, const Touch&) {});
    game.frames(5);
    const float top = game.node("spPoint").position().y;
    game.drag({110, 100}, {110, 300});
    // Compared without tolerance, because a list with nothing to scroll must not move its thumb at
    // all.
    EXPECT_EQ(game.node("spPoint").position().y, top);
}

TEST(Shop, TheVersusTabsKeepTheScrollIndicatorOfTheTableThePageOpenedOn) {
    Game game;
    // The sizes sit on both sides of the limit: 6 goods need no indicator, 7 do. If the tables
    // change, these asserts stop the test before its later checks lose their meaning.
    ASSERT_EQ(fillMap(shopTable::versusWarrior).size(), 6);
    ASSERT_EQ(fillMap(shopTable::versusProps).size(), 7);
    openShop(game, g_shopType::pvp);
    EXPECT_FALSE(game.shows("spPoint"));
    // The table now shown has 7 goods, yet the indicator stays hidden, because it was decided when
    // the page opened on a table of 6. The second half runs the other way round.
    game.tap("btnProp");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("spPoint"));

    openShop(game, g_shopType::pvp, shopTable::versusProps);
    EXPECT_TRUE(game.shows("spPoint") && game.shows("sprScroll"));
    game.tap("btnWarrior");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("spPoint"));
}

TEST(Shop, AVersusPurchaseOfEquipmentRedrawsTheCrystals) {
    Game game;
    game.set("crystals 2000");
    openShop(game, g_shopType::pvp);
    game.tap("btnMage");
    game.wait(0.3);
    const EquipId staff(fillMap(shopTable::versusMage).front().itemId);
    // The number owned is taken first, since the account may already hold this piece.
    const int owned = kivDocInfo->GetEquipNumByUid(staff);
    tapGood(game, 1);
    EXPECT_EQ(game.text("labelMayTrr"), "随机X4");
    EXPECT_TRUE(game.shows("Question4") && game.shows("spriteMD"));
    // Equipment is bought one at a time, so its dialog offers no btnAdd.
    EXPECT_FALSE(game.shows("Question5") || game.shows("btnAdd") || game.shows("spritePD"));
    game.tap("onClickYes");
    // The staff costs 1800 of the 2000 crystals, and the page must show the rest without being
    // reopened.
    EXPECT_EQ(game.text("lblDragonNum"), "200");
    EXPECT_EQ(kivDocInfo->GetEquipNumByUid(staff), owned + 1);
}

TEST(Market, SellsAGoodOnceAndRestocksForDiamonds) {
    Game game;
    openShop(game);
    game.tap("btnRandomShop");
    game.wait(0.3);
    buy(game, 1);
    game.tap(emptyCorner);
    EXPECT_TRUE(greyed(game, 1));

    const int diamonds = kivDocInfo->GetAccountDiamond();
    // The text of all the goods together serves as a fingerprint of the stock, to be compared
    // after the restock.
    const std::string stock = game.text("nodeGoods");
    game.tap("btnRefresh");
    // The price is read from the dialog, so the balance check holds the game to the cost it
    // displayed.
    const int cost = std::stoi(game.text("lblDiamond"));
    game.tap("onClickRefreshYes");
    game.wait(0.3);
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), diamonds - cost);
    EXPECT_FALSE(greyed(game, 1));
    EXPECT_NE(game.text("nodeGoods"), stock);
    game.tap("btnRefresh");
    // One refresh has been used out of the six allowed at this level.
    EXPECT_EQ(game.text("lblRefreshTime"), "1/6");
}

TEST(Market, ARefreshNeedsTheAllowanceFirstAndThenTheDiamonds) {
    // Both runs have no diamonds. With 6 refreshes used the answer concerns the allowance, which
    // shows that it is checked first; with 5 used one is left, and the missing diamonds decide.
    for (const auto& [used, answer] : {std::pair{6, "GeneralVipTips"}, std::pair{5, "GeneralTips2"}}) {
        Game game;
        game.set("diamonds 0");
        game.set(format("refreshes 2 %d", used));
        openShop(game, g_shopType::base, shopTable::market);
        game.tap("btnRefresh");
        EXPECT_TRUE(game.shows(answer));
    }
}

TEST(Market, ARestockClosesTheBuyDialogOnlyOverItsOwnGoods) {
    Game game;
    openShop(game);
    tapGood(game, 1);
    game.set("restock 2");
    // The dialog shows a good of the normal table, which a restock of the market does not touch.
    EXPECT_TRUE(game.shows("ShopBuy"));

    openShop(game, g_shopType::base, shopTable::market);
    tapGood(game, 1);
    game.set("restock 2");
    EXPECT_FALSE(game.shows("ShopBuy"));
}

TEST(Market, ALateReplyIsAppliedToWhatWasOrdered) {
    Game game;
    openShop(game, g_shopType::base, shopTable::market);
    game.set("event kiv_item_buy_succ");
    EXPECT_FALSE(game.shows("GiftIcon2")) << "nothing was ordered";

    // A copy of the second row, taken before the order, because the page moves on before the reply
    // arrives.
    const ShopRow ordered = fillMap(shopTable::market)[1];
    game.set("hold");
    buy(game, 2);
    // Opening and closing another good's dialog and then leaving the tab must not change what the
    // pending reply refers to.
    tapGood(game, 1);
    game.tap("onClickNo");
    game.tap("btnShop");
    game.set("release");
    game.until("GiftIcon2");
    EXPECT_EQ(game.text("lblDetail3"), format("%s x %d", ordered.itemName, ordered.itemNum));

    const std::vector<ShopRow> goods = fillMap(shopTable::market);
    EXPECT_FALSE(goods[0].isSoldOut);
    EXPECT_TRUE(goods[1].isSoldOut);
}

TEST(Market, ACellShowsTheListPriceAndItsDialogTheDiscount) {
    Game game;
    // Gives the position of the first good on sale, counted from 1 to suit the cell names, or 0 if
    // there is none. The third row, for example, has index 2 and gives 3.
    const auto discounted = [] {
        const std::vector<ShopRow> goods = fillMap(shopTable::market);
        const auto found = std::find_if(goods.begin(), goods.end(), [](const ShopRow& row) { return row.onSale > 0; });
        return found == goods.end() ? 0 : static_cast<int>(found - goods.begin()) + 1;
    };
    while (discounted() == 0) game.set("restock 2");
    const ShopRow row = fillMap(shopTable::market)[discounted() - 1];
    openShop(game, g_shopType::base, shopTable::market);
    EXPECT_TRUE(cellSays(game, discounted(), format("%d", row.moneyNum)));
    tapGood(game, discounted());
    // The dialog has a separate label for each currency, so the row's moneyType decides which one
    // to read.
    EXPECT_EQ(game.text(row.moneyType == item::gold ? "lblCoinNum" : "lblDiamondNum"), format("%d", row.realPrice));
}

TEST(Market, TwoOrdersInFlightAreEachShownAsThemselves) {
    Game game;
    openShop(game, g_shopType::base, shopTable::market);
    const std::vector<ShopRow> goods = fillMap(shopTable::market);
    game.set("hold");
    buy(game, 1);
    buy(game, 2);
    // Leaves a third dialog open without ordering, to see what the two replies do to it.
    tapGood(game, 3);
    game.set("release");
    game.frames(3);

    // The results lie on top of each other with the latest uppermost, so good 2 is read and
    // dismissed before good 1 comes into view.
    for (const int position : {2, 1}) {
        EXPECT_TRUE(game.text("lblDetail3").starts_with(goods[position - 1].itemName)) << position;
        game.tap(emptyCorner);
        EXPECT_TRUE(greyed(game, position));
    }
    EXPECT_FALSE(game.shows("GiftIcon2"));
    EXPECT_FALSE(game.shows("ShopBuy")) << "its row was read anew under it";
}

TEST(Shop, ARefusedOrderDoesNotTakeTheNextOnesReply) {
    Game game;
    openShop(game);
    // Affects just the next order; the one after it goes through.
    game.set("refuse");
    buy(game, 1);
    tapGood(game, 1);
    game.tap("btnAdd");
    game.tap("onClickYes");
    // Two lots of 5 pieces. If the refused order for one lot were still waiting, this reply would
    // be taken for it and read 5.
    EXPECT_EQ(game.text("lblDetail3"), "Iron Ore x 10");
    game.tap(emptyCorner);

    game.tap("btnRandomShop");
    game.wait(0.3);
    game.set("refuse");
    buy(game, 1);
    // The first order is refused and the second accepted, so the reply must mark the second good
    // and leave the first one unsold.
    buy(game, 2);
    game.tap(emptyCorner);
    EXPECT_FALSE(fillMap(shopTable::market)[0].isSoldOut);
    game.set("event kiv_item_buy_succ");
    EXPECT_FALSE(game.shows("GiftIcon2")) << "no order is left";
}

TEST(ShopServer, RefusesWhatTheScreensWouldNotSendAndKeepsLimitsForADay) {
    Game game;
    const int diamonds = kivDocInfo->GetAccountDiamond();
    const int gold = kivDocInfo->GetAccountGold();
    // None of these five orders may be filled. A negative amount would pay gold out, 2,000,000
    // lots at 1500 exceed the range of a signed 32-bit int, and four pieces of good 4 are one more
    // than its limit of 3.
    kivSocket->sendShopBuyMessage(shopTable::normal, 1, -2);
    kivSocket->sendShopBuyMessage(shopTable::normal, 1, 2'000'000);
    kivSocket->sendShopBuyMessage(shopTable::normal, 4, 4);
    kivSocket->sendShopBuyMessage(shopTable::recharge, 274, 1);
    kivSocket->sendShopBuyMessage(shopTable::direct, item::gold, 1);
    game.frames(8);
    EXPECT_EQ(game.logged("kiv_item_buy_succ"), 0);
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), diamonds);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);

    kivSocket->sendShopBuyMessage(shopTable::normal, 4, 3);
    game.frames(3);
    // The used-up limit must survive a restart and lapse only when the clock moves on by a day,
    // after which 3 are left again.
    game.restart(Driver::Start::Home);
    EXPECT_TRUE(fillMap(shopTable::normal)[3].isSoldOut);
    game.set("clock +1d");
    EXPECT_EQ(fillMap(shopTable::normal)[3].leftNum, 3);
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

// Equipment gets its icon beside the slot's sprite; anything else shows its picture in that sprite, and a plain item
// hides the decoration around it.
TEST(PurchaseResult, ShowsEachKindOfGoodInTheSlotItself) {
    Game game;
    struct Case {
        ItemId id;
        ItemType type;
        bool slotSprite;
        bool decoration;
    };
    // Pieces have no fixed id here, so the one for the first partner is looked up.
    const ItemId piece = kivDocInfo->GetPartnerPieceId(PartnerId(1));
    for (const Case c : {Case{2122, ItemType::Equipment, false, true}, Case{29, ItemType::Plain, true, false},
                         Case{29, ItemType::Goods, true, true}, Case{piece, ItemType::PartnerPiece, true, true}}) {
        SCOPED_TRACE(c.id);
        RewardLine line = GetItemInfoByItemInfo({{c.id, 2}}).front();
        // Overrides the looked-up type, which lets item 29 stand for both a plain item and goods,
        // so that only the type can account for the difference in decoration.
        line.itemType = c.type;
        const Handle<Node> shown = showDialog(createShopBuySuccView(3, line, PurchaseMode::Purchase));
        Layout& view = game.layout("GiftIcon2");
        EXPECT_EQ(view.lastTimeline(), "buynormal");
        // Three purchases of a line that holds 2 make 6.
        EXPECT_EQ(view.label("lblDetail3").text(), line.itemName + " x 6");
        EXPECT_EQ(view.node("spIcon3").visible(), c.slotSprite);
        if (c.slotSprite) EXPECT_EQ(view.sprite("spIcon3").pictureName(), line.itemIconName);
        EXPECT_EQ(view.node("spAnim3").visible(), c.decoration);
        // The dialog must be gone before the next case, which looks its view up by the same name.
        shown.remove();
        game.frames(1);
    }
}

}  // namespace
}  // namespace kiv
