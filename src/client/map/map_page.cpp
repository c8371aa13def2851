/*
 * Runs the campaign map page, which shows one map at a time in a horizontal scroller. Arrows and
 * flicks go through `turn`, and the catalogue buttons through `switchCatalog`; both wait for the
 * clouds to close and end in `showMap`, which rebuilds the switches and the sheet. The globals
 * `DefaultCastleCatelog` and `DefaultMapId` carry the chosen catalogue and the last map that may
 * be turned to, so they must be set before `showMap` runs. `globals.layerMapMain` is how other
 * code finds the page, and it changes hands as pages enter and leave.
 */
#include "client/map/map_page.h"

#include "client/home/home.h"
#include "client/map/dialogs.h"
#include "client/map/lessons.h"
#include "client/map/map.h"
#include "client/map/map_sheet.h"
#include "client/map/timed_modes.h"
#include "client/modes/modes.h"
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/icons.h"
#include "client/widgets/power_change.h"

namespace kiv {
namespace {

// `showMap` indexes this with the map number less one, so it needs an entry for each map up to
// `mapCount`.
constexpr std::array sheetBuilders{CreateNodeMap2, CreateNodeMap3, CreateNodeMap4,
                                   CreateNodeMap5, CreateNodeMap6, CreateNodeMap7};

// Vertical travel beyond `flickStep` turns the map, while sideways travel beyond `dragStep` only
// hides the overlays.
constexpr float flickStep = 20;
constexpr float dragStep = 3;
constexpr int dimArrowOpacity = 125;
/// The map scrolls no further left than this, however wide its picture.
constexpr float farthestScroll = -500;
constexpr int framesPerTaskUnlock = 5;

// Tags of the tutorial's masks.
constexpr int eliteMaskTag = 5;
constexpr int battleTabMaskTag = 10;
constexpr int rewardMaskTag = 3;
constexpr int taskMaskTag = 8;

constexpr TutorialFlag stillMapLesson = 13;
/// The steps that wait for a task's reward to be claimed.
constexpr std::array claimLessons{10, 11, 54};
/// The steps that leave a mask on the root scene when the player skips the tutorial.
constexpr TutorialFlag rewardMaskLesson = 54;
constexpr std::array taskMaskLessons{59, 69, 76};

bool isAnyTutorialStep(std::span<const TutorialFlag> steps) { return std::ranges::any_of(steps, isTutorialStep); }

/// A mode list may have left its own catalogue selected.
void selectCampaign() {
    if (globals.DefaultCastleCatelog != CastleCatalog::Elite) globals.DefaultCastleCatelog = CastleCatalog::Normal;
}

// Goes by the catalogue selected at the moment of the call, which is why `switchCatalog` selects
// the new one first.
int furthestMap() { return kivDocInfo->GetCastleLastMapUid(globals.DefaultCastleCatelog); }

void showTabBar() { ShowMainUiButtonControls(MainTab::Battle, false); }

void leaveTutorial() {
    showTabBar();
    if (!globals.GameScene) return;
    if (isTutorialStep(rewardMaskLesson)) globals.GameScene->removeChildByTag(rewardMaskTag);
    if (isAnyTutorialStep(taskMaskLessons)) globals.GameScene->removeChildByTag(taskMaskTag);
}

void continueAfterBanner() {
    // This step waits for the next normal popup, so closing a banner must not move the tutorial
    // on.
    if (isTutorialStep(invitationLesson)) return;
    globals.IsChangeLayer = false;
    CheckMapGuideTriggers();
}

}  // namespace

// The page registers itself before the other steps, so that code they call can already find it
// through `current()` or `isMapShown()`.
MapPage::MapPage() : Page("MapOutMainUI") {
    globals.layerMapMain = *this;
    director().setTimeScale(1);
    play("Normal");
    const Scene* running = director().runningScene();
    if (!running || !running->childByTag(tabBarTag)) showTabBar();
    removeGuideMask(battleTabMaskTag);
    announce(MainTab::Battle, SceneType::Map);
    kivDocInfo->SetEndlessFightOrRestart(0);
    globals.mapIdCurrent = globals.DefaultMapId = furthestMap();

    uncover();
    addTimedModes(*this);
    presentInvitations(SceneType::Map);
    brik::send(g_Event.task.openQuick, QuickTaskBody{node("nodeTaskGuide").position(), *this});
    CheckMapGuideTriggers();
    node("nodeChat").setChild(CreateMainHomeChat(1), DlgLayerZ + 1);
    kivPlayerInfo->setPlayerAttribute();
    kivDocInfo->SoundEnginePlayMusicById(MusicIdMap);
    showModePanel(ModePanelKind::Gated);
    // Comes after the tutorial triggers, because `showMap` reads the current step to decide where
    // the map starts and whether it scrolls.
    showMap(globals.DefaultMapId);

    countFrames();
    watchSwipes();
    bindButtons();
    listenForEvents();
    // The exit handler clears these globals, so a page that comes back on stage has to claim them
    // again.
    onEnter([this] {
        globals.layerMapMain = *this;
        globals.mapIdCurrent = map_;
    });
    // The next map page is often built before this one leaves, and the globals are then its own.
    onExit([this] {
        // Only another map page stops the clearing. If none is registered, the globals are reset
        // all the same.
        if (current() && current() != this) return;
        globals.layerMapMain.reset();
        globals.mapIdCurrent = 0;
    });
    // Comes last, when the listeners are in place for any event that this raises.
    kivSocket->ProcessPoolMessage();
}

// The cast gives null both when nothing is registered and when the registered node is not a
// `MapPage`, so callers must test the result.
MapPage* MapPage::current() { return dynamic_cast<MapPage*>(globals.layerMapMain.get()); }

void MapPage::bindButtons() {
    // The coloured and the grey button share this handler, so the gate at the time of the press
    // decides, not the look of the button.
    const auto elite = [this] {
        guidedPress(eliteMaskTag);
        if (isCastleGateLocked(CastleCatalog::Normal, castle::firstElite)) return refuse(NoCompletedCode::EliteLocked);
        switchCatalog(CastleCatalog::Elite);
    };
    bind("pressedElite", elite);
    bind("pressedEliteGray", elite);
    bind("pressedNormal", [this] { switchCatalog(CastleCatalog::Normal); });
    bind("pressedDispute", [] {});
    bind("pressedDisputeGray", [] {});
    bind("pressedMapUp", [this] { turn(1); });
    bind("pressedMapDown", [this] { turn(-1); });
    bind("pressedChapter", [] {
        playSound("UI_click_pop");
        showDialog(CreateChapterLayer(globals.DefaultCastleCatelog));
    });
}

void MapPage::listenForEvents() {
    listen(event::repeatSkillUp, [] { showPowerChange(); });
    listen(event::battleSkillSuccess, [] { showPowerChange(); });
    // `openEndless` selects the endless stage before it asks for the ranking, and that selection
    // is what opens the endless layer on the reply. The panel is rebuilt whichever stage is
    // selected.
    listen(event::playerRank, [this] {
        if (globals.DefaultCastleId == castle::endless) showDialog(CreateMapEndlessLayer(director().currentScene()));
        showModePanel(ModePanelKind::Gated);
    });
    listen(event::deleteBoxMail, [this] { showModePanel(ModePanelKind::Gated); });
    listen(event::getQuickTaskReward, [] {
        if (isAnyTutorialStep(claimLessons)) CheckMapGuideTriggers();
    });
    listen(event::sweepSuccess, [this] {
        // Reading the flag also clears it, so one marked sweep refreshes the map once and other
        // sweeps leave it alone.
        if (!std::exchange(globals.IsNianYa, false)) return;
        // The limit moves along with the map shown; otherwise `turn` would still stop at the old
        // one.
        showMap(globals.DefaultMapId = furthestMap());
        CheckMapGuideTriggers();
    });
    listen(event::eliteGuide, [] { continueAfterBanner(); });
    listen(event::closeEliteOpen, [] { continueAfterBanner(); });
    listen(event::openQuickTaskState, [] { CheckMapGuideTriggers(); });
    listen(event::skipGuideInfo, [] { leaveTutorial(); });
    listen(event::closeTackUi, [] { showTabBar(); });
}

void MapPage::countFrames() {
    everyFrame([frame = 0]() mutable {
        // Clears the flag on frames 5, 10, 15 and so on, which at 60 frames a second is twelve
        // times a second.
        if (++frame % framesPerTaskUnlock == 0) globals.GlobalCilck = false;
    });
}

void MapPage::watchSwipes() {
    const auto showOverlays = [this](bool shown) {
        node("nodeMode").setVisible(shown);
        node("nodeGuideVs").setVisible(shown);
    };
    const auto moved = [this, showOverlays](const Touch& touch) {
        // Once a touch counts as a flick, later moves are ignored, so its direction stays fixed. A
        // vertical delta of -25 exceeds 20 and gives direction 1, the next map; a delta of -15
        // makes no flick. Touches that began outside the map area do nothing here.
        if (isFastMove || !node("nodeMap").sceneBox().contains(touch.start)) return;
        isFastMove = std::abs(touch.delta().y) > flickStep;
        flickDirection_ = touch.delta().y < 0 ? 1 : -1;
        if (std::abs(touch.delta().x) > dragStep) showOverlays(false);
    };
    // Serves ended and cancelled touches alike, so the overlays come back in both cases, but a
    // cancelled touch never turns the map.
    const auto finish = [this, showOverlays](const Touch&) {
        isFastMove = false;
        showOverlays(true);
    };
    const auto ended = [this, finish](const Touch& touch) {
        // Must come before `finish`, which clears the flag tested here.
        if (isFastMove) turn(flickDirection_);
        finish(touch);
    };
    onTouch(
        {.began = [](const Touch&) { return Claim::Swallow; }, .moved = moved, .ended = ended, .cancelled = finish});
}

void MapPage::uncover() { node("nodeCloud").setChild(CreateMapOutCloud(CloudKind::Uncover), DlgLayerZ + 2); }

void MapPage::switchCatalog(CastleCatalog catalog) {
    playSound("UI_xuanzeguanka");
    behindClouds(*this, [this, catalog] {
        globals.DefaultCastleCatelog = catalog;
        // The elite lesson plays on map 1 however far the player has come. As this is also the
        // limit for `turn`, the next map is refused meanwhile.
        globals.DefaultMapId = catalog == CastleCatalog::Elite && isTutorialStep(eliteLesson) ? 1 : furthestMap();
        uncover();
        showMap(globals.DefaultMapId);
    });
}

void MapPage::turn(int direction) {
    if (map_ + direction < 1) return;
    // With map 3 shown and a limit of 3, a step forward is refused with a message, while a step
    // back goes to map 2. A step below map 1 is dropped silently.
    if (direction > 0 && map_ >= globals.DefaultMapId) return refuse(NoCompletedCode::NextMapLocked);
    playSound("UI_xuanzeguanka");
    // Stays set until `showMap` clears it, so further presses while the clouds close play the
    // sound but queue no second turn.
    if (std::exchange(turning_, true)) return;
    // `map_` is read when the clouds have closed, not at the press. If a switch has meanwhile
    // shown map 2 as the furthest, min(2 + 1, 2) keeps map 2.
    behindClouds(*this, [this, direction] {
        uncover();
        // A catalogue switch or a chapter picked under the clouds may have left the next map beyond the furthest.
        showMap(std::min(map_ + direction, globals.DefaultMapId));
    });
}

void MapPage::showMap(int map) {
    // Must come first, since the catalogue it settles is copied to `catalog_`, on which the
    // switches and the sheet depend.
    selectCampaign();
    turning_ = false;
    catalog_ = globals.DefaultCastleCatelog;
    globals.mapIdCurrent = map_ = map >= 1 && map <= mapCount ? map : 1;
    showSwitches();

    MapSheet sheet = sheetBuilders[map_ - 1](catalog_, [this](int position) { openStage(position); });
    Node& area = node("nodeMap");
    auto& scroll = area.setChild(makeNode<ScrollView>(area.size(), Direction::Horizontal));
    scroll.setBounce(false);
    scroll.setClipBleeding(true);
    scroll.setContentSize(sheet.size);
    scroll.container().add(std::move(sheet.root));
    const Vec2 start = scroll.clamped(sheet.startOffset);
    // Pins the height and keeps the sideways offset between -500 and 0: -620 becomes -500, and 40
    // becomes 0.
    const auto held = [start](Vec2 offset) { return Vec2{std::clamp(offset.x, farthestScroll, 0.f), start.y}; };
    scroll.onScroll([&scroll, held] {
        // The offset is written only when it breaks the limits. A corrected offset passes `held`
        // unchanged, so a scroll event raised by the correction ends here.
        if (const Vec2 offset = held(scroll.offset()); offset != scroll.offset()) scroll.setOffset(offset);
    });
    // The elite lesson starts at the left edge instead of the current stage, and the next line
    // keeps the map there.
    scroll.setOffset(isTutorialStep(eliteLesson) ? Vec2{0, start.y} : held(start));
    scroll.setScrollEnabled(!isTutorialStep(stillMapLesson) && !isTutorialStep(eliteLesson));
}

void MapPage::showSwitches() {
    const bool eliteOpen = kivDocInfo->GetCastleLastMapUid(CastleCatalog::Normal) > 1;
    const bool elite = catalog_ == CastleCatalog::Elite;
    const auto showAll = [this](std::initializer_list<std::string_view> outlets, bool shown) {
        for (const std::string_view outlet : outlets) node(outlet).setVisible(shown);
    };
    // The rows cover three cases. While elite is closed, the normal picture stands beside the grey
    // elite button and its lock; once it is open, the catalogue on show has its bright picture,
    // and the other one a grey picture and a working button.
    showAll({"spriteNormalGray", "spriteElite", "btnNormal"}, eliteOpen && elite);
    showAll({"spriteEliteGray", "btnElite"}, eliteOpen && !elite);
    showAll({"spriteNormal"}, !eliteOpen || !elite);
    showAll({"btnEliteGray", "nodeElite"}, !eliteOpen);
    if (!eliteOpen) node("nodeElite").setChild(CreateGeneralUnlock(LockState::Locked));
    node("nodeDispute").setChild(CreateGeneralUnlock(LockState::Locked));
    node("nodeEliteEmbers").setVisible(elite);

    // The arrows dim at the first and last map that exist, not at the player's limit. Before a map
    // that is still locked the arrow stays bright, and `turn` gives the refusal.
    node("btnMapUp").setOpacity(map_ == mapCount ? dimArrowOpacity : 255);
    node("btnMapDown").setOpacity(map_ == 1 ? dimArrowOpacity : 255);
    setPicture(node("nodeMapName"), format("ic_map_stage_name_%d.png", map_));
}

void MapPage::openStage(int position) {
    if (map_ == 1) guidedPress(mapMaskTag);
    // The sheet reports only a position; the page supplies the catalogue and map that it is
    // showing.
    openCampaignStage(kivDocInfo->GetCastleUid(catalog_, map_, position), TappedFrom::Button);
}

void MapPage::showModePanel(ModePanelKind kind) { node("nodeMode").setChild(CreateMapOutMainMode(kind)); }

void MapPage::celebrateElite() {
    // `showSwitches` hides this node once elite is open, so it has to be shown again for the
    // unlocking badge to be seen.
    node("nodeElite").show();
    node("nodeElite").setChild(CreateGeneralUnlock(LockState::JustUnlocked));
}

NodePtr CreateMapMainScene() { return makeNode<MapPage>(); }

// Some pages set no scene type, so the type alone may be left over from the map.
bool isMapShown() { return kivDocInfo->GetSceneType() == SceneType::Map && globals.layerMapMain; }

void SwitchMap(int mapId) {
    if (MapPage* page = MapPage::current()) page->showMap(mapId);
}

}  // namespace kiv
