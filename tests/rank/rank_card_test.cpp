/*
 * Tests the card of a ranked weapon and the arrows that compare it with the weapon worn. The
 * fixture asks for the weapon list, then for the details of a piece fit for the class being
 * played, which arrives under rankedPiece. Each test pins EquipmentData getters to fixed answers
 * and then builds the card, so the texts and arrows checked follow from known figures. The pins
 * have to come before the card is shown, since they are what it is drawn from.
 */
#include "client/equipment/equipment.h"
#include "driver/registry.h"
#include "rank/rank_game.h"

namespace kiv {
namespace {

/// The ranked card of another player's weapon of the class being played, against the weapon worn.
class RankCard : public testing::Test {
protected:
    RankCard() {
        game.set("guide off");
        kivSocket->SendGetRankList(RankListType::Weapon);
        // Answers arrive in later frames and not inside the call, so each request is followed by
        // frames before its result is read.
        game.frames(2);
        for (int row = 0; row < kivDocInfo->GetPlayerRankSize(RankListType::Weapon); ++row) {
            const EquipId piece = EquipId(kivDocInfo->GetPlayerRankJob(RankListType::Weapon, row));
            // For a weapon list the job of a row is the id of the piece. Weapons of other classes
            // are skipped, because the card is to be compared with the one worn.
            if (kivDocInfo->GetEquipRoleLimit(piece) != kivPlayerInfo->getCurrentPlayerRole()) continue;
            kivSocket->SendGetRankPlayerInfo(RankDetail::Equipment,
                                             kivDocInfo->GetPlayerRankCharId(RankListType::Weapon, row),
                                             rankedPieceCode(kivPlayerInfo->getCurrentPlayerRole(), EquipPart::Weapon));
            break;
        }
        game.frames(2);
        // Has to come after the frames above: before the answer is in, no piece is known under
        // this dbid.
        id = kivDocInfo->GetEquipIdByDbid(rankedPiece);
        worn = kivPlayerInfo->getWeaponDbId();
    }

    // Shows a new card and returns a reference into the game's own tree, good until that card is
    // removed. Pins set after this call come too late for it.
    Layout& card(RankedCardMode mode = RankedCardMode::Ranked) {
        showWidget(CreatePlayerRankEquipment(id, rankedPiece, RoleId::Warrior, mode));
        game.frames(1);
        return game.layout("PlayerRankEquipment");
    }

    // Gives the direction of an arrow as the name of its last timeline, "up" or "down" in the
    // tests below. A hidden holder and one without a child both give an empty string, so a test
    // can't tell these two apart.
    static std::string arrow(const Layout& card, const std::string& holder) {
        const Node& node = card.node(holder);
        if (!node.visible() || node.childCount() == 0) return "";
        return dynamic_cast<const Layout&>(*node.children().at(0)).lastTimeline();
    }

    Game game;
    EquipId id;
    EquipDbid worn;
};

TEST_F(RankCard, TheStrengthenLevelShowsMaxAtItsCap) {
    for (const auto& [level, cap, max] : std::vector<std::tuple<int, int, bool>>{{40, 40, true}, {3, 40, false}}) {
        game.pin<&EquipmentData::GetEquipIntensify>(level);
        game.pin<&EquipmentData::GetEquipSumIntensify>(cap);
        Layout& shown = card(RankedCardMode::Alone);
        EXPECT_EQ(shown.node("labelMax").visible(), max) << level;
        if (!max) EXPECT_EQ(shown.label("EquipedLevel").text(), "3");
        if (!max) EXPECT_EQ(shown.label("EquipedSumLevel").text(), "/40");
        // The next pass looks its card up by the same name, so the old one has to go first.
        shown.remove();
    }
}

TEST_F(RankCard, ASetPieceIsNamedInItsSetsHeadingWithEveryBonusDimmed) {
    game.pin<&EquipmentData::GetEquipSuitId>([this](EquipId piece) -> std::optional<SuitId> {
        // Only the ranked piece belongs to a set; the worn weapon gets none.
        return piece == id ? std::optional<SuitId>(2) : std::nullopt;
    });
    game.pin<&EquipmentData::GetEquipSuitColor>(SuitColour::Blue);
    Layout& shown = card(RankedCardMode::Alone);
    EXPECT_TRUE(shown.node("NodeSuitNode").visible());
    EXPECT_EQ(shown.label("labelUPEName").text(), "");
    // For a set piece the plain name label stays empty and the name moves into the heading. It is
    // searched for as a part, since the heading may hold more than the name.
    EXPECT_NE(shown.label("labelUpNameSuit").text().find(kivDocInfo->GetEquipName(id)), std::string::npos);
    EXPECT_TRUE(shown.node("labelSuitBlue").visible());
    EXPECT_FALSE(shown.node("labelSuitRed").visible());
    for (const int pieces : {2, 4, 6}) EXPECT_FALSE(shown.node(format("nodeNumSuit%d", pieces)).visible());
}

TEST_F(RankCard, TheLastWornPrefixOfACodeDecidesItsArrow) {
    game.pin<&EquipmentData::GetEquipPreFixAmount>([this](EquipDbid piece) { return piece == worn ? 2 : 2; });
    game.pin<&EquipmentData::GetPreFixQuality>([this](EquipDbid piece, int index) {
        // The worn piece has code 7 twice, first with 5 and then with 9. The ranked 7 would beat
        // the 5 but not the 9, so "down" shows that the later one counts.
        if (piece == worn) return StatsValue{7, index == 0 ? 5.0 : 9.0};
        return index == 0 ? StatsValue{7, 7} : StatsValue{8, 1};  // A code that the worn piece lacks.
    });
    Layout& shown = card();
    EXPECT_EQ(arrow(shown, "NodePrefixe1"), "down");
    // With no worn prefix of code 8 to compare, even a value of 1 counts as better.
    EXPECT_EQ(arrow(shown, "NodePrefixe2"), "up");
}

TEST_F(RankCard, ARandomAttributeOfAnUncomparedKindGetsNoArrow) {
    game.pin<&EquipmentData::GetEquipIdentify>(0);
    game.pin<&EquipmentData::GetRandomAttributeAmount>(2);
    // Makes up ids from piece and index: 10 and 11 for the worn weapon, 20 and 21 for the ranked
    // one. The details pinned next are keyed by them, with 21 falling to the default.
    game.pin<&EquipmentData::GetEquipRandomAttribute>(
        [this](EquipDbid piece, int index) { return (piece == worn ? 10 : 20) + index; });
    game.pin<&EquipmentData::GetRandomAttributeDetails>([](RandomAttrId attribute) {
        switch (attribute) {
            case 10: return AttrValue{AttrKind::Crit, 5};
            case 11: return AttrValue{AttrKind(20), 3};
            case 20: return AttrValue{AttrKind::Crit, 9};
            default: return AttrValue{AttrKind(20), 8};
        }
    });
    Layout& shown = card();
    // The ranked Crit of 9 stands against the worn 5.
    EXPECT_EQ(arrow(shown, "nodeAttArrow1"), "up");
    // Here 8 stands against 3, which would point up if this kind were compared.
    EXPECT_EQ(arrow(shown, "nodeAttArrow2"), "") << "kinds past the fourteenth are not compared";
}

TEST_F(RankCard, EqualPowersHideThePowerArrowAndAnotherMainKindOnAWeaponIsBetter) {
    game.pin<&EquipmentData::GetEquipAbility>(1000.0);
    game.pin<&EquipmentData::GetEquipMainAttribute>([this](EquipDbid piece) {
        return piece == worn ? AttrValue{AttrKind::MagicAttack, 50} : AttrValue{AttrKind::PhysicalAttack, 50};
    });
    // Without an addition both main values stay at 50, so the "up" below can only come from the
    // difference in kind.
    game.pin<&EquipmentData::GetEquipMainAttributeAdd>(0.0);
    Layout& shown = card();
    EXPECT_FALSE(shown.node("nodeAbilityArrow").visible());
    EXPECT_EQ(arrow(shown, "nodeMainAttArrow"), "up");
}

}  // namespace
}  // namespace kiv
