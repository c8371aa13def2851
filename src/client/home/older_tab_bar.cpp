/*
 * Works on the live tab bar from outside: its class button, its lit tab, and a polling node hung
 * on it that leads to the map page.
 */
#include "client/home/older_controls.h"
#include "client/home/tab_bar.h"
#include "client/map/map.h"
#include "client/screen.h"

namespace kiv {

void showRoleSwitch(bool shown) {
    const Layout* bar = liveTabBar();
    if (!bar) return;
    Node& holder = bar->node("nodeChangeRole");
    holder.setVisible(shown);
    if (shown) holder.setChild(CreateMainUISwitchRole());
}

void lightOnlyTab(MainTab tab) {
    for (const MainTab each : allMainTabs) showTabLook(each, each == tab ? TabLook::Click : TabLook::Normal);
}

void mountMapOnceLoaded() {
    Layout* bar = liveTabBar();
    if (!bar) return;
    // A result below 1 is raised to map 1.
    const int map = std::max(kivDocInfo->GetCastleLastMapUid(globals.DefaultCastleCatelog), 1);
    Node& poll = bar->emplace<Node>();
    poll.everyFrame([&poll, map] {
        if (!kivDocInfo->AsyncLoadMapPictures(map)) return;
        if (globals.GameRootScene.nodeCloud) globals.GameRootScene.nodeCloud->hide();
        // Ends the polling, so the map page is mounted once; nothing captured is used after this.
        poll.remove();
        mountPage(CreateMapMainScene());
    });
}

}  // namespace kiv
