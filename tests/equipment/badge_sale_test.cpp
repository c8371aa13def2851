/*
 * Checks the popup that sells all badges at once, opened directly or by a skill level-up that
 * lacks gold. The tests set the exact stock of badges, then compare the rows, the total and the
 * journal with the item data. Yes sends a single request for the whole stock, while No, Close and
 * an empty stock must send none.
 */
#include "client/equipment/equipment.h"
#include "client/widgets/cost_labels.h"
#include "support/gear.h"

namespace kiv {
namespace {

// Badges that the map leaves out are set to 0, because operator[] adds a missing key with that
// value. This is why the map is taken by value and is not const.
void holdOnly(Game& game, std::map<ItemId, int> badges) {
    for (ItemId badge = item::badges.first; badge <= item::badges.last; ++badge) {
        game.set(format("item %d %d", badge, badges[badge]));
    }
}

void openSale(Game& game) {
    showDialog(CreateEquipSellTips());
    game.wait(0.3);
}

/// The names of the rows, from the top down.
std::vector<std::string> rowNames(Game& game) {
    std::vector<std::pair<float, std::string>> rows;
    for (int match = 1; match <= game.count("AllBadgeSale"); ++match) {
        Layout& row = game.layout(format("AllBadgeSale#%d", match));
        // The height is negated so that rising order runs from the top down: rows at 90 and 60
        // become -90 and -60, and the higher one comes first.
        rows.emplace_back(-row.toScene({}).y, row.label("labelName").text());
    }
    std::ranges::sort(rows);
    std::vector<std::string> names;
    for (const auto& [height, name] : rows) names.push_back(name);
    return names;
}

TEST(BadgeSale, ShortOfGoldTheSkillLevelUpSellsTheBadgesAndThenRaisesTheSkill) {
    Game game;
    // A single badge and no gold make the proceeds easy to follow: the balance afterwards is that
    // badge's sale value.
    holdOnly(game, {{28, 1}});
    game.set("gold 0");
    openPage(game, PageId::Skills);
    const std::string level = game.text("labelSkillLevel");
    EXPECT_EQ(game.layout("TeamSkillInfo").label("labelSkillGold").color(), costColour(false));

    // Instead of raising the skill, this press opens the sale.
    game.tap("btnUp");
    game.wait(0.3);
    ASSERT_TRUE(game.shows("EquipSellTips"));
    EXPECT_EQ(rowNames(game), (std::vector<std::string>{kivDocInfo->GetItemName(28)}));
    EXPECT_EQ(game.text("labelCoinNum"), std::to_string(kivDocInfo->GetItemSaleValue(28)));
    game.tap("EquipSellTips/btnYes");
    game.wait(0.5);

    EXPECT_EQ(game.logged("request sendSellItem(0, 0, 1)"), 1);
    EXPECT_FALSE(game.shows("EquipSellTips"));
    EXPECT_EQ(kivDocInfo->GetAccountGold(), kivDocInfo->GetItemSaleValue(28));
    // The price changes colour without the page being opened again, so the sale must refresh it.
    EXPECT_EQ(game.layout("TeamSkillInfo").label("labelSkillGold").color(), costColour(true));
    // The sale does not raise the skill by itself; it takes a second press.
    game.tap("btnUp");
    game.wait(0.3);
    EXPECT_EQ(game.text("labelSkillLevel"), std::to_string(std::stoi(level) + 1));
}

TEST(BadgeSale, ListsTheBadgesRisingFromTheTopInTheirColours) {
    Game game;
    holdOnly(game, {{25, 2}, {26, 1}, {27, 3}, {28, 1}});
    openSale(game);
    EXPECT_EQ(rowNames(game), (std::vector<std::string>{kivDocInfo->GetItemName(25), kivDocInfo->GetItemName(26),
                                                        kivDocInfo->GetItemName(27), kivDocInfo->GetItemName(28)}));
    const std::map<ItemId, Color> colours{{26, {55, 255, 72}}, {27, {13, 223, 255}}, {28, {236, 79, 255}}};
    for (int match = 1; match <= 4; ++match) {
        // Rows are recognised by their names, as the order in which matches are numbered need not
        // be that on the screen.
        Label& name = game.layout(format("AllBadgeSale#%d", match)).label("labelName");
        for (const auto& [badge, colour] : colours) {
            if (name.text() == kivDocInfo->GetItemName(badge)) EXPECT_EQ(name.color(), colour) << badge;
        }
        // The lowest badge has no colour of its own and keeps the ordinary text colour.
        if (name.text() == kivDocInfo->GetItemName(25)) EXPECT_EQ(name.color(), palette::text);
    }
    std::vector<float> heights;
    for (int match = 1; match <= 4; ++match)
        heights.push_back(game.node(format("AllBadgeSale#%d", match)).toScene({}).y);
    std::ranges::sort(heights);
    // Sorted heights rise, so each difference between neighbours is positive.
    for (int row = 1; row < 4; ++row) EXPECT_NEAR(heights[row] - heights[row - 1], 30, 1e-3) << "rows stand 30 apart";
    const auto& list = dynamic_cast<const ScrollView&>(*game.node("nodeList").children().at(0));
    EXPECT_FLOAT_EQ(list.contentSize().height, 4 * 30);

    // Amount times sale value, added up over the four kinds.
    const int value = 2 * kivDocInfo->GetItemSaleValue(25) + kivDocInfo->GetItemSaleValue(26) +
                      3 * kivDocInfo->GetItemSaleValue(27) + kivDocInfo->GetItemSaleValue(28);
    EXPECT_EQ(game.text("labelCoinNum"), std::to_string(value));
}

TEST(BadgeSale, OneKindOfBadge) {
    Game game;
    holdOnly(game, {{27, 3}});
    // Fixing the sale value before the popup opens makes the total independent of the item data: 3
    // * 100 = 300.
    game.pin<&ItemData::GetItemSaleValue>(100);
    openSale(game);
    EXPECT_EQ(game.count("AllBadgeSale"), 1);
    EXPECT_EQ(game.text("AllBadgeSale/labelNum"), "3");
    EXPECT_EQ(game.layout("AllBadgeSale").label("labelName").color(), (Color{13, 223, 255}));
    EXPECT_EQ(game.text("labelCoinNum"), "300");
}

TEST(BadgeSale, WithoutBadgesYesClosesAndSellsNothing) {
    Game game;
    holdOnly(game, {});
    openSale(game);
    EXPECT_EQ(game.count("AllBadgeSale"), 0);
    EXPECT_EQ(game.text("labelCoinNum"), "0");
    // With nothing to sell, Yes acts as a plain close.
    game.tap("EquipSellTips/btnYes");
    game.wait(0.4);
    EXPECT_FALSE(game.shows("EquipSellTips"));
    EXPECT_EQ(game.logged("sendSellItem"), 0);
}

TEST(BadgeSale, NoAndCloseSellNothing) {
    for (const auto& [button, sound] :
         {std::pair{"EquipSellTips/btnNo", "sound UI_back"}, std::pair{"EquipSellTips/btnClose", "sound UI_close"}}) {
        Game game;
        holdOnly(game, {{25, 1}});
        openSale(game);
        game.tap(button);
        game.wait(0.4);
        EXPECT_FALSE(game.shows("EquipSellTips")) << button;
        EXPECT_GE(game.logged(sound), 1) << "as the touch begins";
        EXPECT_EQ(game.logged("sendSellItem"), 0) << button;
        // The badge must still be held, which checks the stock itself and not just the journal.
        EXPECT_EQ(kivDocInfo->GetItemAmountByType(25), 1);
    }
}

}  // namespace
}  // namespace kiv
