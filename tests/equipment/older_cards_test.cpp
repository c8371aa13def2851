/*
 * Checks the figures, stars, marks and buttons on the two equipment cards, one for a worn piece
 * and one for a piece in the bag, and briefly the attribute panel. Most tests pin single getters
 * of the core to chosen values, build a card through showCard and read its labels and nodes. Pins
 * and knobs come before the card is built. Many cases run on both cards, because the two follow
 * different rules for the same figures.
 */
#include "client/equipment/older_parts.h"
#include "driver/registry.h"
#include "support/gear.h"

namespace kiv {
namespace {

// Counts visible stars without regard to which ones they are, so a gap in the row would not show
// in the result.
int shownStars(const Layout& card) {
    int shown = 0;
    for (int i = 1; i <= olderTopStar; ++i) shown += card.node(format("star%d", i)).visible() ? 1 : 0;
    return shown;
}

// The reference is taken before the move, because the pointer gives the node up to showWidget. The
// callers finish reading one card before they show the next.
Layout& showCard(Game& game, EquipDbid dbid, bool worn) {
    const EquipId id = kivDocInfo->GetEquipIdByDbid(dbid);
    NodePtr card = worn ? CreateEquipment(id, dbid) : CreateUnEquipment(id, dbid);
    auto& shown = static_cast<Layout&>(*card);
    showWidget(std::move(card));
    game.frames(2);
    return shown;
}

/// A weapon of the played class whose main figures the test decides.
struct WeaponFigures {
    double physicalBase = 0;
    double magicBase = 0;
    double physicalGrowth = 0;
    double magicGrowth = 0;
};

// Pins all four figures, so a member left out of the initializer counts as 0 and the real tables
// have no say.
void pinWeapon(Game& game, WeaponFigures figures) {
    game.pin<&EquipmentData::GetEquipPDamage>(figures.physicalBase);
    game.pin<&EquipmentData::GetEquipMDamage>(figures.magicBase);
    game.pin<&EquipmentData::GetEquipPDamageAdd>(figures.physicalGrowth);
    game.pin<&EquipmentData::GetEquipMDamageAdd>(figures.magicGrowth);
}

// At level 3 the growth counts twice, 2 x 0.5 = 1, and at strengthen level 2 the percentage counts
// once, 0.5. The worn card rounds the sum of 1.5 down to 1.
TEST(OlderCards, TheBonusCountsLevelsAboveOneAndOnlyTheBagCardHasAFloor) {
    struct Case {
        int level;
        int strengthen;
        bool worn;
        std::string bonus;  ///< Empty: hidden.
        std::string levelText;
    };
    // Growth 0.5 and 1% of a base of 50 make 1.5 at level 3, strengthen level 2; the bag card raises it to 2 + 3 - 1.
    const Case cases[] = {
        {3, 2, false, "+4", "LV3"}, {3, 2, true, "+1", "LV3"}, {0, 0, true, "", "LV1"},
        {1, 0, false, "", "LV1"},   {0, 1, true, "+0", "LV1"},
    };
    // A level of 0 still reads LV1. With neither level nor strengthening the bonus is hidden, yet
    // strengthen level 1 shows it as +0.
    for (const Case& each : cases) {
        Game game;
        pinWeapon(game, {.physicalBase = 50, .physicalGrowth = 0.5});
        game.pin<&EnhancementData::GetEquipIntensifyAddValue>(1.0);
        game.pin<&EquipmentData::GetEquipLevel>(each.level);
        game.pin<&EquipmentData::GetEquipIntensify>(each.strengthen);
        Layout& card = showCard(game, gear::betterWeapon, each.worn);
        EXPECT_EQ(card.label("EquipedLevel").text(), each.levelText);
        EXPECT_EQ(card.node("txtAdd").visible(), !each.bonus.empty()) << each.level << " " << each.strengthen;
        // The text is compared only where the bonus is visible; a hidden label may hold anything.
        if (!each.bonus.empty()) EXPECT_EQ(card.label("txtAdd").text(), each.bonus);
    }
}

TEST(OlderCards, AWeaponShowsThePlateOfItsLargerBaseAndPhysicalOnATie) {
    struct Case {
        WeaponFigures figures;
        const char* plate;  ///< Null: none.
        std::string value;
    };
    const Case cases[] = {
        {{.physicalBase = 120, .magicBase = 150}, "spriteMdBlue", "150"},
        {{.physicalBase = 150, .magicBase = 150}, "spritePdRed", "150"},
        {{.physicalBase = 0, .magicBase = 90}, "spriteMdBlue", "90"},
        {{}, nullptr, ""},
    };
    for (const Case& each : cases) {
        for (const bool worn : {true, false}) {
            Game game;
            pinWeapon(game, each.figures);
            Layout& card = showCard(game, gear::betterWeapon, worn);
            for (const char* mark : {"spriteMdBlue", "spritePdRed"}) {
                // The null test must come first: building a string_view from a null pointer is
                // undefined. With no plate expected, both marks have to be hidden.
                EXPECT_EQ(card.node(mark).visible(), each.plate && std::string_view(mark) == each.plate) << mark;
            }
            EXPECT_EQ(card.label("txtDamage").text(), each.value);
        }
    }
}

// Grade 0 fills the worn card with five stars but leaves the bag card one. Grades 3 and 5 agree on
// both cards, and 6 is held at five.
TEST(OlderCards, TheTwoCardsCountStarsTheirOwnWay) {
    struct Case {
        int grade;
        int worn;
        int bag;
    };
    for (const Case each : {Case{0, 5, 1}, Case{3, 3, 3}, Case{5, 5, 5}, Case{6, 5, 5}}) {
        Game game;
        game.pin<&EquipmentData::GetEquipStar>(each.grade);
        EXPECT_EQ(shownStars(showCard(game, gear::betterWeapon, true)), each.worn) << each.grade;
        EXPECT_EQ(shownStars(showCard(game, gear::weakerWeapon, false)), each.bag) << each.grade;
    }
}

TEST(OlderCards, RandomAttributesRoundDownAndRatesKeepTheirSign) {
    Game game;
    constexpr RandomAttrId rate = 1;
    constexpr RandomAttrId attack = 2;
    game.pin<&EquipmentData::GetEquipRandomAttribute>([](EquipDbid, int index) -> std::optional<RandomAttrId> {
        // The index counts from 0, and an id of 0 stands for no attribute, which is why the third
        // row's background is hidden below. An index above 3 makes at() throw.
        return std::array{rate, attack, 0, 0}.at(index);
    });
    game.pin<&EquipmentData::GetRandomAttributeDetails>([](RandomAttrId id) -> std::optional<AttrValue> {
        // Both values have a fraction that rounding to the nearest would raise: 7.9 must read 7%
        // and 250.6 must read 250.
        return id == rate ? AttrValue{AttrKind::Perfect, 7.9} : AttrValue{AttrKind::MagicAttack, 250.6};
    });
    Layout& card = showCard(game, gear::betterWeapon, false);
    EXPECT_EQ(card.label("txtAtt1").text(), "7%");
    EXPECT_EQ(card.label("txtAtt2").text(), "250");
    EXPECT_FALSE(card.node("spriteBG3").visible());
}

TEST(OlderCards, TheBagCardComparesPowerWithTheWornPieceOfItsClassOnly) {
    Game game;
    Layout& stronger = showCard(game, gear::betterWeapon, false);
    EXPECT_TRUE(stronger.node("spriteTriangleAdd").visible());
    // The difference is rounded down, not each power: 120.2 against 100.9 gives 19, where rounding
    // first would give 20.
    EXPECT_EQ(stronger.label("addNum").text(), format("%d", floored(kivDocInfo->GetEquipAbility(gear::betterWeapon) -
                                                                    kivDocInfo->GetEquipAbility(gear::wornWeapon))));
    EXPECT_EQ(stronger.lastTimeline(), "Equip");
    // The button's tag carries the piece it will equip. The card of another class's weapon must
    // not carry one, as checked further down.
    EXPECT_EQ(stronger.button("btnEquip").tag(), raw(gear::betterWeapon));

    Layout& weaker = showCard(game, gear::weakerWeapon, false);
    EXPECT_TRUE(weaker.node("spriteTriangleDec").visible());

    // A weapon of another class has nothing to be compared with, so neither triangle shows and the
    // equip button is hidden.
    Layout& mage = showCard(game, gear::mageWeapon, false);
    EXPECT_EQ(mage.lastTimeline(), "Noequip");
    EXPECT_FALSE(mage.node("btnEquip").visible());
    EXPECT_NE(mage.button("btnEquip").tag(), raw(gear::mageWeapon));
    EXPECT_FALSE(mage.node("spriteTriangleAdd").visible() || mage.node("spriteTriangleDec").visible());

    // The pin gives each piece the same power, so the difference is 0 and counts as neither better
    // nor worse.
    game.pin<&EquipmentData::GetEquipAbility>(500.0);
    Layout& even = showCard(game, gear::weakerWeapon, false);
    EXPECT_FALSE(even.node("spriteTriangleAdd").visible() || even.node("spriteTriangleDec").visible());
}

TEST(OlderCards, EquipWearsThePieceAndGoesToTheRolePage) {
    Game game;
    showCard(game, gear::betterWeapon, false);
    game.tap("btnEquip");
    game.wait(0.5);
    EXPECT_EQ(game.logged("request SendChangeEquipInfo(1, 1, 100012)"), 1);
    EXPECT_EQ(wornPiece(EquipPart::Weapon), gear::betterWeapon);
    EXPECT_TRUE(game.shows("TeamMain"));
}

TEST(OlderCards, TheWornCardMarksAPieceThatCanGainAStar) {
    Game game;
    // With no gold at all the dot still shows, so it does not depend on being able to pay.
    // Lowering the last figure from 5 to 4 is enough to take it away.
    for (const char* knob : {"wear 1 2", "worn 1 20 5", "gold 0"}) game.set(knob);
    const EquipDbid weapon = wornPiece(EquipPart::Weapon);
    EXPECT_TRUE(showCard(game, weapon, true).node("nodeRedDot").visible());
    game.set("worn 1 20 4");
    EXPECT_FALSE(showCard(game, weapon, true).node("nodeRedDot").visible());
}

TEST(OlderCards, TheAttributePanelShowsTheCoresFigures) {
    Game game;
    showWidget(CreatEquipmentAttribute());
    game.frames(2);
    // The cast drops the fraction, so the panel has to show the range cut to a whole number.
    EXPECT_EQ(game.text("pickNum"), format("%d", static_cast<int>(kivPlayerInfo->GetPickRange())));
    EXPECT_GT(kivPlayerInfo->GetPickRange(), 0);
    EXPECT_FALSE(game.text("critNum").empty());
}

}  // namespace
}  // namespace kiv
