#include "client/screen.h"
#include "standin/items.h"
#include "support/game.h"

namespace kiv {
namespace {

// Before, a purchase at the cap took its price and gave nothing, or less than it said, without a word.
TEST(Purse, APurchaseWhoseGainCannotBeHeldIsRefusedBeforeItIsPaid) {
    Game game;
    constexpr ItemId ore = 30;     ///< Five come for 1,500 gold in the shop.
    constexpr ItemId scroll = 29;  ///< One comes for 2 diamonds on the spot.
    const auto buyGold = [] {
        kivSocket->SendBuyGoldStaminaInfo(kivDocInfo->GetGoldBuyedNum() + 1, DailyPurchase::Gold);
    };
    const auto buyStamina = [] {
        kivSocket->SendBuyGoldStaminaInfo(kivDocInfo->GetStaminaBuyedNum() + 1, DailyPurchase::Stamina);
    };
    const auto buyOre = [] { kivSocket->sendShopBuyMessage(shopTable::normal, 1, 1); };
    const auto buyScroll = [] { kivSocket->sendShopBuyMessage(shopTable::direct, scroll, 1); };
    struct Case {
        const char* what;
        ItemId held;
        std::function<void()> buy;
        int before;
        int after;  ///< 0: refused.
        const char* refusal;
    };
    // The first gold purchase of the day brings 10,000, or five times that at the highest crit.
    const Case cases[] = {
        {"gold at the cap", item::gold, buyGold, 999'999'999, 0, "Your purse is full"},
        {"gold that the highest crit would pass", item::gold, buyGold, 999'950'000, 0, "Your purse is full"},
        {"gold that the highest crit fills", item::gold, buyGold, 999'949'999, 999'999'999, nullptr},
        {"stamina past the cap", standin::resource::stamina, buyStamina, 999'999'950, 0,
         "You cannot hold that much more stamina"},
        {"ore from the shop", ore, buyOre, 999'999'995, 0, "You cannot hold that many more"},
        {"ore that fills the cap", ore, buyOre, 999'999'994, 999'999'999, nullptr},
        {"a scroll bought on the spot", scroll, buyScroll, 999'999'999, 0, "You cannot hold that many more"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        game.set("gold-purchases 0");
        game.set("stamina-purchases 0");
        game.set("gold-crit 5");
        game.set("gold 500000");
        game.set("diamonds 5000");
        game.set(test.held == standin::resource::stamina ? format("stamina %d", test.before)
                                                         : format("item %d %d", test.held, test.before));
        const int gold = kivDocInfo->GetAccountGold();
        test.buy();
        game.frames(4);
        if (test.after == 0) {
            EXPECT_EQ(kivDocInfo->GetItemAmountByType(test.held), test.before);
            EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
            EXPECT_EQ(kivDocInfo->GetAccountDiamond(), 5000);
            EXPECT_EQ(kivDocInfo->GetGoldBuyedNum() + kivDocInfo->GetStaminaBuyedNum(), 0);
            EXPECT_NO_THROW(game.until(test.refusal, 2));
        } else {
            EXPECT_EQ(kivDocInfo->GetItemAmountByType(test.held), test.after);
        }
        game.wait(3);
    }
}

// Before, VIP experience at the top level grew past what a save may hold, and the next start took the save for a
// damaged one.
TEST(Purse, ExperienceAtTheTopStopsWhereASaveStillHoldsIt) {
    Game game;
    game.set("vip 10 999999990");
    game.set("mails 0");
    game.set(format("mail-gift 1 %d 100", standin::resource::vipExp));
    game.frames(2);
    kivSocket->sendGetGiftAward(kivDocInfo->GetGiftValueInt(MailBoxKind::Player, 0, "mail_id"));
    game.frames(4);
    EXPECT_EQ(kivDocInfo->GetVipExp(), 999'999'999);
    game.restart(Driver::Start::Home);
    EXPECT_EQ(kivDocInfo->GetVipExp(), 999'999'999);
    EXPECT_EQ(kivDocInfo->GetVipLevel(), 10);
}

}  // namespace
}  // namespace kiv
