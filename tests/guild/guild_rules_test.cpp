/*
 * Runs checkGuildName over six sample names that draw five verdicts; the accented one is six
 * letters in twelve bytes and passes where seven plain letters fail, so length is not counted in
 * bytes.
 */
#include "client/guild/guild_rules.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(GuildRules, NamesAreCheckedInTheOrderThePlayerHearsOfThem) {
    const std::pair<std::string, GuildNameCheck> cases[]{
        {"", GuildNameCheck::Empty},
        {"Ab Cd", GuildNameCheck::Blank},
        {"Sevenxx", GuildNameCheck::Length},
        {"Lions", GuildNameCheck::Fine},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", GuildNameCheck::Fine},
        {"A&B", GuildNameCheck::Banned},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(checkGuildName(name), expected) << name;
}

}  // namespace
}  // namespace kiv
