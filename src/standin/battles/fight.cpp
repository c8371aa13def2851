/*
 * Turns the ratio of power to the power needed into a star mask first, and then into a score and
 * hit points that agree with those stars. rollOutcome adds luck; outcomeWith starts from given
 * stars.
 */
#include "standin/battles/fight.h"

#include <algorithm>

#include "standin/campaign.h"

namespace kiv::standin {
namespace {

/// Power over the power needed, with luck, from which a fight is won and each further star is earned.
constexpr double marginToWin = 0.95;
constexpr double marginForScore = 1.0;
constexpr double marginForHitPoints = 1.1;

Outcome outcomeAt(const Stage& stage, CastleStarMask stars, double margin) {
    if (stars == 0) return {.foeLeft = std::clamp(static_cast<int>(100 * (1 - margin)), 5, 90)};

    const int scoreMark = std::max(stage.starScore, 1000);
    const int hpMark = std::clamp(stage.starHp, 20, 90);
    const auto score = static_cast<int>(scoreMark * std::min(margin, 3.0));
    const auto hp = static_cast<int>(hpMark * margin / marginForHitPoints);
    // Each figure is held on its star's side of the mark: with an hpMark of 50 and a margin of
    // 1.2, hp is 54 with the star and 49 without it.
    return {stars, stars & star::score ? std::max(score, scoreMark) : std::min(score, scoreMark - 1),
            stars & star::hitPoints ? std::clamp(hp, hpMark, 95) : std::clamp(hp, 5, hpMark - 1)};
}

}  // namespace

Outcome rollOutcome(const Stage& stage, int power, int powerNeeded, Random& random) {
    const double luck = 0.9 + 0.2 * random.unit();
    const double margin = luck * power / std::max(1, powerNeeded);
    // The direct comparison matters when luck is low: at 0.9, a power equal to the need gives a
    // margin of 0.9, short of marginToWin, and still wins.
    CastleStarMask stars = power >= powerNeeded || margin >= marginToWin ? star::cleared : 0;
    if (margin >= marginForScore) stars |= star::score;
    if (margin >= marginForHitPoints) stars |= star::hitPoints;
    return outcomeAt(stage, stars, margin);
}

Outcome outcomeWith(const Stage& stage, CastleStarMask stars) { return outcomeAt(stage, stars, stars ? 1.2 : 0.6); }

}  // namespace kiv::standin
