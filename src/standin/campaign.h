#pragma once

#include <optional>

#include "core/campaign.h"
#include "standin/topic.h"

namespace kiv::standin {

/// One entry of a drop list: an item, or a piece of a recommended set for whichever class the player has.
struct Drop {
    ItemId item = 0;
    int amount = 1;
    int chance = 100;  ///< Per cent.
    int set = 0;       ///< The set's map, 1 to 6.
    EquipPart part = EquipPart::None;

    void serialize(Archive& a) { a("item", item)("amount", amount)("chance", chance)("set", set)("part", part); }
};

struct Stage {
    CastleUid id = 0;
    CastleCatalog catalog = CastleCatalog::None;
    int map = 0;
    int position = 0;
    int number = 0;
    CastleDotDetail dot = CastleDotDetail::Main;
    CastleUid front = 0;
    std::string name;
    std::string description;
    std::string boss;
    int model = 0;  ///< The boss's figure; 0 for none.
    int stamina = 0;
    int allowance = 0;
    int levelLimit = 0;
    int level = 0;  ///< The character level that the stage is made for; it sets the experience and the gold.
    int exp = 0;    ///< The experience of a win where the table gives one, in place of the level's share.
    int power = 0;
    int crushPower = 0;
    int starScore = 0;
    int starHp = 0;
    int timeLimit = 0;
    TimeHHMM opens = 0;
    TimeHHMM closes = 0;
    Pair rota;  ///< {n, k}: open on the days whose number leaves k when divided by n. Zero: every day.
    std::vector<Drop> drops;
    std::vector<Drop> firstDrops;

    void serialize(Archive& a);
    void check() const;
};

/// What one clear of a stage has brought. All of it is already the player's.
struct Spoils {
    int exp = 0;
    int gold = 0;
    std::vector<EquipDbid> pieces;
    std::vector<Pair> items;  ///< {id, amount}
};

/// Every stage of every mode, and the player's progress through them.
class Campaign : public Topic, public virtual CampaignData, public virtual CampaignRequests {
public:
    explicit Campaign(World& owner) : Topic(owner, "campaign") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;
    void newDay() override;
    void update() override;

    const std::map<CastleUid, Stage>& stages() const { return stages_; }
    /// All zero for an unknown id.
    const Stage& stage(CastleUid castle) const;
    /// The stages whose ordinary drops include this item or equipment template, for any class.
    std::vector<CastleUid> stagesDropping(ItemId id) const;
    /// The recommended power at a difficulty.
    int powerNeeded(CastleUid castle, CastleDifficulty difficulty) const;

    CastleUid frontier(CastleCatalog catalog) const;
    /// Whether the stage has been cleared on its first difficulty.
    bool passed(CastleUid castle) const;

    /// Why the stage cannot be entered `times` times now, in words for the player; empty when it can.
    std::string entryRefusal(CastleUid castle, CastleDifficulty difficulty, int times = 1) const;
    bool canEnter(CastleUid castle, CastleDifficulty difficulty) const {
        return entryRefusal(castle, difficulty).empty();
    }
    /// Takes the stamina, counts the attempt, and remembers the stage as the one last selected and fought.
    void beginAttempt(CastleUid castle, CastleDifficulty difficulty);
    /// Keeps stars and score, moves the frontier, reports the deed, and rolls and grants the spoils. The
    /// character gets the experience; partners are the caller's business.
    Spoils recordWin(CastleUid castle, CastleDifficulty difficulty, CastleStarMask stars, int score);

    CastleCatalog GetCastleCatlog(CastleUid castle) override;
    CastleUid GetCastleUid(CastleCatalog catalog, int map, int position) override;
    int GetCastleIndex(CastleCatalog catalog, int map, int positions, CastleUid castle) override;
    int GetCastleCountsByCatelog(CastleCatalog catalog) override;
    int GetCastleMapId(CastleUid castle) override;
    int GetCastleDotId(CastleUid castle) override;
    CastleDotDetail GetCastleDotDetail(CastleUid castle) override;
    CastleUid GetCastleFrontId(CastleUid castle) override;
    CastleUid GetNextCastleUid(CastleUid castle, CastleDifficulty difficulty) override;
    std::string GetCastleName(CastleUid castle) override;
    std::string GetCastleDescription(CastleUid castle) override;
    std::string GetCastleOpenDesp(CastleUid castle) override;
    std::string GetChallengeEnterDesp(CastleUid castle) override;
    int GetModelActionId(const std::string& model) override;
    std::string GetCastleBossName(CastleUid castle) override;
    std::string GetCastleBossLayout(CastleUid castle) override;
    double GetCastleBossScale(CastleUid castle) override;
    PairF GetBossOffset(CastleUid castle) override;
    int GetCastleLevelLimit(CastleUid castle) override;
    int GetCastleCostStamina(CastleUid castle) override;
    int GetCastleRecommendAbility(CastleUid castle) override;
    int GetIntoBattleMinAbility(CastleUid castle) override;
    int GetCastleNianYaAbility(CastleUid castle) override;
    int GetCastlePMAttack(CastleUid castle, AttackKind kind) override;
    double GetCastleEliteDifficult(CastleUid castle, CastleDifficulty difficulty) override;
    int GetCastleStarScore(CastleUid castle) override;
    int GetCastleStarHP(CastleUid castle) override;
    int GetCastleLimitTime(CastleUid castle) override;
    TimeHHMM GetCastleBeginTime(CastleUid castle) override;
    TimeHHMM GetCastleEndTime(CastleUid castle) override;
    int GetCastlePartnerAllow(CastleUid castle, int variant) override;
    int GetCastleSkillAllow(CastleUid castle, int variant) override;
    int GetCastleDropAmount(CastleUid castle) override;
    Pair GetCastleDropUid(CastleUid castle, int index) override;
    int GetCastleFirstDropAmount(CastleUid castle) override;
    Pair GetCastleFirstDropUid(CastleUid castle, int index) override;
    CastleUid GetCastleLastUid(CastleCatalog catalog) override;
    CastleUid GetCastleLastUid() override;
    int GetCastleLastMapUid(CastleCatalog catalog) override;
    bool AsyncLoadMapPictures(int) override { return true; }
    int GetCastleUnLockInfo(CastleUid castle) override;
    int GetCastleUnLockInfo(CastleUid castle, CastleDifficulty difficulty) override;
    bool GetChallengeCastleCanGetIn(CastleUid castle) override;
    bool GetShowNew() override;
    CastleStarMask GetCastleCompleteStar(CastleUid castle) override;
    CastleStarMask GetCastleCompleteEliteStar(CastleUid castle, CastleDifficulty difficulty) override;
    int GetCastleAllStarsByMapId(int map, CastleCatalog catalog) override;
    int GetCastleScore(CastleUid castle) override;
    int GetCastleBattleAmount(CastleUid castle) override;
    int GetCastleBattledNumber(CastleUid castle) override;
    int GetCastleAttackTimes(CastleUid castle) override;
    int GetCastleResetTimes(CastleUid castle) override;
    void SetCastleLastSelect(CastleUid castle, CastleDifficulty difficulty = 0) override;
    CastleUid GetCastleLastSelectUid() override;
    CastleDifficulty GetCastleLastDifficult() override;
    int GetSweepDropAmount(int sweep) override;
    SweepDropEntry GetSweepDropDbid(int sweep, int index) override;
    int GetSweepExpValue() override;
    void SendGameSweepInfo(CastleUid castle, int count, CastleDifficulty difficulty) override;
    void SendGameNianYaInfo(CastleUid castle, CastleDifficulty difficulty) override;
    void SendResetCastle(CastleUid castle) override;

private:
    struct Record {
        std::array<CastleStarMask, difficultyCount> stars{};
        int score = 0;
        void serialize(Archive& a) { a("stars", stars)("score", score); }
    };
    struct DayRecord {
        int attempts = 0;
        int wins = 0;
        int resets = 0;
        void serialize(Archive& a) { a("attempts", attempts)("wins", wins)("resets", resets); }
    };

    void addCampaigns();
    void addModeStages();
    void addStage(Stage stage);
    void declareKnobs();
    /// Passes every stage of a campaign before `castle`, and none from it on.
    void placeFrontier(CastleCatalog catalog, CastleUid castle);
    Record record(CastleUid castle) const;
    DayRecord dayRecord(CastleUid castle) const;
    bool unlocked(const Stage& stage) const;
    bool openNow(const Stage& stage) const;
    int attemptsLeft(const Stage& stage) const;
    ItemId idOf(const Drop& drop, RoleId role) const;
    Pair describe(const std::vector<Drop>& drops, int index) const;
    Spoils grantSpoils(const Stage& stage, CastleDifficulty difficulty, bool firstClear);
    void spendAttempt(CastleUid castle);
    bool mayCrush(CastleUid castle) const;
    bool resetAttempts(CastleUid castle);
    bool sweep(CastleUid castle, int count, CastleDifficulty difficulty);

    std::map<CastleUid, Stage> stages_;
    std::map<CastleCatalog, std::vector<CastleUid>> catalogs_;

    std::map<CastleUid, Record> records_;
    std::map<CastleUid, DayRecord> today_;
    CastleUid lastSelected_ = 1;
    CastleDifficulty lastDifficulty_ = 0;
    CastleUid lastFought_ = 1;

    bool showNew_ = false;
    bool showNewSeen_ = false;
    /// The stage that the next sweep crushes.
    std::optional<CastleUid> crushing_;
    std::vector<Spoils> sweeps_;
};

}  // namespace kiv::standin
