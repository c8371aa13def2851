#pragma once

#include <functional>
#include <optional>

#include "client/frame/globals.h"

namespace kiv {

/// What a root scene is built with. Callers pass both of two ids that build the same scene.
enum class PageId {
    None = 0,
    Home = 1,
    Team = 2,
    Map = 3,
    Tasks = 4,
    BagEquipment = 5,
    PartnerCollection = 6,
    HomeAgain = 7,  ///< Without the tab's activation.
    BagGoods = 8,
    EquipLevelUp = 9,
    Strengthen = 10,
    Polish = 11,
    WorldChallenge = 12,
    Trial = 13,
    DoubleElite = 14,
    WorldChallenge1 = 15,
    WorldChallenge2 = 16,
    WorldChallenge3 = 17,
    Trial1 = 18,
    Trial2 = 19,
    Trial3 = 20,
    Trial4 = 21,
    ElitePopup = 22,
    VersusPopup = 23,
    DoubleChallenge = 24,
    StagePopup = 25,
    PartnerTeam = 26,
    Summon = 27,
    SubStagePopup = 28,
    Skills = 29,
    BagAgain = 30,  ///< Without the tab's activation.
    JobChange = 31,
    Activities = 32,
    Activities4 = 33,
    Activities5 = 34,
};

/// A fresh root scene with its cameras, the tab bar and that page. It is `globals.GameScene` from now on, although
/// the former scene is still the running one. An unknown page id leaves the page area empty.
ScenePtr CreateGameRootScene(PageId page);

/// Runs `work` before each root scene is built, for as long as `owner` lives: a screen that pointed the player data at
/// somebody else points it back before the next scene reads it.
void beforeRootScene(Node& owner, std::function<void()> work);

/// Sets the time scale back to 1 and replaces the running scene with a fresh root scene, to which the caller may
/// still add.
Scene& goToPage(PageId page);

/// Makes `page` the only child of the root scene's page area. No page leaves the area as it is.
void mountPage(NodePtr page);

/// The tag of a tab bar placed by `ShowMainUiButtonControls`.
inline constexpr int tabBarTag = 99;

/// `None` removes the tab bar. A tab shows its area, with a fresh bar on that tab when `reset` is given; true first
/// returns all five buttons to rest, so that the tab's activation plays again.
void ShowMainUiButtonControls(MainTab tab, std::optional<bool> reset = std::nullopt);

}  // namespace kiv
