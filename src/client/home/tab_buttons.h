#pragma once

#include "client/frame/root_scene.h"
#include "engine/layout/layout.h"

/// The buttons of the tab bar. The bar takes the touches; a button only shows its state.
namespace kiv {

/// Numbered like `MainTab`. No bar carries the shop's button.
enum class TabButton { Home = 1, Team, Battle, Summon, Bag, Shop };

struct TabInfo {
    std::string_view layout;
    std::string_view holder = {};       ///< The bar's outlet for the button; its hit area adds "Range".
    std::optional<int> guideMask = {};  ///< The tag of the tutorial's mask that points at it.
    PageId rootPage = PageId::None;
    NodePtr (*createPage)() = nullptr;
    bool (*hasNews)() = nullptr;  ///< The rule of its red dot, if it has one.
    bool clicksSilently = false;
};

inline constexpr std::array allMainTabs{MainTab::Home, MainTab::Team, MainTab::Battle, MainTab::Summon, MainTab::Bag};
const TabInfo& tabInfo(TabButton button);
/// The tab must be one of the five.
inline const TabInfo& tabInfo(MainTab tab) { return tabInfo(TabButton(raw(tab))); }

std::unique_ptr<Layout> createTabButton(TabButton button);

enum class TabLook {
    Normal = 1,
    Click = 2,    ///< Becoming the lit tab.
    Clicked = 3,  ///< Touched while it is lit.
    CToN = 4,     ///< No longer the lit tab.
};
void showTabLook(Layout& button, TabLook look);
/// The same on the button of that kind that was made last, with a sound for a click.
void showTabLook(TabButton button, TabLook look);

// The same by name, one set for each button.

inline NodePtr CreateMainUIBtnHomeLayer() { return createTabButton(TabButton::Home); }
inline void MainUIBtnHomeClick() { showTabLook(TabButton::Home, TabLook::Click); }
inline void MainUIBtnHomeNormal() { showTabLook(TabButton::Home, TabLook::Normal); }
inline void MainUIBtnHomeCToN() { showTabLook(TabButton::Home, TabLook::CToN); }

inline NodePtr CreateMainUIBtnTeamLayer() { return createTabButton(TabButton::Team); }
inline void MainUIBtnTeamClick() { showTabLook(TabButton::Team, TabLook::Click); }
inline void MainUIBtnTeamNormal() { showTabLook(TabButton::Team, TabLook::Normal); }
inline void MainUIBtnTeamCToN() { showTabLook(TabButton::Team, TabLook::CToN); }

inline NodePtr CreateMainUIBtnBattleLayer() { return createTabButton(TabButton::Battle); }
inline void MainUIBtnBattleClick() { showTabLook(TabButton::Battle, TabLook::Click); }
inline void MainUIBtnBattleNormal() { showTabLook(TabButton::Battle, TabLook::Normal); }
inline void MainUIBtnBattleCToN() { showTabLook(TabButton::Battle, TabLook::CToN); }

inline NodePtr CreateMainUIBtnMissionLayer() { return createTabButton(TabButton::Summon); }
inline void MainUIBtnMissionClick() { showTabLook(TabButton::Summon, TabLook::Click); }
inline void MainUIBtnMissionNormal() { showTabLook(TabButton::Summon, TabLook::Normal); }
inline void MainUIBtnMissionCToN() { showTabLook(TabButton::Summon, TabLook::CToN); }

inline NodePtr CreateMainUIBtnBackPackLayer() { return createTabButton(TabButton::Bag); }
inline void MainUIBtnBackPackClick() { showTabLook(TabButton::Bag, TabLook::Click); }
inline void MainUIBtnBackPackNormal() { showTabLook(TabButton::Bag, TabLook::Normal); }
inline void MainUIBtnBackPackCToN() { showTabLook(TabButton::Bag, TabLook::CToN); }

inline NodePtr CreateMainUIBtnShopLayer() { return createTabButton(TabButton::Shop); }
inline void MainUIBtnShopClick() { showTabLook(TabButton::Shop, TabLook::Click); }
inline void MainUIBtnShopNormal() { showTabLook(TabButton::Shop, TabLook::Normal); }
inline void MainUIBtnShopCToN() { showTabLook(TabButton::Shop, TabLook::CToN); }

}  // namespace kiv
