#pragma once

#include <initializer_list>

#include "core/campaign.h"

/// What decides whether a stage or a mode may be fought now. Each popup lists the steps that apply to it, in its own
/// order, and acts on the first reason that the steps give.
namespace kiv {

enum class FightStep {
    Bag,
    Invitation,
    /// Needs `StageEntry::allowance`.
    Attempts,
    /// Needs `StageEntry::open`.
    Window,
    Stamina,
    Power,
    Crush,
    CrushUnlessMastered,
};
enum class FightCheck { Go, BagFull, AnswerInvitation, NoAttempts, WindowClosed, NoStamina, TooWeak, OfferCrush };

struct StageEntry {
    CastleUid castle = 0;
    /// What the chosen difficulty makes of the recommended power.
    double powerFactor = 1;
    /// The popup was opened from an invitation link.
    bool invited = false;
    /// Today's attempts as the popup counts them, extras included; 0 for no limit.
    int allowance = 0;
    /// The popup's own verdict on its daily window.
    bool open = true;
};

/// The first reason, among the steps, not to start this stage now.
FightCheck StageFightChecks(const StageEntry& stage, std::initializer_list<FightStep> steps);

}  // namespace kiv
