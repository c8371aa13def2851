/*
 * Runs the popup of an elite stage on top of SweepPopup, adding the choice of difficulty. Each
 * choice builds a new selector, takes the difficulty from globals.EliteChooseIndex, and then
 * refreshes the timeline, counts, loadout and stars. Fight passes the stage checks before the
 * battle scene opens. The newest popup is kept in a shared handle, so a chat invitation can mark
 * it after it has been created.
 */
#include "client/map/lessons.h"
#include "client/map/map.h"
#include "client/map/sweep_popup.h"
#include "client/modes/modes.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int bossCameraDepth = 10;

using enum SelectorState;
/// By the present difficulty.
constexpr std::array resting{One, Two, Three};
// Indexed by the difficulty being left, and wrapping round: back from 0 leads to 2, and on from 2
// leads to 0.
constexpr std::array stepsBack{OneToThree, TwoToOne, ThreeToTwo};
constexpr std::array stepsOn{OneToTwo, TwoToThree, ThreeToOne};

/// The popup of an elite stage, with its three difficulties.
class ElitePopup final : public SweepPopup {
public:
    ElitePopup(Node& parent, CastleDifficulty opening) : SweepPopup("MapPopupElite", {.attempts = false}, true) {
        addInvitationToggle();
        globals.GuideSkillCard = false;
        label("LabelCastleNumber2").setText(kivDocInfo->GetCastleDotId(castle()));
        refreshCounts(false);
        // The holder passes no opacity on, so the drops stay visible.
        node("nodeCPDropOut").setOpacity(0);
        node("nodeCPDropOut").run(act::fadeOut(0.25));
        // An opening outside the range starts on difficulty 0. This comes before showDifficulty,
        // which reads difficulty_.
        select(resting[opening > 0 && opening < difficultyCount ? opening : 0]);
        showDifficulty("appear sweep", "appear nosweep");
        showBestScore();
        // The camera is borrowed before the boss is added, since the boss is drawn with that
        // camera's mask.
        borrowCamera(*this, parent, camera::popupModel, bossCameraDepth);
        addBoss({.cameraMask = userCameraMask(camera::popupModel)});
        followGuide();

        bind("pressedFighting", [this] { pressFight(); });
        bind("pressedLeftIndex", [this] { step(stepsBack[difficulty_]); });
        bind("pressedRightIndex", [this] { step(stepsOn[difficulty_]); });
        bind("pressedReset", [this] {
            playSound("UI_click_pop");
            offerReset({VipRightKind::EliteResets, VipTipsKind::NoEliteResets, VipTipsKind::EliteResets});
        });
        listen(event::resetMapSuccess, [this] { refreshCounts(false); });
        listen(event::show3D, [this] { reshow(nearTop()); });
        // An invitation brings the boss back wherever the popup stands; plain show3D does so only
        // near the top.
        listen(event::show3DInvite, [this] { reshow(true); });
        listen(event::closeEliteOpen, [] { followGuide(); });
    }

    // Read when Fight is pressed, so a mark set after the popup opened still counts.
    ChatMark isFromChat = ChatMark::None;

private:
    void launch() override { director().replaceScene(CreateMapBattleMatchNetScene()); }
    CastleDifficulty difficulty() const override { return difficulty_; }
    SweepMode sweepMode(bool multi) const override { return multi ? SweepMode::EliteMany : SweepMode::EliteOnce; }

    void reselect() const override {
        SweepPopup::reselect();
        // The index is global and each new selector overwrites it, so this popup's own choice is
        // put back along with its stage.
        globals.EliteChooseIndex = difficulty_;
    }

    void refreshCounts(bool afterReply) override {
        // Hidden before the base refreshes, so whatever the base decides about the button stands.
        // showDifficulty calls the base directly and skips this.
        node("btnReset").hide();
        SweepPopup::refreshCounts(afterReply);
    }

    // Building the selector writes the difficulty it ends on to the global, so it can be read back
    // on the next line. From 0, stepsOn gives OneToTwo and difficulty_ becomes 1.
    void select(SelectorState state) {
        node("nodeBattleBegin").setChild(CreateMapPopupStarButton(state));
        difficulty_ = globals.EliteChooseIndex;
    }

    void step(SelectorState state) {
        playSound("UI_xuanzeguanka");
        select(state);
        showDifficulty();
    }

    void showDifficulty(std::string_view withSweep = "sweep", std::string_view withoutSweep = "normal") {
        // Sweeping is offered per difficulty, and only where all stars have been won; stepping to
        // another one can take it away.
        play(kivDocInfo->GetCastleCompleteEliteStar(castle(), difficulty_) == star::all ? withSweep : withoutSweep);
        reflow();  // The hidden sweeps give their room to Fight.
        SweepPopup::refreshCounts(false);
        refreshLoadout();
        showStars(difficulty_);
    }

    void reshow(bool withBoss) {
        if (withBoss && showBoss()) {
            showDifficulty();
        } else {
            // If the boss is not wanted or showBoss() returns false, only the loadout is brought
            // up to date.
            refreshLoadout();
        }
    }

    void pressFight() {
        using enum FightStep;
        releaseGuide(fightMaskTag);
        // Built at the press, so the checks see the difficulty chosen last.
        const StageEntry entry{castle(), kivDocInfo->GetCastleEliteDifficult(castle(), difficulty_),
                               isFromChat == ChatMark::Invitation};
        fight(StageFightChecks(entry, {Bag, Invitation, Stamina, Power}), mainStageFlag());
    }

    static void followGuide() {
        if (isTutorialStep(eliteLesson)) globals.IsInGuide = false;
    }

    // Stays within 0 to 2, as it indexes both step tables; select() takes it from the selector's
    // table, which holds nothing else.
    CastleDifficulty difficulty_ = 0;
};

struct LatestElitePopup : Handle<ElitePopup> {};

}  // namespace

NodePtr CreateMapPopupEliteLayer(Node& parent, CastleDifficulty difficulty) {
    auto popup = makeNode<ElitePopup>(parent, difficulty);
    shared<LatestElitePopup>() = {*popup};
    return popup;
}

void MapPopupEliteisFromRUL(ChatMark mark) {
    // With no elite popup alive the mark is dropped, not saved for the next one.
    if (const auto& popup = shared<LatestElitePopup>()) popup->isFromChat = mark;
}

}  // namespace kiv
