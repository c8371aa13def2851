/*
 * Covers the two older list scenes and the order in which the first of them sorts its pieces. The
 * order is tested as a plain function on made-up pieces and then on the scene, where the group of
 * a row is read from the timeline its card last played. The remaining tests follow what a tap sets
 * off: the one-key change, the way to other pages, and the slot filter with its shared button
 * index. Scenes are started through runScene, and listOf finds their table.
 */
#include "client/equipment/older_parts.h"
#include "support/gear.h"

namespace kiv {
namespace {

void runScene(Game& game, ScenePtr scene) {
    director().replaceScene(std::move(scene));
    game.wait(0.5);
}

// The cast is unchecked, so the first child of nodeList has to be the table. Call it again after a
// rebuild, as the old reference may no longer belong to the shown list.
TableView& listOf(Game& game) { return static_cast<TableView&>(*game.node("nodeList").children().front()); }

/// The names on the cards of the first rows, as far as they are in view.
std::vector<std::string> shownNames(Game& game, int rows) {
    std::vector<std::string> names;
    for (int i = 0; i < rows; ++i) {
        Node* row = listOf(game).cellAt(i);
        // A row out of view has no cell, so the result can be shorter than the number of rows
        // asked for; callers check its size.
        if (!row) break;
        for (Node* child : row->children()) {
            // A row may hold other nodes too; only a child that is a Layout is taken for a card.
            if (auto* card = dynamic_cast<Layout*>(child)) names.push_back(card->label("EquipedName").text());
        }
    }
    return names;
}

std::string nameOf(EquipDbid dbid) { return kivDocInfo->GetEquipName(kivDocInfo->GetEquipIdByDbid(dbid)); }

TEST(OlderListOrder, GroupsWornAndBagPiecesOfEachClassInTheirOwnOrder) {
    using enum EquipPart;
    const auto piece = [](int dbid, bool worn, RoleId role, EquipPart part, int star, int level) {
        // The struct takes level before star, while the lambda takes star before level, so the two
        // swap places here. Both are whole numbers, and the compiler would not notice a mix-up.
        // The dbid doubles as template id to keep the expected order readable.
        return OwnedPiece{EquipDbid(dbid), EquipId(dbid), worn, part, role, level, star, worn ? 1 : 0};
    };
    const std::vector<OwnedPiece> pieces{
        piece(1, true, RoleId::Archer, Head, 2, 1),
        piece(2, false, RoleId::Mage, Weapon, 2, 1),
        piece(3, false, RoleId::Warrior, Ring, 3, 9),
        piece(4, true, RoleId::Warrior, Body, 1, 1),
        piece(5, false, RoleId::Archer, Weapon, 2, 1),
        piece(6, false, RoleId::Warrior, Ring, 3, 2),
        piece(7, true, RoleId::Mage, Head, 2, 1),
        piece(8, true, RoleId::Warrior, Weapon, 1, 1),
        piece(9, false, RoleId::Warrior, Ring, 4, 30),
        piece(10, false, RoleId::Warrior, Weapon, 1, 5),
        // Neither worn nor in the bag: in no group.
        OwnedPiece{EquipDbid(11), EquipId(11), false, Weapon, RoleId::Warrior, 1, 1, 2},
    };
    std::vector<int> order;
    for (const OwnedPiece& each : olderListOrder(pieces, RoleId::Warrior)) order.push_back(raw(each.dbid));
    // The Warrior's worn 8 and 4 lead, then his bag: weapon 10, the four-star ring 9, and of the
    // three-star rings level 2 before level 9. Next come the other classes, first their bag pieces
    // 5 and 2, then their worn pieces 7 and 1. Piece 11 drops out.
    EXPECT_EQ(order, (std::vector{8, 4, 10, 9, 6, 3, 5, 2, 7, 1}));
}

TEST(OlderEquipmentScene, ListsWornPiecesFirstAndOffersNoChangeWithoutABetterPiece) {
    Game game;
    runScene(game, CreateTeamEquipScene(EquipPart::None));
    EXPECT_FALSE(game.shows("AKeyChange")) << "nothing better is new";
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::EquipDetail);
    const std::vector<std::string> names = shownNames(game, 3);
    ASSERT_EQ(names.size(), 3u);
    const Layout* first = nullptr;
    for (Node* child : listOf(game).cellAt(0)->children()) {
        if (auto* card = dynamic_cast<Layout*>(child)) first = card;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->lastTimeline(), "Worrior") << "a worn card, in the look of the class";
    // The worn pieces of the class being played come by rising template.
    EXPECT_EQ(names[0], nameOf(EquipDbid(100006)));
    EXPECT_EQ(names[1], nameOf(gear::wornWeapon));
}

TEST(OlderEquipmentScene, APieceWornByAnotherClassIsListedWithTheOtherClasses) {
    Game game;
    runScene(game, CreateTeamEquipScene(EquipPart::None));
    constexpr EquipDbid mageWornWeapon{100007};
    // A precondition: unless the piece is worn, the test would say nothing about worn pieces of
    // other classes.
    ASSERT_EQ(kivDocInfo->CheckEquipState(mageWornWeapon), 1);
    TableView& list = listOf(game);
    std::vector<int> groups;
    for (int i = 0; i < list.count(); ++i) {
        // Rows are filled only while in view, so each is scrolled to and given a frame before its
        // card is read.
        list.revealCell(i);
        game.frames(1);
        const Layout* card = nullptr;
        for (Node* child : list.cellAt(i)->children()) {
            if (auto* layout = dynamic_cast<Layout*>(child)) card = layout;
        }
        ASSERT_NE(card, nullptr) << "a reused row holds the card of its new piece";
        const std::string& look = card->lastTimeline();
        // Turns the look into a rank: Noequip is 2, Equip is 1, and any other look counts as worn,
        // 0, since worn cards take the look of their class. Ranks that never fall prove the order
        // of the groups.
        const int group = look == "Noequip" ? 2 : look == "Equip" ? 1 : 0;
        groups.push_back(group);
        if (card->label("EquipedName").text() == nameOf(mageWornWeapon)) EXPECT_EQ(group, 2);
    }
    EXPECT_TRUE(std::ranges::is_sorted(groups)) << "worn, then the class's own, then the others";
    EXPECT_EQ(std::ranges::count(groups, 0), 6);
}

TEST(OlderEquipmentScene, AfterTheOneKeyChangeItListsEverySlotAndShowsThePower) {
    Game offered;
    // Set before the scene runs, so that a better piece is waiting when it opens and the change is
    // offered.
    for (const char* knob : {"unwear 5", "piece 5 3"}) offered.set(knob);
    runScene(offered, CreateTeamEquipScene(EquipPart::Ring));
    EXPECT_TRUE(offered.shows("AKeyChange"));
    offered.tap("btnYes");
    offered.wait(0.8);
    EXPECT_TRUE(offered.shows("GeneralAtkUp"));
    // The scene was opened for rings alone; more than six rows show that this filter was dropped.
    EXPECT_GT(listOf(offered).count(), 6) << "after the change every slot is listed";
}

TEST(OlderEquipmentScene, ARowLeadsToTheStrengthenPageOfItsSlotAndTheTabsToTheirPages) {
    Game game;
    runScene(game, CreateTeamEquipScene(EquipPart::Head));
    // Sounds logged while the scene came up would spoil the check for silence below.
    game.clearJournal();
    // The tap is moved away from the row's centre so that the row itself takes it, not a control
    // on it.
    game.tap(listOf(game).cellAt(0)->sceneBox().center() + Vec2{-120, 30});
    game.wait(0.6);
    EXPECT_TRUE(game.shows("TeamEquipStr"));
    EXPECT_EQ(game.logged("sound UI_click_pop"), 0) << "the row itself plays nothing";
    // The chosen slot and the way back are handed to the next page through globals, so they must
    // be set by the time it opens.
    EXPECT_EQ(globals.IndexTeamWeanpon, EquipPart::Head);
    EXPECT_EQ(globals.ReturnBackIndex, 0);
    EXPECT_EQ(director().runningScene(), globals.GameScene.get());

    runScene(game, CreateTeamEquipScene(EquipPart::None));
    game.tap("pressedRole");
    game.wait(0.8);
    EXPECT_TRUE(game.shows("TeamMain"));
    EXPECT_EQ(director().runningScene(), globals.GameScene.get());
}

TEST(OlderFilteredList, TheSlotFilterRebuildsOnlyOnAChoice) {
    Game game;
    runScene(game, CreateTeamWeaponScene(EquipPart::None));
    const int all = kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0);
    EXPECT_EQ(game.text("labelEquipNum"), format("%d/100", all));
    EXPECT_EQ(game.text("labelMainButton"), "全部");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Weapon);
    const TableView* before = &listOf(game);

    game.tap("pressedMainButton");
    EXPECT_EQ(globals.EquipButtonIndex, 1);
    game.tap("pressedMainButton");
    game.wait(0.3);
    EXPECT_EQ(globals.EquipButtonIndex, 0);
    // Comparing addresses shows that the same table is still in place; an equal row count would
    // not prove it.
    EXPECT_EQ(&listOf(game), before) << "opening and closing rebuilds nothing";

    game.tap("pressedMainButton");
    game.tap("pressedWeaponButton");
    game.wait(0.3);
    EXPECT_EQ(globals.EquipButtonIndex, 11);
    // Before a choice the caption is the fixed text checked above; after one it comes from the
    // language table.
    EXPECT_EQ(game.text("labelMainButton"), language(5425));
    // Here the label follows the filter and counts the weapons only, while the bag page's label
    // keeps counting everything.
    const int weapons = kivDocInfo->GetEquipAmount(RoleId::Warrior, EquipPart::Weapon, 0);
    EXPECT_EQ(game.text("labelEquipNum"), format("%d/100", weapons));
    EXPECT_EQ(listOf(game).count(), weapons);
}

TEST(OlderFilteredList, TheToggleFirstNamesItsFilterInTheOlderScript) {
    // 7 and -1 lie outside the filters that have a caption, and must give an empty label.
    const std::pair<int, const char*> cases[] = {{0, "全部"}, {3, "服装"}, {6, "项链"}, {7, ""}, {-1, ""}};
    for (const auto& [filter, caption] : cases) {
        Game game;
        // The toggle is never put on screen, so its first caption must be set while it is being
        // built.
        const NodePtr toggle = CreateEquipButton(EquipPart{filter});
        EXPECT_EQ(static_cast<Layout&>(*toggle).label("labelMainButton").text(), caption) << filter;
    }
}

TEST(OlderFilteredList, CountsAgainstAHundredWhateverTheBag) {
    Game game;
    game.set("full-bag");
    runScene(game, CreateTeamWeaponScene(EquipPart::None));
    // The count is not held at the limit: 125 pieces are shown as they are.
    EXPECT_EQ(game.text("labelEquipNum"), "125/100");
}

}  // namespace
}  // namespace kiv
