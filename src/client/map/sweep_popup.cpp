#include "client/map/sweep_popup.h"

#include "client/map/dialogs.h"
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr CastleUid firstShowStage = 2;

}  // namespace

SweepPopup::SweepPopup(std::string_view layout, SweepSteps steps, bool singleAtOpening)
    : StagePopup(layout), steps_(steps), singleAtOpening_(singleAtOpening) {
    bind("pressedSweepOne", [this] { sweep(1, false); });
    bind("pressedSweepTen", [this] { sweep(button("btnSweepTen").tag(), true); });
    listen(event::itemBuySucc, [this] { refreshTickets(); });
    listen(event::sweepSuccess, [this] {
        // Every stacked popup hears the reply; two result dialogs for one sweep would be a wrong result.
        if (claimSweepReply()) showSpoils();
        refreshCounts(true);
    });
}

void SweepPopup::showSpoils() {
    hideBoss();
    if (globals.SweepTimes != 0) showDialog(CreateMapPopupSweepLayer(globals.SweepTimes));
}

void SweepPopup::refreshTickets() {
    label("labelSweepNum").setText(kivDocInfo->GetItemAmountByType(item::sweepTicket));
}

void SweepPopup::refreshCounts(bool afterReply) {
    refreshTickets();
    const int count = multiSweepCount(castle());
    button("btnSweepTen").setTag(count);
    label("labelSumSweepNum").setText(count);
    // An unlimited stage leaves the single sweep's count as the layout has it.
    if (dailyAllowance(castle()) > 0 && (afterReply || singleAtOpening_ || count == 0)) {
        label("labelSumSweepNum2").setText(std::min(count, 1));
    }
}

// The shared guard holds both sweep buttons until the reply or refusal: a second press would sweep, and pay, twice.
void SweepPopup::sweep(int count, bool multi) {
    reselect();
    // Only the map page ends a crush, and the last one may have been answered away from it.
    globals.IsNianYa = false;
    const SweepCheck verdict = StageSweepChecks({castle(), count, multi}, steps_);
    if (verdict != SweepCheck::BagFull && verdict != SweepCheck::NoAttempts) hideBoss();
    playSound(verdict == SweepCheck::Go ? "UI_saodang" : "UI_error");
    switch (verdict) {
        case SweepCheck::Go: requestSweep(castle(), count, difficulty()); break;
        case SweepCheck::NoVipRight:
            showDialog(CreateGeneralVipTips(multi ? VipTipsKind::MultiSweep : VipTipsKind::Sweep));
            break;
        case SweepCheck::BagFull: ShowNoCompleted(NoCompletedCode::BagFull); break;
        case SweepCheck::NoAttempts: ShowNoCompleted(NoCompletedCode::NoChallengeAttempts); break;
        case SweepCheck::NoStamina: AddVitalityTips(); break;
        case SweepCheck::NoTickets:
            showDialog(
                CreateBuySweepLayer(count - kivDocInfo->GetItemAmountByType(item::sweepTicket), item::sweepTicket));
            break;
        case SweepCheck::ExpCapped:
            showDialog(CreateGeneralTipNoExp(sweepMode(multi), count));
            globals.SweepTimes = count;
            break;
    }
}

void launchNormalStage(CastleUid castle, CastleUid lastShowStage) {
    const bool introduces = castle >= firstShowStage && castle <= lastShowStage;
    if (introduces && lineup().partner(allPartnerTypes[castle - firstShowStage])) {
        kivDocInfo->IntoPartnerShowScene(castle);
    } else {
        director().replaceScene(CreateMapBattleMatchNetScene());
    }
}

}  // namespace kiv
