#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/guild/guild_model.h"

/// The guild's rules that are checked before a request goes out. The game core has the last word on each.
namespace kiv {

enum class GuildNameCheck { Fine, Empty, Blank, Length, Banned };
inline constexpr int guildNameLimit = 6;
inline constexpr int guildNoticeLimit = 80;

/// The first reason, in the order the player hears of them, why a guild cannot have this name.
GuildNameCheck checkGuildName(std::string_view name);

struct NoticeCheck {
    std::string text;     ///< What the notice becomes: the first banned entry starred, and cut to the limit.
    bool banned = false;  ///< It held a banned entry, so it is not sent.
    bool cut = false;
};
NoticeCheck checkNotice(std::string_view text);

enum class PositionToggle { Master = 1, ViceMaster = 2, Senior = 3 };
struct ToggleRights {
    bool master = false;
    bool viceMaster = false;
};
/// Changes the position of one member in manage mode, by the rights of the player. True when it changed anything.
bool togglePosition(std::vector<GuildMemberRecord>& members, int accId, PositionToggle toggle, ToggleRights rights);

}  // namespace kiv
