#include "client/enhance/enhanced_piece.h"
#include "client/map/map.h"
#include "support/gear.h"

namespace kiv {
namespace {

Pair costOf(EquipDbid dbid, PolishCost cost) {
    const EnhancedPiece piece(dbid);
    return kivDocInfo->GetEquipIdentifyCost(piece.star, piece.part, cost);
}

std::vector<RandomAttrId> attributesOf(EquipDbid piece) {
    std::vector<RandomAttrId> ids(kivDocInfo->GetRandomAttributeAmount(piece));
    for (int i = 0; i < std::ssize(ids); ++i) ids[i] = kivDocInfo->GetEquipRandomAttribute(piece, i);
    return ids;
}

TEST(Polish, BuyingTheMissingMaterialIdentifiesAPieceAndThenRerollsIt) {
    constexpr EquipDbid ring = gear::unidentifiedRing;
    Game game;
    const auto buyAndPay = [&](PolishCost materialCost, PolishCost goldCost) {
        const Pair material = costOf(ring, materialCost);
        const int goldLeft = kivDocInfo->GetAccountGold() - costOf(ring, goldCost).y;
        game.set(format("item %d 0", material.x));
        showDialog(CreateBuySweepLayer(material.y, material.x, ring));
        game.wait(0.3);
        game.tap("pressedBuySweepYes");
        game.wait(0.5);
        EXPECT_EQ(kivDocInfo->GetItemAmountByType(material.x), 0);
        EXPECT_EQ(kivDocInfo->GetAccountGold(), goldLeft);
    };

    buyAndPay(PolishCost::IdentifyMaterial, PolishCost::IdentifyGold);
    EXPECT_EQ(game.logged(event::equipIdentifySuccess), 1);
    EXPECT_EQ(kivDocInfo->GetEquipIdentify(ring), 0);
    const auto revealed = attributesOf(ring);

    buyAndPay(PolishCost::RerollMaterial, PolishCost::RerollGold);
    EXPECT_EQ(game.logged(event::reidentifySuccess), 1);
    game.restart(Driver::Start::Home);
    EXPECT_EQ(attributesOf(ring), revealed);
    EXPECT_EQ(kivDocInfo->GetOtherRandomAttributeAmount(ring), std::ssize(revealed));
}

TEST(Polish, APendingSetIsKeptOrCancelledAndAnOpInTheWrongStateCostsNothing) {
    constexpr EquipDbid weapon = gear::wornWeapon;
    Game game;
    for (PolishCost cost : {PolishCost::IdentifyMaterial, PolishCost::RerollMaterial}) {
        game.set(format("item %d 50", costOf(weapon, cost).x));
    }
    const auto send = [&](std::initializer_list<PolishOp> ops) {
        for (PolishOp op : ops) kivSocket->SendEquipPolishInfo(weapon, op);
        game.frames(3);
    };
    const auto original = attributesOf(weapon);
    const int gold = kivDocInfo->GetAccountGold();

    send({PolishOp::Identify, PolishOp::Keep, PolishOp::Reroll, PolishOp::Reroll, PolishOp::Cancel});
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold - costOf(weapon, PolishCost::RerollGold).y);
    EXPECT_EQ(game.logged(event::identifyCancelSuccess), 1);
    EXPECT_EQ(attributesOf(weapon), original);

    send({PolishOp::Reroll});
    const RandomAttrId offered = kivDocInfo->GetEquipOtherRandomAttribute(weapon, 0);
    send({PolishOp::Keep});
    EXPECT_EQ(game.logged(event::identifyComfirmSuccess), 1);
    EXPECT_EQ(attributesOf(weapon).at(0), offered);
    EXPECT_EQ(kivDocInfo->GetOtherRandomAttributeAmount(weapon), 0);
}

}  // namespace
}  // namespace kiv
