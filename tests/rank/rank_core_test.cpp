/*
 * Tests the data beneath the rank screens without opening any of them. Requests go out through
 * kivSocket, and their answers are read from kivDocInfo some frames later. A list is empty until
 * it is asked for; its rows count from 0, while places count from 1. A row gives the character id
 * with which the details of a piece or a player are then requested. These stand beside the
 * player's own data: a piece under rankedPiece, a player behind the getters of kivPlayerInfo.
 */
#include "rank/rank_game.h"

namespace kiv {
namespace {

constexpr RankListType heldLists[]{
    RankListType::Power,
    RankListType::WarriorPower,
    RankListType::MagePower,
    RankListType::ArcherPower,
    RankListType::Level,
    RankListType::Weapon,
    RankListType::Head,
    RankListType::Body,
    RankListType::OffHand,
    RankListType::Ring,
    RankListType::Necklace,
    RankListType::Endless,
    RankListType::EndlessTop,
    RankListType::WorldBoss,
    RankListType::SevenStagePasses,
    RankListType::Versus,
    RankListType::VersusTop,
    RankListType::EliteProgress,
    RankListType::SevenStageProgress,
    RankListType::DoubleChallenge,
    RankListType::GuildWorld,
    RankListType::GuildMembers,
};

TEST(RankCore, EveryListIsHeldOnceAskedForAndRowsOutsideItAnswerNothing) {
    Game game;
    // Two of the lists are about guilds and every list must have rows, so the player is put in a
    // guild before asking.
    game.set("guild 1001 1");
    for (const RankListType list : heldLists) {
        EXPECT_EQ(kivDocInfo->GetPlayerRankSize(list), 0) << raw(list) << " before it is asked for";
        kivSocket->SendGetRankList(list);
    }
    game.frames(2);
    for (const RankListType list : heldLists) {
        const int size = kivDocInfo->GetPlayerRankSize(list);
        EXPECT_GT(size, 0) << raw(list);
        // The nearest rows outside the valid range of 0 to size - 1. Each getter has to answer
        // with zero or an empty text there.
        for (const int row : {-1, size}) {
            EXPECT_EQ(kivDocInfo->GetPlayerRankValue(list, row), 0) << raw(list) << " " << row;
            EXPECT_EQ(kivDocInfo->GetPlayerRankName(list, row), "") << raw(list) << " " << row;
            EXPECT_EQ(kivDocInfo->GetPlayerRankCharId(list, row), 0) << raw(list) << " " << row;
            EXPECT_EQ(kivDocInfo->GetPlayerRankValueIndex(list, row, 0), 0) << raw(list) << " " << row;
            EXPECT_EQ(kivDocInfo->GetPlayerRankValue5(list, row), "") << raw(list) << " " << row;
        }
        // The own place is where the player's own row stands.
        if (const int place = kivDocInfo->GetMyRank(list); place > 0 && list != RankListType::GuildMembers) {
            // Place 3 is row 2, since places count from 1. A place of 0 has no row and is passed
            // over.
            EXPECT_EQ(kivDocInfo->GetPlayerRankName(list, place - 1), kivPlayerInfo->getPlayerName()) << raw(list);
        }
    }
    // The counts add up to the 22 lists asked for: 18 + 1 + 1 + 1 + 1. A list added to heldLists
    // therefore changes one of them.
    EXPECT_EQ(game.logged("event PlayerRankEvent"), 18);
    EXPECT_EQ(game.logged("event StagePassEvent"), 1);
    EXPECT_EQ(game.logged("event VSRankEvent"), 1);
    EXPECT_EQ(game.logged("event kiv_RankEvent_world"), 1);
    EXPECT_EQ(game.logged("event kiv_RankEvent_guild"), 1);
}

TEST(RankCore, TheListsCarryTheirOwnFigures) {
    Game game;
    for (const RankListType list : {RankListType::Versus, RankListType::EliteProgress, RankListType::SevenStageProgress,
                                    RankListType::DoubleChallenge, RankListType::Body})
        kivSocket->SendGetRankList(list);
    game.frames(2);

    int robots = 0;
    for (int row = 0; row < kivDocInfo->GetPlayerRankSize(RankListType::Versus); ++row) {
        const int id = kivDocInfo->GetPlayerRankCharId(RankListType::Versus, row);
        if (!isRobot(id)) continue;
        ++robots;
        const std::string name = kivDocInfo->GetPlayerRankName(RankListType::Versus, row);
        // Searching backwards from position 0 can only match at the very start, so a result of 0
        // means that the name begins with the marker.
        EXPECT_EQ(name.rfind("$$#^^", 0), 0u) << name;
        EXPECT_NE(versusName(name), name) << "a robot's name is a language reference";
    }
    // Without a robot in the list the loop above would have checked nothing.
    EXPECT_GT(robots, 0);

    const ServerDate today = kivDocInfo->GetInfoGMTTime();
    for (const RankListType list : {RankListType::EliteProgress, RankListType::SevenStageProgress}) {
        for (int row = 0; row < kivDocInfo->GetPlayerRankSize(list); ++row) {
            // What this indexed value means depends on the list: a date for these two, the
            // strengthen level for gear, and for the double challenge a value that is not zero
            // only in rows with a pair.
            const ServerDate date = kivDocInfo->GetPlayerRankValueIndex(list, row, 0);
            EXPECT_LE(date, today) << raw(list);
            EXPECT_GT(date, today - 10000) << raw(list);
            if (list == RankListType::EliteProgress) EXPECT_GT(kivDocInfo->GetPlayerRankValue(list, row), 600);
            if (list == RankListType::SevenStageProgress) EXPECT_LE(kivDocInfo->GetPlayerRankValue(list, row), 7);
        }
    }

    int pairs = 0, lone = 0;
    for (int row = 0; row < kivDocInfo->GetPlayerRankSize(RankListType::DoubleChallenge); ++row) {
        // The fifth value is filled only for a pair, and the indexed value has to agree with it in
        // every row.
        const bool paired = !kivDocInfo->GetPlayerRankValue5(RankListType::DoubleChallenge, row).empty();
        (paired ? pairs : lone) += 1;
        EXPECT_EQ(kivDocInfo->GetPlayerRankValueIndex(RankListType::DoubleChallenge, row, 0) != 0, paired);
    }
    // Both kinds of row have to occur, or one side of the comparison above would go untested.
    EXPECT_GT(pairs, 0);
    EXPECT_GE(lone, 1);

    // A gear list ranks single pieces of its slot, with their strengthen levels.
    for (int row = 0; row < kivDocInfo->GetPlayerRankSize(RankListType::Body); ++row) {
        // Gear lists give the id of the piece where other lists give a job, hence the cast.
        const EquipId piece = EquipId(kivDocInfo->GetPlayerRankJob(RankListType::Body, row));
        EXPECT_EQ(kivDocInfo->GetEquipPart(piece), EquipPart::Body);
        // Values may repeat but not rise from one row to the next. The first row has none above
        // it, and row -1 would answer 0 and fail the comparison.
        if (row > 0)
            EXPECT_LE(kivDocInfo->GetPlayerRankValue(RankListType::Body, row),
                      kivDocInfo->GetPlayerRankValue(RankListType::Body, row - 1));
    }
}

TEST(RankCore, ARankedPieceStandsUnderItsOwnDbidOutsideTheBag) {
    Game game;
    kivSocket->SendGetRankList(RankListType::Ring);
    game.frames(2);
    // Counted before the request, to show afterwards that the ranked piece did not enter the bag.
    const int pieces = kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0);
    const int row = 1;
    const EquipId piece = EquipId(kivDocInfo->GetPlayerRankJob(RankListType::Ring, row));
    const int id = kivDocInfo->GetPlayerRankCharId(RankListType::Ring, row);
    kivSocket->SendGetRankPlayerInfo(RankDetail::Equipment, id,
                                     rankedPieceCode(kivDocInfo->GetEquipRoleLimit(piece), EquipPart::Ring));
    EXPECT_EQ(kivDocInfo->GetEquipIdByDbid(rankedPiece), EquipId{}) << "not inside the request";
    game.frames(2);
    EXPECT_EQ(game.logged("event kiv_other_equip_detail_event"), 1);
    EXPECT_EQ(kivDocInfo->GetEquipIdByDbid(rankedPiece), piece);
    // The cast drops any fraction of the ability, as the list holds whole numbers.
    EXPECT_EQ(static_cast<int>(kivDocInfo->GetEquipAbility(rankedPiece)),
              kivDocInfo->GetPlayerRankValue(RankListType::Ring, row));
    EXPECT_EQ(kivDocInfo->GetEquipIntensify(rankedPiece),
              kivDocInfo->GetPlayerRankValueIndex(RankListType::Ring, row, 0));
    EXPECT_EQ(kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0), pieces);
    // An equal count would not reveal a piece that had taken another's place, so every entry of
    // the bag is checked too.
    for (int i = 0; i < pieces; ++i) EXPECT_NE(kivDocInfo->GetEquipDbid(i), rankedPiece);

    // A robot, or a code without a slot, brings nothing.
    game.clearJournal();
    kivSocket->SendGetRankPlayerInfo(RankDetail::Equipment, 100000, 115);
    // This player did answer above, so only the code can be the reason that nothing comes.
    kivSocket->SendGetRankPlayerInfo(RankDetail::Equipment, id, 110);
    game.frames(2);
    EXPECT_EQ(game.logged("event kiv_other_equip_detail_event"), 0);
}

TEST(RankCore, EquipmentGettersAnswerSafelyForNoPieceAndForSlotNumbers) {
    Game game;
    // An empty dbid stands for no piece, and each getter has to give its zero answer for it.
    const EquipDbid none{};
    EXPECT_EQ(kivDocInfo->GetEquipIdByDbid(none), EquipId{});
    EXPECT_EQ(kivDocInfo->GetEquipAbility(none), 0);
    EXPECT_EQ(kivDocInfo->GetRandomAttributeAmount(none), 0);
    EXPECT_EQ(kivDocInfo->GetEquipPreFixAmount(none), 0);
    EXPECT_EQ(kivDocInfo->GetEquipIntensify(none), 0);
    // The numbers 1 to 6 name slots and not pieces. Used as equipment ids they must find nothing
    // and give empty or zero answers.
    for (int slot = 1; slot <= 6; ++slot) {
        const EquipId id(slot);
        EXPECT_EQ(kivDocInfo->GetEquipName(id), "") << slot;
        EXPECT_EQ(kivDocInfo->GetEquipSuitId(id), 0) << slot;
        EXPECT_EQ(kivDocInfo->GetLocalEquipStar(id), 0) << slot;
        EXPECT_EQ(kivDocInfo->GetEquipRoleLimit(id), RoleId::None) << slot;
    }
}

TEST(RankCore, APlayersDetailsPointThePlayerServiceAtThemUntilTheOwnClassIsSelected) {
    Game game;
    const RoleId own = kivPlayerInfo->getCurrentPlayerRole();
    // Kept from before the request, because getLevel answers for the ranked player once the
    // details are in.
    const int ownLevel = kivPlayerInfo->getLevel();
    kivSocket->SendGetRankList(RankListType::Level);
    game.frames(2);
    // Picks a row that is not the player's own: row 1 if the player holds place 1, which is row 0,
    // and row 0 otherwise.
    const int row = kivDocInfo->GetMyRank(RankListType::Level) == 1 ? 1 : 0;
    const int id = kivDocInfo->GetPlayerRankCharId(RankListType::Level, row);
    // The 3 asks for a class, which GetOtherRole reports below as Archer.
    kivSocket->SendGetRankPlayerInfo(RankDetail::Player, id, 3);
    game.frames(2);
    EXPECT_EQ(game.logged("event kiv_other_player_detail_event"), 1);
    EXPECT_EQ(kivDocInfo->GetOtherRole(), RoleId::Archer);
    EXPECT_EQ(kivDocInfo->getStringBySelector(StringSelector::RankedPlayerName),
              kivDocInfo->GetPlayerRankName(RankListType::Level, row));
    EXPECT_EQ(kivPlayerInfo->getLevel(), kivDocInfo->GetPlayerRankValue(RankListType::Level, row));
    // The level already belongs to the other player, but the current role is still the own one, so
    // the two getters describe different people at this point.
    EXPECT_EQ(kivPlayerInfo->getCurrentPlayerRole(), own);
    // Selecting the own class leads back to the own figures although the role itself does not
    // change. Code that reads the own level after such a request has to do this first.
    kivPlayerInfo->setPlayerRole(own);
    EXPECT_EQ(kivPlayerInfo->getLevel(), ownLevel);
}

}  // namespace
}  // namespace kiv
