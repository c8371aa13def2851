/*
 * Asks the check functions behind hints and refusals what they answer for a given account, mostly
 * without opening a page. Text commands set up the account, and the checks answer from shared
 * state such as kivDocInfo and globals. Many tests change one game step by step, so a later
 * expectation rests on what was set before it and the lines cannot be reordered freely. The last
 * tests cover small helpers for ranks, stamina offers and text.
 */
#include "client/mvc/config/maskword.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

void setItem(Game& game, ItemId id, int count) { game.set(format("item %d %d", id, count)); }

void clearItems(Game& game, ItemRange range) {
    for (ItemId id = range.first; id <= range.last; ++id) setItem(game, id, 0);
}

/// Leaves the veteran with fresh pieces of one grade in these slots, and nothing in the others or in the bag.
void wearOnly(Game& game, int star, std::initializer_list<EquipPart> parts) {
    for (EquipPart part : allEquipParts) {
        if (wornPiece(part)) game.set(format("unwear %d", part));
    }
    for (EquipPart part : parts) game.set(format("wear %d %d", part, star));
    // The bag is emptied last, so that pieces taken off above cannot linger there and be offered
    // as replacements.
    game.set("pieces 0");
}

PartnerDbid ownedPartner(int kind) { return kivDocInfo->GetPartnerDbidByItemId(300 + kind); }

TEST(EquipChecks, LevellingNeedsTheStonesAndTenGoldAPoint) {
    Game game;
    wearOnly(game, 3, {EquipPart::Head, EquipPart::Ring});
    const EquipDbid ring = wornPiece(EquipPart::Ring);
    const int price = 10 * kivDocInfo->GetEquipLevelUpNeedExp(2, 3);

    game.set(format("gold %d", price));
    // With exactly the price in hand the ring is recommended while CheckEquipingLevelUp still says
    // no, so the two answers are not interchangeable. One gold less and the ring itself is
    // refused.
    EXPECT_EQ(CheckEquipingLevelRecommend(), EquipPart::Ring);
    EXPECT_FALSE(CheckEquipingLevelUp());
    game.set(format("gold %d", price - 1));
    EXPECT_FALSE(CheckEquipLevelUp(ring));

    game.set("gold 9999999");
    game.set("worn 5 999 0");
    EXPECT_EQ(CheckEquipingLevelRecommend(), EquipPart::Head);
    clearItems(game, item::expStones);
    EXPECT_EQ(CheckEquipingLevelRecommend(), EquipPart::None);
}

TEST(EquipChecks, StrengtheningNamesGoldBeforeMaterialsAndWaitsForItsGate) {
    Game game;
    wearOnly(game, 3, {EquipPart::Weapon});
    const EquipDbid weapon = wornPiece(EquipPart::Weapon);
    EXPECT_TRUE(CheckEquipingStrengthen());
    game.set("frontier 601");
    EXPECT_FALSE(CheckEquipingStrengthen());
    EXPECT_EQ(CheckEquipingStrRecommend(), EquipPart::Weapon);

    clearItems(game, item::strengthenMaterials);
    EXPECT_EQ(CheckEquipStrengthen(weapon), StrengthenCheck::MaterialShort);
    game.set("gold 0");
    EXPECT_EQ(CheckEquipingStrengthenDetailInfo(), StrengthenCheck::GoldShort);
    // Shortages do not count here: with neither gold nor materials the outfit is still BelowCap,
    // because the question is whether levels are left.
    EXPECT_EQ(CheckAllEquipUpStrInfo(EnhanceKind::Strengthen), OutfitRoom::BelowCap);

    game.set("worn 1 1 999");
    // The cap comes before everything else, since gold and materials are both still missing at
    // this point.
    EXPECT_EQ(CheckEquipStrengthen(weapon), StrengthenCheck::AtCap);
    EXPECT_EQ(CheckAllEquipUpStrInfo(EnhanceKind::Strengthen), OutfitRoom::AllAtCap);
    EXPECT_EQ(CheckAllEquipUpStrInfo(EnhanceKind::LevelUp), OutfitRoom::BelowCap);
    wearOnly(game, 1, {EquipPart::Weapon});
    EXPECT_EQ(CheckAllEquipUpStrInfo(EnhanceKind::LevelUp), OutfitRoom::NothingCounts);
}

TEST(EquipChecks, PolishingWaitsForTheSecondEliteStage) {
    Game game;
    wearOnly(game, 3, {EquipPart::Body, EquipPart::Necklace});
    game.set(format("polish-pending %d", wornPiece(EquipPart::Necklace)));
    EXPECT_TRUE(CheckEquipingIdentify());
    EXPECT_EQ(CheckEquipingOtherAttribute(), EquipPart::Necklace);
    game.set("frontier 602");
    EXPECT_FALSE(CheckEquipingIdentify());
    EXPECT_EQ(CheckEquipingOtherAttribute(), EquipPart::None);
}

TEST(EquipChecks, TheOneKeyChangeProposesTheBestNewPieceOfTheClass) {
    Game game;
    wearOnly(game, 3, {EquipPart::Weapon, EquipPart::Head});
    for (const char* piece : {"1 6", "1 5", "1 7 0 2", "2 1", "5 1", "5 1"}) game.set(format("piece %s", piece));

    // The weapon goes from 3 to 6 stars; the seven-star one is passed over as another class's,
    // going by its last number, and the one-star head does not beat the worn three-star one. The
    // ring slot is empty, so even one star is an improvement. That makes two proposals.
    const auto proposals = CheckKeyChangeEquip();
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].Idbid, wornPiece(EquipPart::Weapon));
    EXPECT_EQ(kivDocInfo->GetEquipStar(proposals[0].Bdbid), 6);
    EXPECT_EQ(proposals[1].I, EquipPart::Ring);
    EXPECT_EQ(proposals[1].Bdbid, kivDocInfo->GetEquipDbidById(kivDocInfo->GetEquipIdByDbid(proposals[1].Bdbid)));

    kivDocInfo->SetAllEquipNew(RoleId::Warrior);
    EXPECT_TRUE(CheckKeyChangeEquip().empty());
    EXPECT_TRUE(CheckIsReplaceEquip());
    EXPECT_EQ(CountEquipingSuitAmount(0), 2);

    EXPECT_EQ(CheckThePolishEquip(RoleId::Warrior), Whereabouts::NotOwned);
    game.set("template 9988");
    EXPECT_EQ(CheckThePolishEquip(RoleId::Warrior), Whereabouts::InBag);
    EXPECT_FALSE(CheckIsHaveThisEquip(EquipId(9988), Whereabouts::Worn));
}

TEST(OutfitBonuses, OpenedOnesComeBeforeLostOnesAndNoSnapshotMeansNoChange) {
    using enum SetBonusChange::Kind;
    Game game;
    // Without a snapshot there is nothing to compare with, so even a full five-star outfit reports
    // no change.
    globals.AllEquipInfo.reset();
    for (EquipPart part : allEquipParts) game.set(format("wear %d 5", part));
    EXPECT_TRUE(CheckIsAttAddInfo().empty());

    SaveAllEquipInfo();
    game.set("wear 2 4");
    for (EquipPart part : allEquipParts) game.set(format("worn %d 1 5", part));
    EXPECT_EQ(CheckIsAttAddInfo(), (std::vector<SetBonusChange>{{Opened, 4}, {Lost, 2}}));

    // A new snapshot moves the baseline, so the changes above are not reported again.
    SaveAllEquipInfo();
    game.set("unwear 6");
    EXPECT_EQ(CheckIsAttAddInfo(), (std::vector<SetBonusChange>{{Lost, 1}, {Lost, 4}}));
}

// Empty slots matter as well as levels: three capped partners beside one empty slot count as
// NothingToLevel, but two beside two empty ones are Mixed.
TEST(PartnerChecks, TheLineupsLevelsDecideTheOneKeyButton) {
    // A letter for each slot: empty, at its cap, or below it.
    const std::tuple<std::string, bool, DeployedLevels> cases[] = {
        {"----", true, DeployedLevels::NothingToLevel}, {"CCC-", true, DeployedLevels::NothingToLevel},
        {"CCCC", true, DeployedLevels::NothingToLevel}, {"CC--", true, DeployedLevels::Mixed},
        {"C-b-", true, DeployedLevels::CanLevel},       {"CCCb", false, DeployedLevels::Mixed},
    };
    Game game;
    for (const auto& [slots, candies, expected] : cases) {
        for (int type = 1; type <= 4; ++type) {
            // Partner 1 goes with the first letter, and so on. One game serves all rows, so each
            // row sets every level and deploys or removes each partner.
            game.set(format("partner %d %d 0", type, slots[type - 1] == 'C' ? 20 : 1));
            game.set(format(slots[type - 1] == '-' ? "undeploy %d" : "deploy %d", type));
        }
        // Nothing puts the candies back, so the row without them has to stay last.
        if (!candies) clearItems(game, item::candies);
        EXPECT_EQ(CheckEquipingPartnerInfo(), expected) << slots;
    }
}

TEST(PartnerChecks, AdvancingSummoningAndReplacing) {
    Game game;
    game.set("partner 1 40 4");
    game.set("partner 5 1 0");
    game.set("deploy 5");
    EXPECT_EQ(GlobalPartnerMaxLevel(ownedPartner(1)), kivPlayerInfo->getHighestLevel());
    EXPECT_EQ(CheckPartnerIsBattle(ownedPartner(5)), PartnerType::Attack);
    EXPECT_TRUE(CheckPartnerAbilityInfo(ownedPartner(1)));
    EXPECT_FALSE(CheckPartnerAbilityInfo(ownedPartner(5)));
    EXPECT_TRUE(CheckPartnerIntensify(ownedPartner(5)));
    EXPECT_FALSE(CheckPartnerIntensify(ownedPartner(1)));

    clearItems(game, item::strengthenMaterials);
    clearItems(game, {301, 328});
    setItem(game, 301, 999);
    EXPECT_FALSE(CheckAllPartnerStats());
    // Walks from 301 to the first partner that is not owned; it relies on the account lacking at
    // least one.
    ItemId strangersPieces = 301;
    while (CheckItemIsPartner(strangersPieces)) ++strangersPieces;
    setItem(game, strangersPieces, 999);
    EXPECT_TRUE(CheckAllPartnerStats());
}

TEST(Lineup, TheChecksAnswerForASubstituteWhileItStands) {
    struct Empty final : Lineup {
        PartnerDbid partner(PartnerType) override { return {}; }
        bool canLevelSkills() override { return false; }
    } empty;
    Game game;
    game.set("deploy 1");
    {
        // Holds only inside this block: when the override is destroyed, the same two questions
        // reach the real lineup again. The substitute is declared before it and so outlives it.
        const LineupOverride substitution(empty);
        EXPECT_EQ(CheckPartnerIsBattle(ownedPartner(1)), PartnerType::None);
        EXPECT_EQ(CheckSkillLevelUpDetailInfo(), SkillCheck::NoSkill);
    }
    EXPECT_EQ(CheckPartnerIsBattle(ownedPartner(1)), PartnerType::Attack);
    EXPECT_EQ(CheckSkillLevelUpDetailInfo(), SkillCheck::Ready);
}

TEST(RoleChecks, ASkillShortOfSeveralThingsBlamesGoldButHasNoSummary) {
    using enum SkillCheck;
    struct Case {
        bool gold, material, level;
        SkillCheck one, summary;
    };
    // With one shortage both answers name it. With two, the check of a single skill says GoldShort
    // even if, as in the fifth row, gold is plentiful and the books and level are what is missing;
    // the summary says NoSkill instead.
    const Case cases[] = {
        {true, true, true, Ready, Ready},          {false, true, true, GoldShort, GoldShort},
        {true, false, true, ItemShort, ItemShort}, {true, true, false, LevelShort, LevelShort},
        {true, false, false, GoldShort, NoSkill},  {false, true, false, GoldShort, NoSkill},
    };
    Game game;
    for (const Case& has : cases) {
        game.set(has.gold ? "gold 900000" : "gold 0");
        for (ItemId book = 87; book <= 89; ++book) setItem(game, book, has.material ? 50 : 0);
        for (SkillSlot slot : allSkillSlots) game.set(format("skill %d %d", slot, has.level ? 44 : 45));
        EXPECT_EQ(CheckTheSkillUpInfo(lineup().GetBattleSkillDbid(2)), has.one);
        EXPECT_EQ(CheckSkillLevelUpDetailInfo(), has.summary);
        EXPECT_EQ(CheckSkillLevelUp(), has.one == Ready);
    }
}

TEST(RoleChecks, TheTeamTabsDotGoesWithTheOneSkillLevelThatCouldBePaid) {
    Game game;
    // These items are cleared so that the dot hangs on the gold alone, which covers exactly one
    // skill step, from 30 to 31. Paying for it leaves 0 and must put the dot out.
    for (ItemRange range : {ItemRange{30, 67}, {69, 83}, {95, 97}, {301, 328}}) clearItems(game, range);
    for (SkillSlot slot : allSkillSlots) game.set(format("skill %d 30", slot));
    game.set(format("gold %d", kivDocInfo->GetSkillLevelupCost(2, 31)));
    game.tap("MainUIBtnBattle");  // The dots show on the map only.
    game.until("MainUIBtnTeam/nodeRedDot");

    game.tap("MainUIBtnTeam");
    game.wait(0.5);
    game.tap("pressedSkill");
    game.wait(0.5);
    game.tap("btnUp");
    game.wait(0.5);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 0);
    game.tap("MainUIBtnBattle");
    // Waiting for the home dot first shows that dots are drawn by now; otherwise the team dot
    // might be missing just because it is early.
    game.until("MainUIBtnHome/nodeRedDot");
    EXPECT_FALSE(game.shows("MainUIBtnTeam/nodeRedDot"));
}

TEST(RoleChecks, TheCareerCapsLevelsAndItsChangeMayCostDiamonds) {
    Game game;
    // 0 and 16 lie just outside the careers with a cap of their own and fall back to 20, the cap
    // of the first.
    for (const Pair& cap : {Pair{1, 20}, {7, 40}, {15, 100}, {0, 20}, {16, 20}})
        EXPECT_EQ(careerLevelCap(cap.x), cap.y);

    setItem(game, 41, 99);
    setItem(game, 42, 99);
    EXPECT_TRUE(CheckRoleLevelUpInfo());
    EXPECT_FALSE(CheckRoleChangeJob());

    game.set("level 60");
    EXPECT_TRUE(CheckExpMaxNoSweep());
    EXPECT_FALSE(CheckRoleLevelUpInfo());
    EXPECT_TRUE(CheckRoleChangeJob());
    game.set("diamonds 1");
    EXPECT_FALSE(CheckRoleChangeJob());
}

TEST(RoleChecks, WhatWaitsForTheAccount) {
    Game game;
    setItem(game, 25, 2);
    setItem(game, 27, 1);
    EXPECT_EQ(CheckAllBadgeInfo(), (std::vector<OwnedItemEntry>{{27, 1}, {25, 2}}));

    game.set("summon-timer diamond 500");
    EXPECT_TRUE(CheckSummonHaveFree());
    clearItems(game, item::summonTickets);
    EXPECT_FALSE(CheckSummonHaveFree());

    EXPECT_TRUE(CheckContinueDoubleBattleOpen());
    for (CastleUid stage = 32010; stage <= 32018; ++stage) game.set(format("attempts %d 99", stage));
    EXPECT_FALSE(CheckContinueDoubleBattleOpen());

    // Compared with the next day, not with a fixed value, so the test holds on whichever day the
    // game starts.
    const DailyChallenge today = CheckTodayIsMoneyorPartner();
    game.set("clock +1d");
    EXPECT_NE(CheckTodayIsMoneyorPartner(), today);
}

TEST(Helpers, RecordsCountDaysWithinTheMonthOnly) {
    Game game;
    // Values are year, month and day, two digits each. The row giving 0 is the game's present day,
    // and the first of that month is 9 days back. Another month, another year and even tomorrow
    // all give 31.
    for (const Pair& days : {Pair{260610, 0}, {260601, 9}, {260531, 31}, {260611, 31}, {250610, 31}}) {
        EXPECT_EQ(CountTimeRankForEliteandBattle(days.x), days.y) << days.x;
    }
    // Rank 10 still earns 300 and 11 drops to 200; 100 earns 100 and 101 the base 20. Rank 0 gets
    // the base too, not the first prize.
    for (const Pair& reward : {Pair{0, 20}, {1, 500}, {10, 300}, {11, 200}, {100, 100}, {101, 20}}) {
        EXPECT_EQ(ConvertScoreAndCrystal(0, reward.x), reward.y) << reward.x;
    }
}

TEST(Helpers, ShortStaminaOffersTheStrongestItemHeldOrElseAPurchase) {
    struct Case {
        std::array<int, 3> held;  ///< Of items 18, 19 and 20.
        ItemId offered;           ///< 0: the purchase.
    };
    Game game;
    for (const auto& [held, offered] : {Case{{1, 1, 0}, 19}, Case{{1, 0, 0}, 18}, Case{{1, 1, 1}, 20}, Case{{}, 0}}) {
        // Going home again for each row keeps the previous row's popup from answering for this
        // one.
        game.page(raw(PageId::Home));
        for (int i = 0; i < 3; ++i) setItem(game, item::staminaItems.first + i, held[i]);
        AddVitalityTips();
        if (offered) {
            EXPECT_EQ(game.text("UseVitalityTips/labelName"), kivDocInfo->GetItemName(offered));
            EXPECT_FALSE(game.shows("ShopBuyVit"));
        } else {
            EXPECT_FALSE(game.shows("UseVitalityTips"));
            EXPECT_TRUE(game.node("ShopBuyVit/nodeRanShort").visible()) << "offered because stamina ran short";
        }
    }
}

TEST(Helpers, WordsAndCharacters) {
    EXPECT_EQ(findMaskWord("a&b c"), " ");
    EXPECT_EQ(findMaskWord("Aldric"), std::nullopt);
    EXPECT_EQ(starMaskWords("cheat & cheat"), "*****");
    // The two escaped bytes are an overlong UTF-8 form of zero; they are dropped, while the space
    // and the three-byte characters each become an entry.
    EXPECT_EQ(g_getStringTable("你 \xc0\x80好"), (std::vector<std::string>{"你", " ", "好"}));
}

}  // namespace
}  // namespace kiv
