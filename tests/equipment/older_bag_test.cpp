/*
 * Drives the bag page through a scripted Game and checks its grid, its count label, the taps on
 * its icons and its ways out. Tests put the page up through mountBag after setting the knobs they
 * need, then read the layout "UpTeamEquip" or the journal of sounds. The last two tests decompose
 * a piece, from its card and from another scene, and expect the page to be built again.
 */
#include "client/equipment/older_parts.h"
#include "support/gear.h"

namespace kiv {
namespace {

// The wait comes after both steps, so callers can read nodes at once. Calling it again in the same
// Game builds the page anew.
void mountBag(Game& game, EquipPart filter) {
    goToPage(PageId::Team);
    mountPage(CreateUpTeamEquipScene(filter));
    game.wait(0.8);
}

TableView& grid(Game& game) { return game.layout("UpTeamEquip").table("nodeEquipList"); }

TEST(OlderBagPage, ListsTheFilteredPiecesFiveARowUnderACountOfAHundred) {
    Game game;
    mountBag(game, EquipPart{7});
    const int weapons = kivDocInfo->GetEquipAmount(RoleId::Warrior, EquipPart::Weapon, 0);
    EXPECT_EQ(grid(game).count(), weapons) << "any other filter lists the weapons";
    // Adding 4 before dividing by 5 rounds up to whole rows: 6 pieces give (6 + 4) / 5 = 2 rows
    // and a height of 120.
    EXPECT_EQ(grid(game).contentSize().height, 60 * ((weapons + 4) / 5));
    EXPECT_EQ(grid(game).cellBox(1).center().x - grid(game).cellBox(0).center().x, 60);
    // The label counts the whole bag, with no class or slot given, even while the grid shows
    // weapons only.
    EXPECT_EQ(game.text("labelEquipNum"),
              format("%d/100", kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0)));
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::EquipDetail);

    game.set("full-bag");
    mountBag(game, EquipPart::None);
    EXPECT_EQ(game.text("labelEquipNum"), "125/100");
}

TEST(OlderBagPage, PutsAPolishLessonPieceOfAnyClassFirst) {
    Game game;
    game.set("template 9989");
    mountBag(game, EquipPart::None);
    const auto* first = grid(game).cellAt(0);
    ASSERT_NE(first, nullptr);
    // Searching the first cell alone proves the order; a search of the whole scene would find the
    // piece anywhere.
    EXPECT_NE(findPieceIcon(*first, kivDocInfo->GetEquipDbidById(EquipId(9989))), nullptr);
}

TEST(OlderBagPage, AnIconOpensItsCardUnlessTheFingerDragged) {
    Game game;
    mountBag(game, EquipPart::Weapon);
    const Node* icon = findPieceIcon(*director().runningScene(), gear::betterWeapon);
    ASSERT_NE(icon, nullptr);
    const Vec2 at = icon->sceneBox().center();
    // A drag of 5 is already enough to keep the card shut. The later tap on the same point opens
    // it, so the first result is not due to a missed icon.
    game.drag(at, at + Vec2{5, 0});
    game.wait(0.3);
    EXPECT_FALSE(game.shows("UpTeamEquipChange"));
    game.tap(at);
    game.wait(0.4);
    EXPECT_TRUE(game.shows("UpTeamEquipChange"));
}

TEST(OlderBagPage, BackLeadsToTheRolePage) {
    Game game;
    mountBag(game, EquipPart::None);
    game.tap("pressedUpTeamEquipQuestion");
    EXPECT_EQ(game.logged("sound UI_error"), 1);
    game.restart(Driver::Start::Home);
    mountBag(game, EquipPart::None);
    game.tap("pressedUpTeamEquipBack");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("TeamMain"));
    EXPECT_FALSE(game.shows("UpTeamEquip"));
}

TEST(OlderBagPage, HoldsStillWhileThePolishLessonPointsAtItsPiece) {
    Game game;
    // Both knobs are set before mounting, as the page is expected to come up with scrolling
    // already off.
    for (const char* knob : {"template 9988", "step 136"}) game.set(knob);
    mountBag(game, EquipPart::None);
    EXPECT_FALSE(grid(game).scrollEnabled());
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

TEST(OlderBagPage, ADecomposeFromItsCardBuildsItAgainWithoutThePiece) {
    Game game;
    constexpr EquipDbid looseWeapon{100013};
    mountBag(game, EquipPart::Weapon);
    const int before = grid(game).count();
    tapPiece(game, looseWeapon);
    game.tap("nodeEquip/btnDecompose");
    game.wait(0.3);
    game.tap("btnYes");
    game.wait(0.8);
    EXPECT_EQ(kivDocInfo->GetEquipIdByDbid(looseWeapon), EquipId{});
    EXPECT_TRUE(game.shows("UpTeamEquip"));
    // One fewer than before also shows that the rebuilt page kept the weapon filter.
    EXPECT_EQ(grid(game).count(), before - 1) << "the weapons again, one fewer";
}

TEST(OlderBagPage, ADecomposeFromTheOlderListSceneOpensItOnARootScene) {
    Game game;
    constexpr EquipDbid looseWeapon{100013};
    // This scene replaces the running one directly, so the last check can tell that the rebuilt
    // page went onto the shared root scene.
    director().replaceScene(CreateTeamEquipScene(EquipPart::None));
    game.wait(0.5);
    showDialog(createEquipDecompose(looseWeapon));
    game.wait(0.3);
    game.tap("btnYes");
    game.wait(0.8);
    EXPECT_TRUE(game.shows("UpTeamEquip"));
    EXPECT_EQ(director().runningScene(), globals.GameScene.get());
}

}  // namespace
}  // namespace kiv
