/*
 * Drives the dialogs that sell gold and stamina by taps, and checks the requests sent, the account
 * and the labels. Each test sets the account up before it opens its dialog. Between "hold" and
 * "release" a purchase stays unanswered, which is when a second press could do harm.
 */
#include "client/screen.h"
#include "client/shop/shop.h"
#include "support/game.h"

namespace kiv {
namespace {

void open(Game& game, NodePtr dialog) {
    showDialog(std::move(dialog));
    game.wait(0.3);
}

TEST(BuyGold, ShowsTheCritAndGrantsADoubleTapOnce) {
    Game game;
    game.set("gold 0");
    game.set("diamonds 100");
    game.set("gold-crit 3");
    open(game, CreateShopBuyGoldLayer());
    game.set("hold");
    // Both taps fall before the reply. The diamonds go from 100 to 90 and a single request is
    // logged, so the second tap neither pays nor sends.
    game.tap("btnYes");
    game.tap("btnYes");
    game.set("release");
    game.frames(4);

    EXPECT_EQ(game.logged("SendBuyGoldStaminaInfo"), 1);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 30000);
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), 90);
    EXPECT_EQ(game.layout("ShopBuyGold").lastTimeline(), "Crit3");
    EXPECT_EQ(game.text("GoldNum"), "30000");
    EXPECT_EQ(game.text("labelBuyNum"), "1/15");
    EXPECT_EQ(game.text("labelDiamond"), "20");
}

TEST(BuyGold, TheFiftiethPurchaseIsTheDaysLast) {
    Game game;
    game.set("vip 10");
    // One purchase short of the limit: the tap makes it 50/50, and the button gives way to another
    // tip.
    game.set("gold-purchases 49");
    open(game, CreateShopBuyGoldLayer());
    game.tap("btnYes");
    EXPECT_EQ(game.text("labelBuyNum"), "50/50");
    EXPECT_TRUE(game.shows("labelTip2"));
    EXPECT_FALSE(game.shows("btnYes") || game.shows("labelTip1"));
}

TEST(BuyStamina, SendsOnceAndClosesAfterThePurchase) {
    Game game;
    game.set("stamina 5");
    // Declared before the ticket, so that the counter outlives the listener that writes to it.
    int shown3D = 0;
    const ScopedTicket watch = director().listen(event::show3D, [&](const Event&) { ++shown3D; });
    open(game, CreateShopBuyVitLayer(StaminaOffer::Asked));
    EXPECT_EQ(game.text("labelTip1"), "Spend 50 diamonds on more stamina?");
    EXPECT_FALSE(game.shows("nodeRanShort"));

    game.set("hold");
    game.tap("btnVitYes");
    EXPECT_FALSE(game.enabled("btnVitYes"));
    game.set("release");
    game.until("labelSumVitality");
    game.untilGone("ShopBuyVit", 0.6);
    // The 5 held and 60 bought.
    EXPECT_EQ(kivDocInfo->GetAccountEnergy().x, 65);
    EXPECT_EQ(shown3D, 1);
}

TEST(BuyStamina, TheDailyLimitComesBeforeTheDiamonds) {
    // Without diamonds both refusals could apply. At 6 purchases the limit answers, at 5 the
    // missing diamonds do, so the limit is looked at first.
    for (const auto& [made, answer] : {std::pair{6, "GeneralVipTips"}, std::pair{5, "ShopRechargeButton"}}) {
        Game game;
        game.set("diamonds 0");
        game.set(format("stamina-purchases %d", made));
        open(game, CreateShopBuyVitLayer(StaminaOffer::RanShort));
        game.tap("btnVitYes");
        EXPECT_TRUE(game.shows(answer));
        EXPECT_FALSE(game.shows("ShopBuyVit"));
        EXPECT_EQ(game.logged("SendBuyGoldStaminaInfo"), 0);
    }
}

}  // namespace
}  // namespace kiv
