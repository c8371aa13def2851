#include "standin/guilds.h"

#include <algorithm>

#include "standin/friends.h"

namespace kiv::standin {

int* Guilds::Lineup::field(std::string_view key, int index) {
    const auto within = [index](auto& list) { return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr; };
    if (key == "atk_role") return &role;
    if (key == "atk_skill") return within(skills);
    if (key == "atk_pet") return within(partners);
    return nullptr;
}

void Guilds::load() {
    guilds_ = loadTable<Guild>("guilds.json");
    world.knob("guild", "ID (0 for none)", [this](const KnobArgs& args) {
        myGuildId_ = args.number();
        if (!mine()) myGuildId_ = 0;
        myPosition_ = mine() ? GuildPosition::Member : GuildPosition::None;
    });
}

void Guilds::serialize(Archive& a) { a("guilds", guilds_)("mine", myGuildId_)("position", myPosition_); }

void Guilds::seed(Profile profile) {
    // The players are dealt out like cards, so the first of each guild is its strongest.
    const auto& players = friends().players();
    for (std::size_t i = 0; i < players.size(); ++i) {
        Guild& guild = guilds_[(i + guilds_.size() - 2) % guilds_.size()];
        const int place = static_cast<int>(guild.members.size()) + 1;
        guild.members[players[i].accId] = GuildPosition(std::min(place, raw(GuildPosition::Member)));
    }
    if (profile != Profile::Veteran) return;
    myGuildId_ = guilds_.front().id;
    myPosition_ = GuildPosition::Senior;
}

const Guilds::Guild* Guilds::mine() const {
    const auto found = std::find_if(guilds_.begin(), guilds_.end(), [&](const Guild& g) { return g.id == myGuildId_; });
    return found == guilds_.end() ? nullptr : &*found;
}

int Guilds::GetGuildInfo(std::string_view key, int i, int) {
    if (key == "myself_guild_id") return myGuildId_;
    const int* value = lineup_.field(key, i);
    return value ? *value : 0;
}

std::string Guilds::GetGuildInfoStringValue(std::string_view key, int, int) {
    return key == "my_guild_name" && mine() ? mine()->name : "";
}

void Guilds::setGuildInfo(std::string_view key, int value, int i) {
    if (int* field = lineup_.field(key, i)) *field = value;
}

}  // namespace kiv::standin
