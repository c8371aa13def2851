/*
 * Checks the exchange of items and gold for other items on three levels: the rules that build,
 * sort and plan rows, the model that keeps the selection, the count and the orders awaiting a
 * reply, and the page as taps drive it. Rows and plans carry figures worked out from the account
 * when they are made, so a test sets the account first and makes them again after a change. A
 * chain is planned by exchangeAll, sent by sendPlan and closed by settle, which is called once for
 * each reply and yields an order only at the last.
 */
#include "client/mvc/modules/shopExchange/shopExchange_m.h"
#include "client/mvc/modules/shopExchange/view/shopExchangeItemView.h"
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "support/game.h"

namespace kiv {
namespace {

// The shard table refines 3 Jade (49) and 200 gold into an Azure (50), 3 Azure and 500 gold into a Violet (51),
// 3 Violet and 1,000 gold into an Amber (52) and 3 Amber and 2,000 gold into a Crimson (53).
constexpr ShopTableId shards = 30;
constexpr ItemId jade = 49;
constexpr ItemId azure = 50;
constexpr ItemId violet = 51;
constexpr ItemId amber = 52;
constexpr ItemId crimson = 53;
// These are uids of rows in the shard table, not item ids. They are the second figure of a logged
// message: sendShopBuyMessage(30, 1, 6) asks table 30 for the azure row six times.
constexpr GoodsUid azureRow = 1;
constexpr GoodsUid violetRow = 2;

// Sets all five shards, also those that are zero, so that a second call in a test leaves nothing
// over from the exchanges before it.
void holdShards(Game& game, int jades, int azures, int violets = 0, int ambers = 0) {
    game.set(format("item %d %d", jade, jades));
    game.set(format("item %d %d", azure, azures));
    game.set(format("item %d %d", violet, violets));
    game.set(format("item %d %d", amber, ambers));
    game.set(format("item %d 0", crimson));
}

// Looks the row up by what it gives. If there is none the test fails but goes on with the row at
// index 0, so the caller still gets a row to work with.
ExchangeRow rowGiving(ShopTableId table, ItemId item) {
    const std::optional<int> index = exchange::findExchangeItem(table, item);
    EXPECT_TRUE(index.has_value());
    return exchange::createItem(table, index.value_or(0));
}

void openExchange(Game& game, g_exchangeType kind, ShopTableId table) {
    openShopHub(g_buyMainType::exchange, raw(kind), table);
    game.wait(1.2);
}

/// The position on the page of the row that gives the item.
int positionOf(Game&, ShopTableId table, ItemId item) {
    // Counts from 1, as goodsArea#1 does, and relies on the page showing its rows in the order of
    // fillMap. That order depends on what can be paid, so the account must be set before the
    // position is asked for.
    const std::vector<ExchangeRow> rows = exchange::fillMap(table);
    for (int position = 1; position <= std::ssize(rows); ++position) {
        if (rows[position - 1].itemId == item) return position;
    }
    ADD_FAILURE() << "no row gives " << item;
    return 1;
}

void tapRow(Game& game, ShopTableId table, ItemId item) {
    game.tap(format("goodsArea#%d", positionOf(game, table, item)));
    game.wait(0.3);
}

TEST(ExchangeRules, CostsCountEquipmentAtSixStarsAndBoundTheCount) {
    Game game;
    // A warrior's set sword takes two warrior swords of any star from 1 to 6, a Warlord's Crest and 8,000 gold.
    const ExchangeRow before = exchange::createItem(27, 0);
    const ItemId sword = before.propTb2.front().type;
    // What is held beforehand is taken as the base, so the check counts just the pieces added
    // below: those of 1, 2 and 5 stars, but not the one of 7.
    const int held = exchange::amountHeld(sword);
    game.set("piece 1 1");
    game.set("piece 1 2");
    game.set("piece 1 5");
    game.set("piece 1 7");
    EXPECT_EQ(exchange::amountHeld(sword), held + 3) << "seven stars lie beyond the six that count";

    game.set("item 84 13");
    game.set("gold 17999");
    const ExchangeRow weapon = exchange::createItem(21, 0);  // 6 seals and 6,000 gold
    // Each cost sets a bound and the smallest holds: 13 / 6 = 2 by seals and 17999 / 6000 = 2 by
    // gold, where one more gold would have paid for three. The gold for the maximum is 2 * 6000.
    EXPECT_EQ(weapon.maxExchangeNum, 2);
    ASSERT_TRUE(weapon.maxNeedGold.has_value());
    EXPECT_EQ(*weapon.maxNeedGold, 12000);
    EXPECT_TRUE(weapon.bEnoughExchangeNormal && weapon.bEnoughExchange);

    game.set("item 84 5");
    const ExchangeRow shortOne = exchange::createItem(21, 0);
    EXPECT_FALSE(shortOne.bEnoughExchange);
    // The first cost is the seals, 5 of 6, and the last is the gold, which still suffices. Each
    // cost tells for itself whether it is covered; the row needs them all.
    EXPECT_FALSE(shortOne.propTb2.front().bEnough);
    EXPECT_TRUE(shortOne.propTb2.back().bEnough);
    // A row that cannot be paid has its star made negative as its key. That puts it behind the
    // payable rows, whose keys are positive, and sorts such rows from the lowest star up.
    EXPECT_EQ(shortOne.EnoughExchangeForSort, -shortOne.equipStar);

    // A slot that asks for nothing is covered and sets no bound.
    game.set("cost 21 1 0 84 0");
    const ExchangeRow free = exchange::createItem(21, 0);
    EXPECT_TRUE(free.bEnoughExchangeNormal);
    // Gold alone bounds the row now, 17999 / 6000 = 2, although 5 seals are held.
    EXPECT_EQ(free.maxExchangeNum, 2);
}

TEST(ExchangeRules, RowsSortExchangeableFirstAndTablesFlagWhatIsDirectlyAffordable) {
    Game game;
    game.set("gold 0");
    const std::vector<ExchangeRow> none = exchange::fillMap(21);
    for (std::size_t i = 1; i < none.size(); ++i) {
        EXPECT_LE(none[i].EnoughExchangeForSort, none[i - 1].EnoughExchangeForSort) << "lowest star first";
    }
    EXPECT_FALSE(exchange::tableHasAffordable(21));
    // Zero stands for no row that can be paid; otherwise the result is the highest star among
    // those that can.
    EXPECT_EQ(exchange::CouldExchangeMaxEquip(), 0);

    game.set("gold 100000");
    game.set("item 84 20");
    game.set("item 94 1");
    const std::vector<ExchangeRow> all = exchange::fillMap(21);
    EXPECT_EQ(all.front().equipStar, 5) << "the highest star on top";
    for (std::size_t i = 1; i < all.size(); ++i) {
        // The uid must be strictly smaller when the keys are equal, so two neighbours that are the
        // same row would fail as well.
        const bool ordered =
            all[i - 1].EnoughExchangeForSort > all[i].EnoughExchangeForSort ||
            (all[i - 1].EnoughExchangeForSort == all[i].EnoughExchangeForSort && all[i - 1].uid_ < all[i].uid_);
        EXPECT_TRUE(ordered) << "equal keys keep goods-uid order, at " << i;
    }
    EXPECT_TRUE(exchange::tableHasAffordable(21));
    EXPECT_EQ(exchange::CouldExchangeMaxEquip(), 5);

    // A spent skill row keeps its key but raises no red dot.
    game.set("diamonds 100000");
    // The flag speaks for the whole table, so rows 1 to 3 are marked as bought and not just the
    // one looked at below.
    for (GoodsUid uid = 1; uid <= 3; ++uid) game.set(format("bought 40 %d 1", uid));
    const ExchangeRow spent = exchange::createItem(40, 0);
    EXPECT_TRUE(spent.spent());
    // A positive key alone does not mean that a row can still be bought; spent() has to be asked
    // too.
    EXPECT_GT(spent.EnoughExchangeForSort, 0);
    EXPECT_FALSE(exchange::tableHasAffordable(40));
}

TEST(ExchangeRules, TheChainMakesAStoneThatOneExchangeCannotPay) {
    Game game;
    holdShards(game, 20, 1);
    game.set("gold 2000");
    const ExchangeRow target = rowGiving(shards, violet);
    EXPECT_FALSE(target.bEnoughExchangeNormal);
    // Two azures are missing. Making them takes 6 jades and 400 gold, and the violet 500 more,
    // which 20 jades and 2000 gold cover.
    EXPECT_TRUE(target.bEnoughExchange) << "the chain allows one";
    EXPECT_GT(target.EnoughExchangeForSort, 0);
    EXPECT_TRUE(exchange::tableHasAffordable(shards)) << "the azure is directly affordable";

    // Azures first: min(20 / 3, 2000 / 200) = 6, and 1,200 gold; then the violet with 800 gold left: 1.
    const ExchangePlan plan = exchange::exchangeAll(target);
    ASSERT_TRUE(plan.count.has_value());
    EXPECT_EQ(*plan.count, 1);
    EXPECT_EQ(plan.allCostGold, 1700);
    // The azures at hand for the last step: 1 held and 6 made. The plan makes as many as it can,
    // not just the 2 that are missing.
    EXPECT_EQ(plan.allItemNum, 7);
    // The steps stand in the order in which they have to be carried out, since the violet is paid
    // with the azures of the step before.
    ASSERT_EQ(plan.exchangeNumArr.size(), 2u);
    EXPECT_EQ(plan.exchangeNumArr[0].uid_, azureRow);
    EXPECT_EQ(plan.exchangeNumArr[0].num, 6);
    EXPECT_EQ(plan.exchangeNumArr[1].uid_, violetRow);
    EXPECT_EQ(plan.exchangeNumArr[1].num, 1);

    game.set("gold 0");
    EXPECT_FALSE(exchange::couldExchangeAll(exchange::createItem2(shards, 1)));
    // A plan that cannot be made has no count at all, so callers must look before they read it.
    EXPECT_FALSE(exchange::exchangeAll(exchange::createItem2(shards, 1)).count.has_value());

    game.set("gold 500");
    const ExchangePlan bottom = exchange::exchangeAll(rowGiving(shards, azure));
    // 20 / 3 = 6 by jades but 500 / 200 = 2 by gold. With no step below it, the items at hand are
    // simply the 20 jades held.
    EXPECT_EQ(bottom.count, 2) << "a chain of one is the direct maximum";
    EXPECT_EQ(bottom.allItemNum, 20);
}

TEST(ExchangeRules, RowsThatMakeEachOtherEndTheWalk) {
    Game game;
    // One of each falls short of the three that a row takes, so the walk cannot end early at a row
    // paid from stock.
    holdShards(game, 20, 1, 1, 1);
    game.set("gold 5000");
    // The azure now takes ambers, which come from violets, which come from azures.
    game.set(format("cost %d %d 1 %d 3", shards, azureRow, amber));
    // That this call returns is part of the check: following the costs round the ring without
    // noticing it would never end.
    const ExchangeRow target = rowGiving(shards, violet);
    EXPECT_FALSE(target.bEnoughExchange);
    EXPECT_FALSE(exchange::exchangeAll(target).count.value_or(0) > 0);

    // A row without gold adds none to the plan.
    game.set(format("cost %d %d 0 %d 3", shards, azureRow, jade));
    // The amber cost had taken the place of the gold in slot 1; with its amount at zero, the azure
    // takes 3 jades and nothing else.
    game.set(format("cost %d %d 1 %d 0", shards, azureRow, amber));
    const ExchangePlan plan = exchange::exchangeAll(rowGiving(shards, violet));
    // 6 azures made and 1 held give 7 / 3 = 2 violets for 1000 gold. A missing count becomes -1,
    // which no cost can match, so it fails rather than passing as zero.
    EXPECT_EQ(plan.allCostGold, 500 * plan.count.value_or(-1));
}

TEST(ExchangeModel, CountsStayWithinTheRowAndFiltersResetOnASwitch) {
    Game game;
    game.set("item 84 13");
    game.set("gold 17999");
    shopExchangeModel model(g_exchangeType::normal, 21);
    model.filterEquipsByType(g_shopExchangeFilterType::weapon);
    ASSERT_EQ(model.getCurItems().size(), 2u);
    // Chosen by uid, because the index of a row shifts with the sorting and the filter.
    model.setSelectedIndexByUid(1);
    EXPECT_EQ(model.getCurExchangeNum(), 1);
    // The count stays between 1 and the row's maximum, here 2. A step beyond either end returns
    // false, and a count set to 0 is raised to 1.
    EXPECT_FALSE(model.minusBuyNum());
    EXPECT_TRUE(model.addBuyNum());
    EXPECT_FALSE(model.addBuyNum()) << "the maximum is 2";
    model.setCurExchangeNum(0);
    EXPECT_EQ(model.getCurExchangeNum(), 1);

    model.setItemsByType(22);
    EXPECT_EQ(model.filterType(), g_shopExchangeFilterType::all);
    EXPECT_EQ(model.getCurItems().size(), 7u);
    model.setSelectedIndex(99);
    // An index outside the list gives an empty row with uid 0, and sending is then refused.
    EXPECT_EQ(model.getItemData().uid_, 0);
    EXPECT_FALSE(model.sendDirect());
}

TEST(ExchangeModel, AReplyOfARefusedPlanIsNotCountedTowardsTheNext) {
    Game game;
    holdShards(game, 20, 1);
    game.set("gold 2000");
    shopExchangeModel model(g_exchangeType::stone, shards);
    model.setSelectedIndexByUid(violetRow);
    model.setIsExchangeAll(true);
    model.exchangeAll();
    ASSERT_EQ(model.sendPlan(), shopExchangeModel::PlanSent::Sent);
    // The azures take 1200, and the 100 left are short of the violet's 500.
    game.set("gold 1300");  // The azures are made; the violet is refused.
    EXPECT_FALSE(model.settle().has_value());
    EXPECT_EQ(model.serverMsgTime(), 1);

    holdShards(game, 20, 1);
    game.set("gold 2000");
    // The model has to read the account again before the new plan, or its rows would still carry
    // the old figures.
    model.updateItemsData();
    model.setSelectedIndexByUid(violetRow);
    model.exchangeAll();
    ASSERT_EQ(model.sendPlan(), shopExchangeModel::PlanSent::Sent);
    ASSERT_EQ(model.plan().exchangeNumArr.size(), 2u);
    // If the one reply counted for the refused plan were carried over, this would pass for the
    // second and report the violet too early.
    EXPECT_FALSE(model.settle().has_value()) << "the first reply of the new plan";
    EXPECT_TRUE(model.settle().has_value());
}

TEST(ExchangePage, AStoneThatOnlyTheChainAllowsIsMadeInOneGo) {
    Game game;
    holdShards(game, 20, 1);
    game.set("gold 2000");
    game.tap("pressedExchange");
    game.wait(0.6);
    game.tap("btnProp");
    game.wait(1.2);
    tapRow(game, shards, violet);

    ASSERT_TRUE(game.shows("ShopExchangeTips"));
    EXPECT_TRUE(dynamic_cast<Button&>(game.node("btnExchangeAll")).selected()) << "the dialog opens in one-key mode";
    EXPECT_EQ(game.text("lblBuyNum"), "1/1");
    EXPECT_EQ(game.text("lblValue"), "2000/1700");
    // The 7 are the 1 azure held and the 6 that the chain makes first, against the 3 that one
    // violet takes.
    EXPECT_EQ(game.text("lblPropNum1"), "7/3");

    game.tap("btnMax");
    game.until(language(5757), 2);
    game.tap("btnAdd");
    EXPECT_EQ(game.text("lblBuyNum"), "1/1");

    game.clearJournal();
    const Node& yes = game.node("pressedExchangeTipsYes");
    // The place is worked out while the dialog is open, so that the second tap can land on the
    // same spot without looking up a button that may be gone.
    const Vec2 yesAt = yes.toScene(yes.size().center());
    game.tap(yesAt);
    game.wait(0.3);
    EXPECT_EQ(game.count("GiftIcon2"), 1) << "one result, after the second reply";
    EXPECT_TRUE(game.shows("Violet Shard x 1"));
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(violet), 1);
    // Of the 7 azures the violet took 3, and of the 2000 gold the chain took 1700.
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(azure), 4);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 300);

    game.tap(yesAt);
    EXPECT_FALSE(game.shows("GiftIcon2"));
    EXPECT_EQ(game.logged("sendShopBuyMessage(30, 1, 6)"), 1) << "a second tap sends nothing";
    EXPECT_EQ(game.logged("sendShopBuyMessage(30, 2, 1)"), 1);
    // The azure would cost just 200 gold, but 18 of the 20 jades are spent and the 2 left are
    // short of 3; the violet's 500 gold is out of reach.
    EXPECT_FALSE(game.shows("spRedPoint1")) << "no shard is affordable with 300 gold";
}

TEST(ExchangePage, OneKeyOffShowsTheDirectCountAndYesRefusesWhatCannotBePaid) {
    Game game;
    holdShards(game, 20, 1);
    game.set("gold 2000");
    openExchange(game, g_exchangeType::stone, shards);
    tapRow(game, shards, violet);
    game.tap("btnExchangeAll");
    EXPECT_FALSE(dynamic_cast<Button&>(game.node("btnExchangeAll")).selected());
    // Without the chain only the 1 azure held counts against the 3 asked, so nothing can be made.
    // The gold label still shows the price of one, 500.
    EXPECT_EQ(game.text("lblBuyNum"), "0/0");
    EXPECT_EQ(game.text("lblPropNum1"), "1/3");
    EXPECT_EQ(game.node("lblPropNum1").color(), (Color{255, 0, 0}));
    EXPECT_TRUE(game.shows("spriteShade1"));
    EXPECT_EQ(game.text("lblValue"), "2000/500");

    game.clearJournal();
    game.tap("pressedExchangeTipsYes");
    EXPECT_TRUE(game.shows("ShopExchangeTips")) << "the dialog stays";
    EXPECT_EQ(game.logged("sendShopBuyMessage"), 0);
}

TEST(ExchangePage, CountButtonsStepAndTheResultNamesTheRowSent) {
    Game game;
    game.set("item 84 30");
    game.set("gold 100000");
    openExchange(game, g_exchangeType::normal, 21);
    game.tap("goodsArea#2");
    game.wait(0.3);
    // Read while the dialog is open, as the result at the end is checked against this name.
    const std::string name = game.text("lblName");
    EXPECT_EQ(game.text("lblBuyNum"), "1/5");
    // Holding the button repeats the step, and the count must stop at the maximum however long the
    // hold lasts.
    game.hold("btnAdd", 0.95);
    EXPECT_EQ(game.text("lblBuyNum"), "5/5");
    game.tap("btnMinus");
    EXPECT_EQ(game.text("lblBuyNum"), "4/5");
    game.tap("btnMax");
    EXPECT_EQ(game.text("lblBuyNum"), "5/5");

    game.tap("pressedExchangeTipsYes");
    game.wait(0.3);
    EXPECT_TRUE(game.shows(name + " x 5"));
}

TEST(ExchangeModel, AReplyAnswersTheRowThatWasSentWhateverIsSelectedSince) {
    Game game;
    game.set("item 84 30");
    game.set("gold 100000");
    shopExchangeModel model(g_exchangeType::normal, 21);
    model.setSelectedIndex(2);
    const GoodsUid sent = model.getItemData().uid_;
    // Raises the count to 2, so that it differs from the 1 set after sending and a mix-up of the
    // two would show.
    model.addBuyNum();
    ASSERT_TRUE(model.sendDirect());
    EXPECT_TRUE(model.buying());
    model.setSelectedIndex(3);
    model.setCurExchangeNum(1);
    game.frames(2);
    // The order keeps the row and count as they were sent, and settling hands it out once.
    const std::optional<ExchangeOrder> order = model.settle();
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->row.uid_, sent);
    EXPECT_EQ(order->count, 2);
    EXPECT_FALSE(model.settle().has_value()) << "nothing more awaits a reply";
}

TEST(ExchangePage, ADragOrATapAboveTheListOpensNothingAndAStrayReplyShowsNothing) {
    Game game;
    openExchange(game, g_exchangeType::normal, 21);
    const Node& area = game.node("goodsArea#1");
    const Vec2 cell = area.toScene(area.size().center());
    game.drag(cell, cell + Vec2{0, 40});
    EXPECT_FALSE(game.shows("ShopExchangeTips"));
    EXPECT_TRUE(game.shows("rightNode")) << "seven rows scroll";

    // Nothing was bought, so the reply belongs to no order and the page has no result to show.
    dispatch(event::itemBuySucc);
    game.frames(2);
    EXPECT_FALSE(game.shows("GiftIcon2"));

    openExchange(game, g_exchangeType::stone, shards);
    EXPECT_FALSE(game.shows("rightNode")) << "four rows do not";
    EXPECT_FALSE(game.shows("nodeFilter"));
}

TEST(ExchangePage, TheFilterKeepsOnePartUntilTheTableChanges) {
    Game game;
    openExchange(game, g_exchangeType::normal, 21);
    game.tap("pressedFilter");
    game.wait(0.2);
    game.tap("onClickedWeapon");
    game.wait(0.6);
    EXPECT_EQ(game.count("ShopExchange"), 2);
    game.tap("onClickMage");
    game.wait(1);
    EXPECT_EQ(game.count("ShopExchange"), 7);
    // The button of the table on show is disabled, which tells that the switch took place; the
    // seven cells tell that the weapon filter went with the old table.
    EXPECT_FALSE(game.enabled("btnMage"));
}

TEST(ExchangePage, ClosingTheSourcePopupRefreshesTheDialog) {
    Game game;
    holdShards(game, 20, 1);
    game.set("gold 2000");
    openExchange(game, g_exchangeType::stone, shards);
    tapRow(game, shards, violet);
    EXPECT_EQ(game.text("lblValue"), "2000/1700");
    // Still enough for the 1700 of the plan, so only the gold held may change on the dialog: the
    // one-key mode and the count have to survive the refresh.
    game.set("gold 1900");
    dispatch(event::closeResourseGetWay);
    game.frames(2);
    EXPECT_TRUE(dynamic_cast<Button&>(game.node("btnExchangeAll")).selected());
    EXPECT_EQ(game.text("lblValue"), "1900/1700") << "the plan is made again";
    EXPECT_EQ(game.text("lblBuyNum"), "1/1");
}

TEST(ExchangePage, ACellFilledAgainLosesTheLastRowsEquipmentCost) {
    Game game;
    openExchange(game, g_exchangeType::suit, 27);
    EXPECT_FALSE(game.shows("spProp1")) << "an equipment icon stands in its place";
    auto& cell = game.layout("ShopExchange");
    auto& view = dynamic_cast<shopExchangeItemView&>(cell);
    // Fills the same cell a second time, from a row that asks for equipment to one that asks for
    // shards.
    view.init(exchange::createItem(shards, 0), shards);
    game.frames(1);
    EXPECT_TRUE(cell.node("spProp1").visible());
    // The equipment icon is a separate node beside the sprite, found by its tag. Showing the
    // sprite again is not enough; the icon has to be removed as well, or it would stay over the
    // new cost.
    EXPECT_EQ(cell.node("spProp1").parent()->childByTag(exchangeCostIconTag), nullptr);
}

}  // namespace
}  // namespace kiv
