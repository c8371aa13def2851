/*
 * Covers recharging from the choice of tab and bonus line, through taps on the page, to the
 * request text handed to the store. Some tests call the rule functions directly; others drive a
 * `Game`, where `set` picks the channel and how the store responds, and then read balances, marks
 * and journal counts. The channel has to be set before the purchase or registration it is meant to
 * affect.
 */
#include "client/mvc/modules/recharge/recharge_m.h"
#include "client/mvc/modules/recharge/store.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "support/game.h"

namespace kiv {
namespace {

void openPage(Game& game, g_baseRechargeType tab = g_baseRechargeType::normal) {
    openShopHub(g_buyMainType::recharge, raw(tab));
    game.wait(0.4);
}

TEST(RechargeRules, AUidGivesTheTab) {
    using enum RechargeTab;
    // The uids sit on the edges of the ranges: 101 and 200 are both Gift while 100 is not, and 301
    // and 400 are both Offer. 250 and 450 fall outside and go to Normal.
    for (const auto& [uid, tab] : std::vector<std::pair<int, RechargeTab>>{
             {100, Normal}, {101, Gift}, {200, Gift}, {250, Normal}, {301, Offer}, {400, Offer}, {450, Normal}}) {
        EXPECT_EQ(tabOfUid(uid), tab) << uid;
    }
}

TEST(RechargeRules, ChoosesTheBonusLine) {
    using enum RechargeLimit;
    struct Case {
        RechargeLimit kind;
        int bought, firstAmount, normalAmount;
        bool first;
    };
    // With a limit of 1, FirstBonus shows the first line until one is bought, and Count does the
    // reverse. The FirstBonus amounts point the other way, so they cannot be what decides. Plain
    // ignores purchases: with 9 as first amount in both cases, a normal amount of 0 instead of 5
    // switches to the first line.
    for (const Case c : {Case{FirstBonus, 0, 0, 5, true}, Case{FirstBonus, 1, 9, 0, false}, Case{Count, 1, 9, 5, true},
                         Case{Count, 0, 0, 5, false}, Case{Plain, 0, 9, 5, false}, Case{Plain, 0, 9, 0, true}}) {
        const RechargeRow row{.buylimittime = c.kind, .buyLimitnum = 1, .rechargeNum = c.bought};
        EXPECT_EQ(showsFirstBonus(row, c.firstAmount, c.normalAmount), c.first) << raw(c.kind) << " " << c.bought;
    }
}

TEST(RechargeRules, ChannelTwelveHasItsOwnOfferAndCurrency) {
    Game game;
    game.set("offer 3600");
    EXPECT_EQ(rechargeModel(RechargeTab::Offer).getItemData(1)->uid_, 301);
    game.set("channel 12");
    const RechargeRow offer = *rechargeModel(RechargeTab::Offer).getItemData(1);
    EXPECT_EQ(offer.uid_, 351);
    EXPECT_EQ(priceText(offer), "2 points");
}

TEST(Recharge, AShortageOfDiamondsLeadsToAFirstPurchase) {
    Game game;
    game.set("diamonds 0");
    game.tap("btnCoinAdd");
    game.wait(0.3);
    game.tap("pressedShopBuyGoldYes");
    game.wait(0.4);
    ASSERT_TRUE(game.shows("First buy +60"));
    game.tap("goodsArea#3");
    game.until(language(5369), 1);

    // From 0, the first purchase gives 60 plus a bonus of 60. The next one gives 60 plus 3, hence
    // 183 below.
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), 120);
    EXPECT_FALSE(game.shows("First buy +60"));
    EXPECT_TRUE(game.shows("Bonus +3"));
    game.tap("goodsArea#3");
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), 183);
}

TEST(Recharge, OnePurchaseAtATimeUntilTheStoreAnswers) {
    Game game;
    openPage(game);
    game.set("refuse");
    game.tap("goodsArea#3");
    EXPECT_EQ(game.logged("kiv_item_buy_failure"), 1);

    game.set("hold");
    game.tap("goodsArea#3");
    game.tap("goodsArea#4");
    // The refused purchase and the held one make 2. The refusal must free the page again, and the
    // tap on the fourth cell must be dropped during the hold.
    EXPECT_EQ(game.logged("startBuyItems"), 2);
}

TEST(Recharge, AChannelWithoutAStoreDoesNotLockThePage) {
    Game game;
    openPage(game);
    for (const int channel : {10, 11, 12, 13}) {
        game.set(format("channel %d", channel));
        game.tap("goodsArea#3");
    }
    EXPECT_EQ(game.logged("startBuyItems"), 0);
    // The same page is used on purpose: had one of the four channels left it waiting for an
    // answer, this purchase could not start.
    game.set("channel 14");
    game.tap("goodsArea#3");
    EXPECT_EQ(game.logged("kiv_item_buy_succ"), 1);
}

TEST(Recharge, WhatIsUsedUpIsMarkedAndStartsNothing) {
    struct Case {
        g_baseRechargeType tab;
        int position;
        std::string mark;
    };
    for (const Case& c : std::vector<Case>{{g_baseRechargeType::normal, 1, "spBought"},
                                           {g_baseRechargeType::normal, 2, "spBought"},
                                           {g_baseRechargeType::gift, 1, "spSoldOut"},
                                           {g_baseRechargeType::gift, 4, "spBgBlueAlpha"}}) {
        SCOPED_TRACE(c.mark);
        Game game;
        openPage(game, c.tab);
        EXPECT_FALSE(game.shows(c.mark));
        // The first tap buys and brings up the mark; the second must not reach the store.
        for (int tap = 0; tap < 2; ++tap) game.tap(format("goodsArea#%d", c.position));
        EXPECT_EQ(game.count(c.mark), 1);
        EXPECT_EQ(game.logged("startBuyItems"), 1);
    }
}

TEST(Recharge, TheMonthCardMailsDiamondsUntilItRunsOut) {
    Game game;
    startStorePurchase(433, 5, 1);
    game.frames(3);
    EXPECT_EQ(kivDocInfo->GetMonthCard(), 30);
    game.clearJournal();
    game.set("clock +1d");
    game.frames(3);
    EXPECT_EQ(kivDocInfo->GetMonthCard(), 29);
    EXPECT_GE(game.logged("kiv_mail1_changed_event"), 1);
    // One day has passed already, so 1 + 29 uses up all 30.
    game.set("clock +29d");
    EXPECT_EQ(kivDocInfo->GetMonthCard(), 0);
}

TEST(Store, EachChannelSpeaksItsOwnVocabulary) {
    struct Case {
        int channel, uid, price, count;
        std::string request;
    };
    Game game;
    settings().set("kiv_server_id_str", "12");
    settings().set("kiv_store_app_e", "org.studio.ios");
    // Channels 28 and 99 send uid, price times 100, server id, then uid and count again with the
    // texts, so a price of 30 becomes 3000. The others send a product id ending in the price, such
    // as `t15` for 15, then the plain price and the server id.
    for (const Case& c : std::vector<Case>{
             {28, 276, 30, 300, "276, 3000, 12,276, 300;一盒彩晶;300个彩晶;"},
             {99, 433, 5, 1, "433, 500, 12,433, 1;月卡;连续30天每天可領取150彩晶;"},
             {28, 106, 5, 8, "106, 500, 12,106, 8;徽章礼包;金徽章x8(每日限购一次);"},
             {27, 279, 15, 980, "com.example.kiv.d.gp.diamond.t15, 15, 12, "},
             {14, 434, 13, 1, "org.studio.ios.year.t13, 13, 12, "},
             {1, 101, 5, 100, "org.studio.ios.tili.t5, 5, 12, "},
         }) {
        game.set(format("channel %d", c.channel));
        game.clearJournal();
        startStorePurchase(c.uid, c.price, c.count);
        game.frames(3);
        EXPECT_EQ(game.logged(format("startBuyItems(%s)", c.request)), 1) << game.journal().front();
        EXPECT_EQ(game.logged("kiv_item_buy_succ"), 1) << c.request;
    }
}

TEST(Store, RefusesAnUnknownUidAPriceOfZeroAndAMissingServer) {
    Game game;
    int failures = 0;
    const ScopedTicket watch = director().listen(event::itemBuyFailure, [&](const Event&) { ++failures; });
    for (const auto starter : {startBuyForForGooglePlay, startBuyForForIOSCN, startBuyForForCNAndroid}) {
        // Set again in each round because the round ends by erasing it. Otherwise the next starter
        // would fail for the missing server and not for its uid or price.
        settings().set("kiv_server_id_str", "12");
        starter(500, 5, 1);
        starter(274, 0, 60);
        settings().erase("kiv_server_id_str");
        starter(274, 1, 60);
    }
    // Three starters with three refusals each.
    EXPECT_EQ(failures, 9);
    EXPECT_EQ(game.logged("startBuyItems"), 0);
}

TEST(Store, RegistersTheListOfItsChannel) {
    Game game;
    for (const auto& [channel, part] : std::vector<std::pair<int, std::string>>{
             {14, "a.gem60.t1;com.example.kiv.a.year.t12;"},
             {10, "b.gem60.t1;com.example.kiv.b.year.t13;"},
             {13, "c.month.t5;com.example.kiv.c.year.t13;com.example.kiv.c.tili.t5;"},
             {27, "(com.example.kiv.d.diamond.t15;"}}) {
        game.set(format("channel %d", channel));
        game.clearJournal();
        initAllProductID();
        // Stops the test on failure, because the next check reads the last journal entry and needs
        // one to exist.
        ASSERT_EQ(game.logged(part), 1) << channel;
        // Each product id ends with a semicolon, so this counts 15 registered products.
        EXPECT_EQ(std::count(game.journal().back().begin(), game.journal().back().end(), ';'), 15);
    }
}

}  // namespace
}  // namespace kiv
