/*
 * Decides whether a stage may be entered or swept, and sends the sweep. Allowances build on each
 * other: dailyAllowance adds VIP extras to the stage's base, multiSweepCount subtracts the battles
 * already fought, and StageSweepChecks refuses when nothing is left. An allowance of 0 means
 * unlimited, whereas a multi-sweep count of 0 means used up, so the two must not be confused.
 */
#include "client/map/stage_checks.h"

#include "client/map/map.h"
#include "client/screen.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr int unlimitedSweepCount = 10;

// The cost covers the whole order: at 6 stamina a battle, ten battles need 60, so 59 is too little
// and 60 is enough.
bool lacksStamina(CastleUid castle, int battles) {
    return kivDocInfo->GetAccountEnergy().x < kivDocInfo->GetCastleCostStamina(castle) * battles;
}

}  // namespace

bool isCastleGateLocked(CastleCatalog progress, CastleUid gate) {
    // Equality still counts as locked: with a front stage of 10, a frontier of 10 is refused and
    // 11 opens the gate.
    return kivDocInfo->GetCastleLastUid(progress) <= kivDocInfo->GetCastleFrontId(gate);
}

bool passesLevelGate(CastleUid castle, LevelGateOptions options) {
    if (!belowLevelLimit(castle)) return true;
    if (options.sound) playSound("UI_error");
    const auto refusal = levelLimitRefusal(castle);
    // Without a specific refusal the player sees nothing, unless alwaysToast asks for the general
    // message.
    if (refusal || options.alwaysToast) ShowNoCompleted(refusal.value_or(NoCompletedCode::LevelLimitMap2));
    return false;
}

// Reports the first failing step, so the order settles which reason a player sees when several
// apply.
SweepCheck StageSweepChecks(const SweepOrder& order, SweepSteps steps) {
    if (vipRight(order.multi ? VipRightKind::MultiSweep : VipRightKind::Sweep) == 0) return SweepCheck::NoVipRight;
    if (isBagFull()) return SweepCheck::BagFull;
    if (steps.attempts && multiSweepCount(order.castle) == 0) return SweepCheck::NoAttempts;
    if (lacksStamina(order.castle, order.count)) return SweepCheck::NoStamina;
    if (kivDocInfo->GetItemAmountByType(item::sweepTicket) < order.count) return SweepCheck::NoTickets;
    if (steps.expCap && CheckExpMaxNoSweep()) return SweepCheck::ExpCapped;
    return SweepCheck::Go;
}

int dailyAllowance(CastleUid castle) {
    using enum CastleCatalog;
    const int allowance = kivDocInfo->GetCastleBattleAmount(castle);
    // An unlimited stage stays unlimited: a VIP extra added to nothing would make it a limited one.
    if (allowance == 0) return 0;
    switch (kivDocInfo->GetCastleCatlog(castle)) {
        case WorldChallenge1:
        case WorldChallenge2:
        case WorldChallenge3: return allowance + vipRight(VipRightKind::ExtraWorldChallenge);
        case Trial1:
        case Trial2:
        case Trial3:
        case Trial4: return allowance + vipRight(VipRightKind::ExtraTrial);
        default: return allowance;
    }
}

int multiSweepCount(CastleUid castle) {
    const int allowance = dailyAllowance(castle);
    // Clamped at zero: an allowance of 3 with 5 battles fought gives 0, not -2.
    return allowance == 0 ? unlimitedSweepCount : std::max(allowance - kivDocInfo->GetCastleBattledNumber(castle), 0);
}

void requestSweep(CastleUid castle, int count, CastleDifficulty difficulty) {
    kivSocket->SendGameSweepInfo(castle, count, difficulty);
    const RoleId role = kivPlayerInfo->getCurrentPlayerRole();
    kivPlayerInfo->setPlayerRole(role);
    // The level is noted at the request, before the sweep's gains are counted in.
    kivDocInfo->SetRoleUnUpLevel(role, kivPlayerInfo->getLevel());
    globals.SweepTimes = count;
}

}  // namespace kiv
