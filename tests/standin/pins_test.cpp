#include "support/game.h"

namespace kiv {
namespace {

using UnlockOfStage = int (CampaignData::*)(CastleUid);

TEST(Pins, AGetterAnswersWhatIsPinnedWhileEveryOtherCallGoesOn) {
    Game game;
    // Read before anything is pinned, as the measure for what must not change.
    const int diamonds = kivDocInfo->GetAccountDiamond(), stones = kivDocInfo->GetItemAmountByType(30);
    const int twoStage = kivDocInfo->GetCastleUnLockInfo(1002, 1);
    game.pin<&ItemData::GetAccountGold>(123456789);
    game.pin<&ItemData::GetItemAmountByType>(
        [](ItemId item) -> std::optional<int> { return item == 29 ? std::optional(7) : std::nullopt; });
    // The getter has overloads, so the cast picks the one that takes a stage alone.
    game.pin<static_cast<UnlockOfStage>(&CampaignData::GetCastleUnLockInfo)>([](CastleUid castle) { return castle; });
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 123456789);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(29), 7);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(30), stones) << "the stand-in answers what the function leaves";
    EXPECT_EQ(kivDocInfo->GetCastleUnLockInfo(1002), 1002);
    EXPECT_EQ(kivDocInfo->GetCastleUnLockInfo(1002, 1), twoStage) << "another overload";
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), diamonds);

    game.pin<&ItemData::GetAccountGold>(5);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 5) << "the newest pin wins";
    game.pins().unpin<&ItemData::GetAccountGold>();
    EXPECT_NE(kivDocInfo->GetAccountGold(), 5);

    // The screens read it too, as the bar above the bag does.
    game.pin<&ItemData::GetAccountGold>(123456789);
    game.tap("Bag");
    EXPECT_EQ(game.text("labelCoinNum"), "123456789");
}

TEST(Pins, AScriptPinsByNameWithArgumentsOrWithout) {
    Game game;
    const int stones = kivDocInfo->GetItemAmountByType(30);
    // With an argument in brackets the pin holds for that item alone. In the lines below, the rest
    // of the text is the value, spaces included, and "3,90" is read as a pair.
    game.set("pin GetItemAmountByType(29) 12");
    game.set("pin getPlayerName Ser Aldric of the Vale");
    game.set("pin GetAccountEnergy 3,90");
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(29), 12);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(30), stones);
    EXPECT_EQ(kivPlayerInfo->getPlayerName(), "Ser Aldric of the Vale");
    EXPECT_EQ(kivDocInfo->GetAccountEnergy(), (Pair{3, 90}));

    game.set("unpin GetItemAmountByType");
    EXPECT_NE(kivDocInfo->GetItemAmountByType(29), 12);
    game.set("unpin all");
    EXPECT_NE(kivPlayerInfo->getPlayerName(), "Ser Aldric of the Vale");

    // An unknown getter, one argument too many, a value that is no number, an argument that is
    // none, and a bracket left open: each must throw instead of pinning something else.
    for (const char* bad : {"pin NoSuchGetter 1", "pin GetItemAmountByType(1, 2) 3", "pin GetAccountGold many",
                            "pin GetItemAmountByType(x) 3", "pin GetItemAmountByType(29 3"}) {
        EXPECT_THROW(game.set(bad), Error) << bad;
    }
}

TEST(Pins, APinOutlastsTheClientTakingUpItsServicesAgain) {
    Game game(Profile::Veteran, Driver::Start::Login);
    // Pinned at the login page, before the player's data is taken up, so the login would overwrite
    // a pin that was merely a stored value.
    game.pin<&PlayerInfo::getLevel>(77);
    game.set("login");
    game.until("MainHome");
    EXPECT_EQ(kivPlayerInfo->getLevel(), 77) << "after the login";

    game.client().startUp();  // as after an update
    game.frames(5);
    EXPECT_EQ(kivPlayerInfo->getLevel(), 77) << "after an update";

    game.restart(Driver::Start::Home);
    EXPECT_EQ(kivPlayerInfo->getLevel(), 77) << "in the next client of the run";
}

}  // namespace
}  // namespace kiv
