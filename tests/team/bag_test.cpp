/*
 * Drives the bag page through its two tabs, equipment and goods, and checks the lists behind them.
 * Most tests open the page, tap or raise an event, wait, and then read the grids, labels and tab
 * bar; two call bagPieces directly to check its order and what it leaves out. The shown grid and
 * the shown tab bar are checked separately, because they can belong to different tabs. Expected
 * counts come either from the bag data or from the fixed contents of the test game.
 */
#include <algorithm>

#include "client/team/rules.h"
#include "client/team/team.h"
#include "support/gear.h"

namespace kiv {
namespace {

// Asks the table for its number of entries rather than counting cell nodes, since a long grid
// builds cells only for what is in view.
int gridCount(const Game& game, const char* grid) { return game.layout("TeamItem").table(grid).count(); }

TEST(Bag, SellsFromAFilteredGridAndKeepsTheFilter) {
    Game game;
    game.tap("Bag");
    game.wait(0.5);
    game.tap("btnGoods");
    const int all = gridCount(game, "nodeGoodsList");
    game.tap("pressedTeamItemChoose");
    game.tap("onClickedTeamItemCandy");
    const std::vector<BagStack> candies = bagStacks(bagFilter::candy);
    // The first stack is read below, so an empty list has to end the test here.
    ASSERT_FALSE(candies.empty());
    EXPECT_LT(gridCount(game, "nodeGoodsList"), all);

    // Both figures are read before the sale, as the checks after it are relative to them.
    const int held = kivDocInfo->GetItemAmount(candies[0].dbid);
    const int gold = kivDocInfo->GetAccountGold();
    game.tap("btnPackIconClicked");
    game.wait(0.3);
    game.tap("Sell");
    game.wait(0.4);
    game.tap("btnGSaleYes");
    game.wait(0.4);

    EXPECT_GT(kivDocInfo->GetAccountGold(), gold);
    game.tap("SaleSuccess");
    EXPECT_FALSE(game.shows("SaleSuccess"));
    // One unit is sold from a stack that keeps the rest, so the number of candy stacks is
    // unchanged. A lost filter would bring back the larger count.
    EXPECT_EQ(gridCount(game, "nodeGoodsList"), std::ssize(candies));
    EXPECT_NE(game.text("PackIcon").find(std::to_string(held - 1)), std::string::npos);
}

TEST(Bag, ItemRepliesListTheGoodsWhicheverTabIsShown) {
    Game game;
    const struct {
        const char* reply;
        // Which grid is listed afterwards, independently of which tab bar is drawn: the first two
        // cases have the one without the other.
        bool listsGoods;
        bool goodsTabBar;
    } cases[]{{"item_use_success_event", true, false},
              {"CloseVipLevel", false, true},
              {"item_sell_success_event", true, true}};
    for (const auto& [reply, listsGoods, goodsTabBar] : cases) {
        // Reopening on equipment gives each reply the same start, whatever the previous one
        // switched to.
        openPage(game, PageId::BagEquipment);
        game.set(format("event %s", reply));
        game.frames(3);
        EXPECT_EQ(game.shows("nodeGoodsList"), listsGoods) << reply;
        EXPECT_EQ(game.shows("nodeEquipList"), !listsGoods) << reply;
        // The button of the tab that the bar stands for is disabled and the other one enabled, so
        // an enabled equipment button means the goods bar.
        EXPECT_EQ(game.enabled("TeamReturnItem/btnEquip"), goodsTabBar) << reply;
        EXPECT_EQ(game.enabled("TeamReturnItem/btnGoods"), !goodsTabBar) << reply;
    }
}

TEST(Bag, OnlyTabTwoIsTheGoodsTab) {
    Game game;
    // The cast passes a tab number other than two, which is expected to fall back to equipment.
    mountPage(CreateTeamItemScene(BagTab(3)));
    game.wait(0.5);
    EXPECT_TRUE(game.shows("nodeEquipList"));
    EXPECT_FALSE(game.enabled("TeamReturnItem/btnEquip")) << "its tab bar is that of the equipment";
}

TEST(Bag, CountsAllClassesUnderAClassFilterAndForgetsTheFilterOnLeaving) {
    Game game;
    openPage(game, PageId::BagEquipment);
    game.tap("pressedTeamEquipChoose");
    game.tap("onClickedTeamEquipArcher");
    EXPECT_EQ(gridCount(game, "nodeEquipList"), 4);
    // The label counts all 30 pieces while the filtered grid holds 4. The same 30 returns in the
    // grid once the page has been left and reopened.
    EXPECT_EQ(game.text("labelEquipNum"), "30/125");

    game.tap("pressedTeamItemClosed");
    game.wait(0.5);
    game.tap("Bag");
    game.wait(0.5);
    EXPECT_EQ(gridCount(game, "nodeEquipList"), 30);
}

TEST(Bag, ItsFilterStillOpensAfterTheChatHasBorrowedTheFilters) {
    Game game;
    openPage(game, PageId::BagGoods);
    // Goes into the chat, opens and closes its backpack, and comes back to the bag. The filter
    // menu must still open after that round trip.
    for (const char* press : {"pressedChat2", "pressedBtnBag", "MainHomeChatBackpack/pressedClose", "pressedBack"}) {
        game.tap(press);
        game.wait(0.5);
    }
    game.tap("pressedTeamItemChoose");
    EXPECT_TRUE(game.shows("onClickedTeamItemCandy"));
}

TEST(Bag, ListsTheTutorialPieceThenWornThenByRisingStars) {
    Game game;
    game.set("template 2122");
    const std::vector<OwnedPiece> pieces = bagPieces(bagFilter::allClasses);
    EXPECT_EQ(pieces[0].id, decomposeTutorialEquip);
    // The search starts after the tutorial piece, which has its own place whether worn or not. It
    // is a binary search, so it relies on the worn pieces standing together at the front.
    const auto carried =
        std::partition_point(pieces.begin() + 1, pieces.end(), [](const OwnedPiece& piece) { return piece.worn; });
    // Index 0 is the tutorial piece and indices 1 to 10 are ten worn pieces, so the first unworn
    // one is at 11.
    EXPECT_EQ(carried - pieces.begin(), 11);
    EXPECT_TRUE(std::ranges::is_sorted(pieces.begin() + 1, carried, {}, &OwnedPiece::star));
    EXPECT_TRUE(std::ranges::is_sorted(carried, pieces.end(), {}, &OwnedPiece::star));
}

TEST(Bag, AFullBagBuildsOnlyWhatIsInViewAndADragOpensNothing) {
    Game game;
    game.set("full-bag");
    openPage(game, PageId::BagEquipment);
    EXPECT_EQ(game.text("labelEquipNum"), "125/125");
    // All 125 pieces are counted in the label, yet fewer than 50 nodes exist in the container.
    EXPECT_LT(game.layout("TeamItem").table("nodeEquipList").container().childCount(), 50);
    const float thumb = game.node("scrollThumb").position().y;
    game.drag({160, 200}, {160, 400});
    EXPECT_LT(game.node("scrollThumb").position().y, thumb);
    // The drag starts on the grid, and must scroll it without also counting as a tap on a piece.
    EXPECT_FALSE(game.shows("UpTeamEquipChange"));

    game.tap("btnGoods");
    // The held number may exceed the capacity and is shown as it is, not cut to 200.
    EXPECT_EQ(game.text("labelGoodsNum"), "250/200");
}

TEST(Bag, TheGoodsTabOffersVipExperienceBeforeBadges) {
    Game game;
    game.set("item 90 1");
    game.set("item 25 1");
    openPage(game, PageId::BagGoods);
    EXPECT_TRUE(game.shows("ItemVipUse"));
    EXPECT_TRUE(game.shows("TeamReturnButtonItem"));
    EXPECT_EQ(game.node("ItemVipUse").siblingsAbove(), 2) << "only the tap flash and the busy indicator";
}

TEST(Bag, OffersAndTheSalePopupGoWhereEachIsAsked) {
    struct Case {
        // Either "build" or "tab" for the two special ways in, or else the name of the event to
        // raise.
        const char* how;
        const char* dialog;
        bool onPage;  ///< On the page, under the main tab bar; else on the running scene.
    };
    for (const Case each :
         {Case{"build", "ItemVipUse", false}, Case{"tab", "EquipSellTips", true},
          Case{"CloseVipLevel", "EquipSellTips", true}, Case{"item_sell_success_event", "SaleSuccess", true}}) {
        SCOPED_TRACE(each.how);
        Game game;
        // Comparing with a string_view compares the text; two plain char pointers would compare
        // addresses.
        game.set(each.how == std::string_view("build") ? "item 90 1" : "item 25 1");
        openPage(game, each.how == std::string_view("build") ? PageId::BagGoods : PageId::BagEquipment);
        if (each.how == std::string_view("tab")) {
            game.tap("TeamReturnItem/btnGoods");
        } else if (each.how != std::string_view("build")) {
            game.set(format("event %s", each.how));
        }
        game.wait(0.3);
        ASSERT_TRUE(game.shows(each.dialog));
        // Tells the two hosts apart by the dialog's direct parent: the page's own layout or
        // something else.
        const bool onPage = game.node(each.dialog).parent() == &game.layout("TeamItem");
        EXPECT_EQ(onPage, each.onPage);
        if (onPage) EXPECT_EQ(game.node(each.dialog).zOrder(), DlgLayerZ);
    }
}

TEST(Bag, TheThumbStandsOnAGridThatDoesNotOverflowAndTheFirstFramesKeepTheBuildsTab) {
    Game game;
    game.pin<&EquipmentData::AsyncLoadAllEquipIcon>(false);
    mountPage(CreateTeamItemScene(BagTab::Equipment));
    game.frames(1);
    EXPECT_FALSE(game.layout("TeamItem").button("btnFirstEquip").selected());
    EXPECT_FALSE(game.layout("TeamItem").button("btnFirstGoods").selected());
    // Tapped after a single frame, while neither tab button is selected yet. The tap must not
    // change the tab that the page comes up with.
    game.quickTap(game.node("btnFirstGoods"));
    game.wait(0.5);
    EXPECT_FALSE(game.enabled("TeamReturnItem/btnEquip")) << "the tab bar of the tab that the page was built with";
    EXPECT_TRUE(game.shows("nodeEquipList")) << "and so is the first grid";

    game.tap("TeamReturnItem/btnGoods");
    game.tap("pressedTeamItemChoose");
    game.tap("onClickedTeamItemCandy");
    // Makes sure that the filtered grid is short, so that the thumb checks below really concern a
    // grid with nothing to scroll.
    ASSERT_LT(gridCount(game, "nodeGoodsList"), 5);
    EXPECT_TRUE(game.shows("scrollThumb"));
    EXPECT_EQ(game.node("scrollThumb").position().y, 130);
}

TEST(Bag, LeavesOutAPieceThatIsNeitherWornNorInTheBag) {
    Game game;
    // Only this one piece gets a pinned state. The count below, lower by exactly one, needs the
    // other pieces to keep their ordinary state.
    game.pin<&EquipmentData::CheckEquipState>([](EquipDbid dbid) -> std::optional<int> {
        return dbid == gear::betterWeapon ? std::optional(2) : std::nullopt;
    });
    const std::vector<OwnedPiece> pieces = bagPieces(bagFilter::allClasses);
    EXPECT_EQ(std::ssize(pieces), kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0) - 1);
    EXPECT_EQ(std::ranges::count(pieces, gear::betterWeapon, &OwnedPiece::dbid), 0);
}

}  // namespace
}  // namespace kiv
