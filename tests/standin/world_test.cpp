/*
 * Sends requests to the veteran's core through the client's socket and checks the replies, the
 * state that the getters show and the knobs that steer both. A request is answered when a frame
 * passes, so a test sends, lets a frame go by and then looks at the events from the journal and at
 * the document. The game is started anew for each test, and within a test wherever a clean state
 * or another seed is needed.
 */
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

using Lines = std::vector<std::string>;

/// The veteran's core behind the login screen, which hears none of its replies.
class StandinCore : public ::testing::Test {
protected:
    StandinCore() { restart(1); }

    void restart(std::uint64_t seed) {
        // An old game is destroyed before the new one is built, so no knob or pending request
        // carries over.
        game.emplace(Driver::Options{.start = Driver::Start::Login, .seed = seed});
        // Sweeps use up this item, and 20 are enough for the largest sweep here, ten at once.
        game->set("item 29 20");
    }

    /// Lets a frame pass, and gives the ranking, sweep and reset replies since the last call.
    Lines frame() {
        game->frames(1);
        Lines replies;
        for (const std::string& line : game->journal()) {
            // Other events in the journal are dropped, so an empty result means none of these five
            // and not that nothing happened.
            for (const std::string_view name : {event::playerRank, event::vsRank, event::sweepSuccess,
                                                event::resetMapSuccess, event::resetMapNoDiamond}) {
                if (line == format("event %s", name)) replies.emplace_back(name);
            }
        }
        // Without this, the next call would give the same replies again.
        game->clearJournal();
        return replies;
    }

    // Optional, so that restart can put a new game in its place.
    std::optional<Game> game;
};

TEST_F(StandinCore, AHeldRequestKeepsThoseBehindItInOrder) {
    game->set("hold SendGameSweepInfo");
    kivSocket->SendGetRankList(RankListType::VersusTop);
    kivSocket->SendGameSweepInfo(1, 1, 0);
    kivSocket->SendGetRankList(RankListType::Power);
    // The call itself brings no answer; the list is filled when a frame passes.
    EXPECT_EQ(kivDocInfo->GetPlayerRankSize(RankListType::VersusTop), 0);
    EXPECT_EQ(frame(), Lines{"VSRankEvent"});
    // The power ranking is not held itself, but it stands behind the sweep and has to wait with
    // it.
    EXPECT_EQ(frame(), Lines{});
    game->set("release");
    // Both come in one frame after the release, in the order they were sent.
    EXPECT_EQ(frame(), (Lines{"sweep_success_event", "PlayerRankEvent"}));

    const int place = kivDocInfo->GetMyRank(RankListType::Power);
    // Ranks count from 1 and the list from 0, so rank 1 is found at place 0.
    EXPECT_EQ(kivDocInfo->GetPlayerRankName(RankListType::Power, place - 1), "Aldric");
}

TEST_F(StandinCore, ARefusedSweepChangesNothing) {
    struct Case {
        const char* knob;
        CastleUid castle;
        int count;
        CastleDifficulty difficulty = 0;
    };
    // The knob sets up the reason for the refusal. Where it is "release", the request itself is at
    // fault: a count of 0 or -3, a wrong difficulty, or a castle that cannot be swept. The others
    // leave too little for the count asked, such as 11 stamina or one of item 29 for two sweeps.
    for (const Case& sweep : std::initializer_list<Case>{{"refuse", 1, 1},
                                                         {"release", 1, 0},
                                                         {"release", 1, -3},
                                                         {"release", 1, 1, 1},
                                                         {"release", 601, 1, 2},
                                                         {"release", 136, 1},
                                                         {"stars 1 5", 1, 1},
                                                         {"attempts 28 3", 28, 3},
                                                         {"stamina 11", 1, 2},
                                                         {"item 29 1", 1, 2},
                                                         {"vip 0", 1, 1}}) {
        restart(1);
        game->set(sweep.knob);
        const auto state = [&] {
            return std::array{kivDocInfo->GetAccountEnergy().x, kivDocInfo->GetItemAmountByType(29),
                              kivDocInfo->GetAccountGold(), kivDocInfo->GetCastleBattledNumber(sweep.castle)};
        };
        // Taken after the knob, which may itself change these numbers.
        const auto before = state();
        kivSocket->SendGameSweepInfo(sweep.castle, sweep.count, sweep.difficulty);
        EXPECT_EQ(frame(), Lines{}) << sweep.knob << " on " << sweep.castle;
        EXPECT_EQ(state(), before) << sweep.knob << " on " << sweep.castle;
    }
}

TEST_F(StandinCore, ASweepIsNotTheBattleJustFought) {
    const CastleUid fought = kivDocInfo->GetCastleLastUid();
    kivSocket->SendGameSweepInfo(601, 1, 0);
    EXPECT_EQ(frame(), Lines{"sweep_success_event"});
    // A sweep of 601 succeeds, yet the castle last fought and the one last selected stay as they
    // were.
    EXPECT_EQ(kivDocInfo->GetCastleLastUid(), fought);
    EXPECT_EQ(kivDocInfo->GetCastleLastSelectUid(), fought);
}

TEST_F(StandinCore, AResetChargesOnlyForUsedAttempts) {
    // No attempt has been used, so the reset succeeds and the 5000 diamonds stay.
    kivSocket->SendResetCastle(601);
    EXPECT_EQ(frame(), Lines{"reset_map_success"});
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), 5000);

    game->set("attempts 601 3");
    game->set("diamonds 0");
    kivSocket->SendResetCastle(601);
    // With three attempts used the reset has a price, and without diamonds it is refused and the
    // three remain used.
    EXPECT_EQ(frame(), Lines{"reset_map_noDiamond"});
    EXPECT_EQ(kivDocInfo->GetCastleBattledNumber(601), 3);
}

TEST_F(StandinCore, TheSeedDecidesTheDrops) {
    const auto drops = [this](std::uint64_t seed) {
        restart(seed);
        kivSocket->SendGameSweepInfo(1, 10, 0);
        // The drops can be read once the reply has come, so a frame has to pass first.
        frame();
        std::vector<int> counts;
        for (int sweep = 0; sweep < 10; ++sweep) counts.push_back(kivDocInfo->GetSweepDropAmount(sweep));
        return counts;
    };
    // Each call restarts with the seed it is given, so the second run does not go on from the
    // random numbers of the first.
    EXPECT_EQ(drops(7), drops(7));
    EXPECT_NE(drops(7), drops(8));
}

TEST_F(StandinCore, TheClockKnobSetsAndStepsAndBadKnobsThrow) {
    game->set("clock 2027-02-28 23:30 +45m");
    // 23:30 and 45 minutes is 00:15 on the next day, and February 2027 has 28 days, so the date is
    // 1 March, written 270301. The time is a number too, hours, minutes and seconds: 001500 to
    // 001559 divided by 100 gives 15.
    EXPECT_EQ(kivDocInfo->GetInfoGMTTime(), 270301);
    EXPECT_EQ(kivDocInfo->GetServerLocalTime() / 100, 15);
    for (const char* line :
         {"", "nonsense 1", "clock", "clock 24:00", "clock 2027-02-30", "clock +", "frontier 5", "stars x 7"}) {
        EXPECT_THROW(game->set(line), Error) << line;
    }
}

// The knobs that pin the stand-in's own tables, so that its rules follow them too.
TEST_F(StandinCore, TableKnobsChangeWhatTheGettersAnswer) {
    const EquipId weapon = kivDocInfo->GetEquipIdByDbid(EquipDbid(100001));
    for (const std::string& line :
         {std::string("server-entry 0 77 9 10.0.0.7 Far Isles"), std::string("stage-cost 1001 9"),
          std::string("stage-power 1001 4000 5000"), std::string("stage-drops 1001 30 2 31 1"),
          std::string("item-price 30 77"), std::string("item-sources 30 7:1001 17"), std::string("chat-empty 1"),
          format("template-cap %d 5", raw(weapon))}) {
        game->set(line);
    }
    EXPECT_EQ(kivDocInfo->GetServerValueInt("uid", 0), 77);
    EXPECT_EQ(kivDocInfo->GetServerValueInt("client_id", 0), 9);
    EXPECT_EQ(kivDocInfo->GetServerValueString("ip", 0), "10.0.0.7");
    EXPECT_EQ(kivDocInfo->GetServerValueString("name", 0), "Far Isles");
    EXPECT_EQ(kivDocInfo->GetCastleCostStamina(1001), 9);
    EXPECT_EQ(kivDocInfo->GetCastleRecommendAbility(1001), 4000);
    EXPECT_EQ(kivDocInfo->GetCastleNianYaAbility(1001), 5000);
    ASSERT_EQ(kivDocInfo->GetCastleDropAmount(1001), 2);
    // The four numbers after the stage make two drops, and this is the second, item 31.
    EXPECT_EQ(kivDocInfo->GetCastleDropUid(1001, 1), (Pair{1, 31}));
    EXPECT_EQ(kivDocInfo->GetItemSaleValue(30), 77);
    ASSERT_EQ(kivDocInfo->GetItemResourseGuideAmount(30), 2);
    EXPECT_EQ(kivDocInfo->GetItemResourseGuide(30, 0), (ResourceGuide{SourceType::NormalStage, 1001}));
    // A source with a colon names its stage, as 7:1001 does; the bare 17 has none and gives 0.
    EXPECT_EQ(kivDocInfo->GetItemResourseGuide(30, 1), (ResourceGuide{SourceType::Shop, 0}));
    EXPECT_EQ(kivDocInfo->GetChatNum(ChatChannel::World), 0);
    EXPECT_EQ(kivDocInfo->GetEquipSumLevel(weapon), 5);

    game->set("clock-still on");
    const int still = kivDocInfo->GetServerLocalTime();
    game->wait(2);
    EXPECT_EQ(kivDocInfo->GetServerLocalTime(), still);
    // A clock that stands still can still be set.
    game->set("clock 12:00");
    EXPECT_EQ(kivDocInfo->GetServerLocalTime() / 100, 1200);
    game->set("clock-still off");
    game->wait(2);
    // Noon is 120000 as a number, so after the wait the time must be past it.
    EXPECT_GT(kivDocInfo->GetServerLocalTime(), 120000);
    for (const char* bad :
         {"stage-drops 1001 999999 1", "item-sources 30 x", "template-cap 5 5", "server-entry 99 1 1 a"})
        EXPECT_THROW(game->set(bad), Error) << bad;
}

}  // namespace
}  // namespace kiv
