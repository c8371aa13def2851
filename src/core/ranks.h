#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

enum class RankListType {
    Power = 1,
    WarriorPower = 2,
    MagePower = 3,
    ArcherPower = 4,
    Level = 11,
    Weapon = 21,
    Head = 22,
    Body = 23,
    OffHand = 24,
    Ring = 25,
    Necklace = 26,
    Endless = 31,
    EndlessTop = 32,
    WorldBoss = 61,
    SevenStagePasses = 71,
    Versus = 81,
    VersusTop = 82,
    EliteProgress = 91,
    SevenStageProgress = 101,
    DoubleChallenge = 111,
    GuildWorld = 201,
    GuildMembers = 211,
};

/// What `SendGetRankPlayerInfo` asks for.
enum class RankDetail { Player = 2, Equipment = 3 };

/// The piece that the latest `RankDetail::Equipment` reply brought.
inline constexpr EquipDbid rankedPiece{9999};

/// Ranking lists, as last received. Rows count from 0.
class RankData {
public:
    virtual int GetPlayerRankSize(RankListType list) = 0;
    /// The player's own place, from 1; 0 or less when not ranked.
    virtual int GetMyRank(RankListType list) = 0;
    virtual int GetPlayerRankCharId(RankListType list, int row) = 0;
    virtual std::string GetPlayerRankName(RankListType list, int row) = 0;
    virtual int GetPlayerRankValue(RankListType list, int row) = 0;
    /// The class, or in the equipment lists the piece's `EquipId`.
    virtual int GetPlayerRankJob(RankListType list, int row) = 0;
    virtual int GetPlayerRankLevel(RankListType list, int row) = 0;
    virtual int GetPlayerRankSex(RankListType list, int row) = 0;
    /// A row's extra figure: a strengthen level, bosses beaten, a `ServerDate` or the second player's id.
    virtual int GetPlayerRankValueIndex(RankListType list, int row, int index) = 0;
    /// The second name of a pair; empty for a lone player.
    virtual std::string GetPlayerRankValue5(RankListType list, int row) = 0;
    /// The seconds until the next arena fight is allowed.
    virtual int GetVsRankColdDownTime() = 0;
    /// The class of the player whose details arrived last.
    virtual RoleId GetOtherRole() = 0;

protected:
    ~RankData() = default;
};

class RankRequests {
public:
    /// Answered by "PlayerRankEvent", except for the seven-stage passes ("StagePassEvent"), the versus top three
    /// ("VSRankEvent") and the guild screen's lists ("kiv_RankEvent_world", "kiv_RankEvent_guild").
    virtual void SendGetRankList(RankListType list) = 0;
    /// For a player, `code` is the class, or 0 to let the core choose; "kiv_other_player_detail_event" answers.
    /// For a piece it is 100 + 10 * class + part; "kiv_other_equip_detail_event" answers.
    virtual void SendGetRankPlayerInfo(RankDetail detail, int characterId, int code) = 0;

protected:
    ~RankRequests() = default;
};

}  // namespace kiv
