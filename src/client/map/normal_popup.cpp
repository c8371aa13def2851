/*
 * Runs the popup of a normal main stage and routes a tapped stage to the popup that suits it. A
 * tap passes through openCampaignStage, which writes the selected stage and catalogue into the
 * globals, then DlgMapPopup, which applies the level gate and picks a layer. The popup takes its
 * stage from that selection when it is built, so the globals must be set first. Afterwards it
 * works by events: Fight runs the checks, sweep replies refresh the counts and stars, and closing
 * overlays bring the boss back.
 */
#include "client/map/dialogs.h"
#include "client/map/lessons.h"
#include "client/map/map.h"
#include "client/map/sweep_popup.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr CastleUid lastShowStage = 4;
// Outside the skill lesson, the skill guide runs only while the normal frontier is at or below
// this stage: 28 still counts, 29 does not.
constexpr CastleUid lastStageOfMap1 = 28;
/// The tutorial goes on from the map after this stage is crushed, so nothing may stay in its way.
constexpr CastleUid silentCrushStage = 15;
constexpr TutorialFlag skillLesson = 16;

/// The popup of a main stage of the normal campaign.
class NormalPopup final : public SweepPopup {
public:
    NormalPopup() : SweepPopup("MapPOPUP", {}) {
        if (globals.GameScene) removeGuideMask(fightMaskTag);
        refreshLoadout();
        refreshSweepPanel(false);
        showStars();
        followSkillGuide();
        if (isTutorialStep(invitationLesson)) {
            add(CreateEliteOpenLayer(EliteOpenKind::Invitations), ShadeLayerZ);
            globals.IsInGuide = false;
        }
        node("NodeInvite").setVisible(kivDocInfo->isUnLockInvited(-1));
        addInvitationToggle();
        showBestScore();
        addBoss({});

        // The entry is built at the press, not with the popup, so a chat mark that arrives after
        // construction still counts as an invitation.
        bind("pressedFighting", [this] {
            using enum FightStep;
            releaseGuide(fightMaskTag);
            const StageEntry entry{.castle = castle(), .invited = isFromChat == ChatMark::Invitation};
            fight(StageFightChecks(entry, {Bag, Invitation, Stamina, Power, CrushUnlessMastered}), mainStageFlag());
        });
        // A plain show3D restores the boss only when nothing else lies above the popup; the
        // invitation variant restores it regardless.
        listen(event::show3D, [this] { reshow(nearTop()); });
        listen(event::show3DInvite, [this] { reshow(true); });
        listen(event::closeEliteOpen, [] { followSkillGuide(); });
        listen(event::battlePrepare,
               [] { director().replaceScene(CreateMapBattleMatchScene(kivPlayerInfo->getCurrentPlayerRole())); });
    }

    ChatMark isFromChat = ChatMark::None;

private:
    void launch() override { launchNormalStage(castle(), lastShowStage); }

    void showSpoils() override {
        if (!globals.IsNianYa) {
            SweepPopup::showSpoils();
        } else if (castle() == silentCrushStage) {
            // Leaves before the refreshes below, which would otherwise work on a popup that has
            // just been dismissed.
            return dismissAtOnce();
        } else {
            hideBoss();
            showDialog(CreateMapPopupNianyaLayer());
        }
        // A crush wins stars and a score, also when its prompt was closed before the reply.
        refreshSweepPanel(true);
        showStars();
        showBestScore();
    }

    // The sweeps appear only when the star mask equals the full set; one missing star selects the
    // layout without them. The timeline must be played before the reflow, which measures what it
    // left visible.
    void refreshSweepPanel(bool afterReply) {
        play(kivDocInfo->GetCastleCompleteStar(castle()) == star::all ? "appear sweep" : "appear nosweep");
        reflow();  // The hidden sweeps give their room to Fight.
        refreshCounts(afterReply);
    }

    /// After a sweep's reply, the attempts left of today's allowance.
    void refreshCounts(bool afterReply) override {
        SweepPopup::refreshCounts(afterReply);
        if (afterReply) label("leftTimes2").setText(attemptsText(castle(), dailyAllowance(castle())));
    }

    // The order inside the condition matters: showBoss does the work and reports whether there is
    // a boss, so a stage without one skips the sweep panel.
    void reshow(bool withBoss) {
        if (withBoss && showBoss()) refreshSweepPanel(false);
        refreshLoadout();
        followSkillGuide();
    }

    // During the skill lesson the hooks alone decide; at other times the GuideSkillCard flag and
    // the frontier do. A failed level-up check clears that flag, so later calls outside the lesson
    // stop early.
    static void followSkillGuide() {
        const bool guided =
            isTutorialStep(skillLesson)
                ? guideHooksOn()
                : globals.GuideSkillCard && kivDocInfo->GetCastleLastUid(CastleCatalog::Normal) <= lastStageOfMap1;
        if (!guided) return;
        if (CheckSkillLevelUp()) {
            globals.IsInGuide = false;
        } else {
            globals.GuideSkillCard = false;
        }
    }
};

struct LatestNormalPopup : Handle<NormalPopup> {};

}  // namespace

NodePtr CreateMapPopupLayer() {
    auto popup = makeNode<NormalPopup>();
    shared<LatestNormalPopup>() = {*popup};
    return popup;
}

// Reaches the popup most recently made by CreateMapPopupLayer, and does nothing when the handle is
// empty.
void MapPOPUPisFromRUL(ChatMark mark) {
    if (const auto& popup = shared<LatestNormalPopup>()) popup->isFromChat = mark;
}

void openCampaignStage(CastleUid castle, TappedFrom tap) {
    // A list laid over the map may have selected another catalogue: an elite popup on a campaign stage is wrong.
    const bool elite = kivDocInfo->GetCastleCatlog(castle) == CastleCatalog::Elite;
    // An elite stage tapped by its button counts as a main stage whatever its dot says; tapped
    // through the hero, it follows the dot's detail like a normal stage.
    const bool main =
        (elite && tap == TappedFrom::Button) || kivDocInfo->GetCastleDotDetail(castle) == CastleDotDetail::Main;
    globals.DefaultCastleCatelog = elite ? CastleCatalog::Elite : CastleCatalog::Normal;
    globals.DefaultCastleId = castle;
    DlgMapPopup(main ? MapPopupKind::MainStage : MapPopupKind::SubStage);
}

void DlgMapPopup(MapPopupKind kind) {
    if (!passesLevelGate(globals.DefaultCastleId)) return;
    playSound("UI_xuanzeguanka");
    // Tested before the catalogue, so an elite sub-stage also gets the small popup.
    if (kind == MapPopupKind::SubStage) {
        showDialog(CreateMapPOPUPsmallLayer());
    } else if (globals.DefaultCastleCatelog == CastleCatalog::Elite) {
        showDialog(CreateMapPopupEliteLayer(director().currentScene()));
    } else {
        showDialog(CreateMapPopupLayer());
    }
}

}  // namespace kiv
