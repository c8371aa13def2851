/*
 * Builds the panel of battle modes from one table, `modes`, whose rows hold each mode's name stem,
 * gate, refusal and way of opening. `addMode` dresses a row's button as locked, open or just
 * unlocking, and ties both of its looks to one press handler. That handler tests the gate afresh,
 * then either refuses or calls the row's opener. The tab helpers choose where the world challenge
 * and the trials open.
 */
#include "client/map/mode_panel.h"

#include "client/map/lessons.h"
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/badges.h"

namespace kiv {
namespace {

constexpr TutorialFlag dailyChallengeLesson = 37;
constexpr CastleUid chestDotFrom = 29;
constexpr int trialTabs = 4;
constexpr int stagesPerTrialTab = 5;

// The layer becomes a child of the map page, so without a page nothing is created.
void addToMapPage(NodePtr (*create)(int tab), int tab) {
    if (globals.layerMapMain) globals.layerMapMain->add(create(tab), UnderControlLayerZ);
}

void openWorldChallenge(Button&) { addToMapPage(CreateMapWorldChallengeLayer, worldChallengeTab()); }
void openTrial(Button&) { addToMapPage(CreateMapWorldDevilTestLayer, trialTab()); }

// For these two, the ranking's reply makes the map page build a fresh panel, with the button enabled again.
void openEndless(Button& button) {
    // Set before the request, because the map page looks at it when the ranking arrives to decide
    // whether to open the endless layer.
    globals.DefaultCastleId = castle::endless;
    kivSocket->SendGetRankList(RankListType::EndlessTop);
    button.setEnabled(false);
}

void openWorldBoss(Button& button) {
    globals.DefaultCastleId = castle::worldBoss;
    showDialog(CreateMapWorldBossPOPUPLayer());
    button.setEnabled(false);
}

void openSevenStage(Button&) { showDialog(CreateMapStageChoiceLayer(director().currentScene())); }

struct Mode {
    /// The stem of its outlets and callbacks: `btnTrial`, `btnTrialBlack`, `nodeTrial`, `pressedTrialMode` and so on.
    std::string_view name;
    // The panel kind that shows this row unlocking; `Gated` appears in no row.
    ModePanelKind unlocking;
    // The catalogue whose frontier is held against `gate`. The trials go by the elite campaign,
    // the other modes by the normal one.
    CastleCatalog progress;
    CastleUid gate;
    NoCompletedCode refusal;
    void (*open)(Button&);

    bool locked() const { return isCastleGateLocked(progress, gate); }
};

constexpr std::array<Mode, 5> modes{{
    {"Challenge", ModePanelKind::WorldChallenge, CastleCatalog::Normal, castle::firstWorldChallenge,
     NoCompletedCode::WorldChallengeLocked, openWorldChallenge},
    {"Trial", ModePanelKind::Trial, CastleCatalog::Elite, castle::firstTrial, NoCompletedCode::TrialLocked, openTrial},
    {"Endless", ModePanelKind::Endless, CastleCatalog::Normal, castle::endless, NoCompletedCode::EndlessLocked,
     openEndless},
    {"World", ModePanelKind::WorldBoss, CastleCatalog::Normal, castle::worldBoss, NoCompletedCode::WorldBossLocked,
     openWorldBoss},
    {"Battle", ModePanelKind::SevenStage, CastleCatalog::Normal, castle::firstSevenStage,
     NoCompletedCode::SevenStageLocked, openSevenStage},
}};

bool chestWaits() {
    const auto field = [](std::string_view name) {
        return kivDocInfo->GetGiftValueInt(MailBoxKind::SevenStageChest, 0, name);
    };
    // Both mail fields must be positive, and the normal frontier must have reached stage 29,
    // before the dot shows.
    return field("MailNum") > 0 && field("mail_id") > 0 &&
           kivDocInfo->GetCastleLastUid(CastleCatalog::Normal) >= chestDotFrom;
}

void addMode(Layout& panel, const Mode& mode, bool unlocking) {
    // A mode in the act of unlocking is drawn open whatever its gate says, though a press still
    // tests the gate.
    const bool locked = !unlocking && mode.locked();
    Button& button = panel.button(format("btn%s", mode.name));
    button.setVisible(!locked);
    panel.node(format("btn%sBlack", mode.name)).setVisible(locked);
    Node& badge = panel.node(format("node%s", mode.name));
    badge.setVisible(locked || unlocking);
    // An open mode has no badge. A visible one is therefore either the lock or the unlocking
    // effect.
    if (badge.visible()) badge.setChild(CreateGeneralUnlock(locked ? LockState::Locked : LockState::JustUnlocked));

    // Holds references, which is sound because `modes` lives as long as the program and the button
    // belongs to the panel that keeps the handler.
    const auto press = [&mode, &button] {
        guidedPress(mapMaskTag);
        if (mode.locked()) return refuse(mode.refusal);
        playSound("UI_click_pop");
        mode.open(button);
    };
    // With one handler for both buttons, a gate that opens after the panel was built lets the next
    // press through, even on the black button.
    panel.bind(format("pressed%sMode", mode.name), press);
    panel.bind(format("pressed%sModeBlack", mode.name), press);
}

}  // namespace

int worldChallengeTab() { return isTutorialStep(dailyChallengeLesson) ? 1 + raw(CheckTodayIsMoneyorPartner()) : 1; }

int trialTab() {
    const auto locked = [](int tab) {
        // Each tab is judged by its first stage: tab 1 by `firstTrial` itself, tab 2 by the stage
        // 5 further on and tab 4 by the one 15 further on.
        return isCastleGateLocked(CastleCatalog::Elite, castle::firstTrial + stagesPerTrialTab * (tab - 1));
    };
    // Searches down from the last tab. If 4 and 3 are locked and 2 is not, the result is 2; tab 1
    // is the answer even when it is locked itself.
    int tab = trialTabs;
    while (tab > 1 && locked(tab)) --tab;
    return tab;
}

NodePtr CreateMapOutMainMode(ModePanelKind kind) {
    auto panel = makeNode<Layout>("MapOutMainMode");
    panel->play("normal");
    // The kinds in the table differ, so at most one mode is shown unlocking. With `Gated`, each
    // goes by its own gate.
    for (const Mode& mode : modes) addMode(*panel, mode, mode.unlocking == kind);
    setBadge(panel->node("nodeBattleRed"), chestWaits());
    return panel;
}

NodePtr CreateMapOutMainModeOpen() {
    auto badge = makeNode<Layout>("MapOutMainModeOpen");
    badge->play("normal");
    return badge;
}

}  // namespace kiv
