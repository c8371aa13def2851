/*
 * Checks the list that tells a player where equipment can be had. sourceRows builds the rows,
 * CreateMapAtkGetwayTipsInfo draws one of them, and the row's button leads on to its stage or
 * mode. Such a stage opens a further popup above the one the player came from, and both go by
 * globals.DefaultCastleId, so closing the list has to put the first stage back. The tests follow
 * that path there and back, and also take a row away while its request is still unanswered.
 */
#include "client/map/source_list.h"

#include "map/map_game.h"

namespace kiv {
namespace {

TEST(SourceList, SummonAndShopLeadAndThePartFiltersOnlyStages) {
    MapGame game;
    const auto all = sourceRows({}, 57, EquipPart::None);
    const auto body = sourceRows({}, 57, EquipPart::Body);
    // Summon and market take the first two places whatever the part is, so a third row is needed
    // for the loop to check a stage at all.
    ASSERT_GT(body.size(), 2u);
    EXPECT_LT(body.size(), all.size());
    EXPECT_EQ(body[0], SourceRow{SourceType::Summon});
    EXPECT_EQ(body[1], SourceRow{SourceType::Market});
    for (std::size_t i = 2; i < body.size(); ++i)
        EXPECT_EQ(kivDocInfo->GetEquipPart(body[i].equipment), EquipPart::Body);
}

TEST(SourceList, RowsAddNoNameOfTheirOwn) {
    MapGame game;
    const auto rowOf = [](const SourceRow& row) -> Layout& {
        return dynamic_cast<Layout&>(showDialog(CreateMapAtkGetwayTipsInfo(row)));
    };
    for (const SourceType mode : {SourceType::Endless, SourceType::TrialStage}) {
        Layout& row = rowOf({mode});
        EXPECT_EQ(row.find("labelModeName"), nullptr);
    }

    // The rows that are not stages lead the list, so its last one is a stage with a piece of
    // equipment.
    const SourceRow stage = sourceRows({}, 57, EquipPart::None).back();
    ASSERT_TRUE(stage.equipment);
    EXPECT_FALSE(rowOf(stage).label("labelEquipPart").text().empty());
    game.pin<&EquipmentData::GetEquipPart>(EquipPart(7));
    EXPECT_EQ(rowOf(stage).label("labelEquipPart").text(), "") << "a part outside the six has no name";

    const Layout list("MapAtkGetwayTips");
    EXPECT_EQ(list.find("labelEmpty"), nullptr);
}

TEST(SourceList, APopupOpenedThroughItLeavesTheFirstIntact) {
    MapGame game({"power 15000"});
    game.openStage(135);
    game.press("btnDropIconClicked");
    // The card of the drop lies over the popup, and the boss has to stay hidden until a tap beside
    // it closes the card.
    EXPECT_FALSE(game.bossShown("MapPOPUP"));
    game.tap(Vec2{160, 284});
    EXPECT_FALSE(game.shows("MapOutMainEquip"));
    EXPECT_TRUE(game.bossShown("MapPOPUP"));

    // Power 15000 is too little for stage 135, so the fight is refused by a tip that offers the
    // way to the list. With 21000 the same press goes through further down.
    game.press("pressedFighting");
    game.press("GeneralTipNoAtk/pressedEquipGet");
    EXPECT_EQ(game.node("MapAtkGetwayTips/btnClose").tag(), 135) << "the close button keeps the stage to give back";
    const int target = game.node("MapAtkGetwayTips/btnGo").tag();
    game.press("pressedGoFighting");
    EXPECT_EQ(globals.DefaultCastleId, target) << "the row's button carries its stage";
    // The list opened a second popup above the first, and the global now names the second one's
    // stage.
    EXPECT_EQ(game.count("MapPOPUP"), 2);
    EXPECT_NE(globals.DefaultCastleId, 135);
    game.press("pressedMapPoPClosed");
    game.press("pressedMapAtkGetwayTipsClose");
    game.press("GeneralTipNoAtk/pressedClose");

    // Closing the list restored the stage kept in its close button's tag. Without that the first
    // popup would stand over a foreign selection.
    EXPECT_EQ(globals.DefaultCastleId, 135);
    EXPECT_TRUE(game.bossShown("MapPOPUP"));
    game.set("power 21000");
    game.press("pressedFighting");
    game.wait(1);
    EXPECT_EQ(game.logged("SendGameFightStageInfo(135, 0)"), 1);
}

TEST(SourceList, TheEndlessRowAsksForThePopupsListAndLeavesAWorkingMap) {
    MapGame game;
    game.openMap();
    Node& row = showDialog(CreateMapAtkGetwayTipsInfo({SourceType::Endless}));
    row.setPosition(canvasCenter);
    game.set("hold SendGetRankList");
    game.press("pressedGoFighting");
    EXPECT_EQ(game.logged("SendGetRankList(32)"), 1);
    // The row goes while its ranking reply is still held back. The map must go on working without
    // it, so the turn from 5 to 4 has to succeed.
    row.remove();
    game.press("pressedMapDown");
    EXPECT_EQ(globals.mapIdCurrent, 4);
    EXPECT_TRUE(globals.layerMapMain);
}

}  // namespace
}  // namespace kiv
