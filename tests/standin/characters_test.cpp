#include "support/gear.h"

namespace kiv {
namespace {

TEST(StandinCharacters, ExperienceItemsStopAtTheCareersCapUntilTheJobChanges) {
    Game game;
    for (const char* knob : {"character 2", "item 67 5", "item 43 3", "item 30 5"}) game.set(knob);
    const auto feed = [&](int uses) {
        // The pair of zeros empties the list, and each later call adds one use of item 67. The
        // request takes its items from this list.
        kivDocInfo->SetRoleExpAddItemList(0, 0);
        for (int i = 0; i < uses; ++i) kivDocInfo->SetRoleExpAddItemList(67, 1);
        kivSocket->SendRoleLevelUpInfo(RoleId::Mage);
        game.frames(3);
    };
    // Six uses of five held items are refused as a whole: all five are still there afterwards. The
    // next feed of three stops at level 20.
    feed(6);
    EXPECT_EQ(game.logged("item_use_failure_event"), 1);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(67), 5);
    feed(3);
    EXPECT_EQ(kivPlayerInfo->getLevel(), 20);

    const double power = kivPlayerInfo->getBattleAbility();
    const int skills = kivDocInfo->GetSkillAmount(RoleId::Mage, 2);
    // Both requests leave before any reply, so the second meets a character that has already
    // changed. One success and one added skill show that it had no effect.
    for (int tap = 0; tap < 2; ++tap) kivSocket->SendChangeJobInfo(kivPlayerInfo->getCurrentCharSlot(), 6);
    game.frames(3);
    EXPECT_EQ(game.logged("char_change_job_success_event"), 1);
    EXPECT_EQ(kivPlayerInfo->getCurrentCareer(), 7);
    EXPECT_GT(kivPlayerInfo->getBattleAbility(), power);
    EXPECT_EQ(kivDocInfo->GetSkillAmount(RoleId::Mage, 2), skills + 1);
}

TEST(StandinCharacters, LocalChangesMoveThePowerButNeitherTheSnapshotNorTheSave) {
    Game game;
    // The snapshot is taken before the local changes, and its last value must keep the old power
    // when the live one moves.
    kivPlayerInfo->setPlayerAttribute();
    const double power = kivPlayerInfo->getBattleAbility();
    kivDocInfo->SetEquipLevel(gear::wornWeapon, 30);
    kivDocInfo->SetSkillLevel(kivDocInfo->GetBattleSkillDbid(2), 44);
    kivPlayerInfo->SetRingDbId({});
    EXPECT_NE(kivPlayerInfo->getBattleAbility(), power);
    EXPECT_EQ(kivPlayerInfo->getPlayerAttribute(snapshotSize - 1), power);

    game.set("gold 1");
    game.restart(Driver::Start::Home);
    EXPECT_EQ(kivPlayerInfo->getBattleAbility(), power);
}

TEST(StandinCharacters, APieceGoesOnlyIntoItsOwnClassAndSlot) {
    Game game;
    // Three pieces that must be refused: one of another class, a weapon meant for the ring slot,
    // and one that does not exist.
    kivSocket->SendChangeEquipInfo(RoleId::Warrior, EquipPart::Weapon, gear::mageWeapon);
    kivSocket->SendChangeEquipInfo(RoleId::Warrior, EquipPart::Ring, gear::betterWeapon);
    kivSocket->SendChangeEquipInfo(RoleId::Warrior, EquipPart::Weapon, EquipDbid(9999));
    game.frames(4);
    EXPECT_EQ(game.logged("battle_equip_change_event"), 0);
    EXPECT_EQ(wornPiece(EquipPart::Weapon), gear::wornWeapon);
}

TEST(StandinCharacters, FarmingAStageDoesNotFillTheBag) {
    Game game;
    for (const char* knob : {"stars 1 7", "stamina 3000", "item 29 300"}) game.set(knob);
    const int before = kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0);
    for (int round = 0; round < 30; ++round) kivSocket->SendGameSweepInfo(1, 10, 0);
    game.frames(40);
    ASSERT_EQ(game.logged("event sweep_success_event"), 30);
    // Thirty sweeps add one piece in all, so repeated drops do not pile up.
    EXPECT_EQ(kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0), before + 1) << "he held one already";
}

}  // namespace
}  // namespace kiv
