/*
 * Gives the enhancement pages their common frame and the ways back from them. The constructor
 * stores the slot in `globals.IndexTeamWeanpon`, from which the column and the piece lookups read
 * it again. A touch gathers marks from its start to its end, and the derived page's `turnPage`
 * decides where they lead. `ReturnBackIndex` holds the stage to go back to, or 0 for none; the two
 * return functions use it up, and a turn to the polish or strengthen page clears it.
 */
#include "client/enhance/enhance_page.h"

#include "client/enhance/enhance.h"
#include "client/enhance/enhanced_piece.h"
#include "client/equipment/equipment.h"
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"

namespace kiv {
namespace {

/// A swipe is a longer step than this between two reports of the finger.
constexpr float swipeStep = 50;

/// The co-op stages come in two runs of nine, whose first ids lie ten apart.
bool hasCoopPopup(CastleUid stage) {
    constexpr int runs = 2;
    constexpr int idsPerRun = 10;
    constexpr int stagesPerRun = 9;
    const int offset = stage - castle::firstDoubleChallenge;
    // Offsets 0 to 8 and 10 to 18 pass, while 9 and 19 fall after a run's ninth stage. The test
    // for a negative offset is needed, since -3 % 10 is -3 in C++ and would pass as less than 9.
    return offset >= 0 && offset < runs * idsPerRun && offset % idsPerRun < stagesPerRun;
}

/// Opens the stage's popup over the map of `scene`, which may not be running yet.
void reopenStage(CastleUid stage, Scene& scene) {
    switch (kivDocInfo->GetCastleCatlog(stage)) {
        case CastleCatalog::WorldChallenge1:
        case CastleCatalog::WorldChallenge2:
        case CastleCatalog::WorldChallenge3:
        case CastleCatalog::Trial1:
        case CastleCatalog::Trial2:
        case CastleCatalog::Trial3:
        case CastleCatalog::Trial4: showDialog(CreateMapPopup2Layer()); break;
        case CastleCatalog::Elite: showDialog(CreateMapPopupEliteLayer(scene)); break;
        case CastleCatalog::DoubleChallenge:
            // Without a map layer neither the co-op page nor the stage's own popup opens.
            if (!globals.layerMapMain) break;
            globals.layerMapMain->add(createMapDoubleChallenge(DoubleChallengePage::Coop), UnderControlLayerZ);
            if (hasCoopPopup(stage)) showDialog(createMapDoublePOPUP(stage));
            break;
        case CastleCatalog::SevenStage:
            showDialog(CreateMapStageChoiceLayer(scene));
            showChoiceStageBackLayer();
            break;
        default: {
            const bool mainStage = kivDocInfo->GetCastleDotDetail(stage) == CastleDotDetail::Main;
            showDialog(mainStage ? CreateMapPopupLayer() : CreateMapPOPUPsmallLayer());
        }
    }
}

}  // namespace

EnhancePage::EnhancePage(std::string_view layout, SceneType type, EquipPart slot) : Page(layout) {
    announce(MainTab::Team, type);
    // Stored before the derived constructor runs, which may then draw through `selectedSlot`.
    globals.IndexTeamWeanpon = slot;
    play("App");
    node("nodeEquipTop").setChild(CreateTopAttribute());
    // This only registers callbacks, so the pure virtual `turnPage` is first called by a touch,
    // once the derived page is built.
    watchTurns();
}

void EnhancePage::drawSlotColumn(SlotColumnMode mode) {
    node("nodeNowEquip").setChild(CreateTeamEquipUpEq(globals.IndexTeamWeanpon, mode));
}

void EnhancePage::showPanels(bool pieceWorn) {
    // A slot that is empty draws nothing, and its panels would stand as bare captions and arrows.
    for (const char* outlet : {"figures", "costs"}) node(outlet).setVisible(pieceWorn);
}

EquipDbid EnhancePage::takeAnsweredPiece() {
    // Taking the piece also clears it, so one request answers for one reply.
    return awaited_ ? std::exchange(awaited_, {}) : wornPiece(selectedSlot());
}

void EnhancePage::watchTurns() {
    TouchListener listener;
    listener.began = [this](const Touch& touch) {
        marks_ = {.left = node("LeftArrow").sceneBox().contains(touch.position),
                  .right = node("RightArrow").sceneBox().contains(touch.position)};
        return Claim::Swallow;
    };
    listener.moved = [this](const Touch& touch) {
        // The step is measured between two reports, not from the start of the touch: a slow drag
        // in steps of 10 never turns the page, however long it is. A step of 60 marks the right
        // side and one of -60 the left, while exactly 50 marks none.
        const float step = touch.delta().x;
        if (marks_.swiped || std::abs(step) <= swipeStep) return;
        marks_.swiped = true;
        (step > 0 ? marks_.right : marks_.left) = true;
    };
    listener.ended = [this](const Touch&) {
        // The marks are cleared before the turn, because `turnPage` may mount another page in
        // place of this one. If both sides are marked, as when a touch begins on the right arrow
        // and swipes left, the left side wins.
        const TurnMarks marks = std::exchange(marks_, {});
        if (marks.left || marks.right) turnPage(marks.left ? Side::Left : Side::Right);
    };
    // A touch taken away from the page asks for no page.
    listener.cancelled = [this](const Touch&) { marks_ = {}; };
    onTouch(std::move(listener));
}

void EnhancePage::goToPolishPage() {
    if (!isPolishOpen()) return ShowNoCompleted(NoCompletedCode::PolishLocked);
    // Cleared only once the page is known to be open, so a refused turn keeps the way back to the
    // stage.
    globals.ReturnBackIndex = 0;
    mountPage(CreateTeamEquipPolishScene(orWeapon(CheckEquipingOtherAttribute())));
}

void EnhancePage::goToStrengthenPage() {
    if (!isStrengthenOpen()) return ShowNoCompleted(NoCompletedCode::StrengthenLocked);
    globals.ReturnBackIndex = 0;
    mountPage(CreateTeamEquipStrScene(orWeapon(CheckEquipingStrRecommend())));
}

void EnhancePage::goToBag() {
    playSound("UI_click_pop");
    mountPage(CreateTeamItemScene(BagTab::Equipment));
    ShowMainUiButtonControls(MainTab::Bag, false);
}

void EnhancePage::offerGold() {
    playSound("UI_click_pop");
    showDialog(CheckAllBadgeInfo().empty() ? CreateShopBuyGoldLayer() : CreateEquipSellTips());
}

void returnFromEnhancement() {
    // Read and reset in one step, so that a later return does not lead to the same stage again.
    const CastleUid stage = std::exchange(globals.ReturnBackIndex, 0);
    if (stage == 0) {
        ShowMainUiButtonControls(MainTab::Team, false);
        mountPage(CreateTeamMainScene());
        return;
    }
    globals.DefaultCastleId = stage;
    NodePtr map = CreateMapMainScene();
    reopenStage(stage, director().currentScene());
    mountPage(std::move(map));
    ShowMainUiButtonControls(MainTab::Battle, false);
}

void returnFromPartnerScene() {
    const CastleUid stage = std::exchange(globals.ReturnBackIndex, 0);
    if (stage == 0) {
        director().replaceScene(CreateGameRootScene(PageId::PartnerCollection));
        return;
    }
    globals.DefaultCastleId = stage;
    ScenePtr root = CreateGameRootScene(PageId::Map);
    // The reference is taken before the scene is moved to the director. The popup needs this
    // scene, and `currentScene` may still give the old one just after the replacement.
    Scene& scene = *root;
    director().replaceScene(std::move(root));
    reopenStage(stage, scene);
}

}  // namespace kiv
