#include "support/gear.h"

namespace kiv {
namespace {

// Open, Close and Clear carry no data, so the zeros serve them; only Line fills in the rest.
void record(OneKeyPlanOp op, int dbid = 0, int slot = 0, ItemId item = 0, int count = 0) {
    kivDocInfo->SetAKeyAllInformation(op, dbid, slot, item, count);
}

/// One strengthen step of the veteran's weapon, with the lines that the table asks for.
void recordWeaponStep(int level) {
    // A step is Open, one line for the piece and its slot, one line for each material, then Close.
    // The level passed in is the one the step leads to, so a weapon at level 3 is recorded with 4
    // and then 5.
    record(OneKeyPlanOp::Open);
    record(OneKeyPlanOp::Line, raw(gear::wornWeapon), raw(EquipPart::Weapon), 0, 1);
    const EquipId id = kivDocInfo->GetEquipIdByDbid(gear::wornWeapon);
    for (int index = 0; index < strengthenMaterialsPerStep; ++index) {
        const Pair material =
            kivDocInfo->getEquipIntensifyMaterial(RoleId::Warrior, kivDocInfo->GetEquipSuitId(id) > 0,
                                                  EquipPart::Weapon, kivDocInfo->GetLocalEquipStar(id), level, index);
        // An item id of 0 marks an index for which the table asks nothing. It is left out, as the
        // plan is to name real materials only.
        if (material.x != 0) record(OneKeyPlanOp::Line, 0, 0, material.x, material.y);
    }
    record(OneKeyPlanOp::Close);
}

bool busy() {
    // The indicator of the running scene shows exactly while the core is busy.
    for (const Node* child : director().currentScene().children()) {
        // Looks at the direct children of the scene only, and the first layout of that name
        // decides. A scene without the indicator counts as not busy.
        if (const auto* layout = dynamic_cast<const Layout*>(child);
            layout && layout->layoutName() == "ActivityIndicatorLayer") {
            return layout->visible();
        }
    }
    return false;
}

TEST(StandinOneKey, AStrengthenPlanIsReplayedAllOrNothingAndTheLocalCopyGivesWay) {
    Game game;
    game.set("gold 900000");
    const int level = kivDocInfo->GetEquipIntensify(gear::wornWeapon);
    record(OneKeyPlanOp::Clear);
    recordWeaponStep(level + 1);
    recordWeaponStep(level + 2);
    // A simulation that the reply must overwrite, not adjust.
    kivDocInfo->SetAccountGold(5);
    kivDocInfo->SetEquipIntensify(gear::wornWeapon, 99);
    // The reply is held so that the busy state can be seen. Clearing the plan right after sending
    // must not harm it: the request has to have taken its lines along already.
    game.set("hold");
    kivSocket->SendEquipAKeyStrengthenInfo();
    record(OneKeyPlanOp::Clear);
    game.frames(2);
    EXPECT_TRUE(busy());
    game.set("release");
    game.frames(2);
    EXPECT_FALSE(busy());
    EXPECT_EQ(game.logged("event intensify_batch_success_event"), 1);
    EXPECT_EQ(kivDocInfo->GetEquipIntensify(gear::wornWeapon), level + 2);
    // Below 900000 shows that the steps were paid for, and above 5 that the reply replaced the
    // simulated gold instead of subtracting from it.
    const int gold = kivDocInfo->GetAccountGold();
    EXPECT_LT(gold, 900000);
    EXPECT_GT(gold, 5);

    // A step that claims the wrong materials refuses the whole plan.
    record(OneKeyPlanOp::Clear);
    // The first step is valid and the second is not. Level and gold must both stay, so the valid
    // one may not be applied alone.
    recordWeaponStep(level + 3);
    record(OneKeyPlanOp::Open);
    record(OneKeyPlanOp::Line, raw(gear::wornWeapon), raw(EquipPart::Weapon), 0, 1);
    record(OneKeyPlanOp::Line, 0, 0, 30, 1);
    record(OneKeyPlanOp::Close);
    kivSocket->SendEquipAKeyStrengthenInfo();
    game.frames(3);
    EXPECT_EQ(game.logged("event intensify_batch_failure_event"), 1);
    EXPECT_EQ(kivDocInfo->GetEquipIntensify(gear::wornWeapon), level + 2);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
}

TEST(StandinOneKey, StonesAndCandiesCarryLevelsAndKeepTheSurplusAtTheCap) {
    Game game;
    for (const char* knob : {"gold 9000000", "item 63 40", "item 72 40", "wear 1 2", "worn 1 1 0"}) game.set(knob);
    const EquipDbid weapon = kivPlayerInfo->getWeaponDbId();
    // The highest level of this piece, read before the plan because the single stone has to carry
    // the weapon exactly there.
    const int cap = kivDocInfo->GetEquipSumLevel(kivDocInfo->GetEquipIdByDbid(weapon));
    record(OneKeyPlanOp::Clear);
    record(OneKeyPlanOp::Open);
    record(OneKeyPlanOp::Line, raw(weapon), raw(EquipPart::Weapon), 0, 1);
    record(OneKeyPlanOp::Line, 0, 0, 63, 1);
    record(OneKeyPlanOp::Close);
    record(OneKeyPlanOp::Open);  // Left open and empty, as a reset leaves it.
    kivSocket->SendEquipAKeyLevelUpInfo();
    game.frames(3);
    EXPECT_EQ(game.logged("event inject_batch_success_event"), 1);
    EXPECT_EQ(kivDocInfo->GetEquipLevel(weapon), cap);
    // Experience beyond the cap is kept on the piece instead of being lost.
    EXPECT_GT(kivDocInfo->GetTheEquipExp(weapon), 0);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(63), 39);
    // The price is ten gold for each point of experience: a stone worth 500 would cost 5000. The
    // full worth is charged, surplus included.
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 9000000 - 10 * kivDocInfo->GetItemExp(63));

    // Feeding a piece at its cap is no plan that a planner makes.
    kivSocket->SendEquipAKeyLevelUpInfo();
    game.frames(3);
    EXPECT_EQ(game.logged("event inject_batch_failure_event"), 1);

    // A partner needs no confirmed slot, and an empty plan only gains nothing.
    const PartnerDbid partner = kivPlayerInfo->getAttackPartnerDbId();
    game.set("undeploy 1");
    const int partnerLevel = kivDocInfo->GetCardLevel(partner);
    record(OneKeyPlanOp::Clear);
    record(OneKeyPlanOp::Open);
    record(OneKeyPlanOp::Line, raw(partner), raw(PartnerType::Attack), 0, 1);
    record(OneKeyPlanOp::Line, 0, 0, 72, 1);
    record(OneKeyPlanOp::Close);
    kivSocket->SendPartnerAKeyLevelUpInfo();
    // The second request carries an empty plan. It raises the addexp event instead of a failure,
    // and one candy of forty is spent in all.
    record(OneKeyPlanOp::Clear);
    kivSocket->SendPartnerAKeyLevelUpInfo();
    game.frames(3);
    EXPECT_EQ(game.logged("event card_batch_success_event"), 1);
    EXPECT_EQ(game.logged("event card_batch_addexp_event"), 1);
    EXPECT_GT(kivDocInfo->GetCardLevel(partner), partnerLevel);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(72), 39);
}

TEST(StandinOneKey, ThePartnersLevelUpSpendsTheCandiesListedWhenItWasSent) {
    Game game;
    game.set("item 71 5");
    const PartnerDbid partner = kivPlayerInfo->getAttackPartnerDbId();
    const int exp = kivDocInfo->GetCardExp(partner);
    kivDocInfo->SetRoleExpAddItemList(0, 0);
    kivDocInfo->SetRoleExpAddItemList(71, 1);
    kivSocket->SendPartnerLevelUpInfo(partner);
    // Emptied before the first reply can arrive. The first request must still spend its candy,
    // leaving 4 of 5, while the second was sent with an empty list and fails.
    kivDocInfo->SetRoleExpAddItemList(0, 0);
    kivSocket->SendPartnerLevelUpInfo(partner);
    game.frames(3);
    EXPECT_EQ(game.logged("event partner_levelup_success_event"), 1);
    EXPECT_EQ(game.logged("event partner_levelup_failure_event"), 1);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(71), 4);
    EXPECT_NE(kivDocInfo->GetCardExp(partner), exp);
}

}  // namespace
}  // namespace kiv
