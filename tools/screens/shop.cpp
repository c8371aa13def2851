/*
 * Registers sample screens for the shop hub, the exchange, recharging, the buying dialogs and the
 * summons. Shop samples open the hub at a given page, tab and table and then tap goods in it,
 * while summon samples open the summon page, press a draw button and wait for the animation. Knobs
 * fix the balances, purchases and drawn cards beforehand, so that a sample shows the same contents
 * on each run.
 */
#include "client/shop/shop.h"

#include "client/mvc/modules/recharge/recharge.h"
#include "client/mvc/modules/shop/shop.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// One card for three samples: both partner reveals are created with it, and the icon effect has it
// drawn.
constexpr ItemId newPartnerCard = 428;

/// Opens the hub and waits for its list to fill.
void hub(Driver& game, g_buyMainType page, int tab = 0, int table = 0) {
    // Tab and table are plain numbers that default to 0, so callers unwrap their enum values with
    // raw, and a caller that names only the page opens the first of each.
    openShopHub(page, tab, table);
    game.wait(0.4);
}

void market(Driver& game) { hub(game, g_buyMainType::shop, raw(g_shopType::base), shopTable::market); }

// Returns after a fixed wait, with the chest animation still on the screen. results and
// "SummonIconEffect" rely on this when they tap the screen next.
void summon(Driver& game, std::string_view button) {
    game.page(raw(PageId::Summon));
    game.tap(button);
    game.wait(1.8);
}

void results(Driver& game, std::string_view button) {
    // Ten fixed draws are set before the button is pressed, enough for the ten-card summon. The
    // single summon uses the same list.
    game.set("draws 71 33 306 62 88 27 50 78 39 66");
    summon(game, button);
    // Taps a point because the animation is advanced by touching the screen and not by a named
    // button. The return button then marks the end of the results.
    game.tap(Vec2{160, 60});
    game.until("btnReturn");
}

// Pushes the scene and so keeps the current one beneath it, unlike the samples that replace the
// scene.
void reveal(bool decomposed) { director().pushScene(createSummonPartnerScene(newPartnerCard, false, decomposed)); }

const ScreenSamples samples(
    "shop",
    {
        {"ShopMain",
         [](Driver& game) {
             game.set("bought 1 4 3");
             hub(game, g_buyMainType::shop);
         }},
        {"ShopMarket",
         [](Driver& game) {
             market(game);
             game.tap("goodsArea");
             game.tap("onClickYes");
             // Touches the screen once more after the purchase has been confirmed, so that the
             // sample ends on the market itself.
             game.tap(Vec2{160, 60});
         }},
        {"ShopVersus", [](Driver& game) { hub(game, g_buyMainType::shop, raw(g_shopType::pvp)); }},
        {"ShopVip",
         [](Driver& game) {
             game.set("vip 6");
             hub(game, g_buyMainType::shop, raw(g_shopType::vip));
         }},
        {"ShopExchange", [](Driver& game) { hub(game, g_buyMainType::exchange); }},
        {"ShopLimitTips",
         [](Driver& game) {
             // The offer is put in place first, since showLimitedOffer takes only the way of
             // opening and finds the offer in the game's state.
             game.set("offer 363725");
             showLimitedOffer(OfferOpening::OnRequest);
             game.wait(1.5);
         }},
        {"ShopExchangeStones",
         [](Driver& game) {
             game.set("item 49 40");
             hub(game, g_buyMainType::exchange, raw(g_exchangeType::stone), raw(g_shopExchangeType::stone1));
         }},
        {"ShopExchangeSkills",
         [](Driver& game) {
             game.set("bought 40 1 1");
             hub(game, g_buyMainType::exchange, raw(g_exchangeType::skill), raw(g_shopExchangeType::warrior_skill));
         }},
        {"ShopExchangeTips",
         [](Driver& game) {
             // Goes three levels down, to the exchange page, the suit tab and the second warrior
             // table, and then taps the first goods there.
             hub(game, g_buyMainType::exchange, raw(g_exchangeType::suit), raw(g_shopExchangeType::warrior2));
             game.tap("goodsArea");
         }},
        {"ShopExchangeChain",
         [](Driver& game) {
             game.set("item 49 40");
             hub(game, g_buyMainType::exchange, raw(g_exchangeType::stone), raw(g_shopExchangeType::stone1));
             // Same items and same table as "ShopExchangeStones", but the third goods in the list
             // is tapped, where a name without # means the first.
             game.tap("goodsArea#3");
         }},
        {"ShopBuy",
         [](Driver& game) {
             hub(game, g_buyMainType::shop);
             game.tap("goodsArea");
         }},
        {"ShopBuyEquipment",
         [](Driver& game) {
             hub(game, g_buyMainType::shop, raw(g_shopType::pvp));
             game.tap("goodsArea");
         }},
        {"ShopBuySuccess",
         [](Driver&) {
             // One pair goes into the conversion and front() takes the single result. The list
             // must not be empty, as front() on an empty vector is undefined.
             showDialog(createShopBuySuccView(3, GetItemInfoByItemInfo({{30, 5}}).front(), PurchaseMode::Purchase));
         }},
        {"GeneralRefresh",
         [](Driver& game) {
             market(game);
             game.tap("btnRefresh");
         }},
        {"Recharge", [](Driver& game) { hub(game, g_buyMainType::recharge); }},
        {"RechargeCardOwned",
         [](Driver& game) {
             hub(game, g_buyMainType::recharge);
             game.tap("goodsArea");
             // The thanks rises over the middle of the screen for a second; this is the card once it has gone.
             game.wait(1.5);
         }},
        {"RechargeGifts",
         [](Driver& game) {
             // The purchase is recorded before the hub opens, so that the gift list is drawn with
             // it already made.
             game.set("bought 25 106 1");
             hub(game, g_buyMainType::recharge, raw(g_baseRechargeType::gift));
         }},
        {"ShopBuyGold", [](Driver&) { showDialog(CreateShopBuyGoldLayer()); }},
        {"ShopBuyGoldCrit",
         [](Driver& game) {
             // Set before the button is pressed, so that the purchase made by that tap is the one
             // it affects. The entry's own 0.4 at the end then picks the moment shown.
             game.set("gold-crit 3");
             showDialog(CreateShopBuyGoldLayer());
             game.wait(0.3);
             game.tap("btnYes");
         },
         Profile::Veteran, 0.4},
        {"ShopBuyGoldAtCap",
         [](Driver& game) {
             // The number of purchases is set together with the VIP level, because the limit the
             // dialog shows depends on that level.
             game.set("vip 10");
             game.set("gold-purchases 50");
             showDialog(CreateShopBuyGoldLayer());
         }},
        {"ShopBuyVit", [](Driver&) { showDialog(CreateShopBuyVitLayer(StaminaOffer::RanShort)); }},
        {"SummonMain",
         [](Driver& game) {
             // Both items are set outright, so the page does not depend on what the profile holds.
             // The waiting sample swaps which of the two is zero and adds a timer.
             game.set("item 73 0");
             game.set("item 74 2");
             game.page(raw(PageId::Summon));
         }},
        {"SummonMainWaiting",
         [](Driver& game) {
             for (const char* knob : {"item 73 120", "item 74 0", "summon-timer gold 600"}) game.set(knob);
             game.page(raw(PageId::Summon));
         }},
        {"SummonChest", [](Driver& game) { summon(game, "btnGoldOne"); }},
        {"SummonCardOne", [](Driver& game) { results(game, "btnGoldOne"); }},
        {"SummonCardTen", [](Driver& game) { results(game, "btnDiamondTen"); }},
        {"SummonIconEffect",
         [](Driver& game) {
             game.set(format("draws %d", newPartnerCard));
             summon(game, "btnGoldOne");
             // Unlike results, this does not wait for the return button, so the sample catches the
             // effect that follows the touch and not the finished list.
             game.tap(Vec2{160, 60});
         },
         Profile::Veteran, 1.2},
        {"SummonPartner", [](Driver&) { reveal(false); }, Profile::Veteran, 1},
        {"SummonPartnerPieces", [](Driver&) { reveal(true); }, Profile::Veteran, 2.2},
    });

}  // namespace
}  // namespace kiv
