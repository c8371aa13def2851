#include "client/home/home.h"
#include "client/home/tab_buttons.h"
#include "client/map/map.h"
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/team/team.h"

namespace kiv {
namespace {

constexpr float barHeight = 60;
constexpr int taskMarkerTag = 99;
/// The frontiers between which the battle tab calls for attention.
constexpr CastleUid firstHintedStage = 4;
constexpr CastleUid lastHintedStage = 10;

struct Tab {
    MainTab tab;
    std::string_view holder;
    std::optional<int> guideMask;
    PageId rootPage;
    NodePtr (*createPage)();
};

constexpr std::array<Tab, 5> tabs{{
    {MainTab::Home, "nodeHome", 3, PageId::Home, CreateMainHomeScene},
    {MainTab::Team, "nodeTeam", 8, PageId::Team, CreateTeamMainScene},
    {MainTab::Battle, "nodeBattle", 10, PageId::Map, CreateMapMainScene},
    {MainTab::Summon, "nodeMission", std::nullopt, PageId::Summon, [] { return createSummonMain(); }},
    {MainTab::Bag, "nodeBackPack", 4, PageId::BagEquipment, [] { return CreateTeamItemScene(BagTab::Equipment); }},
}};

const Tab* findTab(MainTab tab) {
    return raw(tab) >= 1 && raw(tab) <= std::ssize(tabs) ? &tabs[raw(tab) - 1] : nullptr;
}

class TabBar;

/// What outlives every bar.
struct TabBarState {
    Handle<TabBar> live;
    bool switched = false;  ///< The lit tab has changed at least once.
    bool taskMarked = false;
};

void selectLastStage() {
    globals.DefaultCastleId = kivDocInfo->GetCastleLastSelectUid();
    const bool elite = kivDocInfo->GetCastleCatlog(globals.DefaultCastleId) == CastleCatalog::Elite;
    globals.DefaultCastleCatelog = elite ? CastleCatalog::Elite : CastleCatalog::Normal;
}

class TabBar final : public Layout {
public:
    TabBar(MainTab lit, bool reset) : Layout("MainUIControls") {
        for (const Tab& tab : tabs) buttons_.push_back(&node(tab.holder).add(createTabButton(tab.tab)));
        onEnter([this, lit, reset] {
            shared<TabBarState>().live = *this;
            globals.IsUiBottomPanelShow = false;
            updateHintRing();
            SetActiveMainUIBtn(lit, reset);
            lit == MainTab::Battle ? refreshRedDots() : hideRedDots();
        });

        TouchListener listener;
        listener.began = [this](const Touch& touch) { return press(touch.position); };
        listener.ended = [this](const Touch&) { release(); };
        onTouch(std::move(listener));
    }

    TabButton* buttonOf(MainTab tab) const { return findTab(tab) ? buttons_[raw(tab) - 1] : nullptr; }

private:
    Claim press(Vec2 point) {
        if (point.y > barHeight) return Claim::Pass;
        for (const Tab& tab : tabs) {
            if (!node(format("%sRange", tab.holder)).sceneBox().contains(point)) continue;
            globals.GuideIsValid = true;
            if (tab.guideMask) removeGuideMask(*tab.guideMask);
            if (tab.tab == MainTab::Battle) kivSocket->SendInfoGetServerLocalTime();
            SetActiveMainUIBtn(tab.tab, false);
            if (tab.tab != MainTab::Battle) hideRedDots();
            return Claim::Swallow;
        }
        return Claim::Pass;
    }

    void release() {
        const Tab* tab = findTab(globals.ActiveMainUIBtn);
        if (!tab || !shared<TabBarState>().switched) return;
        updateHintRing();
        // A scene of its own, such as the camp, has no page area to fill.
        const bool onRootScene = scene() == globals.GameScene.get();
        if (onRootScene && globals.DefaultMainSceneId == tab->tab) return;

        buttonOf(tab->tab)->play("click");
        playSound("UI_biaoqian");
        if (tab->tab == MainTab::Battle) selectLastStage();
        if (!onRootScene) {
            goToPage(tab->rootPage);
        } else if (tab->tab == MainTab::Battle) {
            // The map brings a bar of its own, with fresh red dots.
            behindClouds(*this, [] { mountPage(CreateMapMainScene()); });
        } else {
            mountPage(tab->createPage());
        }
    }

    void updateHintRing() {
        Node& ring = buttonOf(MainTab::Battle)->node("nodeGuide");
        const CastleUid frontier = kivDocInfo->GetCastleLastUid(CastleCatalog::Normal);
        if (globals.ActiveMainUIBtn == MainTab::Battle) {
            ring.hide();
        } else if (frontier >= firstHintedStage && frontier <= lastHintedStage && !globals.IsInGuide) {
            ring.show();
            ring.setChild(CreateGuideLight());
        }
    }

    void refreshRedDots() {
        for (const Tab& tab : tabs) {
            Node* dot = buttonOf(tab.tab)->find("nodeRedDot");
            if (dot) dot->after(0.5, [dot, due = tabHasNews(tab.tab)] { dot->setVisible(due); });
        }
    }

    void hideRedDots() {
        for (const TabButton* button : buttons_) {
            if (Node* dot = button->find("nodeRedDot")) dot->hide();
        }
    }

    std::vector<TabButton*> buttons_;
};

TabButton* liveButton(MainTab tab) {
    const TabBar* bar = shared<TabBarState>().live.get();
    return bar ? bar->buttonOf(tab) : nullptr;
}

void playOn(MainTab tab, std::string_view timeline) {
    if (TabButton* button = liveButton(tab)) button->play(timeline);
}

}  // namespace

NodePtr CreateMainUIControlsLayer(MainTab tab, bool reset) { return makeNode<TabBar>(tab, reset); }

void SetActiveMainUIBtn(MainTab tab, bool reset) {
    if (reset) {
        for (const Tab& each : tabs) playOn(each.tab, "normal");
        globals.ActiveMainUIBtn = MainTab::None;
    }
    if (globals.ActiveMainUIBtn == tab) return playOn(tab, "clicked");
    playOn(globals.ActiveMainUIBtn, "cton");
    globals.ActiveMainUIBtn = tab;
    playOn(tab, "click");
    shared<TabBarState>().switched = true;
}

void SetDefaultMainSceneId(MainTab page) { globals.DefaultMainSceneId = page; }

void UpdateRedPointStatusData(MainTab tab, bool allow) {
    if (tab == MainTab::Summon) shared<TabBarState>().taskMarked = allow && NeedShowRedPoint();
    UpdateRedPointStatusView(tab);
}

void UpdateRedPointStatusView(MainTab tab) {
    brik::send(g_Event.task.update);
    const TabButton* button = tab == MainTab::Team || tab == MainTab::Summon ? liveButton(tab) : nullptr;
    if (Node* marker = button ? button->childByTag(taskMarkerTag) : nullptr) {
        const bool marked = tab == MainTab::Summon && shared<TabBarState>().taskMarked;
        marker->setVisible(marked && globals.ActiveMainUIBtn == MainTab::Battle);
    }
}

Vec2 tabButtonPosition(MainTab tab) {
    const TabButton* button = liveButton(tab);
    return button ? button->parent()->position() : Vec2{};
}

}  // namespace kiv
