/*
 * Builds the entry popup of the endless tower, filling in the best score, the player's own place,
 * the top three and the attempts left, and then setting up the boss's camera and model. Two
 * listeners keep it current: one rewrites the attempts after a reset, the other brings back the
 * boss and the loadout. Pressing fight runs the stage checks, and then either goes through the
 * base's `fight` or, when a saved run exists, opens a prompt instead.
 */
#include "client/modes/modes.h"
#include "client/modes/rank_strip.h"
#include "client/rank/rank.h"
#include "client/screen.h"
#include "client/widgets/stage_popup.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr int bossCameraDepth = 10;
constexpr float bossGlobalZ = -300;
constexpr int placesShown = 100;
constexpr TutorialFlag endlessLesson = 107;

/// The entry of the endless tower: its ranking, its attempts and the fight, which may resume a saved run.
class EndlessPopup final : public StagePopup {
public:
    explicit EndlessPopup(Node& parent) : StagePopup("MapEndless") {
        play("appear nosweep");
        kivDocInfo->SetEndlessFightOrRestart(0);
        refreshLoadout();
        // A best score of 0 leaves the label as the layout has it.
        if (const int best = kivDocInfo->GetCastleScore(castle()); best != 0) label("maxScore").setText(best);
        showOwnPlace(label("txtRank"), node("txtOut"), kivDocInfo->GetMyRank(RankListType::EndlessTop), placesShown);
        if (Node* topThree = find("nodeOtherPlay")) topThree->setChild(CreateMapEndlessRank());
        showAttempts();
        borrowCamera(*this, parent, camera::popupModel, bossCameraDepth);
        addBoss({.turn = {}, .cameraMask = userCameraMask(camera::popupModel), .globalZ = bossGlobalZ});
        if (isTutorialStep(endlessLesson)) globals.IsInGuide = false;

        bind("pressedFighting", [this] { pressFight(); });
        bind("pressedRule", [this] {
            // The boss is hidden before the dialog opens. The `show3D` listener shows it again,
            // and only when `nearTop()` holds.
            hideBoss();
            playSound("UI_click_pop");
            showDialog(CreatePlayerRankRRule());
        });
        listen(event::resetMapSuccess, [this] { showAttempts(); });
        listen(event::show3D, [this] {
            if (nearTop()) showBoss();
            refreshLoadout();
        });
    }

private:
    void launch() override { kivSocket->SendGameFightStageInfo(castle(), 0); }

    /// The day's attempts with the VIP level's extra ones; 0 for no limit.
    int allowance() const {
        const int base = kivDocInfo->GetCastleBattleAmount(castle());
        // A base of 0 must stay 0 because `showAttempts` reads it as unlimited; adding VIP extras
        // to it would turn no limit into a small one. Otherwise they add up: base 3 with 2 extra
        // gives 5.
        return base == 0 ? 0 : base + vipRight(VipRightKind::ExtraEndless);
    }

    void showAttempts() {
        const int attempts = allowance();
        label("leftTimes").setText(attempts == 0 ? language(5443) : attemptsText(castle(), attempts));
    }

    void pressFight() {
        using enum FightStep;
        globals.GuideIsValid = true;
        const FightCheck verdict =
            StageFightChecks({.castle = castle(), .allowance = allowance()}, {Bag, Attempts, Stamina});
        // A run counts as saved only when both its wave and its score are above 0.
        const bool saved = kivDocInfo->GetEndlessCheckWave() > 0 && kivDocInfo->GetEndlessCheckScore() > 0;
        // A failed check goes to `fight` even with a saved run, so the prompt appears only when
        // the fight could really start.
        if (verdict != FightCheck::Go || !saved) return fight(verdict, 0);
        // The prompt sends the request itself, resumed or afresh.
        reselect();
        hideBoss();
        playSound("UI_error");
        showDialog(CreateGeneralRecoPoTips());
    }
};

}  // namespace

NodePtr CreateMapEndlessLayer(Node& parent) { return makeNode<EndlessPopup>(parent); }

NodePtr CreateMapEndlessRank() {
    return createTopThree({"MapEndlessRank", RankListType::EndlessTop, {5215, 5216, 5217}});
}

}  // namespace kiv
