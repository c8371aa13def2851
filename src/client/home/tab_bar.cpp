/*
 * Runs the five-tab bar and the functions through which other code changes it. A press lights a
 * tab through SetActiveMainUIBtn, and the release that follows opens the page of whichever tab is
 * lit. The lit tab and the mounted page are kept in globals, while TabBarState holds a handle to
 * the bar that entered last, so that the free functions can find its buttons and skip them when no
 * bar is there.
 */
#include "client/home/tab_bar.h"

#include "client/home/home.h"
#include "client/map/map.h"
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr float barHeight = 60;
constexpr double redDotDelay = 0.5;
constexpr int taskMarkerTag = 99;
/// The frontiers between which the battle tab calls for attention.
constexpr CastleUid firstHintedStage = 4;
constexpr CastleUid lastHintedStage = 10;

class TabBar;

/// What outlives every bar.
struct TabBarState {
    Handle<TabBar> live;
    bool switched = false;  ///< The lit tab has changed at least once.
    // Set by UpdateRedPointStatusData for the summon tab and read when its marker is updated.
    bool taskMarked = false;
};

// The stage comes first, as its catalogue is looked up from it; anything but Elite counts as
// Normal.
void selectLastStage() {
    globals.DefaultCastleId = kivDocInfo->GetCastleLastSelectUid();
    const bool elite = kivDocInfo->GetCastleCatlog(globals.DefaultCastleId) == CastleCatalog::Elite;
    globals.DefaultCastleCatelog = elite ? CastleCatalog::Elite : CastleCatalog::Normal;
}

class TabBar final : public Layout {
public:
    TabBar(MainTab lit, bool reset) : Layout("MainUIControls") {
        for (const MainTab tab : allMainTabs) {
            buttons_[tab] = &node(tabInfo(tab).holder).add(createTabButton(TabButton(raw(tab))));
        }
        // Done on entering because the hit areas are scene positions. The live handle is set
        // before SetActiveMainUIBtn, which finds the buttons through it.
        onEnter([this, lit, reset] {
            shared<TabBarState>().live = *this;
            globals.IsUiBottomPanelShow = false;
            // The bar does not move while it lives: its hit areas are taken once.
            hitAreas_.clear();
            for (const MainTab tab : allMainTabs) {
                hitAreas_.emplace_back(tab, node(format("%sRange", tabInfo(tab).holder)).sceneBox());
            }
            updateHintRing();
            SetActiveMainUIBtn(lit, reset);
            lit == MainTab::Battle ? refreshRedDots() : hideRedDots();
        });
        // The release goes by the lit tab, not by where the finger lifts, so sliding off a button
        // still opens its page.
        onTouch({.began = [this](const Touch& touch) { return press(touch.position); },
                 .ended = [this](const Touch&) { release(globals.ActiveMainUIBtn); }});
    }

    Layout* buttonOf(MainTab tab) const { return buttons_.contains(tab) ? buttons_.at(tab) : nullptr; }

private:
    Claim press(Vec2 point) {
        if (point.y > barHeight) return Claim::Pass;
        for (const auto& [tab, area] : hitAreas_) {
            const TabInfo& info = tabInfo(tab);
            if (!area.contains(point)) continue;
            globals.GuideIsValid = true;
            if (info.guideMask) removeGuideMask(*info.guideMask);
            if (tab == MainTab::Battle) kivSocket->SendInfoGetServerLocalTime();
            SetActiveMainUIBtn(tab, false);
            if (tab != MainTab::Battle) hideRedDots();
            return Claim::Swallow;
        }
        return Claim::Pass;
    }

    void release(MainTab tab) {
        // A tab without a button ends here, and so does a release before the lit tab has ever
        // changed.
        if (!buttonOf(tab) || !shared<TabBarState>().switched) return;
        updateHintRing();
        // A scene of its own, such as the camp, has no page area to fill.
        const bool onRootScene = scene() == globals.GameScene.get();
        if (onRootScene && globals.DefaultMainSceneId == tab) return;

        showTabLook(*buttonOf(tab), TabLook::Click);
        playSound("UI_biaoqian");
        const auto mount = [tab] { mountPage(tabInfo(tab).createPage()); };
        if (tab == MainTab::Battle) selectLastStage();
        if (!onRootScene) {
            goToPage(tabInfo(tab).rootPage);
        } else if (tab == MainTab::Battle) {
            behindClouds(*this, mount);  // The map brings a bar of its own, with fresh red dots.
        } else {
            mount();
        }
    }

    // The ring calls a player whose frontier is at stages 4 to 10 to the battle tab, and is hidden
    // once that tab is lit.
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
        for (const auto& [tab, button] : buttons_) {
            if (!tabInfo(tab).hasNews) continue;
            Node& dot = button->node("nodeRedDot");
            // Whether news is due is settled now and shown half a second later. The timer belongs
            // to the dot, so the reference it captures does not outlive it.
            dot.after(redDotDelay, [&dot, due = !globals.IsInGuide && tabInfo(tab).hasNews()] { dot.setVisible(due); });
        }
    }

    void hideRedDots() {
        for (const auto& [tab, button] : buttons_) {
            if (tabInfo(tab).hasNews) button->node("nodeRedDot").hide();
        }
    }

    std::map<MainTab, Layout*> buttons_;
    std::vector<std::pair<MainTab, Rect>> hitAreas_;
};

Layout* liveButton(MainTab tab) {
    const TabBar* bar = shared<TabBarState>().live.get();
    return bar ? bar->buttonOf(tab) : nullptr;
}

}  // namespace

NodePtr CreateMainUIControlsLayer(MainTab tab, bool reset) { return makeNode<TabBar>(tab, reset); }

Layout* liveTabBar() { return shared<TabBarState>().live.get(); }

void showTabLook(MainTab tab, TabLook look) {
    if (Layout* button = liveButton(tab)) showTabLook(*button, look);
}

// With Home lit, asking for Team plays CToN on Home and Click on Team; asking for Home again plays
// Clicked alone and leaves `switched` as it was.
void SetActiveMainUIBtn(MainTab tab, bool reset) {
    if (reset) {
        for (const MainTab each : allMainTabs) showTabLook(each, TabLook::Normal);
        // With no tab lit, the requested one counts as new below and plays Click even if it was
        // lit before.
        globals.ActiveMainUIBtn = MainTab::None;
    }
    if (globals.ActiveMainUIBtn == tab) return showTabLook(tab, TabLook::Clicked);
    showTabLook(globals.ActiveMainUIBtn, TabLook::CToN);
    globals.ActiveMainUIBtn = tab;
    showTabLook(tab, TabLook::Click);
    shared<TabBarState>().switched = true;
}

void SetDefaultMainSceneId(MainTab page) { globals.DefaultMainSceneId = page; }

void UpdateRedPointStatusData(MainTab tab, bool allow) {
    if (tab == MainTab::Summon) shared<TabBarState>().taskMarked = allow && NeedShowRedPoint();
    UpdateRedPointStatusView(tab);
}

void UpdateRedPointStatusView(MainTab tab) {
    brik::send(g_Event.task.update);
    const Layout* button = tab == MainTab::Team || tab == MainTab::Summon ? liveButton(tab) : nullptr;
    if (Node* marker = button ? button->childByTag(taskMarkerTag) : nullptr) {
        // The marker needs a marked summon tab and a lit battle tab; on the team tab it is hidden.
        const bool marked = tab == MainTab::Summon && shared<TabBarState>().taskMarked;
        marker->setVisible(marked && globals.ActiveMainUIBtn == MainTab::Battle);
    }
}

Vec2 tabButtonPosition(MainTab tab) {
    const Layout* button = liveButton(tab);
    // The button sits in its holder, and the holder's position is what places it on the bar.
    // Without a bar the answer is a default Vec2.
    return button ? button->parent()->position() : Vec2{};
}

}  // namespace kiv
