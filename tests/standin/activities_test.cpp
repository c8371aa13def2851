#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

constexpr int closedActivity = 9;
constexpr TaskId closedEntry = 9090;
constexpr TaskId firstRung = 9010;

/// Reads a getter when an event arrives, as a screen that hears it would.
template <class Read>
void onEvent(std::string_view name, Read read) {
    // The listener belongs to the scene running now, so it has to be set again after a restart.
    // Reads that capture locals by reference need those locals to outlive the scene's events.
    director().runningScene()->listen(name, std::move(read));
}

TEST(StandinActivities, ServesEightKindsFromIndexOneAndOneClosedWindow) {
    Game game;
    ASSERT_GE(kivDocInfo->GetActivityNum(), 9);
    std::set<ActivityUiType> kinds;
    // Activities count from one while their entries count from zero, so the two loops start and
    // stop differently.
    for (int activity = 1; activity <= kivDocInfo->GetActivityNum(); ++activity) {
        kinds.insert(kivDocInfo->GetActivityUIType(activity, 0));
        for (int entry = 0; entry < kivDocInfo->GetActivityRewardSize(activity); ++entry) {
            EXPECT_GT(kivDocInfo->GetActivityUid(activity, entry), 0) << activity;
        }
    }
    EXPECT_EQ(kinds.size(), 8u);
    // The remainder keeps the last six digits of the end date, and only those are compared with
    // the time.
    EXPECT_LT(kivDocInfo->GetActivityEndDate(closedActivity, 0, "all") % 1000000, kivDocInfo->GetInfoGMTTime());
    EXPECT_EQ(kivDocInfo->GetShopValueInt("shop_onsale", shopTable::vipOffers, kivDocInfo->GetActivityShop_uid(6, 2)),
              10);
    EXPECT_EQ(kivDocInfo->GetActivityFinishVar(1, 0), kivDocInfo->GetTaskTotalCount(firstRung));
}

TEST(StandinActivities, AClaimIsTakenBeforeItsEventAndOnlyWhileItsWindowHolds) {
    Game game;
    // Both entries are made ready, so a refusal of the closed one can come only from its window.
    game.set(format("task %d ready", firstRung));
    game.set(format("task %d ready", closedEntry));
    EXPECT_FALSE(kivDocInfo->CheckActivityHasCanFinishTask(closedActivity));
    std::optional<TaskAwardState> heard;
    // Reading inside the event proves the order: Taken means the state had changed before the
    // event was raised. An empty value means that it was not heard.
    onEvent(event::getActivityRewardSucc, [&] { heard = kivDocInfo->GetTaskIfCanGetAward(firstRung); });

    kivSocket->SendActivityReward(closedEntry);
    game.frames(3);
    EXPECT_FALSE(heard) << "the hunt is over";
    kivSocket->SendActivityReward(firstRung);
    game.frames(3);
    EXPECT_EQ(heard, TaskAwardState::Taken);
}

TEST(StandinActivities, AnOfferIsBoughtOnceAndOnlyFromItsLevel) {
    Game game;
    game.set("vip 2");
    std::optional<int> bought;
    onEvent(event::itemBuySucc, [&] { bought = kivDocInfo->GetShopValueInt("buy_times", shopTable::vipOffers, 1); });
    kivSocket->sendShopBuyMessage(shopTable::vipOffers, 2, 1);  // for VIP 3
    game.frames(3);
    EXPECT_FALSE(bought);
    const int diamonds = kivDocInfo->GetAccountDiamond();
    kivSocket->sendShopBuyMessage(shopTable::vipOffers, 1, 1);
    game.frames(3);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), diamonds - 80);
    // Emptied so that a second purchase, if it were granted, would show up again.
    bought.reset();
    kivSocket->sendShopBuyMessage(shopTable::vipOffers, 1, 1);
    game.frames(3);
    EXPECT_FALSE(bought);
}

TEST(StandinActivities, AGiftCodeGivesItsItemsOnceCountedFromOne) {
    Game game;
    int heard = 0;
    onEvent(event::activeCode, [&] { ++heard; });
    kivSocket->sendExchangeCode("NOSUCHCODE");
    game.frames(3);
    EXPECT_EQ(heard, 0);
    game.until("That gift code is not valid.", 2);

    // Written in lower case here and in capitals below: both count as the same code.
    kivSocket->sendExchangeCode("harvest2026");
    game.frames(3);
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(kivDocInfo->GetCodeAwardItemNum(), 3);
    EXPECT_EQ(kivDocInfo->GetCodeAwardItemId(1), 20);
    EXPECT_EQ(kivDocInfo->GetCodeAwardItemNum(3), 1);
    // Items are numbered from one, so 4 lies past the third and gives 0.
    EXPECT_EQ(kivDocInfo->GetCodeAwardItemId(4), 0);

    kivSocket->sendExchangeCode("HARVEST2026");
    game.frames(3);
    EXPECT_EQ(heard, 1) << "a code is redeemed once";

    game.restart(Game::Start::Home);
    // The restart brought a new scene without the first listener; without this line the count
    // would stay at 1 even if the code were accepted.
    onEvent(event::activeCode, [&] { ++heard; });
    kivSocket->sendExchangeCode("HARVEST2026");
    game.frames(3);
    EXPECT_EQ(heard, 1) << "and the save remembers it";
}

}  // namespace
}  // namespace kiv
