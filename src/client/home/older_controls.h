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

// What that design did to the tab bar on show.

/// Puts a fresh button for switching class above the bar, or hides it.
void showRoleSwitch(bool shown);
/// Lights one button and puts the others at rest, whichever tab counts as lit.
void lightOnlyTab(MainTab tab);
/// Waits for the pictures of the chosen catalogue's furthest map, and then lifts the clouds and mounts the map page.
void mountMapOnceLoaded();

}  // namespace kiv
