/*
 * Checks the functions that decide whether a stage may be fought or swept and how many sweeps are
 * on offer. They judge the account as it stands at the call, so a test only sets knobs and asks
 * again. The order of the knobs matters: each step of a table builds on the ones before it, and
 * lifting one refusal brings out the next in line.
 */
#include "client/map/stage_checks.h"

#include "map/map_game.h"

namespace kiv {
namespace {

// Stage 15 costs 6 stamina, recommends 2,100 power and can be crushed from 4,200.
TEST(StageChecks, FightRefusalsComeInOrder) {
    using enum FightStep;
    // The account starts with several obstacles at once, so the first verdict shows which check
    // comes first.
    MapGame game({"pieces 125", "stamina 5", "power 2099", "stars 15 3"});
    const auto check = [](bool invited = false, double factor = 1) {
        return StageFightChecks({15, factor, invited}, {Bag, Invitation, Stamina, Power, CrushUnlessMastered});
    };
    EXPECT_EQ(check(true), FightCheck::BagFull);
    game.set("pieces 124");
    EXPECT_EQ(check(true), FightCheck::AnswerInvitation);

    // 5 stamina is one short of the cost, and 2,100 power just meets the recommendation. The crush
    // begins at twice that, 4,200, so 4,199 still goes straight to the fight; mask 7 then
    // withdraws the offer because the stage is mastered.
    const std::pair<const char*, FightCheck> steps[] = {
        {"stamina 5", FightCheck::NoStamina}, {"stamina 6", FightCheck::TooWeak},     {"power 2100", FightCheck::Go},
        {"power 4199", FightCheck::Go},       {"power 4200", FightCheck::OfferCrush}, {"stars 15 7", FightCheck::Go},
    };
    for (const auto& [knob, verdict] : steps) {
        game.set(knob);
        EXPECT_EQ(check(), verdict) << knob;
    }
    // Stage 15 is mastered by now. The plain Crush step offers it all the same, unlike
    // CrushUnlessMastered.
    EXPECT_EQ(StageFightChecks({15}, {Crush}), FightCheck::OfferCrush);
    EXPECT_EQ(StageFightChecks({1}, {Crush}), FightCheck::Go);
    // Power is still 4,200: factor 2 asks for exactly 2,100 * 2 = 4,200 and passes, while 2.01
    // asks for 4,221.
    EXPECT_EQ(check(false, 2), FightCheck::Go);
    EXPECT_EQ(check(false, 2.01), FightCheck::TooWeak);
    game.set("power 2101");
    EXPECT_EQ(check(false, 1.0005), FightCheck::TooWeak) << "compared with the product, 2101.05, whole";
}

// Stage 28 costs 6 stamina and allows five attempts a day.
TEST(StageChecks, SweepRefusalsComeInOrder) {
    MapGame game({"vip 0", "stacks 250", "attempts 28 5", "stamina 17", "item 29 2", "level 60"});
    // Three sweeps cost 3 * 6 = 18 stamina and three tickets, and 2 of 5 attempts used leave just
    // three. So 17 stamina and 2 tickets each fall short by one.
    const std::pair<const char*, SweepCheck> steps[] = {
        {"vip 0", SweepCheck::NoVipRight},      {"vip 10", SweepCheck::BagFull},
        {"stacks 150", SweepCheck::NoAttempts}, {"attempts 28 2", SweepCheck::NoStamina},
        {"stamina 18", SweepCheck::NoTickets},  {"item 29 3", SweepCheck::ExpCapped},
    };
    for (const auto& [knob, verdict] : steps) {
        game.set(knob);
        EXPECT_EQ(StageSweepChecks({28, 3, true}, {}), verdict) << knob;
    }
    game.set("attempts 28 5");
    // The attempts are used up again and the level is still capped, but both checks are switched
    // off by the options, so nothing is left to refuse.
    EXPECT_EQ(StageSweepChecks({28, 3, true}, {.attempts = false, .expCap = false}), SweepCheck::Go);
}

TEST(StageChecks, MultiSweepCountsTheAttemptsLeft) {
    MapGame game({"vip 10", "attempts 28 2", "attempts 7 9", "attempts 1000 3"});
    // Stage 1 has no allowance and gets the full ten. Stage 28 has 5 - 2 = 3 left, and stage 7
    // stops at 0 although nine attempts are more than it allows.
    EXPECT_EQ(multiSweepCount(1), 10);
    EXPECT_EQ(multiSweepCount(28), 3);
    EXPECT_EQ(multiSweepCount(7), 0);
    EXPECT_GT(multiSweepCount(1000), 0);
    EXPECT_EQ(multiSweepCount(1000), kivDocInfo->GetVipBuySumTimes(10, VipRightKind::ExtraWorldChallenge));

    // An allowance of 0 means no limit, so even 99 attempts leave ten sweeps on offer.
    game.set("allowance 1000 0");
    game.set("attempts 1000 99");
    EXPECT_EQ(multiSweepCount(1000), 10) << "the VIP extra puts no limit on an unlimited stage";
    EXPECT_EQ(StageSweepChecks({1000}, {}), SweepCheck::Go);
}

}  // namespace
}  // namespace kiv
