/*
 * Builds the root scene and fills its page area and tab bar from one table row per page id.
 * `CreateGameRootScene` first publishes the scene and its areas in `globals`, since the bar and
 * page code find them there and not through arguments. Then come the bar, the scene overlays, the
 * page and last the page's own overlay. `goToPage` builds such a scene and runs it, while
 * `mountPage` and `ShowMainUiButtonControls` change whichever root scene `globals` points to.
 */
#include "client/frame/root_scene.h"

#include "client/enhance/enhance.h"
#include "client/home/home.h"
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/tasks/tasks.h"
#include "client/team/team.h"

namespace kiv {
namespace {

// What `setUpTabBar` does with the bar before the page is created. `LeftToPage` touches neither
// the bar nor the recorded active tab.
enum class Bar {
    Own,     ///< Built afresh, playing its tab's activation.
    Shown,   ///< Placed by `ShowMainUiButtonControls`.
    Hidden,  ///< No bar, although the tab counts as active.
    LeftToPage,
};

// Something laid over a page once it is mounted. A null `create` means no overlay. `MapPage` makes
// it a child of the page itself, so it is lost if the row made no page; `Scene` needs no page.
struct Overlay {
    enum class On { MapPage, Scene };

    On parent = On::Scene;
    NodePtr (*create)(Scene&) = nullptr;
};

struct PageRow {
    PageId id;
    Bar bar;
    // Recorded as the active tab even when the bar is hidden.
    MainTab tab;
    NodePtr (*create)();
    Overlay overlay = {};
};

/// The task module mounts its list itself.
NodePtr taskPage() {
    // The null result makes `mountPage` leave the area alone, so whatever the module puts there is
    // not replaced.
    brik::send(g_Event.task.open, {}, 1);
    return nullptr;
}

// The tab is a template argument because `PageRow::create` is a plain function pointer and cannot
// carry a value.
template <BagTab tab>
NodePtr bagPage() {
    return CreateTeamItemScene(tab);
}

template <NodePtr (*create)(EquipPart)>
NodePtr onWeapon() {
    return create(EquipPart::Weapon);
}

template <int activity>
NodePtr activitiesPage() {
    return createWonderfulActivityScene(activity);
}

// The lambda captures nothing, as both values are template arguments, and so converts to the
// function pointer that `Overlay` stores.
template <auto create, auto tab>
constexpr Overlay modeList{Overlay::On::MapPage, [](Scene&) { return create(tab); }};

// Takes only lambdas without captures. Values that change, such as `globals.EliteChooseIndex`,
// must be read inside the lambda, when the overlay is built.
constexpr Overlay popup(NodePtr (*create)(Scene&)) { return {Overlay::On::Scene, create}; }

constexpr PageRow mapWith(PageId id, Overlay overlay, Bar bar = Bar::Shown) {
    return {id, bar, MainTab::Battle, CreateMapMainScene, overlay};
}

// Every `PageId` but `None` has a row, and the order of rows is free because they are searched by
// id. A new id without a row gives a scene with neither bar nor page.
const PageRow pages[] = {
    {PageId::Home, Bar::Own, MainTab::Home, CreateMainHomeScene},
    {PageId::Team, Bar::Own, MainTab::Team, CreateTeamMainScene},
    {PageId::Map, Bar::Own, MainTab::Battle, CreateMapMainScene},
    {PageId::Tasks, Bar::Own, MainTab::Summon, taskPage},
    {PageId::BagEquipment, Bar::Own, MainTab::Bag, bagPage<BagTab::Equipment>},
    {PageId::PartnerCollection, Bar::Shown, MainTab::Team, CreateTeamPartnerScene},
    {PageId::HomeAgain, Bar::Shown, MainTab::Home, CreateMainHomeScene},
    {PageId::BagGoods, Bar::Own, MainTab::Bag, bagPage<BagTab::Goods>},
    {PageId::EquipLevelUp, Bar::Hidden, MainTab::Team, onWeapon<CreateTeamEquipUpScene>},
    {PageId::Strengthen, Bar::Hidden, MainTab::Team, onWeapon<CreateTeamEquipStrScene>},
    {PageId::Polish, Bar::Hidden, MainTab::Team, onWeapon<CreateTeamEquipPolishScene>},
    mapWith(PageId::WorldChallenge, modeList<CreateMapWorldChallengeLayer, 1>),
    mapWith(PageId::WorldChallenge1, modeList<CreateMapWorldChallengeLayer, 1>),
    mapWith(PageId::WorldChallenge2, modeList<CreateMapWorldChallengeLayer, 2>),
    mapWith(PageId::WorldChallenge3, modeList<CreateMapWorldChallengeLayer, 3>),
    mapWith(PageId::Trial, modeList<CreateMapWorldDevilTestLayer, 1>),
    mapWith(PageId::Trial1, modeList<CreateMapWorldDevilTestLayer, 1>),
    mapWith(PageId::Trial2, modeList<CreateMapWorldDevilTestLayer, 2>),
    mapWith(PageId::Trial3, modeList<CreateMapWorldDevilTestLayer, 3>),
    mapWith(PageId::Trial4, modeList<CreateMapWorldDevilTestLayer, 4>),
    mapWith(PageId::DoubleElite, modeList<createMapDoubleChallenge, DoubleChallengePage::RandomBoss>),
    mapWith(PageId::DoubleChallenge, modeList<createMapDoubleChallenge, DoubleChallengePage::Coop>),
    mapWith(PageId::ElitePopup,
            popup([](Scene& scene) { return CreateMapPopupEliteLayer(scene, globals.EliteChooseIndex); })),
    mapWith(PageId::VersusPopup, popup([](Scene& scene) { return CreateMapVSPOPUPLayer(scene); })),
    mapWith(PageId::StagePopup, popup([](Scene&) { return CreateMapPopupLayer(); }), Bar::LeftToPage),
    mapWith(PageId::SubStagePopup, popup([](Scene&) { return CreateMapPOPUPsmallLayer(); })),
    {PageId::PartnerTeam, Bar::Shown, MainTab::Team, CreateTeamPartnerGoOutNewLayer},
    {PageId::Summon, Bar::Shown, MainTab::Summon, [] { return createSummonMain(); }},
    {PageId::Skills, Bar::Shown, MainTab::Team, CreateTeamSkillGoOutNew},
    {PageId::BagAgain, Bar::Shown, MainTab::Bag, bagPage<BagTab::Equipment>},
    {PageId::JobChange, Bar::Shown, MainTab::Team, CreateTeamMainScene,
     popup([](Scene& scene) { return CreateTeamTransferLayer(scene); })},
    {PageId::Activities, Bar::Hidden, MainTab::Home, activitiesPage<1>},
    {PageId::Activities4, Bar::Hidden, MainTab::Home, activitiesPage<4>},
    {PageId::Activities5, Bar::Hidden, MainTab::Home, activitiesPage<5>},
};

const PageRow* findPage(PageId id) {
    for (const PageRow& row : pages) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// When no bar is made, the area keeps what it had.
void placeTabBar(MainTab tab, bool reset, int tag) {
    if (NodePtr bar = CreateMainUIControlsLayer(tab, reset)) {
        globals.GameRootScene.nodeControl->setChild(std::move(bar), ControlLayerZ, tag);
    }
}

void setUpTabBar(const PageRow& row) {
    if (row.bar == Bar::LeftToPage) return;
    globals.ActiveMainUIBtn = row.tab;
    if (row.bar == Bar::Own) {
        // An own bar carries no tag, so a search for `tabBarTag` does not find it; one placed
        // through `ShowMainUiButtonControls` does have that tag.
        placeTabBar(row.tab, true, noTag);
    } else {
        // `false` still asks for a fresh bar, only without the reset. Leaving the argument out
        // would show the area with no new bar. `None` clears and hides it.
        ShowMainUiButtonControls(row.bar == Bar::Shown ? row.tab : MainTab::None, false);
    }
}

void mountWithOverlay(Scene& scene, const PageRow& row) {
    NodePtr made = row.create();
    // Taken before the move, which hands `made` over to `mountPage`; the overlay may need the page
    // as its parent.
    Node* page = made.get();
    mountPage(std::move(made));

    // Created only after the page is mounted, so it can build on state that creating the page has
    // set.
    NodePtr overlay = row.overlay.create ? row.overlay.create(scene) : nullptr;
    if (!overlay) return;
    if (row.overlay.parent == Overlay::On::Scene) {
        scene.add(std::move(overlay), DlgLayerZ);
    } else if (page) {
        page->add(std::move(overlay), UnderControlLayerZ);
    }
}

}  // namespace

ScenePtr CreateGameRootScene(PageId page) {
    auto scene = makeNode<Scene>();
    const Layout& root = scene->emplace<Layout>("GameRootScene");
    // Must come before the bar and the page: `placeTabBar` and `mountPage` reach their areas
    // through these globals and would otherwise fill the former scene.
    globals.GameScene = *scene;
    globals.GameRootScene = {root.node("nodeScene"), root.node("nodeControl"), root.node("nodeCloud")};
    addRootCameras(*scene);

    const PageRow* row = findPage(page);
    if (row) setUpTabBar(*row);
    addSceneOverlays(*scene);
    if (row) mountWithOverlay(*scene, *row);
    return scene;
}

Scene& goToPage(PageId page) {
    ScenePtr made = CreateGameRootScene(page);
    // The reference is taken while `made` still holds the scene, as the pointer is moved into the
    // director below.
    Scene& scene = *made;
    director().setTimeScale(1);
    director().replaceScene(std::move(made));
    return scene;
}

void mountPage(NodePtr page) {
    if (page && globals.GameRootScene.nodeScene) globals.GameRootScene.nodeScene->setChild(std::move(page));
}

void ShowMainUiButtonControls(MainTab tab, std::optional<bool> reset) {
    Node* area = globals.GameRootScene.nodeControl.get();
    if (!area) return;
    // The area is shown again even when no `reset` is given, which brings back a bar that was only
    // hidden.
    area->setVisible(tab != MainTab::None);
    if (tab == MainTab::None) {
        area->removeChildren();
    } else if (tab >= MainTab::Home && tab <= MainTab::Bag && reset) {
        placeTabBar(tab, *reset, tabBarTag);
    }
}

}  // namespace kiv
