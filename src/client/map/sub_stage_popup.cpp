/*
 * Builds the popup of a sub-stage and settles which guided lessons end when it opens. The
 * constructor clears the fight mask and the guide flags first, then fills the layout and binds the
 * presses, so the loadout is drawn with the guide state already settled. The fight press goes
 * through the stage checks, and launch() is what leaves for the battle. While open, the popup also
 * answers a sweep's reply and the show3D event.
 */
#include "client/map/dialogs.h"
#include "client/map/map.h"
#include "client/map/sweep_popup.h"
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr CastleUid lastShowStage = 3;
constexpr int skillMaskTag = 1;
constexpr int partnerMaskTag = 2;
constexpr float digitRoom = 20;

// The early steps that end on reaching this popup.
constexpr TutorialFlag skillLesson = 7;
constexpr TutorialFlag firstSubStageLesson = 8;
constexpr TutorialFlag downloadLesson = 9;
constexpr TutorialFlag secondSubStageLesson = 11;

void endGuide() {
    globals.IsInGuide = false;
    globals.GuideSkillCard = false;
}

/// Ends the guided sequence; the loadout lesson goes on while there is something to level.
void endLoadoutGuide() {
    if (!globals.GuideSkillCard) return;
    globals.IsInGuide = false;
    // The flag stays while either check finds something to level; a later call, such as the one on
    // show3D, looks again and clears it once neither does.
    globals.GuideSkillCard = CheckSkillLevelUp() || CheckEquipingPartnerInfo() == DeployedLevels::CanLevel;
}

// The order matters: endGuide() also clears GuideSkillCard, so after a lesson has ended here the
// last call returns at once and leaves the flags as they are.
void followGuide() {
    if (isTutorialStep(skillLesson)) {
        globals.IsInGuide = false;
        if (!CheckSkillLevelUp()) endGuide();
    }
    if (isTutorialStep(firstSubStageLesson)) endGuide();
    if (isTutorialStep(downloadLesson) && !hasTask(task::download)) endGuide();
    if (isTutorialStep(secondSubStageLesson) && guideHooksOn()) endGuide();
    endLoadoutGuide();
}

/// The small popup of a sub-stage: no boss, and no sweeping.
class SubStagePopup final : public StagePopup {
public:
    SubStagePopup() : StagePopup("MapPOPUPsmall") {
        if (globals.GameScene) globals.GameScene->removeChildByTag(fightMaskTag);
        followGuide();
        play("appear nosweep");
        label("leftTimes").setText("无限制");
        showSuffix();
        refreshLoadout();
        showStars();
        showBestScore();
        node("NodeInvite").setVisible(kivDocInfo->isUnLockInvited(-1));
        addInvitationToggle();

        bind("pressedFighting", [this] {
            using enum FightStep;
            fight(StageFightChecks({castle()}, {Bag, Stamina, Power, Crush}), 0);
        });
        bind("pressedSkillChangeSet", [this] {
            releaseGuide(skillMaskTag);
            openSkills();
        });
        bind("pressedPartnerChangeSet", [this] {
            releaseGuide(partnerMaskTag);
            openPartners();
        });
        listen(event::sweepSuccess, [this] {
            // A reply that this popup does not claim changes nothing here, and the popup stays
            // open.
            if (!claimSweepReply()) return;
            showDialog(CreateMapPopupNianyaLayer());
            dismissAtOnce();
        });
        listen(event::show3D, [this] {
            button("btnFighting").setEnabled(true);
            refreshLoadout();
            if (isTutorialStep(firstSubStageLesson)) endGuide();
            endLoadoutGuide();
        });
    }

private:
    // With 3 as the last stage, castles 2 and 3 can lead by way of the partner show; castle 4 goes
    // straight to the match scene.
    void launch() override { launchNormalStage(castle(), lastShowStage); }

    void showSuffix() {
        const CastleDotDetail detail = kivDocInfo->GetCastleDotDetail(castle());
        Label& suffix = label("LabelCastleNumber2");
        if (detail != CastleDotDetail::Main) suffix.setText(detail == CastleDotDetail::SubA ? ".a" : ".b");
        // An id below 10 is one digit wide, so the suffix closes the gap by moving 20 to the left:
        // 9 moves it, 10 does not.
        if (kivDocInfo->GetCastleDotId(castle()) < 10) suffix.setX(suffix.position().x - digitRoom);
    }
};

}  // namespace

NodePtr CreateMapPOPUPsmallLayer() { return makeNode<SubStagePopup>(); }

}  // namespace kiv
