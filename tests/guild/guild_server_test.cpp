/*
 * Sends guild requests straight through kivSocket, with no screen in between, and reads the
 * outcome from kivDocInfo and the logged events. A test first creates its Game, brings the guild
 * into a known state with game.set, sends one or more requests and then lets a few frames run
 * before it looks at the result. The helpers at the top read the member list afresh on each call,
 * so they can be used before and after a change.
 */
#include "client/screen.h"
#include "support/game.h"

// The stand-in judges every guild request as a server would, whatever the screens checked first.
namespace kiv {
namespace {

int myGuild() { return kivDocInfo->GetGuildInfo("myself_guild_id"); }

// Gives None when the account is not in the list, so one call can show that somebody was let in
// and, later, that he was expelled.
GuildPosition positionOf(int accId) {
    for (int i = 0; i < kivDocInfo->GetGuildMemberNum(); ++i) {
        if (kivDocInfo->GetMyGuildACC_ID(i) == accId) return kivDocInfo->GetMyGuildMemberPosition(i);
    }
    return GuildPosition::None;
}

// Passes over the player's own account, so a test cannot pick the player as its target. 0 means
// that nobody else holds the position.
int memberWith(GuildPosition position) {
    for (int i = 0; i < kivDocInfo->GetGuildMemberNum(); ++i) {
        if (kivDocInfo->GetMyGuildMemberPosition(i) == position &&
            kivDocInfo->GetMyGuildACC_ID(i) != kivDocInfo->player_acc_id()) {
            return kivDocInfo->GetMyGuildACC_ID(i);
        }
    }
    return 0;
}

TEST(GuildServer, RightsGoByPosition) {
    Game game;
    // The last number is the player's rank, with lower numbers standing higher: 4 is refused all
    // four requests below, 3 may accept an applicant, 2 may expel one, and 1 is the master in the
    // next test.
    game.set("guild 1001 4");
    game.set("guild-applicants 1");
    // Kept from the start, because the account leaves the list of applicants once it is accepted
    // and the later steps still need its id.
    const int applicant = kivDocInfo->GetMyGuildApplyACC_ID(0);
    kivSocket->acceptJoinGuild(1001, applicant);
    kivSocket->sendChangeCheckGuild(GuildJoinMode::AtOnce);
    kivSocket->sendChangeNoticeGuild("Mine now");
    kivSocket->sendMoveOutGuild(1001, memberWith(GuildPosition::Member));
    game.frames(3);
    EXPECT_EQ(kivDocInfo->GetGuildApplyNum(), 1);
    EXPECT_EQ(kivDocInfo->GetMyGuildJoin(), GuildJoinMode::OnApproval);
    EXPECT_NE(kivDocInfo->GetMyGuildIntro(), "Mine now");
    EXPECT_EQ(game.logged("event kiv_kickGuild_succ"), 0);

    game.set("guild 1001 3");
    kivSocket->acceptJoinGuild(1001, applicant);
    game.frames(3);
    EXPECT_EQ(positionOf(applicant), GuildPosition::Member) << "a senior member may let applicants in";

    game.set("guild 1001 2");
    // The applicant became a plain member in the step before, so the second request succeeds while
    // the first, aimed upward at the master, must change nothing.
    kivSocket->sendMoveOutGuild(1001, memberWith(GuildPosition::Master));
    kivSocket->sendMoveOutGuild(1001, applicant);
    game.frames(3);
    EXPECT_NE(memberWith(GuildPosition::Master), 0) << "nobody expels a higher position";
    EXPECT_EQ(positionOf(applicant), GuildPosition::None);
}

TEST(GuildServer, AMasterMayDemoteHimselfFirstWithinOneConfirm) {
    Game game;
    game.set("guild 1002 1");
    const int heir = memberWith(GuildPosition::ViceMaster);
    ASSERT_NE(heir, 0);
    // No frame runs between the two requests and the demotion goes first, so the promotion must
    // still be honoured although its sender has just stepped down.
    kivSocket->sendChangePosGuild(kivDocInfo->player_acc_id(), GuildPosition::ViceMaster);
    kivSocket->sendChangePosGuild(heir, GuildPosition::Master);
    game.frames(3);
    EXPECT_EQ(positionOf(kivDocInfo->player_acc_id()), GuildPosition::ViceMaster);
    EXPECT_EQ(positionOf(heir), GuildPosition::Master);

    kivSocket->sendChangePosGuild(kivDocInfo->player_acc_id(), GuildPosition::Master);
    game.frames(3);
    EXPECT_EQ(positionOf(kivDocInfo->player_acc_id()), GuildPosition::ViceMaster) << "a vice master cannot";
}

TEST(GuildServer, ApplicationsFullGuildsAndALeaderWhoLeaves) {
    Game game;
    game.set("guild 0");
    kivSocket->sendGetGuildList();
    game.frames(3);
    std::vector<int> approval;
    int full = 0;
    int open = 0;
    for (int i = 0; i < kivDocInfo->GetGuildNum(); ++i) {
        const bool room = kivDocInfo->GetGuildMemCount(i) < kivDocInfo->GetGuildMemMaxCount(i);
        if (!room) full = kivDocInfo->GetGuildId(i);
        if (room && kivDocInfo->GetGuildJoin(i) == GuildJoinMode::OnApproval)
            approval.push_back(kivDocInfo->GetGuildId(i));
        // The test on open keeps the first guild that can be entered at once, whereas full above
        // ends up as the last one without room.
        if (room && kivDocInfo->GetGuildJoin(i) == GuildJoinMode::AtOnce && !open) open = kivDocInfo->GetGuildId(i);
    }
    ASSERT_GE(approval.size(), 3u);
    ASSERT_NE(full, 0);
    ASSERT_GT(kivDocInfo->GetGuildNum(), 8);
    kivSocket->sendJoinGuild(full);
    // The refused request to the full guild must not log a success either, or the count below
    // would pass three.
    for (const int guild : approval) kivSocket->sendJoinGuild(guild);
    game.frames(6);
    EXPECT_EQ(game.logged("event kiv_joinGuild_succ"), 3) << "three applications wait at most";
    EXPECT_EQ(myGuild(), 0);

    kivSocket->sendJoinGuild(open);
    game.frames(3);
    EXPECT_EQ(myGuild(), open);
    EXPECT_EQ(game.logged("event kiv_getGuildnfo_succ"), 1);
    kivSocket->sendLeaveGuild(open);
    game.frames(3);
    EXPECT_EQ(myGuild(), 0);

    kivSocket->sendCreateGuild("Ivy");
    game.frames(3);
    ASSERT_NE(myGuild(), 0);
    EXPECT_EQ(kivDocInfo->GetGuildApplyNum(), 3) << "a new guild draws a few applicants";
    // Gives the new guild a second member, so the leave that follows is refused to a master who
    // does have somebody to take over.
    kivSocket->acceptJoinGuild(myGuild(), kivDocInfo->GetMyGuildApplyACC_ID(0));
    game.frames(3);
    kivSocket->sendLeaveGuild(myGuild());
    game.frames(3);
    EXPECT_NE(myGuild(), 0) << "the master hands the guild over first";
}

TEST(GuildServer, TheRankListsAndTheTopPlayersDetails) {
    Game game;
    // Read before the detail request, because its reply changes what getCharName returns to the
    // viewed player's name.
    const std::string own = kivPlayerInfo->getCharName();
    kivSocket->SendGetRankList(RankListType::GuildMembers);
    kivSocket->SendGetRankList(RankListType::GuildWorld);
    game.frames(3);
    EXPECT_EQ(game.logged("event kiv_RankEvent_guild"), 1);
    EXPECT_EQ(game.logged("event kiv_RankEvent_world"), 1);
    EXPECT_EQ(kivDocInfo->GetPlayerRankSize(RankListType::GuildMembers), kivDocInfo->GetMyGuildMemCount());
    EXPECT_GT(kivDocInfo->GetMyRank(RankListType::GuildWorld), 0);
    const int top = kivDocInfo->GetPlayerRankCharId(RankListType::GuildMembers, 0);
    kivSocket->SendGetRankPlayerInfo(RankDetail::Player, top, 0);
    game.frames(3);
    EXPECT_EQ(kivPlayerInfo->getCharName(), kivDocInfo->GetPlayerRankName(RankListType::GuildMembers, 0));
    EXPECT_EQ(kivPlayerInfo->getPlayerName(), own) << "the account's own name stays";
    EXPECT_EQ(game.logged("event kiv_other_player_detail_event"), 1);
}

}  // namespace
}  // namespace kiv
