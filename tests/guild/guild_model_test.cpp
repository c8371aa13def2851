/*
 * Tests the guild's data and rules apart from its pages: the model that keeps applications,
 * members and awards, and the functions for the experience bar, notices and positions. A new
 * GuildModel reads what the game already holds, so the tests prepare that state first and build
 * the model afterwards. Applications outlast the model that made them, which is why they are taken
 * off again. The rules are plain functions and run through tables of cases without a game.
 */
#include "client/guild/guild_model.h"
#include "client/guild/guild_rules.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(GuildModel, ApplicationsAreCheckedForCountThenRoomThenRepeats) {
    struct Case {
        std::vector<int> pending;
        int guild, members, capacity;
        ApplyResult expected;
    };
    // The cases fix the order of the checks by failing two at once. Three pending and a full
    // guild, 30 of 30, gives TooMany, so the count goes first; guild 1 both pending and full gives
    // Full, so room goes before repeats. With 29 of 30 there is still room.
    const Case cases[]{
        {{1, 2, 3}, 4, 30, 30, ApplyResult::TooMany}, {{1, 2, 3}, 1, 5, 30, ApplyResult::TooMany},
        {{1}, 1, 30, 30, ApplyResult::Full},          {{1}, 1, 5, 30, ApplyResult::AlreadyPending},
        {{}, 7, 29, 30, ApplyResult::Added},
    };
    Game game;
    game.set("guild 0");
    for (const Case& each : cases) {
        GuildModel model;
        model.applyListGuild = each.pending;
        EXPECT_EQ(model.addApplyListGuild(each.guild, each.members, each.capacity), each.expected) << each.guild;
        // An added application stays in the game core after its model is gone. Without this, guild
        // 7 from the last case would still be pending and the count below would be 2, not 1.
        model.deleteApplyListGuild(0);
    }
    GuildModel model;
    EXPECT_EQ(model.addApplyListGuild(1003, 3, 30), ApplyResult::Added);
    EXPECT_EQ(kivDocInfo->GetApplyListNum(), 1) << "the game core keeps it between openings";
    // A fresh model takes its list from the core, which shows that the application was not kept in
    // the old model alone.
    EXPECT_EQ(GuildModel().applyListGuild, std::vector{1003});
    model.deleteApplyListGuild(0);
    EXPECT_EQ(kivDocInfo->GetApplyListNum(), 0);
    EXPECT_TRUE(model.deleteApplyPlayer(0)) << "also for an empty list";
    // A list kind out of the ordinary is answered with an empty list.
    EXPECT_TRUE(model.getRankListData(RankListType(5)).empty());
}

TEST(GuildModel, TheExperienceBarNeverDividesByNothing) {
    // 350 of 1000 is 35 percent, and 2000 of 1000 stops at 100. With nothing needed for the next
    // level, any gain counts as full and none as empty. The pair -3 and -1 gives 0, although its
    // plain quotient would be 300 percent.
    const std::tuple<int, int, double> cases[]{
        {350, 1000, 35}, {2000, 1000, 100}, {-5, 100, 0}, {50, 0, 100}, {0, 0, 0}, {-3, -1, 0},
    };
    for (const auto& [exp, next, percent] : cases) EXPECT_DOUBLE_EQ(guildExpPercent(exp, next), percent) << exp;
}

TEST(GuildModel, TheRankAwardClaimedIsTheOneShown) {
    Game game;
    game.set("mail-gift 2 5 10");
    game.set("mail-gift 2 1 500 29 2");
    game.frames(2);
    // Built only after two frames, when both mails have arrived, because the model picks its award
    // mail as it is made.
    const GuildModel model;
    // With a single mail, the claimed one and the shown one could not differ, so at least two are
    // required.
    ASSERT_GE(kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "MailNum"), 2);
    EXPECT_EQ(model.mailId, kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "mail_id"));
    ASSERT_FALSE(model.itemArr.empty());
    // The reward items of a mail are counted from 1, while itemArr starts at 0.
    EXPECT_EQ(model.itemArr.front().itemId, kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "RewardItemId", 1));
    EXPECT_EQ(std::ssize(model.itemArr), kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "reward_num"));
}

TEST(GuildModel, TheTopPlayerIsTheFirstStrongestAndTheListsWaitForTheirReplies) {
    Game game;
    GuildModel model;
    EXPECT_TRUE(model.memberList.empty()) << "the first reply fills it";
    // The id is optional and already set before the member list is filled, so it does not wait for
    // the first reply.
    ASSERT_TRUE(model.topPlayerAcc_id);
    model.setGuildMemberList(false);
    int best = 0;
    int top = 0;
    for (const GuildMemberRecord& member : model.memberList) {
        const int strongest = std::max({member.power1, member.power2, member.power3});
        // Strictly greater keeps the first of equals: with bests of 900, 950 and 950 the second
        // member stays on top. A member counts by the highest of the three powers, not by their
        // sum.
        if (strongest > best) std::tie(best, top) = std::pair{strongest, member.acc_id};
    }
    EXPECT_EQ(*model.topPlayerAcc_id, top);
    EXPECT_EQ(model.myPosition, GuildPosition::Senior);
    EXPECT_FALSE(model.isGuildMaster || model.isGuildViceMaster);
    EXPECT_FALSE(model.battleGodRank) << "no place before the world list arrives";
}

TEST(GuildRules, NoticesStarTheirFirstBannedEntryAndStopAtEighty) {
    // One banned entry is starred wherever it occurs, so both signs in Tom&Jerry&co go. In the
    // next notice the blank is that entry, and the sign after it stays.
    const NoticeCheck banned = checkNotice("Tom&Jerry&co");
    EXPECT_TRUE(banned.banned);
    EXPECT_EQ(banned.text, "Tom*Jerry*co");
    const NoticeCheck blank = checkNotice("a b&c");
    EXPECT_EQ(blank.text, "a*b&c") << "only the first banned entry is starred";
    const NoticeCheck longOne = checkNotice(std::string(81, 'x'));
    EXPECT_FALSE(longOne.banned);
    EXPECT_TRUE(longOne.cut);
    EXPECT_EQ(longOne.text, std::string(80, 'x'));
    // This notice has 91 characters in 92 bytes, as its last one takes two. The limit of 80 is
    // counted in characters.
    EXPECT_EQ(g_getStringTable(checkNotice(std::string(90, 'x') + "\xc3\xa9").text).size(), 80u);
}

TEST(GuildRules, PositionTogglesFollowTheRightsOfThePlayer) {
    // Makes a list where the first member is the player and the ids run from 1, so row 2 of a case
    // is the member with id 2.
    const auto members = [](std::vector<GuildPosition> positions) {
        std::vector<GuildMemberRecord> list;
        for (int n = 0; n < std::ssize(positions); ++n) {
            list.push_back({.position = positions[n], .acc_id = n + 1, .isMyself = n == 0});
        }
        return list;
    };
    const auto positions = [](const std::vector<GuildMemberRecord>& list) {
        std::vector<GuildPosition> result;
        for (const auto& m : list) result.push_back(m.position);
        return result;
    };
    using P = GuildPosition;
    // Rows count from 1 as on the page. In the rights, the first flag goes with a master and the
    // second with a vice master.
    struct Case {
        std::vector<P> before;
        int row;
        PositionToggle toggle;
        ToggleRights rights;
        std::vector<P> after;
    };
    // A toggle works both ways: pressed on a holder of the title it makes a plain member,
    // otherwise it grants the title. A vice master may raise a member to senior but can neither
    // name a vice master nor touch the master, and without rights the list stays as it was.
    const Case cases[]{
        // The master hands the title on and becomes vice master.
        {{P::Master, P::Member}, 2, PositionToggle::Master, {true, false}, {P::ViceMaster, P::Master}},
        // Pressed on the own row, the master stays master.
        {{P::Master, P::Member}, 1, PositionToggle::Master, {true, false}, {P::Master, P::Member}},
        // Another member holds the title: every holder steps down to member.
        {{P::ViceMaster, P::Master, P::Senior},
         3,
         PositionToggle::Master,
         {true, false},
         {P::ViceMaster, P::Member, P::Master}},
        {{P::Master, P::ViceMaster}, 2, PositionToggle::ViceMaster, {true, false}, {P::Master, P::Member}},
        {{P::Master, P::Senior}, 2, PositionToggle::ViceMaster, {true, false}, {P::Master, P::ViceMaster}},
        {{P::ViceMaster, P::Member}, 2, PositionToggle::ViceMaster, {false, true}, {P::ViceMaster, P::Member}},
        {{P::Master, P::Senior}, 2, PositionToggle::Senior, {true, false}, {P::Master, P::Member}},
        {{P::ViceMaster, P::Member}, 2, PositionToggle::Senior, {false, true}, {P::ViceMaster, P::Senior}},
        {{P::ViceMaster, P::Master}, 2, PositionToggle::Senior, {false, true}, {P::ViceMaster, P::Master}},
        {{P::Senior, P::Member}, 2, PositionToggle::Senior, {false, false}, {P::Senior, P::Member}},
    };
    for (const Case& each : cases) {
        std::vector<GuildMemberRecord> list = members(each.before);
        togglePosition(list, each.row, each.toggle, each.rights);
        EXPECT_EQ(positions(list), each.after) << "row " << each.row << " toggle " << raw(each.toggle);
    }
}

}  // namespace
}  // namespace kiv
