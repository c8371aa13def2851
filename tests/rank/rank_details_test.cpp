/*
 * Opens the popups that stand over the rankings and reads back what they show. A test reaches a
 * list through RankGame, taps a row, lets the reply arrive and compares the labels with
 * kivPlayerInfo and kivDocInfo; the class test calls showDialog directly instead. The journal
 * records the requests sent, so it is cleared just before a step whose requests are counted. Gear
 * rows lead either to two cards side by side or to one alone, depending on the piece's class and
 * whose row it is, and wearableRow finds a row of the first kind.
 */
#include "rank/rank_game.h"
#include "support/captions.h"

namespace kiv {
namespace {

TEST(RankDetails, AnotherPlayersDetailsShowTheirFiguresUntilATouchAndBackShowsTheOwnCharacter) {
    RankGame game;
    // Read before a row is tapped, because the popup's labels are compared with kivPlayerInfo too;
    // after the popup closes, the same getter has to give this level again.
    const int ownLevel = kivPlayerInfo->getLevel();
    game.openRankings();
    game.press("pressedLevel");
    const int row = game.otherRow(RankListType::Level);
    const std::string name = kivDocInfo->GetPlayerRankName(RankListType::Level, row);
    game.tapRow(row);
    ASSERT_TRUE(game.shows("PlayerRankPlayerDetail"));
    EXPECT_EQ(game.text("playerName"), name);
    EXPECT_EQ(game.text("txtCurrentLevel"), format("%d", kivDocInfo->GetPlayerRankValue(RankListType::Level, row)));
    EXPECT_EQ(game.text("txtHP"), format("%d", static_cast<int>(kivPlayerInfo->GetHp())));
    EXPECT_EQ(game.text("txtBattleAblity"), format("%d", static_cast<int>(kivPlayerInfo->getBattleAbility())));
    const RoleId role = RoleId(kivDocInfo->GetPlayerRankJob(RankListType::Level, row));
    // Indexed by class number less one, so class 2 looks for its single child under
    // nodeMasterMarquee. The row's class must be 1 to 3 for this.
    const char* banners[] = {"nodeWarroirMarquee", "nodeMasterMarquee", "nodeArcherMarquee"};
    EXPECT_EQ(game.layout("PlayerRankPlayerDetail").node(banners[raw(role) - 1]).childCount(), 1);

    // Opening the popup sent a request of its own. With that entry gone, the zero below speaks for
    // the closing touch alone.
    game.clearJournal();
    game.tap(game.node("txtHP"));  // Inside the panel, and it reaches nothing below.
    EXPECT_FALSE(game.shows("PlayerRankPlayerDetail"));
    EXPECT_EQ(kivPlayerInfo->getLevel(), ownLevel);
    EXPECT_EQ(game.logged("SendGetRankPlayerInfo"), 0);

    game.press("clickReturn");
    EXPECT_TRUE(game.shows("MainHome"));
    EXPECT_EQ(game.text("playerLevel"), format("%d", ownLevel));
    EXPECT_EQ(game.text("playerName"), kivPlayerInfo->getPlayerName());
}

// Per cent figures are cut, not rounded: 0.999 is 99.9 per cent and shows as 99%, where rounding
// would give 100%. Likewise 0.125 is 12.5 per cent and shows as 12%.
TEST(RankDetails, AnyClassButTheMageAndTheArcherShowsAsAWarriorAndRatesAreWholePerCent) {
    for (const auto& [role, timeline] : std::vector<std::pair<RoleId, std::string>>{
             {RoleId::None, "WarriorEject"}, {RoleId(4), "WarriorEject"}, {RoleId::Mage, "MasterEject"}}) {
        RankGame game;
        game.pin<&PlayerInfo::GetCrit>(0.125);
        game.pin<&PlayerInfo::GetPerfect>(0.999);
        // The popup is built without a ranking row, which lets the test hand it classes such as
        // None and 4. The rates are pinned first, since the popup reads them for its labels.
        showDialog(createPlayerDetailLayer(role));
        game.wait(0.3);
        EXPECT_EQ(game.layout("PlayerRankPlayerDetail").lastTimeline(), timeline) << raw(role);
        EXPECT_EQ(game.text("txtCrit"), "12%");
        EXPECT_EQ(game.text("txtPerfect"), "99%");
    }
}

/// A row of a gear list whose piece the class being played wears, and that is not the player's.
int wearableRow(RankListType list) {
    for (int row = 0; row < kivDocInfo->GetPlayerRankSize(list); ++row) {
        // In a gear list the job column holds the id of the ranked piece, not a class.
        const EquipId piece = EquipId(kivDocInfo->GetPlayerRankJob(list, row));
        // The limit is an optional, and an empty one equals no class, so a piece without a class
        // limit is passed over.
        if (kivDocInfo->GetEquipRoleLimit(piece) == kivPlayerInfo->getCurrentPlayerRole() &&
            kivDocInfo->GetPlayerRankName(list, row) != kivPlayerInfo->getPlayerName())
            return row;
    }
    // An ASSERT cannot be used in a function that returns a value. This marks the test as failed
    // and lets the caller go on with row 0.
    ADD_FAILURE() << "no wearable piece in list " << raw(list);
    return 0;
}

TEST(RankDetails, ARankedRingOfTheActiveClassShowsBesideTheWornOneWithArrows) {
    RankGame game;
    game.openRankings();
    game.press("pressedEquip");
    // The gear tab has already asked for its first list; clearing here leaves only the ring's
    // request to count.
    game.clearJournal();
    game.press("pressedRing");
    EXPECT_EQ(game.logged("SendGetRankList(25)"), 1);
    EXPECT_EQ(game.tabPage().lastTimeline(), "Ring");
    EXPECT_TRUE(game.shows("txtMyBattleAbility25"));
    EXPECT_EQ(game.text("txtMyBattleAbility25"),
              format("%d", static_cast<int>(kivPlayerInfo->getHighestEquipAbility(EquipPart::Ring))));

    const int row = wearableRow(RankListType::Ring);
    const EquipId piece = EquipId(kivDocInfo->GetPlayerRankJob(RankListType::Ring, row));
    const int id = kivDocInfo->GetPlayerRankCharId(RankListType::Ring, row);
    game.tapRow(row);
    // A gear row asks with kind 3, the owner's id and a code made of class and slot. For a
    // warrior's ring that code is 115, for a mage's 125.
    EXPECT_EQ(game.logged(format("SendGetRankPlayerInfo(3, %d, %d)", id,
                                 rankedPieceCode(kivPlayerInfo->getCurrentPlayerRole(), EquipPart::Ring))),
              1);
    ASSERT_TRUE(game.shows("PlayerRankEquipLayer"));
    EXPECT_EQ(game.layout("PlayerRankEquipLayer").lastTimeline(), "appCompare");
    EXPECT_EQ(kivDocInfo->GetEquipIdByDbid(rankedPiece), piece);
    EXPECT_EQ(game.count("PlayerRankEquipment"), 2);
    // The casts are to references, so a child that is not a Layout throws std::bad_cast and fails
    // the test there instead of passing a null on.
    Layout& ranked = dynamic_cast<Layout&>(*game.layout("PlayerRankEquipLayer").node("nodeEquip").children().at(0));
    Layout& worn = dynamic_cast<Layout&>(*game.layout("PlayerRankEquipLayer").node("nodeNowEquip").children().at(0));
    EXPECT_EQ(ranked.lastTimeline(), "equip");
    EXPECT_EQ(worn.lastTimeline(), "equiping");
    EXPECT_EQ(ranked.label("AttackValue").text(),
              format("%d", static_cast<int>(kivDocInfo->GetEquipAbility(rankedPiece))));
    // The arrow is expected only where the two powers differ. Which case applies depends on the
    // pieces ranked and worn, so the expectation is worked out rather than fixed.
    const bool differs = kivDocInfo->GetEquipAbility(rankedPiece) !=
                         kivDocInfo->GetEquipAbility(kivPlayerInfo->getEquipDbidByUid(EquipPart::Ring));
    EXPECT_EQ(ranked.node("nodeAbilityArrow").visible(), differs);
    EXPECT_FALSE(worn.node("nodeAbilityArrow").visible()) << "only the ranked card compares";
    for (const Layout* card : {&ranked, &worn}) {
        EXPECT_EQ(captionsOfItsOwn(*card), std::vector<std::string>{}) << "neither card marks the piece as worn";
    }

    game.press("pressedUpTEChangeBack");
    EXPECT_FALSE(game.shows("PlayerRankEquipLayer"));
    EXPECT_TRUE(game.shows("PlayerRankEquip"));
}

TEST(RankDetails, APieceOfAnotherClassOrOfThePlayersOwnRowShowsAlone) {
    RankGame game;
    game.openRankings();
    game.press("pressedEquip");
    const RankListType list = RankListType::Weapon;
    const int own = game.ownRow(list);
    ASSERT_GE(own, 0);
    // The player's own row has nothing to be compared with, hence the timeline "app" in place of
    // "appCompare" and one card in place of two.
    game.tapRow(own);
    ASSERT_TRUE(game.shows("PlayerRankEquipLayer"));
    EXPECT_EQ(game.layout("PlayerRankEquipLayer").lastTimeline(), "app") << "the player's own piece";
    EXPECT_EQ(game.count("PlayerRankEquipment"), 1);
    // Matched by substring, so the piece id that follows the text is left open while the number of
    // such messages must be exactly one.
    EXPECT_EQ(std::ranges::count_if(
                  game.messages(),
                  [](const std::string& line) { return line.find("dbid = 9999equipid = ") != std::string::npos; }),
              1);
    // The first popup has to be gone before another row is tapped, or the timeline read next could
    // be the one left from the own piece.
    game.press("pressedUpTEChangeBack");

    for (int row = 0; row < kivDocInfo->GetPlayerRankSize(list); ++row) {
        if (kivDocInfo->GetEquipRoleLimit(EquipId(kivDocInfo->GetPlayerRankJob(list, row))) ==
            kivPlayerInfo->getCurrentPlayerRole())
            continue;
        game.tapRow(row);
        EXPECT_EQ(game.layout("PlayerRankEquipLayer").lastTimeline(), "app") << "another class's piece";
        EXPECT_EQ(dynamic_cast<Layout&>(*game.layout("PlayerRankEquipLayer").node("nodeNoEquip").children().at(0))
                      .lastTimeline(),
                  "Normal");
        // One row of another class is enough; going on would tap the table with a popup still
        // open.
        break;
    }
}

TEST(RankDetails, ATapBeforeASubTabsReplyFetchesThePieceOnShowAndItsSlot) {
    RankGame game;
    game.openRankings();
    game.press("pressedEquip");
    // Row and id come from the weapon list, the one still on show when the tap is made after the
    // ring's tab was pressed.
    const int row = wearableRow(RankListType::Weapon);
    const int id = kivDocInfo->GetPlayerRankCharId(RankListType::Weapon, row);
    game.set("hold SendGetRankList");
    game.press("pressedRing");  // Its reply is still on its way.
    // The selected list changes with the press, ahead of the reply. From here on the global says
    // Ring while the table still holds weapons, and a request built from the global would carry
    // the ring's slot.
    ASSERT_EQ(globals.PlayerRankType, RankListType::Ring);
    game.clearJournal();
    game.tapRow(row);
    EXPECT_EQ(game.logged(format("SendGetRankPlayerInfo(3, %d, %d)", id,
                                 rankedPieceCode(kivPlayerInfo->getCurrentPlayerRole(), EquipPart::Weapon))),
              1);
    // Both replies were waiting. The list's comes first and turns the page to rings, and the popup
    // that follows must still compare weapons.
    game.set("release");
    game.wait(0.3);
    EXPECT_EQ(game.tabPage().lastTimeline(), "Ring") << "the ring's reply came first";
    ASSERT_TRUE(game.shows("PlayerRankEquipLayer"));
    Layout& worn = dynamic_cast<Layout&>(*game.layout("PlayerRankEquipLayer").node("nodeNowEquip").children().at(0));
    EXPECT_EQ(worn.label("AttackValue").text(),
              format("%d", static_cast<int>(kivDocInfo->GetEquipAbility(kivPlayerInfo->getWeaponDbId()))))
        << "the worn weapon, not the ring";
}

TEST(RankDetails, AnEmptySlotShowsItsPlaceholderAndEveryArrowUp) {
    RankGame game;
    // Both getters are pinned, because the worn weapon can be read through its own getter as well
    // as by slot.
    game.pin<&PlayerInfo::getEquipDbidByUid>(EquipDbid{});
    game.pin<&PlayerInfo::getWeaponDbId>(EquipDbid{});
    game.openRankings();
    game.press("pressedEquip");
    game.tapRow(wearableRow(RankListType::Weapon));
    Layout& empty = dynamic_cast<Layout&>(*game.layout("PlayerRankEquipLayer").node("nodeNowEquip").children().at(0));
    EXPECT_EQ(empty.lastTimeline(), "NoEquip");
    // The placeholder picks its picture by slot: the weapon's is spriteNo1, and the neighbouring
    // one must stay hidden.
    EXPECT_TRUE(empty.node("spriteNo1").visible());
    EXPECT_FALSE(empty.node("spriteNo2").visible());
    Layout& ranked = dynamic_cast<Layout&>(*game.layout("PlayerRankEquipLayer").node("nodeEquip").children().at(0));
    // With nothing worn there is no power to equal, so the arrows are shown whatever the ranked
    // piece's figures are.
    EXPECT_TRUE(ranked.node("nodeAbilityArrow").visible());
    EXPECT_TRUE(ranked.node("nodeMainAttArrow").visible());
}

}  // namespace
}  // namespace kiv
