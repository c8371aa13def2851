#pragma once

#include "core/ranks.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The ranking lists that the home page and the map ask for: the seeded players, and the player among them.
class Ranks : public Topic, public virtual RankData, public virtual RankRequests {
public:
    explicit Ranks(World& owner) : Topic(owner, "ranks") {}

    void load() override;

    int GetPlayerRankSize(RankListType list) override;
    int GetMyRank(RankListType list) override;
    int GetPlayerRankCharId(RankListType list, int row) override;
    std::string GetPlayerRankName(RankListType list, int row) override;
    int GetPlayerRankValue(RankListType list, int row) override;
    int GetPlayerRankJob(RankListType list, int row) override;
    int GetPlayerRankLevel(RankListType list, int row) override;
    int GetPlayerRankValueIndex(RankListType list, int row, int index) override;
    std::string GetPlayerRankValue5(RankListType list, int row) override;
    RoleId GetOtherRole() override { return otherRole_; }
    /// The stand-in's arena lets a player fight again at once.
    int GetVsRankColdDownTime() override { return 0; }
    int GetPlayerRankSex(RankListType list, int row) override;

    void SendGetRankList(RankListType list) override;
    void SendGetRankPlayerInfo(RankDetail detail, int characterId, int code) override;

    /// The player's place in the list as it stands now, received or not; 0 when outside it.
    int livePlace(RankListType type) const { return compile(type).ownPlace; }

private:
    struct Row {
        int charId = 0;
        std::string name;
        RoleId role = RoleId::None;
        int level = 0;
        int value = 0;
        /// The teammate of a pair's run, in the double challenge.
        std::string secondName;
        int secondId = 0;
        /// The other figure of a row: bosses beaten, the `ServerDate` of a record, or a piece's strengthen level.
        int extra = 0;
        /// In the equipment lists, the ranked piece.
        EquipId piece{};
    };
    struct List {
        std::vector<Row> rows;
        int ownPlace = 0;
    };

    List compile(RankListType type) const;
    List gatePasses() const;
    List coopPairs() const;
    List compileGuild() const;
    List pieceList(EquipPart part) const;
    List progressList(RankListType type) const;
    void addRobots(List& list, RankListType type) const;
    /// Puts the ranked piece of a row under `rankedPiece`; false when there is none.
    bool showRankedPiece(int characterId, EquipPart part) const;
    int ownValue(RankListType type) const;
    const Row& rankRow(RankListType list, int row) const;

    std::map<RankListType, List> received_;
    /// The player's own pair names the teammate first, as a row of the player's teammate would.
    bool playerSecondInPair_ = false;
    RoleId otherRole_ = RoleId::None;
};

}  // namespace kiv::standin
