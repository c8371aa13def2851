#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/guilds.h"
#include "core/ranks.h"

namespace kiv {

class EditBox;

struct GuildRecord {
    int id = 0;
    std::string name;
    int level = 0;
    int exp = 0;
    std::string intro;
    int power = 0;
    int memCout = 0;
    int maxCount = 0;
    int rank = 0;
    GuildJoinMode join = GuildJoinMode::AtOnce;
    bool isApply = false;
};

struct GuildMemberRecord {
    std::string name;
    int power = 0;
    int power1 = 0;
    int power2 = 0;
    int power3 = 0;
    int stamina = 0;
    GuildPosition position = GuildPosition::None;
    int acc_id = 0;
    bool isMyself = false;
};

struct GuildApplicant {
    std::string name;
    int power = 0;
    int acc_id = 0;
};

struct GuildRankRow {
    int char_id = 0;
    std::string rankName;
    int rankLevel = 0;
    int rankSex = 0;
    int rankJob = 0;
    int rankValue = 0;
};

struct GuildDamageRow {
    std::string name;
    int score = 0;
    int rank = 0;
};

struct GuildBossRecord {
    int map_id = 0;
    std::string name;
    bool is_open = false;
    int hp = 0;
    int rank = 0;
    std::vector<Pair> drops_items;  ///< {item id, amount}
    std::vector<GuildDamageRow> player_items;
};

struct GuildRewardItem {
    int itemId = 0;
    int itemNum = 0;
    std::string itemName;
};

/// What `addApplyListGuild` answers.
enum class ApplyResult { Added = 0, AlreadyPending = 1, TooMany = 2, Full = 3 };

/// Everything the guild scene shows, read from the game core after each reply. One model serves one opening.
class GuildModel {
public:
    static constexpr int applicationLimit = 3;
    static constexpr int unrankedPlace = 101;
    static constexpr int noMail = -1;
    static constexpr int missingNextExp = 100;

    GuildModel();

    // The player's guild.
    int myGuildId = 0;
    bool bInGuild = false;
    std::string myGuildName;
    int myGuildLevel = 0;
    int myGuildExp = 0;
    std::optional<int> myGuildNextExp;
    std::string myGuildIntro;
    int myGuildPower = 0;
    int myGuildMemCout = 0;
    int myGuildMaxCount = 0;
    GuildJoinMode myGuildJoin = GuildJoinMode::AtOnce;
    int myGuildRank = 0;
    double percent = 0;
    bool isGuildMaster = false;
    bool isGuildViceMaster = false;
    GuildPosition myPosition = GuildPosition::None;

    std::vector<GuildRecord> listData;
    std::vector<GuildMemberRecord> memberList;
    std::vector<GuildApplicant> applyList;
    bool bHasApplyPlayer = false;
    std::vector<int> applyListGuild;

    // What the scene shows.
    bool bManageStatus = false;
    int tabType = 1;
    int tagTypeMember = 1;

    // The two rank lists and the award.
    RankListType rankType = RankListType::GuildWorld;
    bool hasGotRankWorld = false;
    bool hasGotRankGuild = false;
    std::vector<GuildRankRow> rankList_world;
    std::vector<GuildRankRow> rankList_guild;
    std::optional<int> battleGodRank;
    std::optional<int> topPlayerAcc_id;
    int mailId = noMail;
    std::vector<GuildRewardItem> itemArr;

    std::vector<GuildBossRecord> bossInfoList;

    /// Hears every event of the notice editor: "began", "changed", "ended" and "return".
    std::function<void(std::string_view event, EditBox& box)> editBoxTextEventHandle_notice;

    void setRankType(RankListType type) { rankType = type; }
    void setGotRankState(RankListType type);
    bool isAllRankGot() const { return hasGotRankWorld && hasGotRankGuild; }
    void setRankAward();

    const std::vector<GuildRecord>& getGuildListData() const { return listData; }
    const std::vector<GuildMemberRecord>& getGuildMembersData() const { return memberList; }
    const std::vector<GuildApplicant>& getMyGuildApplyList() const { return applyList; }
    const std::vector<GuildBossRecord>& getGuildBossInfo() const { return bossInfoList; }

    /// Counted from 1; an empty record when there is none.
    GuildRecord getItemData(int index) const;
    void updateGuildListsData(int index, const GuildRecord& record);
    void setGuildList();

    bool isInApplyList(int guildId) const;
    ApplyResult addApplyListGuild(int guildId, int memberCount, int capacity);
    /// 0 forgets them all.
    void deleteApplyListGuild(int guildId);

    GuildMemberRecord* getMemberData(int accId);
    /// Replaces the first record of the same account.
    void updateGuildMemberData(const GuildMemberRecord& record);
    void deleteGuildMember(int accId);
    bool hasMaster() const;
    void setGuildMemberList(bool trackTop);
    void setMyGuildInfo();
    /// 0 empties the list. True when something was removed, and always for 0.
    bool deleteApplyPlayer(int accId);

    void setRankInfo(RankListType type);
    const std::vector<GuildRankRow>& getRankListData(RankListType type) const;
    void setGuildBossInfo();
    /// The damage rows of a boss, counted from 1.
    std::vector<GuildDamageRow> getRankList(int bossIndex) const;
};

/// The experience bar's share, 0 to 100. Without a next level it is full as soon as there is experience.
double guildExpPercent(int exp, int nextExp);

}  // namespace kiv
