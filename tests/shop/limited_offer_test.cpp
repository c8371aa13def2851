/*
 * Plays the limited offer window through a simulated game: commands given to `game.set` start an
 * offer that lasts a number of seconds and steer the store, taps and waits drive the window, and
 * the journal counts what reached the store. The window opens by itself from the home page or
 * through `showLimitedOffer`, and a stored mark per offer uid decides whether it may still open by
 * itself. Steps within a test build on each other, so their order matters.
 */
#include "client/mvc/modules/recharge/recharge.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

// Has to miss the offer's cell, because a tap on the cell leaves the window open.
constexpr Vec2 outside{300, 30};

void goHome(Game& game) {
    game.page(raw(PageId::Home));
    game.wait(2.5);
}

TEST(LimitedOffer, OpensOnceByItselfAndAgainOnRequest) {
    Game game;
    game.set("offer 3725");
    goHome(game);
    ASSERT_TRUE(game.shows("ShopLimitTips")) << "the home page shows a running offer by itself";
    EXPECT_EQ(game.text("lblStrLeftTime"), language(5769));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. About 2.5 of them have passed by now, so
    // the last digit is left out of the comparison.
    EXPECT_TRUE(game.text("lblLeftTime").starts_with("01:02:0"));
    game.tap("onClickLimitClose");
    game.wait(0.5);
    EXPECT_FALSE(game.shows("ShopLimitTips"));

    goHome(game);
    EXPECT_FALSE(game.shows("ShopLimitTips")) << "an offer opens by itself only once";
    game.tap("pressedLimitGifts");
    game.wait(0.6);
    ASSERT_TRUE(game.shows("ShopLimitTips"));
    showLimitedOffer(OfferOpening::OnRequest);
    game.frames(2);
    EXPECT_EQ(game.count("ShopLimitTips"), 1);

    game.clearJournal();
    const Node& buy = game.node("onClickBuyLimit");
    // Worked out once, so that both taps hit the same spot with no frame requested between them.
    const Vec2 at = buy.toScene(buy.size().center());
    game.tap(at);
    game.tap(at);
    EXPECT_EQ(game.logged("request startBuyItems"), 1) << "a double tap buys once";
    game.until(language(5369), 2);
    game.wait(0.5);
    EXPECT_FALSE(game.shows("ShopLimitTips"));
    EXPECT_EQ(kivDocInfo->GetShopValueInt("limit_uid"), 0) << "a bought offer ends";
}

TEST(LimitedOffer, BuyStartsAPurchaseWhateverTheRowSaysButOneAtATime) {
    Game game;
    // Sold once already: the recharge page would no longer start a purchase of it.
    game.pin<&ShopData::GetShopValueInt>(
        [](std::string_view key, ShopTableId table, GoodsUid uid, int, bool) -> std::optional<int> {
            // Answers 1 for both counters of uid 301, so its row counts as used up and `spBought`
            // appears.
            if (table != shopTable::recharge || uid != 301) return std::nullopt;
            return key == "releasetimes" || key == "buy_times" ? std::optional(1) : std::nullopt;
        });
    game.set("offer 600");
    showLimitedOffer(OfferOpening::OnRequest);
    game.wait(1.5);
    ASSERT_TRUE(game.shows("spBought"));
    EXPECT_TRUE(game.shows("ShopLimitTips/button") && game.enabled("ShopLimitTips/button"))
        << "the cell is shown as it is, its own button too";
    game.clearJournal();
    game.tap("ShopLimitTips/button");
    game.wait(0.5);
    ASSERT_TRUE(game.shows("ShopLimitTips")) << "a tap on the cell is not a tap outside";
    EXPECT_EQ(game.logged("startBuyItems"), 0);

    game.set("refuse");
    game.tap("onClickBuyLimit");
    game.wait(0.3);
    EXPECT_EQ(game.logged("kiv_item_buy_failure"), 1);
    ASSERT_TRUE(game.shows("ShopLimitTips")) << "a refused purchase leaves the offer open";

    game.set("hold");
    game.tap("onClickBuyLimit");
    game.wait(0.3);
    game.tap("onClickBuyLimit");
    // Counted since the journal was cleared: the refused request and the held one make 2, and the
    // tap during the hold adds none.
    EXPECT_EQ(game.logged("request startBuyItems"), 2) << "nothing more starts while the store is busy";
    game.set("release");
    game.until(language(5369), 2);
    game.wait(0.5);
    EXPECT_FALSE(game.shows("ShopLimitTips"));
    EXPECT_TRUE(settings().getBool("kiv_limit_uid_301")) << "the bought offer is marked as shown";
}

TEST(LimitedOffer, ATapOutsideClosesItOnlyOnceItsCellShowsAndTimeRunsOut) {
    Game game;
    game.set("offer 100");
    showLimitedOffer(OfferOpening::OnRequest);
    game.frames(3);
    game.tap(outside);
    EXPECT_TRUE(game.shows("ShopLimitTips")) << "not while it drops in";
    game.wait(1.2);
    EXPECT_EQ(game.text("lblLeftTime"), "00:01:39");
    game.tap(outside);
    game.wait(0.5);
    EXPECT_FALSE(game.shows("ShopLimitTips"));
    // The opening on request has already used up the automatic one, so this call opens nothing.
    showLimitedOffer(OfferOpening::Automatic);
    game.frames(2);
    EXPECT_FALSE(game.shows("ShopLimitTips"));

    game.set("offer 2");
    showLimitedOffer(OfferOpening::OnRequest);
    game.wait(4);
    EXPECT_FALSE(game.shows("ShopLimitTips")) << "it closes when the time is up";
}

TEST(LimitedOffer, NothingOpensWithoutAnOfferOnSaleOrDuringAGuidedSequence) {
    Game game;
    showLimitedOffer(OfferOpening::OnRequest);
    game.frames(2);
    EXPECT_FALSE(game.shows("ShopLimitTips"));

    game.set("offer 600");
    globals.IsInGuide = true;
    showLimitedOffer(OfferOpening::Automatic);
    game.frames(2);
    EXPECT_FALSE(game.shows("ShopLimitTips"));
    // Cleared before the next step, or the guide alone could explain why the unsold offer stays
    // closed.
    globals.IsInGuide = false;

    // No market sells this offer.
    game.set("offer 600 302");
    showLimitedOffer(OfferOpening::Automatic);
    game.frames(2);
    EXPECT_FALSE(game.shows("ShopLimitTips"));
    // The mark is kept per uid. Writing it for a failed opening would suppress a later automatic
    // one.
    EXPECT_FALSE(settings().getBool("kiv_limit_uid_302"));
    game.set("offer 600");
    showLimitedOffer(OfferOpening::Automatic);
    game.wait(1.5);
    EXPECT_TRUE(game.shows("ShopLimitTips")) << "and nothing was stored for it";
}

}  // namespace
}  // namespace kiv
