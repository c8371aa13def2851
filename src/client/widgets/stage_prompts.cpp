/*
 * Holds three prompts that stand between a stage popup and a request to the server: buying a
 * reset, resuming an endless run, and sweeping although no experience would be gained. Their
 * buttons send the request or lead elsewhere, and the reply is handled by event listeners or by
 * other screens. Closing a prompt tells the popups beneath to show their 3D models again.
 */
#include "client/screen.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

// Both versus stages use one price column, matching their common count in `resetsToday`. Catalogs
// without a case pay the elite price.
VipCostColumn resetCostColumn(CastleCatalog catalog) {
    switch (catalog) {
        case CastleCatalog::WorldBoss: return VipCostColumn::WorldBossReset;
        case CastleCatalog::DoubleChallenge: return VipCostColumn::DoubleChallengeReset;
        case CastleCatalog::Versus:
        case CastleCatalog::VersusSecond: return VipCostColumn::VersusReset;
        default: return VipCostColumn::EliteReset;
    }
}

int nextResetPrice(CastleUid castle) {
    // The price is looked up by the number of the reset about to be bought: after two resets today
    // it asks for the third.
    return kivDocInfo->GetVipSetCostInfo(resetsToday(castle) + 1, resetCostColumn(kivDocInfo->GetCastleCatlog(castle)));
}

class ResetPrompt final : public Dialog {
public:
    explicit ResetPrompt(CastleUid castle) : Dialog("GeneralTips3") {
        // The stage travels in the button's tag, so the static `buy` can read it from the sender.
        button("btnYes").setTag(castle);
        play("NoDiamondApp");
        label("diamondCost").setText(nextResetPrice(castle));
        // Each press buys a reset; the press guard keeps a bounce from buying a second before the reply.
        bind("pressedYes", [](Button& sender) { buy(sender.tag()); });
        for (const char* callback : {"pressedNo", "pressedClose"}) {
            bind(callback, [this] {
                playSound("UI_close");
                close();
            });
        }
        // Only success closes the prompt. A shortage reported by the server opens another dialog
        // over it and leaves it in place.
        listen(event::resetMapSuccess, [this] { close(); });
        listen(event::resetMapNoDiamond, [] { showDialog(CreateGeneralTips2()); });
    }

private:
    static void buy(CastleUid castle) {
        playSound("UI_click_pop");
        // The price is worked out afresh at the press, not read from the label. An exact match is
        // enough: a price of 50 with 50 diamonds sends the request, with 49 it opens the recharge.
        if (nextResetPrice(castle) <= kivDocInfo->GetAccountDiamond()) {
            kivSocket->SendResetCastle(castle);
        } else {
            openRecharge();
        }
    }

    void close() {
        // Sent while the prompt still lies on top; `StagePopup::nearTop` allows for the dialog
        // that is closing.
        dispatch(event::show3D);
        dismissAtOnce();
    }
};

class EndlessResumePrompt final : public Dialog {
public:
    EndlessResumePrompt() : Dialog("GeneralRecoPoTips") {
        label("labelCastle").setText(kivDocInfo->GetEndlessCheckWave());
        label("labelScore").setText(kivDocInfo->GetEndlessCheckScore());
        // Each press asks for the fight; the press guard keeps a bounce from asking twice before the battle loads.
        bind("pressedRecoPoTipsGoFight", [] { fight(true); });
        bind("pressedRecoPoTipsRestart", [] { fight(false); });
        bind("pressedRecoPoTipsClose", [this] {
            playSound("UI_close");
            // Clears the choice, so an earlier wish to resume does not outlast the closed prompt.
            kivDocInfo->SetEndlessFightOrRestart(0);
            dispatch(event::show3D);
            dismissAtOnce();
        });
    }

private:
    static void fight(bool resume) {
        // The choice is stored before the request goes out: 1 resumes the run, 0 starts afresh.
        kivDocInfo->SetEndlessFightOrRestart(resume ? 1 : 0);
        kivSocket->SendGameFightStageInfo(globals.DefaultCastleId, 0);
    }
};

class NoExperiencePrompt final : public Dialog {
public:
    NoExperiencePrompt(SweepMode mode, int times) : Dialog("GeneralTipNoExp") {
        bind("pressedGeneralTipYes", [=, this] {
            close();
            sweep(mode, times);
        });
        bind("pressedGeneralTipChange", [] { goToPage(PageId::JobChange); });
        bind("pressedGeneralTipsClose", [this] { close(); });
        // A touch outside closes without the sound that the buttons play.
        onTouchOutside([this] { dismissShowing3D(*this); }, "nodeReck");
    }

private:
    void close() {
        playSound("UI_close");
        dismissShowing3D(*this);
    }

    static void sweep(SweepMode mode, int times) {
        // Splits the four modes into two independent flags. `NormalMany` with 10 sends 10 sweeps
        // and index 0; `EliteOnce` sends 1 sweep and the chosen elite index, whatever `times`
        // says.
        const bool many = mode == SweepMode::NormalMany || mode == SweepMode::EliteMany;
        const bool elite = mode == SweepMode::EliteOnce || mode == SweepMode::EliteMany;
        playSound("UI_saodang");
        selectOwnCharacter();
        // Recorded before the request, so it holds the level from before the sweep's rewards.
        kivDocInfo->SetRoleUnUpLevel(kivPlayerInfo->getCurrentPlayerRole(), kivPlayerInfo->getLevel());
        kivSocket->SendGameSweepInfo(globals.DefaultCastleId, many ? times : 1, elite ? globals.EliteChooseIndex : 0);
    }
};

}  // namespace

NodePtr CreateGeneralTips3(CastleUid castle) { return makeNode<ResetPrompt>(castle); }

NodePtr CreateGeneralRecoPoTips() { return makeNode<EndlessResumePrompt>(); }

NodePtr CreateGeneralTipNoExp(SweepMode mode, int times) { return makeNode<NoExperiencePrompt>(mode, times); }

}  // namespace kiv
