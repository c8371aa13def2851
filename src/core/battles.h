#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

class Node;

/// Where in the writable path `getCaptureScreen` leaves its picture.
inline constexpr const char* screenshotFile = "orvaloSplash.png";

enum class MatchOp { Search = 1, Stop = 3 };
enum class MatchIndex { Searching = 1, Over = 2 };

/// Starting battles, matching, the battle modes and results.
class BattleData {
public:
    /// Leaves the client's screens for the battle of that stage, or of the invitation that was accepted.
    virtual void IntoBattleLoadingScene(CastleUid castle) = 0;
    virtual void IntoBattleLoadingScene() = 0;
    /// Introduces the partner that stage 2, 3 or 4 teaches, then runs `ToMapBattleMatchNet`.
    virtual void IntoPartnerShowScene(CastleUid castle) = 0;
    /// The stage of the last partner introduction.
    virtual CastleUid GetMapIdforShow() = 0;

    virtual void SetMapMatchIndex(MatchIndex index) = 0;
    /// 1 while a double-elite match is under way.
    virtual void SetDoubleEliteFlag(int flag) = 0;
    virtual int GetDoubleEliteFlag() = 0;
    /// 1 when a friend assists the coming fight, else 0.
    virtual int GetMapFriend() = 0;
    /// The matched player's class (0) or career (1).
    virtual int GetFriendRole(int what = 0) = 0;

    // The battle just finished. Partner slots are 1 to 3; drops count from 0.
    /// 0 to 3, or negative when there is nothing to show.
    virtual int GetBattleWinStar() = 0;
    /// Slot 0 is the character.
    virtual int GetBattleGainExp(int slot) = 0;
    virtual int GetBattlePlayerCoin() = 0;
    virtual PartnerDbid GetBattleCardDbid(int slot) = 0;
    /// What the partner of that slot needs to pass from `level` to the next; 0 at the cap.
    virtual int GetCardLevelUpExpCost(int slot, int level) = 0;
    virtual int GetBattleAllItemAmount() = 0;
    /// x is 0 for equipment and 1 for an item; y is the drop's record, for equipment its `EquipDbid`.
    virtual Pair GetBattleItemDbid(int index) = 0;
    /// y is the drop's `ItemId`.
    virtual Pair GetBattleItemUid(int index) = 0;
    virtual int GetBattleItemAmount(int record) = 0;

    /// The node at the centre of the result panel that takes the backdrop and the partner card; null elsewhere.
    virtual Node* getShareLayerNode() = 0;
    /// Writes a screenshot to the writable path; answers "captureScreenEvent" or "captureScreenFailureEvent".
    virtual void getCaptureScreen() = 0;
    /// Hands over the composed photo, which lives only for the call.
    virtual void getCaptureNode(Node& photo) = 0;
    /// Answered by "shareGameInfoEvent".
    virtual void shareGameLink(int kind) = 0;
    /// Whether the core deciphers the files that are read.
    virtual bool GetUseCrypto() = 0;
    virtual void SetUseCrypto(bool on) = 0;

    /// 1 resumes the next endless battle from its checkpoint, 0 starts it over.
    virtual void SetEndlessFightOrRestart(int resume) = 0;
    /// The endless checkpoint; 0 when there is none.
    virtual int GetEndlessCheckWave() = 0;
    virtual int GetEndlessCheckScore() = 0;

    /// The winning streak in the arena.
    virtual int GetVsContinueWin() = 0;
    virtual int GetVsRankScore() = 0;
    virtual int GetVsNowRank() = 0;
    virtual int GetVsLastRank() = 0;
    /// The crystals earned in the arena this week, and their limit.
    virtual int GetArenaWeekNow() = 0;
    virtual int GetArenaWeekMax() = 0;

    /// In seconds.
    virtual int GetWorldBossRemainTime() = 0;
    virtual int GetWorldBossHp() = 0;

protected:
    ~BattleData() = default;
};

class BattleRequests {
public:
    /// The core loads the battle itself; with an invited player it first answers "Net_Battle_Play".
    virtual void SendGameFightStageInfo(CastleUid castle, int difficulty) = 0;
    /// Double-elite matching; a match is reported by "Net_Battle_Play".
    virtual void SendNetBattleBegin(CastleUid castle, MatchOp op, int difficulty) = 0;
    /// Arena matching, likewise.
    virtual void SendVSBattleBegin(CastleUid castle, MatchOp op) = 0;

protected:
    ~BattleRequests() = default;
};

}  // namespace kiv
