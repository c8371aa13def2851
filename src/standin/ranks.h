#pragma once

#include "core/ranks.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The ranking lists that the home page and the map ask for: the seeded players, and the player among them.
class Ranks : public Topic, public virtual RankData, public virtual RankRequests {
public:
    explicit Ranks(World& owner) : Topic(owner, "ranks") {}

    int GetPlayerRankSize(RankListType list) override;
    int GetMyRank(RankListType list) override;
    int GetPlayerRankCharId(RankListType list, int row) override;
    std::string GetPlayerRankName(RankListType list, int row) override;
    int GetPlayerRankValue(RankListType list, int row) override;
    int GetPlayerRankJob(RankListType list, int row) override;
    int GetPlayerRankLevel(RankListType list, int row) override;
    /// The stand-in's arena lets a player fight again at once.
    int GetVsRankColdDownTime() override { return 0; }
    int GetPlayerRankSex(RankListType list, int row) override;
    RoleId GetOtherRole() override { return otherRole_; }

    void SendGetRankList(RankListType list) override;
    /// Only a player's details: the pieces of the equipment lists are not served.
    void SendGetRankPlayerInfo(RankDetail detail, int characterId, int code) override;

private:
    struct Row {
        int charId = 0;
        std::string name;
        RoleId role = RoleId::None;
        int level = 0;
        int value = 0;
    };
    struct List {
        std::vector<Row> rows;
        int ownPlace = 0;
    };

    List compile(RankListType type) const;
    List compileGuild() const;
    int ownValue(RankListType type) const;
    const Row& rankRow(RankListType list, int row) const;

    std::map<RankListType, List> received_;
    RoleId otherRole_ = RoleId::None;
};

}  // namespace kiv::standin
