/*
 * Finds the first reason that keeps a stage from being fought now. StageFightChecks walks the
 * caller's steps, and checkStep turns each into a reason or Go. The walk ends at the first reason,
 * so the order of the steps decides which one is reported, and later steps are not evaluated.
 */
#include "client/widgets/fight_checks.h"

#include "client/frame/globals.h"
#include "client/frame/item_checks.h"
#include "client/widgets/stage_rules.h"
#include "core/player_info.h"

namespace kiv {
namespace {

bool lacksStamina(CastleUid castle) {
    return kivDocInfo->GetAccountEnergy().x < kivDocInfo->GetCastleCostStamina(castle);
}

bool outclasses(CastleUid castle) {
    // A threshold of 0 or less turns the offer off for the stage. Power equal to the threshold is
    // enough.
    const int threshold = kivDocInfo->GetCastleNianYaAbility(castle);
    return threshold > 0 && threshold <= kivPlayerInfo->getBattleAbility();
}

FightCheck checkStep(const StageEntry& stage, FightStep step) {
    const auto when = [](bool holds, FightCheck verdict) { return holds ? verdict : FightCheck::Go; };
    const CastleUid castle = stage.castle;
    switch (step) {
        case FightStep::Bag: return when(isBagFull(), FightCheck::BagFull);
        case FightStep::Invitation: return when(stage.invited, FightCheck::AnswerInvitation);
        case FightStep::Attempts:
            // With an allowance of 3, the step refuses once 3 battles are counted. An allowance of
            // 0 skips the limit.
            return when(stage.allowance > 0 && kivDocInfo->GetCastleBattledNumber(castle) >= stage.allowance,
                        FightCheck::NoAttempts);
        case FightStep::Window: return when(!stage.open, FightCheck::WindowClosed);
        case FightStep::Stamina: return when(lacksStamina(castle), FightCheck::NoStamina);
        case FightStep::Power: {
            // A recommended 1000 at a factor of 1.5 needs 1500, and exactly 1500 passes.
            const double needed = kivDocInfo->GetCastleRecommendAbility(castle) * stage.powerFactor;
            return when(kivPlayerInfo->getBattleAbility() < needed, FightCheck::TooWeak);
        }
        case FightStep::Crush: return when(outclasses(castle), FightCheck::OfferCrush);
        case FightStep::CrushUnlessMastered:
            return when(outclasses(castle) && kivDocInfo->GetCastleCompleteStar(castle) != star::all,
                        FightCheck::OfferCrush);
    }
    return FightCheck::Go;
}

}  // namespace

FightCheck StageFightChecks(const StageEntry& stage, std::initializer_list<FightStep> steps) {
    for (const FightStep step : steps) {
        if (const FightCheck verdict = checkStep(stage, step); verdict != FightCheck::Go) return verdict;
    }
    return FightCheck::Go;
}

}  // namespace kiv
