#pragma once

#include <initializer_list>

#include "client/widgets/fight_checks.h"
#include "core/campaign.h"

/// What decides whether a stage may be swept; the fight checks are shared with the mode popups.
namespace kiv {

enum class SweepCheck { Go, NoVipRight, BagFull, NoAttempts, NoStamina, NoTickets, ExpCapped };

struct SweepOrder {
    CastleUid castle = 0;
    int count = 1;
    /// From the multi-sweep button, which needs a VIP right of its own even for a count of 1.
    bool multi = false;
};

/// The steps that not every popup has.
struct SweepSteps {
    bool attempts = true;
    bool expCap = true;
};

SweepCheck StageSweepChecks(const SweepOrder& order, SweepSteps steps);

/// Today's attempts at a stage, with those that the VIP level adds; 0 for unlimited.
int dailyAllowance(CastleUid castle);
/// How many sweeps the multi-sweep button asks for: the attempts left, or ten on an unlimited stage.
int multiSweepCount(CastleUid castle);
/// Sends a sweep, and notes what its results will be compared with.
void requestSweep(CastleUid castle, int count, CastleDifficulty difficulty);

}  // namespace kiv
