#pragma once

#include <memory>
#include <optional>

#include "core/battles.h"
#include "core/campaign.h"
#include "standin/topic.h"

namespace kiv {
class Scene;
}

namespace kiv::standin {

struct BattleReport;
struct Fight;
struct OtherPlayer;
enum class BattleExit;

/// Matching, a short stand-in for the fight itself, and its result.
class Battles : public Topic, public virtual BattleData, public virtual BattleRequests {
public:
    explicit Battles(World& owner);
    ~Battles();

    void load() override;
    void serialize(Archive& a) override {
        a("wave", endlessWave_)("score", endlessScore_)("ladder", ladder_)("worldBoss", worldBoss_);
    }
    void update() override;

    /// The player matched for the coming or the last battle, if any.
    const OtherPlayer* teammate() const { return teammate_; }
    /// Answers an accepted invitation; for request handlers only. A chat link to a normal stage dispatches
    /// "battle_prepare" and waits for the client to ask for the battle; otherwise the battle starts.
    bool joinInvitation(const OtherPlayer& host, CastleUid castle, CastleDifficulty difficulty, bool byLink);
    /// A scene that starts the battle of that stage when it is run.
    std::unique_ptr<Scene> loadingScene(CastleUid castle);
    /// From the loading scene until the result panel is left.
    bool inBattle() const;

    void IntoBattleLoadingScene(CastleUid castle) override;
    void IntoBattleLoadingScene() override;
    void IntoPartnerShowScene(CastleUid castle) override;
    CastleUid GetMapIdforShow() override { return shownStage_; }
    void SetMapMatchIndex(MatchIndex index) override;
    void SetDoubleEliteFlag(int flag) override { doubleElite_ = flag; }
    int GetDoubleEliteFlag() override { return doubleElite_; }
    int GetMapFriend() override { return teammate_ ? 1 : 0; }
    int GetFriendRole(int what) override;

    int GetBattleWinStar() override;
    int GetBattleGainExp(int slot) override;
    int GetBattlePlayerCoin() override;
    PartnerDbid GetBattleCardDbid(int slot) override;
    int GetCardLevelUpExpCost(int slot, int level) override;
    int GetBattleAllItemAmount() override;
    Pair GetBattleItemDbid(int index) override;
    Pair GetBattleItemUid(int index) override;
    int GetBattleItemAmount(int record) override;

    Node* getShareLayerNode() override;
    void getCaptureScreen() override;
    void getCaptureNode(Node& photo) override;
    void shareGameLink(int kind) override;
    bool GetUseCrypto() override { return useCrypto_; }
    void SetUseCrypto(bool on) override { useCrypto_ = on; }

    int GetVsContinueWin() override { return ladder_.streak; }
    int GetVsRankScore() override { return ladder_.score; }
    int GetVsNowRank() override;
    int GetVsLastRank() override { return ladder_.lastPlace; }
    int GetArenaWeekNow() override;
    int GetArenaWeekMax() override;
    /// Seconds left in the window of today's boss; 0 outside it.
    int GetWorldBossRemainTime() override;
    int GetWorldBossHp() override;
    /// What the player has dealt today's boss, which ranks them.
    int worldBossDamage();

    void SetEndlessFightOrRestart(int resume) override { resumeEndless_ = resume == 1; }
    int GetEndlessCheckWave() override { return endlessWave_; }
    int GetEndlessCheckScore() override { return endlessScore_; }

    void SendGameFightStageInfo(CastleUid castle, int difficulty) override;
    void SendNetBattleBegin(CastleUid castle, MatchOp op, int difficulty) override;
    void SendVSBattleBegin(CastleUid castle, MatchOp op) override;

private:
    struct Entry {
        CastleUid castle = 0;
        CastleDifficulty difficulty = 0;
    };
    struct Stagehand;

    /// The arena's ladder.
    struct Ladder {
        int score = 0;
        int lastPlace = 0;
        int streak = 0;
        int week = -1;  ///< The week that `fights` counts.
        int fights = 0;
        void serialize(Archive& a);
    };
    /// Today's world boss.
    struct WorldBossDay {
        int day = -1;
        int damage = 0;  ///< The player's.
        int lost = 0;    ///< What all others have taken off it.
        void serialize(Archive& a);
    };

    void declareKnobs();
    void declareModeKnobs();
    /// Settles what a battle of one of the ranked modes changes beyond the campaign's record.
    void settleMode(Entry entry, const Fight& fight);
    WorldBossDay& worldBossToday();
    /// A fight that the mode's own rules refuse: a boss already defeated.
    bool modeRefuses(CastleUid castle);
    /// Leaves an endless run before its end; the checkpoint keeps the waves climbed.
    void breakOffEndless();
    bool search(CastleUid castle, MatchOp op);
    void meet(const OtherPlayer& other, Entry entry);
    /// Tells the player why the stage cannot be entered and leads back to the map.
    void turnAway(Entry entry);
    /// False if the stage cannot be entered.
    bool begin(Entry entry);
    Fight stageFight(Entry entry);
    void showResult(Entry entry, const Fight& fight);
    void settle(Entry entry, const Fight& fight);
    void leave(BattleExit exit);
    void showSummary();

    int endlessWave_ = 0;
    int endlessScore_ = 0;
    Ladder ladder_;
    WorldBossDay worldBoss_;

    std::unique_ptr<Stagehand> stage_;
    std::unique_ptr<BattleReport> report_;
    const OtherPlayer* teammate_ = nullptr;
    /// The fight that waits for the client's intro to end.
    std::optional<Entry> matched_;
    int searchNumber_ = 0;  ///< Of the search under way; 0 for none.
    int searchesBegun_ = 0;
    double matchSeconds_ = 3;  ///< Negative: nobody is ever found.
    std::optional<CastleStarMask> forcedOutcome_;
    CastleUid shownStage_ = 0;
    int doubleElite_ = 0;
    bool resumeEndless_ = false;
    bool useCrypto_ = true;
};

}  // namespace kiv::standin
