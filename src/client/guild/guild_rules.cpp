/*
 * Checks guild names and notices against the mask words and length limits, and applies position
 * changes to a member list the caller owns. Lengths are counted in the entries that
 * g_getStringTable returns, not in bytes. The text checks leave their input alone and return a
 * result, whereas togglePosition edits the rows in place.
 */
#include "client/guild/guild_rules.h"

#include <algorithm>

#include "client/mvc/config/maskword.h"
#include "client/mvc/helper/global_func.h"

namespace kiv {
namespace {

std::string joined(const std::vector<std::string>& characters, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < characters.size(); ++i) text += characters[i];
    return text;
}

/// Every occurrence of `entry` becomes one "*".
std::string starred(std::string_view text, std::string_view entry) {
    // Scans left to right and jumps past each match, so matches do not overlap: "aaa" with the
    // entry "aa" becomes "*a".
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        // An empty entry would match everywhere without moving `at` forward, and the loop would
        // never end.
        if (!entry.empty() && text.substr(at, entry.size()) == entry) {
            result += '*';
            at += entry.size();
        } else {
            result += text[at++];
        }
    }
    return result;
}

}  // namespace

GuildNameCheck checkGuildName(std::string_view name) {
    if (name.empty()) return GuildNameCheck::Empty;
    const std::vector<std::string> characters = g_getStringTable(name);
    // Tested before the length, so a name of seven characters with a space among them is reported
    // as Blank.
    if (std::ranges::find(characters, " ") != characters.end()) return GuildNameCheck::Blank;
    if (characters.empty() || std::ssize(characters) > guildNameLimit) return GuildNameCheck::Length;
    if (findMaskWord(name)) return GuildNameCheck::Banned;
    return GuildNameCheck::Fine;
}

NoticeCheck checkNotice(std::string_view text) {
    NoticeCheck check{std::string(text)};
    // The search runs on the full text, so an entry beyond the limit still marks the notice as
    // banned.
    if (const auto entry = findMaskWord(text)) {
        check.banned = true;
        check.text = starred(text, *entry);
    }
    // Counted after starring, which can shorten the text: 82 characters with a banned entry of
    // four become 79 and are not cut. Exactly 80 also stays whole.
    const std::vector<std::string> characters = g_getStringTable(check.text);
    if (std::ssize(characters) > guildNoticeLimit) {
        check.cut = true;
        check.text = joined(characters, guildNoticeLimit);
    }
    return check;
}

bool togglePosition(std::vector<GuildMemberRecord>& members, int accId, PositionToggle toggle, ToggleRights rights) {
    const auto row = std::ranges::find(members, accId, &GuildMemberRecord::acc_id);
    if (row == members.end()) return false;
    // A reference into the vector. The code below changes rows but never adds or removes any, so
    // it stays valid.
    GuildPosition& held = row->position;
    const GuildPosition before = held;
    const auto holds = [](GuildPosition position) {
        return [position](const GuildMemberRecord& m) { return m.position == position; };
    };
    switch (toggle) {
        case PositionToggle::Master: {
            if (!rights.master) return false;
            const bool otherMaster = std::ranges::any_of(
                members, [](const GuildMemberRecord& m) { return !m.isMyself && m.position == GuildPosition::Master; });
            if (otherMaster) {
                // Refused before any row is touched, since the member already holds the position.
                if (held == GuildPosition::Master) return false;
                // Another member's mastership ends at Member, while the player's own, in the
                // branch below, ends at ViceMaster.
                for (GuildMemberRecord& m : members) {
                    if (m.position == GuildPosition::Master) m.position = GuildPosition::Member;
                }
            } else if (const auto first = std::ranges::find_if(members, holds(GuildPosition::Master));
                       first != members.end()) {
                first->position = GuildPosition::ViceMaster;
            }
            // Assigned after the old master is lowered; the other way round, the new master would
            // be lowered too.
            held = GuildPosition::Master;
            return true;
        }
        case PositionToggle::ViceMaster:
            if (!rights.master) return false;
            held = held == GuildPosition::ViceMaster ? GuildPosition::Member : GuildPosition::ViceMaster;
            return true;
        case PositionToggle::Senior:
            if (rights.master) {
                held = held == GuildPosition::Senior ? GuildPosition::Member : GuildPosition::Senior;
            }
            if (rights.viceMaster) {
                // Vice master rights move a member only between Member and Senior; other positions
                // stay as they are.
                if (held == GuildPosition::Member) {
                    held = GuildPosition::Senior;
                } else if (held == GuildPosition::Senior) {
                    held = GuildPosition::Member;
                }
            }
            // With vice master rights alone, choosing a ViceMaster changes nothing and gives
            // false.
            return held != before || rights.master;
    }
    return false;
}

}  // namespace kiv
