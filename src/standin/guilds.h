#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/guilds.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The server's guilds and the player's place in one. Every request is judged here, by the confirmed state: rights
/// by position, room in a guild, at most three applications, and a master who may leave only when alone.
class Guilds : public Topic, public virtual GuildData, public virtual GuildRequests {
public:
    struct Guild {
        int id = 0;
        std::string name;
        std::string notice;
        /// Far above any guild of the table: the guilds here do not rise.
        static constexpr int highestLevel = 100;
        int level = 1;
        int exp = 0;
        int capacity = 0;
        GuildJoinMode join = GuildJoinMode::AtOnce;
        std::map<int, GuildPosition> members;  ///< The other players in it, by account.
        std::vector<int> applicants;           ///< Accounts, the player's among them while it applies.

        void serialize(Archive& a) {
            a("id", id)("name", name)("notice", notice)("level", level, {1, highestLevel})("exp", exp, countRange);
            a("capacity", capacity)("join", join)("members", members)("applicants", applicants);
        }
    };

    /// One row of a guild's member list, the player's own among them.
    struct Member {
        int accId = 0;
        std::string name;
        RoleId role = RoleId::Warrior;
        int level = 1;
        std::array<int, 3> powers{};  ///< Per class.
        int power = 0;                ///< Of the class being played.
        GuildPosition position = GuildPosition::Member;
    };

    explicit Guilds(World& owner) : Topic(owner, "guilds") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;
    void start() override { draft_ = lineup_; }
    void newDay() override;

    /// The player's guild, if any.
    const Guild* mine() const;
    /// The player's guild's members, the master first and the strongest first within a position.
    std::vector<Member> members() const;

    int GetGuildInfo(std::string_view key, int i, int j) override;
    std::string GetGuildInfoStringValue(std::string_view key, int i, int j) override;
    void setGuildInfo(std::string_view key, int value, int i) override;

    int GetMyGuildLevel() override { return mine() ? mine()->level : 0; }
    int GetMyGuildExp() override { return mine() ? mine()->exp : 0; }
    int GetMyGuildNextExp() override;
    std::string GetMyGuildIntro() override { return mine() ? mine()->notice : ""; }
    int GetMyGuildPower() override { return mine() ? powerOf(*mine()) : 0; }
    int GetMyGuildMemCount() override { return mine() ? memberCount(*mine()) : 0; }
    int GetMyGuildMemMaxCount() override { return mine() ? mine()->capacity : 0; }
    GuildJoinMode GetMyGuildJoin() override { return mine() ? mine()->join : GuildJoinMode::AtOnce; }
    int GetMyGuildRank() override { return mine() ? rankOf(*mine()) : 0; }

    int GetGuildMemberNum() override;
    int GetMyGuildACC_ID(int index) override { return memberAt(index).accId; }
    std::string GetMyGuildMemberName(int index) override { return memberAt(index).name; }
    int GetMyGuildMemberPower(int index) override { return memberAt(index).power; }
    int GetMyGuildMemberPower1(int index) override { return memberAt(index).powers[0]; }
    int GetMyGuildMemberPower2(int index) override { return memberAt(index).powers[1]; }
    int GetMyGuildMemberPower3(int index) override { return memberAt(index).powers[2]; }
    int GetMyGuildMemberCost_stamina(int index) override;
    GuildPosition GetMyGuildMemberPosition(int index) override { return memberAt(index).position; }

    int GetGuildApplyNum() override;
    int GetMyGuildApplyACC_ID(int index) override;
    std::string GetMyGuildApplyName(int index) override;
    int GetMyGuildApplyPower(int index) override;

    int GetGuildNum() override { return static_cast<int>(listed_.size()); }
    int GetGuildId(int index) override { return listedAt(index) ? listedAt(index)->id : 0; }
    std::string GetGuildName(int index) override { return listedAt(index) ? listedAt(index)->name : ""; }
    int GetGuildLevel(int index) override { return listedAt(index) ? listedAt(index)->level : 0; }
    int GetGuildExp(int index) override { return listedAt(index) ? listedAt(index)->exp : 0; }
    std::string GetGuildIntro(int index) override { return listedAt(index) ? listedAt(index)->notice : ""; }
    int GetGuildPower(int index) override { return listedAt(index) ? powerOf(*listedAt(index)) : 0; }
    int GetGuildMemCount(int index) override { return listedAt(index) ? memberCount(*listedAt(index)) : 0; }
    int GetGuildMemMaxCount(int index) override { return listedAt(index) ? listedAt(index)->capacity : 0; }
    int GetGuildRank(int index) override { return listedAt(index) ? rankOf(*listedAt(index)) : 0; }
    GuildJoinMode GetGuildJoin(int index) override;

    int GetApplyListNum() override { return static_cast<int>(applied_.size()); }
    int GetApplyGuildId(int index) override;
    void AddApplyGuildId(int guildId) override;
    void DeleteApplyInfo(int guildId) override;

    void sendGetMyGuildInfo() override;
    void sendGetGuildList() override;
    void sendSearchGuild1(int guildId) override;
    void sendSearchGuild2(const std::string& nameOrId) override;
    void sendCreateGuild(const std::string& name) override;
    void sendJoinGuild(int guildId) override;
    void sendCancelJoinGuild(int guildId) override;
    void sendLeaveGuild(int guildId) override;
    void acceptJoinGuild(int guildId, int accId) override;
    void rejectJoinGuild(int guildId, int accId) override;
    void sendMoveOutGuild(int guildId, int accId) override;
    void sendChangePosGuild(int accId, GuildPosition position) override;
    void sendChangeCheckGuild(GuildJoinMode mode) override;
    void sendChangeNoticeGuild(const std::string& notice) override;
    void sendGuildAtk(RoleId role, const std::array<int, 3>& skills,
                      const std::array<PartnerDbid, 4>& partners) override;

private:
    struct Lineup {
        int role = raw(RoleId::Warrior);
        std::array<int, 3> skills{};
        std::array<int, 4> partners{};

        int* field(std::string_view key, int index);
        void serialize(Archive& a) { a("role", role)("skills", skills)("partners", partners); }
    };
    struct Boss {
        int stage = 0;
        int hp = 0;
        int level = 1;  ///< The guild level that opens it.
        std::vector<Pair> drops;
        void serialize(Archive& a) { a("stage", stage)("hp", hp)("level", level)("drops", drops); }
    };
    struct DamageRow {
        int accId = 0;
        std::string name;
        int score = 0;
    };

    Guild* find(int guildId);
    Guild* myGuild() { return find(myGuildId_); }
    const Guild* listedAt(int index) const;
    const Member& memberAt(int index) const;
    int applicantAt(int index) const;
    int memberCount(const Guild& guild) const;
    int powerOf(const Guild& guild) const;
    int rankOf(const Guild& guild) const;
    bool hasRight(GuildPosition needed) const;
    /// Withdraws every application of the player.
    void withdrawAll();
    /// Moves a player out of any guild and into this one, or the player.
    void enter(Guild& guild, int accId, GuildPosition position);
    std::vector<DamageRow> damage(int boss) const;
    void list(std::vector<int> ids, std::string_view reply);
    void postRankAward();

    std::vector<Guild> guilds_;
    std::vector<Boss> bosses_;
    int myGuildId_ = 0;
    GuildPosition myPosition_ = GuildPosition::None;
    std::vector<int> applied_;             ///< The client's own record of its applications.
    std::vector<int> listed_;              ///< The guilds of the last list or search reply.
    Lineup lineup_;                        ///< As the last `sendGuildAtk` stored it.
    Lineup draft_;                         ///< As the client has drafted it.
    mutable std::vector<Member> members_;  ///< What `GetGuildMemberNum` read, for the getters by index.
};

}  // namespace kiv::standin
