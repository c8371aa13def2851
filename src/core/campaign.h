#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// The difficulty of an elite or co-op stage: 0, 1 or 2. Every other stage has only 0.
using CastleDifficulty = int;
inline constexpr int difficultyCount = 3;

/// The stars of a stage, one bit each. 0 means never cleared.
using CastleStarMask = int;
namespace star {
inline constexpr CastleStarMask cleared = 1;
inline constexpr CastleStarMask score = 2;
inline constexpr CastleStarMask hitPoints = 4;
inline constexpr CastleStarMask all = 7;
}  // namespace star

enum class CastleDotDetail { Main = 0, SubA = 1, SubB = 2 };
enum class AttackKind { Physical = 0, Magic = 1 };

/// Each of the two campaigns has this many maps of this many stages.
inline constexpr int mapCount = 6;
inline constexpr int stagesPerMap = 10;

enum class SweepDropType {
    Equipment = 0,  ///< `id` is the `EquipDbid` of the piece, already in the bag.
    Stack = 1,      ///< `id` is an `ItemDbid`.
    Coins = 2,
    Resource = 3,  ///< An amount of item 8.
    Item = 4,      ///< `id` is an `ItemId`.
};

struct SweepDropEntry {
    SweepDropType type = SweepDropType::Coins;
    int id = 0;
    int amount = 0;
};

/// Stages, progress, sweeps and resets.
class CampaignData {
public:
    // Where a stage stands.
    virtual CastleCatalog GetCastleCatlog(CastleUid castle) = 0;
    /// Positions count from 1. Catalogues without maps use map 0.
    virtual CastleUid GetCastleUid(CastleCatalog catalog, int map, int position) = 0;
    /// The position of `castle` among the first `positions` stages of a map; negative when it is not there.
    virtual int GetCastleIndex(CastleCatalog catalog, int map, int positions, CastleUid castle) = 0;
    virtual int GetCastleCountsByCatelog(CastleCatalog catalog) = 0;
    virtual int GetCastleMapId(CastleUid castle) = 0;
    /// The number printed on the stage.
    virtual int GetCastleDotId(CastleUid castle) = 0;
    virtual CastleDotDetail GetCastleDotDetail(CastleUid castle) = 0;
    /// The stage that must be passed before this one unlocks.
    virtual CastleUid GetCastleFrontId(CastleUid castle) = 0;
    virtual CastleUid GetNextCastleUid(CastleUid castle, CastleDifficulty difficulty) = 0;

    // What it is like.
    virtual std::string GetCastleName(CastleUid castle) = 0;
    virtual std::string GetCastleDescription(CastleUid castle) = 0;
    /// How a locked stage opens, in words.
    virtual std::string GetCastleOpenDesp(CastleUid castle) = 0;
    /// Why an unlocked stage cannot be entered now.
    virtual std::string GetChallengeEnterDesp(CastleUid castle) = 0;
    virtual std::string GetCastleBossName(CastleUid castle) = 0;
    /// The boss's model; empty for none.
    virtual std::string GetCastleBossLayout(CastleUid castle) = 0;
    /// The motion set of a model; 0 for none.
    virtual int GetModelActionId(const std::string& model) = 0;
    virtual double GetCastleBossScale(CastleUid castle) = 0;
    virtual PairF GetBossOffset(CastleUid castle) = 0;

    // What it asks for.
    /// 0 for none.
    virtual int GetCastleLevelLimit(CastleUid castle) = 0;
    virtual int GetCastleCostStamina(CastleUid castle) = 0;
    virtual int GetCastleRecommendAbility(CastleUid castle) = 0;
    /// The least battle power with which the stage may be entered.
    virtual int GetIntoBattleMinAbility(CastleUid castle) = 0;
    /// The battle power from which the stage may be crushed; 0 for never.
    virtual int GetCastleNianYaAbility(CastleUid castle) = 0;
    virtual int GetCastlePMAttack(CastleUid castle, AttackKind kind) = 0;
    /// The factor on the stage's power and attack at a difficulty.
    virtual double GetCastleEliteDifficult(CastleUid castle, CastleDifficulty difficulty) = 0;
    virtual int GetCastleStarScore(CastleUid castle) = 0;
    /// The share of hit points, in per cent, that must be left for the third star.
    virtual int GetCastleStarHP(CastleUid castle) = 0;
    /// In seconds.
    virtual int GetCastleLimitTime(CastleUid castle) = 0;
    virtual TimeHHMM GetCastleBeginTime(CastleUid castle) = 0;
    virtual TimeHHMM GetCastleEndTime(CastleUid castle) = 0;
    /// Which partners, or skills, may fight there: -1 for all. `variant` is the difficulty or the catalogue.
    virtual int GetCastlePartnerAllow(CastleUid castle, int variant) = 0;
    virtual int GetCastleSkillAllow(CastleUid castle, int variant) = 0;

    // What it gives. Entries count from 0 and are {0, equipment template} or {1, item}.
    virtual int GetCastleDropAmount(CastleUid castle) = 0;
    virtual Pair GetCastleDropUid(CastleUid castle, int index) = 0;
    virtual int GetCastleFirstDropAmount(CastleUid castle) = 0;
    virtual Pair GetCastleFirstDropUid(CastleUid castle, int index) = 0;

    // The player's progress.
    /// The frontier: the furthest unlocked stage of a catalogue; 0 while the catalogue is closed.
    virtual CastleUid GetCastleLastUid(CastleCatalog catalog) = 0;
    /// The stage just fought.
    virtual CastleUid GetCastleLastUid() = 0;
    /// The map of the frontier.
    virtual int GetCastleLastMapUid(CastleCatalog catalog) = 0;
    /// Goes on loading a map's pictures; true once they are all there.
    virtual bool AsyncLoadMapPictures(int map) = 0;
    /// 0 locked, above 0 unlocked.
    virtual int GetCastleUnLockInfo(CastleUid castle) = 0;
    virtual int GetCastleUnLockInfo(CastleUid castle, CastleDifficulty difficulty) = 0;
    /// Whether a timed or challenge stage can be entered at this moment.
    virtual bool GetChallengeCastleCanGetIn(CastleUid castle) = 0;
    /// True for the first map page built after the frontier moved.
    virtual bool GetShowNew() = 0;
    virtual CastleStarMask GetCastleCompleteStar(CastleUid castle) = 0;
    virtual CastleStarMask GetCastleCompleteEliteStar(CastleUid castle, CastleDifficulty difficulty) = 0;
    virtual int GetCastleAllStarsByMapId(int map, CastleCatalog catalog) = 0;
    /// The best score; 0 when never cleared.
    virtual int GetCastleScore(CastleUid castle) = 0;

    // Today.
    /// The daily allowance of attempts; 0 for unlimited.
    virtual int GetCastleBattleAmount(CastleUid castle) = 0;
    virtual int GetCastleBattledNumber(CastleUid castle) = 0;
    /// Wins today.
    virtual int GetCastleAttackTimes(CastleUid castle) = 0;
    virtual int GetCastleResetTimes(CastleUid castle) = 0;

    // The stage last chosen.
    virtual void SetCastleLastSelect(CastleUid castle, CastleDifficulty difficulty = 0) = 0;
    virtual CastleUid GetCastleLastSelectUid() = 0;
    virtual CastleDifficulty GetCastleLastDifficult() = 0;

    // The spoils of the latest sweep reply. Sweeps and entries count from 0.
    virtual int GetSweepDropAmount(int sweep) = 0;
    virtual SweepDropEntry GetSweepDropDbid(int sweep, int index) = 0;
    /// The experience of one sweep.
    virtual int GetSweepExpValue() = 0;

protected:
    ~CampaignData() = default;
};

class CampaignRequests {
public:
    /// Clears a three-star stage `count` times without a battle. Answered by "sweep_success_event".
    virtual void SendGameSweepInfo(CastleUid castle, int count, CastleDifficulty difficulty) = 0;
    /// Crushes an outclassed stage. The single sweep that must follow needs no ticket and brings the reply.
    virtual void SendGameNianYaInfo(CastleUid castle, CastleDifficulty difficulty) = 0;
    /// Buys back today's attempts. Answered by "reset_map_success" or "reset_map_noDiamond".
    virtual void SendResetCastle(CastleUid castle) = 0;

protected:
    ~CampaignRequests() = default;
};

}  // namespace kiv
