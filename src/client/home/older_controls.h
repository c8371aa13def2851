#pragma once

#include "client/frame/globals.h"

/// The pieces of an earlier design of the main controls. No page opens them.
namespace kiv {

/// Shows the tab bar over black for a moment and then leads to that tab's page; here the fourth tab is the tasks'.
ScenePtr CreateMainUIControlsScene(MainTab tab);
/// The sprite sheets that it loads meanwhile.
std::vector<std::string> sheetsOfTab(MainTab tab);

/// Nine feature buttons that slide up from the bottom edge.
NodePtr CreateMainUIBottomPanel();
/// Sends one command line to the server, which judges it.
NodePtr CreateGMCommond();
/// A panel that slides out of the left edge and leads to the choice of class.
NodePtr CreateMainUIChooseRole();
NodePtr CreateMainUISwitchRole();

}  // namespace kiv
