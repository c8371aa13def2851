/*
 * Checks the rules of the bag and the item table without opening a page. Requests go straight out
 * through `kivSocket`, a few frames are run for the answers, and the outcome is read from
 * `kivDocInfo` and the journal. The table cases walk the items and collect their sources into
 * sets, so that a repeated source counts once.
 */
#include <set>

#include "client/frame/globals.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(Bag, RequestsAreCheckedAgainstWhatIsReallyHeld) {
    Game game;
    for (const char* line : {"gold 0", "item 30 5", "item 25 2", "item 27 1", "item 18 1"}) game.set(line);
    const ItemDbid ore = kivDocInfo->GetItemDbidById(30);

    // The client's own count now claims 99 while 5 are held. Selling 6 must fail on the real
    // count, and 0 and -1 must fail as amounts.
    kivDocInfo->setLocalItemAmount(30, 99);
    for (const int count : {6, 0, -1}) kivSocket->sendSellItem(ore, count, SellMode::Stack);
    kivSocket->sendSellItem(kivDocInfo->GetItemDbidById(item::sweepTicket), 1, SellMode::Stack);
    kivSocket->sendUseItemMessage(18, 2, UseMode::Counted);
    kivSocket->sendUseItemMessage(30, 0, UseMode::One);
    game.frames(3);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 0);
    EXPECT_EQ(game.logged("item_sell_success_event"), 0);
    // The two failures are using 2 of item 18 with 1 held, and using item 30 with a count of 0.
    EXPECT_EQ(game.logged("item_use_failure_event"), 2);

    // This mode needs neither an item nor a count: it sells both of item 25 and the one of item
    // 27.
    kivSocket->sendSellItem({}, 0, SellMode::AllBadges);
    game.frames(3);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 2 * kivDocInfo->GetItemSaleValue(25) + kivDocInfo->GetItemSaleValue(27));
    // Starting again drops the false 99, and the 5 that return show that no ore was sold.
    game.restart(Driver::Start::Home);
    EXPECT_EQ(kivDocInfo->GetItemAmount(ore), 5);
}

TEST(Bag, StaminaReturnsUpToItsCapAlsoWhileTheClientIsClosed) {
    Game game;
    game.set("stamina 120");
    // An hour at the cap must not be saved up for later.
    game.set("clock +1h");
    game.set("stamina 10");
    // Clears the events of the setup, so that the 0 below speaks of the next five minutes alone.
    game.clearJournal();
    game.set("clock +5m");
    EXPECT_EQ(game.logged("kiv_stamina_event"), 0);
    game.set("clock +8m");
    // Thirteen minutes bring 2 points, with none in the first 5.
    EXPECT_EQ(kivDocInfo->GetAccountEnergy().x, 12);

    game.set("clock +1d");
    game.restart(Driver::Start::Home);
    EXPECT_EQ(kivDocInfo->GetAccountEnergy().x, 120);
}

TEST(ItemTable, EveryItemHasAPictureAndEveryKindOfSourceIsUsed) {
    Game game;
    std::set<SourceType> used;
    for (ItemId item = 1; item < 1000; ++item) {
        // Ids without a name are gaps in the table.
        if (kivDocInfo->GetItemName(item).empty()) continue;
        EXPECT_TRUE(hasPicture(kivDocInfo->GetItemIcon(item))) << item;
        for (int i = 0; i < kivDocInfo->GetItemResourseGuideAmount(item); ++i)
            used.insert(kivDocInfo->GetItemResourseGuide(item, i).x);
    }
    EXPECT_EQ(used.size(), 21u);

    game.set("stacks 250");
    EXPECT_EQ(kivDocInfo->GetKnapsackItemAmount(), 250);
}

std::set<SourceType> sourceTypesOf(ItemId item) {
    std::set<SourceType> types;
    for (int i = 0; i < kivDocInfo->GetItemResourseGuideAmount(item); ++i)
        types.insert(kivDocInfo->GetItemResourseGuide(item, i).x);
    return types;
}

TEST(ItemTable, SourcesPromiseOnlyWhatChestsAndShopsHold) {
    Game game;
    EXPECT_TRUE(sourceTypesOf(305).contains(SourceType::Summon));
    EXPECT_FALSE(sourceTypesOf(325).contains(SourceType::Summon)) << "the tutorial's partners are in no chest";
    EXPECT_FALSE(sourceTypesOf(325).empty());

    std::set<SourceType> ofSets;
    for (const int set : {29, 57, 85, 113, 141, 169}) {
        for (int piece = 1; piece <= 6; ++piece) {
            std::set<SourceType> types =
                sourceTypesOf(raw(kivDocInfo->GetEquipRecommendUid(set, RoleId::Warrior, piece)));
            // Checked before `merge`, which moves the entries out of `types`.
            EXPECT_FALSE(types.empty()) << set << " " << piece;
            ofSets.merge(types);
        }
    }
    // Each of these kinds must occur somewhere among the sets, not for every piece.
    for (const SourceType type : {SourceType::NormalStage, SourceType::EliteStage, SourceType::ChallengeStage,
                                  SourceType::Shop, SourceType::Summon}) {
        EXPECT_TRUE(ofSets.contains(type)) << raw(type);
    }
}

}  // namespace
}  // namespace kiv
