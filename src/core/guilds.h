#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"

namespace kiv {

enum class GuildPosition { None = 0, Master = 1, ViceMaster = 2, Senior = 3, Member = 4 };
enum class GuildJoinMode { AtOnce = 0, OnApproval = 1 };

/// Guilds. Every list is counted from 0.
class GuildData {
public:
    /// Keys: "myself_guild_id" (0 without a guild); the war lineup's "atk_role", "atk_skill" (i) and "atk_pet" (i);
    /// the bosses' "num", per boss i "map_id", "is_open", "hp", "rank", "drop_item_num" and "player_num", per drop j
    /// "item_id" and "item_num", and per damage row j "player_score", "player_rank" and "player_id".
    virtual int GetGuildInfo(std::string_view key, int i = 0, int j = 0) = 0;
    /// Keys: "my_guild_name", and "player_name" for damage row j of boss i.
    virtual std::string GetGuildInfoStringValue(std::string_view key, int i = 0, int j = 0) = 0;
    /// Writes one of the war lineup's keys locally.
    virtual void setGuildInfo(std::string_view key, int value, int i = 0) = 0;

    // The player's own guild.
    virtual int GetMyGuildLevel() = 0;
    virtual int GetMyGuildExp() = 0;
    virtual int GetMyGuildNextExp() = 0;
    virtual std::string GetMyGuildIntro() = 0;
    virtual int GetMyGuildPower() = 0;
    virtual int GetMyGuildMemCount() = 0;
    virtual int GetMyGuildMemMaxCount() = 0;
    virtual GuildJoinMode GetMyGuildJoin() = 0;
    virtual int GetMyGuildRank() = 0;

    // Its members, the player among them.
    virtual int GetGuildMemberNum() = 0;
    virtual int GetMyGuildACC_ID(int index) = 0;
    virtual std::string GetMyGuildMemberName(int index) = 0;
    virtual int GetMyGuildMemberPower(int index) = 0;
    virtual int GetMyGuildMemberPower1(int index) = 0;
    virtual int GetMyGuildMemberPower2(int index) = 0;
    virtual int GetMyGuildMemberPower3(int index) = 0;
    virtual int GetMyGuildMemberCost_stamina(int index) = 0;
    virtual GuildPosition GetMyGuildMemberPosition(int index) = 0;

    // The players who have applied to it.
    virtual int GetGuildApplyNum() = 0;
    virtual int GetMyGuildApplyACC_ID(int index) = 0;
    virtual std::string GetMyGuildApplyName(int index) = 0;
    virtual int GetMyGuildApplyPower(int index) = 0;

    // The guilds of the last list or search reply.
    virtual int GetGuildNum() = 0;
    virtual int GetGuildId(int index) = 0;
    virtual std::string GetGuildName(int index) = 0;
    virtual int GetGuildLevel(int index) = 0;
    virtual int GetGuildExp(int index) = 0;
    virtual std::string GetGuildIntro(int index) = 0;
    virtual int GetGuildPower(int index) = 0;
    virtual int GetGuildMemCount(int index) = 0;
    virtual int GetGuildMemMaxCount(int index) = 0;
    virtual int GetGuildRank(int index) = 0;
    virtual GuildJoinMode GetGuildJoin(int index) = 0;

    // The player's own pending applications.
    virtual int GetApplyListNum() = 0;
    virtual int GetApplyGuildId(int index) = 0;
    virtual void AddApplyGuildId(int guildId) = 0;
    virtual void DeleteApplyInfo(int guildId) = 0;

protected:
    ~GuildData() = default;
};

class GuildRequests {
public:
    virtual void sendGetMyGuildInfo() = 0;
    virtual void sendGetGuildList() = 0;
    virtual void sendSearchGuild1(int guildId) = 0;
    virtual void sendSearchGuild2(const std::string& nameOrId) = 0;
    virtual void sendCreateGuild(const std::string& name) = 0;
    virtual void sendJoinGuild(int guildId) = 0;
    virtual void sendCancelJoinGuild(int guildId) = 0;
    virtual void sendLeaveGuild(int guildId) = 0;
    virtual void acceptJoinGuild(int guildId, int accId) = 0;
    virtual void rejectJoinGuild(int guildId, int accId) = 0;
    /// Expels a member.
    virtual void sendMoveOutGuild(int guildId, int accId) = 0;
    virtual void sendChangePosGuild(int accId, GuildPosition position) = 0;
    virtual void sendChangeCheckGuild(GuildJoinMode mode) = 0;
    virtual void sendChangeNoticeGuild(const std::string& notice) = 0;
    /// Stores the guild-war lineup: the skills of slots 2 to 4 and a partner of each type. No reply.
    virtual void sendGuildAtk(RoleId role, const std::array<int, 3>& skills,
                              const std::array<PartnerDbid, 4>& partners) = 0;

protected:
    ~GuildRequests() = default;
};

}  // namespace kiv
