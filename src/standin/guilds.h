#pragma once

#include "core/guilds.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The server's guilds and the player's place in one.
class Guilds : public Topic, public virtual GuildData, public virtual GuildRequests {
public:
    struct Guild {
        int id = 0;
        std::string name;
        std::string notice;
        int level = 1;
        int exp = 0;
        int capacity = 0;
        GuildJoinMode join = GuildJoinMode::AtOnce;
        std::map<int, GuildPosition> members;  ///< The other players in it, by account.

        void serialize(Archive& a) {
            a("id", id)("name", name)("notice", notice)("level", level)("exp", exp);
            a("capacity", capacity)("join", join)("members", members);
        }
    };

    explicit Guilds(World& owner) : Topic(owner, "guilds") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;

    /// The player's guild, if any.
    const Guild* mine() const;

    int GetGuildInfo(std::string_view key, int i, int j) override;
    std::string GetGuildInfoStringValue(std::string_view key, int i, int j) override;
    void setGuildInfo(std::string_view key, int value, int i) override;
    int GetMyGuildMemMaxCount() override { return mine() ? mine()->capacity : 0; }

private:
    struct Lineup {
        int role = raw(RoleId::Warrior);
        std::array<int, 3> skills{};
        std::array<int, 4> partners{};

        int* field(std::string_view key, int index);
    };

    std::vector<Guild> guilds_;
    int myGuildId_ = 0;
    GuildPosition myPosition_ = GuildPosition::None;
    Lineup lineup_;  ///< As the client has drafted it, which no request has confirmed; so it is not saved.
};

}  // namespace kiv::standin
