#include <gtest/gtest.h>

#include "core/events.h"
#include "core/game_core.h"
#include "core/services.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "standin/standin.h"

namespace kiv::standin {
namespace {

using Lines = std::vector<std::string>;

/// The veteran's core with no client.
class BareCore : public ::testing::Test {
protected:
    BareCore() {
        director().setWallClock(1'781'094'600);
        restart(1);
    }

    void restart(std::uint64_t seed) {
        standin = makeStandin({.profile = Profile::Veteran, .seed = seed});
        standin->set("guide off");
        standin->set("item 29 20");
    }
    DocInfo& doc() { return standin->core().doc(); }
    KivSocket& socket() { return standin->core().socket(); }

    /// The ranking, sweep and reset replies of one frame.
    Lines frame() {
        standin->journal().clear();
        standin->core().update(frameSeconds);
        Lines replies;
        for (const std::string& line : standin->journal()) {
            for (const std::string_view name : {event::playerRank, event::vsRank, event::sweepSuccess,
                                                event::resetMapSuccess, event::resetMapNoDiamond}) {
                if (line == format("event %s", name)) replies.emplace_back(name);
            }
        }
        return replies;
    }

    Runtime engine;
    std::unique_ptr<Standin> standin;
};

TEST_F(BareCore, AHeldRequestKeepsThoseBehindItInOrder) {
    standin->set("hold SendGameSweepInfo");
    socket().SendGetRankList(RankListType::VersusTop);
    socket().SendGameSweepInfo(1, 1, 0);
    socket().SendGetRankList(RankListType::Power);
    EXPECT_EQ(doc().GetPlayerRankSize(RankListType::VersusTop), 0);
    EXPECT_EQ(frame(), Lines{"VSRankEvent"});
    EXPECT_EQ(frame(), Lines{});
    standin->set("release");
    EXPECT_EQ(frame(), (Lines{"sweep_success_event", "PlayerRankEvent"}));

    const int place = doc().GetMyRank(RankListType::Power);
    EXPECT_EQ(doc().GetPlayerRankName(RankListType::Power, place - 1), "Aldric");
}

TEST_F(BareCore, ARefusedSweepChangesNothing) {
    struct Case {
        const char* knob;
        CastleUid castle;
        int count;
        CastleDifficulty difficulty = 0;
    };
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
        standin->set(sweep.knob);
        const auto state = [&] {
            return std::array{doc().GetAccountEnergy().x, doc().GetItemAmountByType(29), doc().GetAccountGold(),
                              doc().GetCastleBattledNumber(sweep.castle)};
        };
        const auto before = state();
        socket().SendGameSweepInfo(sweep.castle, sweep.count, sweep.difficulty);
        EXPECT_EQ(frame(), Lines{}) << sweep.knob << " on " << sweep.castle;
        EXPECT_EQ(state(), before) << sweep.knob << " on " << sweep.castle;
    }
}

TEST_F(BareCore, AResetChargesOnlyForUsedAttempts) {
    socket().SendResetCastle(601);
    EXPECT_EQ(frame(), Lines{"reset_map_success"});
    EXPECT_EQ(doc().GetAccountDiamond(), 5000);

    standin->set("attempts 601 3");
    standin->set("diamonds 0");
    socket().SendResetCastle(601);
    EXPECT_EQ(frame(), Lines{"reset_map_noDiamond"});
    EXPECT_EQ(doc().GetCastleBattledNumber(601), 3);
}

TEST_F(BareCore, TheSeedDecidesTheDrops) {
    const auto drops = [this](std::uint64_t seed) {
        restart(seed);
        socket().SendGameSweepInfo(1, 10, 0);
        frame();
        std::vector<int> counts;
        for (int sweep = 0; sweep < 10; ++sweep) counts.push_back(doc().GetSweepDropAmount(sweep));
        return counts;
    };
    EXPECT_EQ(drops(7), drops(7));
    EXPECT_NE(drops(7), drops(8));
}

TEST_F(BareCore, TheClockKnobSetsAndStepsAndBadKnobsThrow) {
    standin->set("clock 2027-02-28 23:30 +45m");
    EXPECT_EQ(doc().GetInfoGMTTime(), 270301);
    EXPECT_EQ(doc().GetServerLocalTime(), 1500);
    for (const char* line :
         {"", "nonsense 1", "clock", "clock 24:00", "clock 2027-02-30", "clock +", "frontier 5", "stars x 7"}) {
        EXPECT_THROW(standin->set(line), Error) << line;
    }
}

}  // namespace
}  // namespace kiv::standin
