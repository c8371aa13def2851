/*
 * Pins down the figures of the equipment widgets: tags, sizes, opacity, colours and positions.
 * Some tests create a widget directly and read its layout, while others open it in a popup or page
 * and wait until it has settled. Tags matter most, because a button or tap area carries the dbid
 * of the piece that it acts on, and noTag means that it acts on none. checkFigures compares named
 * properties as doubles, so dbids and truth values are turned into numbers first.
 */
#include <cmath>
#include <tuple>

#include "client/equipment/parts.h"
#include "client/widgets/toasts.h"
#include "support/figures.h"
#include "support/gear.h"

namespace kiv {
namespace {

Layout& cardIn(Game& game, std::string_view holder) {
    // at(0) throws when the holder is empty, and the cast to a reference throws when its first
    // child is no Layout, so a missing card ends the test at once. The reference is good only
    // while the popup is open.
    return dynamic_cast<Layout&>(*game.node(holder).children().at(0));
}

void openCard(Game& game, EquipDbid dbid, EquipCompareMode mode) {
    showDialog(CreateUpTeamEquipChange(dbid, mode));
    game.wait(0.3);
}

TEST(EquipmentFigures, AnIconCarriesItsPieceOnItsButtonAndOnATapAreaAboveIt) {
    Game game;
    const EquipDbid dbid = gear::betterWeapon;
    auto icon = CreateMainEquipment(kivDocInfo->GetEquipIdByDbid(dbid), dbid, {.tappable = true, .arrow = true});
    auto& layout = dynamic_cast<Layout&>(*icon);
    const auto piece = static_cast<double>(raw(dbid));
    checkFigures(layout, "EquipIcon", {{"btnEquipIconClicked", "tag", piece}, {"labelMax", "outline", 1}});
    // The button carries the tag but stays disabled. Taps are caught by the area of 58 by 58 that
    // lies above it, at z 999 and at the same position.
    EXPECT_FALSE(layout.button("btnEquipIconClicked").enabled());

    const Node* area = findPieceIcon(layout, dbid);
    ASSERT_NE(area, nullptr);
    for (const Figure figure : {Figure{"area", "width", 58}, Figure{"area", "height", 58}, Figure{"area", "z", 999},
                                Figure{"area", "tag", piece}}) {
        EXPECT_EQ(readFigure(*area, figure.property), figure.value) << figure.property;
    }
    EXPECT_EQ(area->position(), layout.node("btnEquipIconClicked").position());

    // With the default options the icon is only a picture: its button gets no tag.
    auto inert = CreateMainEquipment(kivDocInfo->GetEquipIdByDbid(dbid), dbid);
    checkFigures(dynamic_cast<Layout&>(*inert), "EquipIcon", {{"btnEquipIconClicked", "tag", noTag}});
}

TEST(EquipmentFigures, ASuitLineOfATierNotReachedIsDimmedTo150) {
    Game game;
    const SuitId suit = kivDocInfo->GetEquipSuitId(kivDocInfo->GetEquipIdByDbid(gear::wornSuitHelm));
    const RandomAttrId attribute = kivDocInfo->GetSuitAttDetail(suit, 1, 0);
    // Attribute 0 would mean that the first tier has no such line, and there would be nothing to
    // dim.
    ASSERT_NE(attribute, 0);
    for (const auto& [mode, opacity, active] :
         {std::tuple{AttributeLine::SuitActive, 255, 1}, std::tuple{AttributeLine::SuitInactive, 150, 0}}) {
        auto line = CreateEquipAttribute(attribute, 0, mode);
        // The two texts are a pair of which one is shown: txtAtt1 for an active line, txtAtt2 for
        // an inactive one. Hence 1 - active for the second.
        checkFigures(dynamic_cast<Layout&>(*line), "EquipAttribute",
                     {{"nodeAtt1", "child.opacity", static_cast<double>(opacity)},
                      {"txtAtt1", "visible", static_cast<double>(active)},
                      {"txtAtt2", "visible", static_cast<double>(1 - active)}});
    }
}

TEST(EquipmentFigures, TheCardsTagTheButtonsThatTheirModeArms) {
    struct Case {
        EquipDbid dbid;
        EquipCompareMode mode;
        const char* holder;
        bool equip;
        bool decompose;
    };
    // A button that a mode leaves unarmed carries no piece at all.
    const auto armed = [](double piece, bool arms) { return arms ? piece : noTag; };
    // Only the candidate may be worn, so only it stands in nodeEquip with the btnCan buttons
    // armed. A piece of another class can still be decomposed, but the worn and view-only cards
    // arm neither. The lock is tagged in all four cases.
    for (const Case c : {Case{gear::betterWeapon, EquipCompareMode::Candidate, "nodeEquip", true, true},
                         Case{gear::mageWeapon, EquipCompareMode::OtherClass, "nodeNoEquip", false, true},
                         Case{gear::wornWeapon, EquipCompareMode::Worn, "nodeNoEquip", false, false},
                         Case{gear::wornWeapon, EquipCompareMode::ViewOnly, "nodeNoEquip", false, false}}) {
        Game game;
        openCard(game, c.dbid, c.mode);
        const auto piece = static_cast<double>(raw(c.dbid));
        checkFigures(cardIn(game, c.holder), c.holder,
                     {{"btnCan", "tag", armed(piece, c.equip)},
                      {"btnCan1", "tag", armed(piece, c.equip)},
                      {"btnDecompose", "tag", armed(piece, c.decompose)},
                      {"btnDecompose1", "tag", armed(piece, c.decompose)},
                      {"btnLock", "tag", piece}});
    }

    Game game;
    openCard(game, gear::betterWeapon, EquipCompareMode::Candidate);
    // Beside a candidate the worn card is there just to compare with, so its lock is unarmed,
    // unlike that of the same weapon opened in Worn mode.
    checkFigures(cardIn(game, "nodeNowEquip"), "worn card", {{"btnLock", "tag", noTag}});

    // The older list's card leaves its lock as laid out: untagged, and so not pressable.
    auto plain = CreateUPEquipment(kivDocInfo->GetEquipIdByDbid(gear::betterWeapon), gear::betterWeapon,
                                   RoleId::Warrior, EquipCardMode::Plain);
    checkFigures(*plain, "plain card", {{"btnLock", "tag", noTag}});
    EXPECT_FALSE(plain->button("btnLock").enabled());
}

TEST(EquipmentFigures, AWornPieceWithoutASetSits44PointsLowerUnderTheHeader) {
    struct Case {
        EquipDbid candidate;
        float drop;
    };
    // The worn weapon has no set; the worn body armour has one.
    for (const Case c : {Case{gear::betterWeapon, 44}, Case{gear::lockedSuitBody, 0}}) {
        Game game;
        openCard(game, c.candidate, EquipCompareMode::Candidate);
        constexpr float headerBand = 38;
        // Positions are those of the centres, so half the height leads to an edge. With the band
        // of 38 the header's lower edge lies 19 under its position, and the gap to the card's top
        // must be 44 or 0.
        const float headerBottom = game.node("header").position().y - headerBand / 2;
        const float upper = cardIn(game, "nodeNowEquip").node("card").size().height;
        const float cardTop = game.node("nodeNowEquip").position().y + upper / 2;
        EXPECT_NEAR(headerBottom - cardTop, c.drop, 0.01) << raw(c.candidate);
    }
}

TEST(EquipmentFigures, ALostBonusReadsInPureRedAndABannerLeavesOnItsEaseOfRate3) {
    Game game;
    showCentred(CreateAttAddOpenTips({{SetBonusChange::Kind::Lost, 6}}), DlgLayerZ);
    game.wait(0.5);
    Node& holder = game.layout("AttAddOpenTips").node("nodeAtt1");
    ASSERT_TRUE(holder.visible());
    Node& banner = *holder.children().at(0);
    EXPECT_EQ(dynamic_cast<const Layout&>(banner).label("labelAtt22").color(), (Color{255, 0, 0}));
    const float start = banner.position().y;
    // A second into its run the banner's own time stands at (8 / 9) squared, about 0.79 s: 0.04 s into its rise.
    game.wait(1.0);
    // The rise begins at 0.75 s of the banner's own time and covers 60 points in 0.25 s. With a
    // run of 9/8 s, one second gives 9/8 * (8/9)^3 = 0.790, which is 0.16 of the rise or about 9.6
    // points. Without the ease it would already be the full 60.
    EXPECT_NEAR(banner.position().y - start, 60 * (9.0 / 8 * std::pow(8.0 / 9, 3) - 0.75) / 0.25, 1.5);
}

TEST(EquipmentFigures, TheDecomposeDialogArmsItsYesAndShowsTheIconUntappable) {
    Game game;
    showDialog(createEquipDecompose(gear::betterWeapon));
    game.wait(0.3);
    Layout& dialog = game.layout("EquipDecompose");
    checkFigures(dialog, "EquipDecompose", {{"btnYes", "tag", static_cast<double>(raw(gear::betterWeapon))}});
    // The icon in the dialog shows what will go and opens nothing: it has no tag, and no tap area
    // is found for the piece.
    checkFigures(cardIn(game, "nodeEquip"), "its icon", {{"btnEquipIconClicked", "tag", noTag}});
    EXPECT_EQ(findPieceIcon(dialog, gear::betterWeapon), nullptr);
}

TEST(EquipmentFigures, AnOlderCardWritesItsStrengthenLevelPlainAndArmsOnlyTheBagCard) {
    struct Case {
        EquipDbid dbid;
        bool worn;
        double tag;
    };
    for (const Case c : {Case{gear::wornWeapon, true, noTag},
                         Case{gear::betterWeapon, false, static_cast<double>(raw(gear::betterWeapon))}}) {
        Game game;
        // Pinned, so the expected text doesn't hang on the test gear. The level must read "6" with
        // no sign before it, while the piece's own level keeps its "LV".
        game.pin<&EquipmentData::GetEquipIntensify>(6);
        const EquipId id = kivDocInfo->GetEquipIdByDbid(c.dbid);
        // The worn piece and the bag piece come from two different creators. Only the bag card
        // shows btnEquip and tags it.
        NodePtr card = c.worn ? CreateEquipment(id, c.dbid) : CreateUnEquipment(id, c.dbid);
        auto& layout = dynamic_cast<Layout&>(*card);
        EXPECT_EQ(layout.label("labelIntensify").text(), "6");
        EXPECT_EQ(layout.label("EquipedLevel").text(), format("LV%d", kivDocInfo->GetEquipLevel(c.dbid)));
        checkFigures(layout, "Equipment", {{"btnEquip", "tag", c.tag}, {"btnEquip", "visible", c.worn ? 0.0 : 1.0}});
    }
}

TEST(EquipmentFigures, TheTwoPiecePanelWritesItsStrengthenLevelsPlainAndTagsItsButtons) {
    Game game;
    game.pin<&EquipmentData::GetEquipIntensify>(7);
    // The worn weapon is passed first, yet btnEquip1 must carry the other one. Mixing up the order
    // would make a button act on the wrong piece.
    auto panel = CreateKeyEquip(gear::wornWeapon, gear::betterWeapon);
    auto& layout = dynamic_cast<Layout&>(*panel);
    for (const char* level : {"txtIntensifyLevel1", "txtIntensifyLevel2"}) EXPECT_EQ(layout.label(level).text(), "7");
    // The second piece stands in the first column.
    checkFigures(layout, "KeyEquip",
                 {{"btnEquip1", "tag", static_cast<double>(raw(gear::betterWeapon))},
                  {"btnEquip2", "tag", static_cast<double>(raw(gear::wornWeapon))}});
    for (const EquipDbid piece : {gear::wornWeapon, gear::betterWeapon}) {
        const Node* area = findPieceIcon(layout, piece);
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->size(), (Size{58, 58}));
    }
}

/// The first tap area under a node, the place of the icon that it belongs to.
const Node* firstTapArea(const Node& root) {
    // Goes depth first and returns the first match, or null if there is none. The root itself is
    // not tested, only what lies under it.
    for (const Node* child : root.children()) {
        if (dynamic_cast<const TapArea*>(child)) return child;
        if (const Node* found = firstTapArea(*child)) return found;
    }
    return nullptr;
}

TEST(EquipmentFigures, TheOlderBagPageStandsFiveIconsARowAt40To280) {
    Game game;
    goToPage(PageId::Team);
    mountPage(CreateUpTeamEquipScene(EquipPart::None));
    game.wait(0.8);
    TableView& grid = game.layout("UpTeamEquip").table("nodeEquipList");
    // Index 5 is the first icon of the second row, so fewer than six pieces would leave the row
    // distance unchecked.
    ASSERT_GE(grid.count(), 6);
    const auto centre = [&](int index) {
        const Node* cell = grid.cellAt(index);
        const Node* area = cell ? firstTapArea(*cell) : nullptr;
        // A missing cell or area is noted as a failure with its index, and the zero point is
        // returned, so the loop goes on without following a null pointer.
        EXPECT_NE(area, nullptr) << index;
        return area ? area->sceneBox().center() : Vec2{};
    };
    const float top = centre(0).y;
    for (int column = 0; column < 5; ++column) {
        // Columns 0 to 4 stand at 40, 100, 160, 220 and 280.
        EXPECT_NEAR(centre(column).x, 40 + 60 * column, 0.01) << column;
        EXPECT_NEAR(centre(column).y, top, 0.01) << column;
    }
    // Scene y grows upwards, so the second row has the smaller y: 60 below the first, and back at
    // x 40.
    EXPECT_NEAR(top - centre(5).y, 60, 0.01);
    EXPECT_NEAR(centre(5).x, 40, 0.01);
}

}  // namespace
}  // namespace kiv
