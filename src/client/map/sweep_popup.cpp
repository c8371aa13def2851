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

SweepPopup::SweepPopup(std::string_view layout, SweepSteps steps) : StagePopup(layout), steps_(steps) {
    bind("pressedSweepOne", [this] { sweep(1, false); });
    bind("pressedSweepTen", [this] { sweep(button("btnSweepTen").tag(), true); });
    listen(event::itemBuySucc, [this] { refreshTickets(); });
    listen(event::sweepSuccess, [this] {
        if (claimSweepReply()) showSpoils();
        refreshCounts();
    });
}

void SweepPopup::showSpoils() {
    hideBoss();
    if (globals.SweepTimes != 0) showDialog(CreateMapPopupSweepLayer(globals.SweepTimes));
}

void SweepPopup::refreshTickets() {
    label("labelSweepNum").setText(kivDocInfo->GetItemAmountByType(item::sweepTicket));
}

void SweepPopup::refreshCounts() {
    awaitingReply_.cancel();
    refreshTickets();
    const int count = multiSweepCount(castle());
    button("btnSweepTen").setTag(count);
    label("labelSumSweepNum").setText(count);
    // Written from the opening on: the single sweep's button would otherwise show no count.
    label("labelSumSweepNum2").setText(std::min(count, 1));

    // A stage with an allowance shows its count from the opening on, where "No limit" would be wrong.
    const int allowance = dailyAllowance(castle());
    node("leftTimes").setVisible(allowance == 0);
    label("leftTimes2").setText(allowance == 0 ? "" : attemptsText(castle(), allowance));
    label("leftTimes2").setColor(count > 0 ? palette::text : palette::bad);
}

void SweepPopup::sweep(int count, bool multi) {
    if (awaitingReply_.active()) return;
    reselect();
    // Only the map page ends a crush, and the last one may have been answered away from it.
    globals.IsNianYa = false;
    const SweepCheck verdict = StageSweepChecks({castle(), count, multi}, steps_);
    if (verdict != SweepCheck::BagFull && verdict != SweepCheck::NoAttempts) hideBoss();
    playSound(verdict == SweepCheck::Go ? "UI_saodang" : "UI_error");
    switch (verdict) {
        case SweepCheck::Go:
            requestSweep(castle(), count, difficulty());
            awaitingReply_ = after(sweepReplyPatience, [] {});
            break;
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
