/*
 * Covers a change of main tab with a short-lived scene: a black backdrop, the tab bar and a layer
 * that swallows touches. One timer empties the resource caches and loads the sheets listed for the
 * tab; a second, set by the tab's own delay, then goes to its page. destinationOf is the one table
 * behind both steps, so a tab without an entry there loads nothing and leads nowhere.
 */
#include <set>

#include "client/home/home.h"
#include "client/home/older_controls.h"
#include "client/screen.h"

namespace kiv {
namespace {

struct Destination {
    double delay;
    PageId page;
    std::vector<std::string> sheets;
};

std::optional<Destination> destinationOf(MainTab tab) {
    switch (tab) {
        case MainTab::Home:
            return Destination{0.325, PageId::Home, {"icon_mainhome_bg", "uilocale-MI", "icon_min", "icon_topbar"}};
        case MainTab::Team:
            return Destination{
                0.35,
                PageId::Team,
                {"uilocale-TM", "icon_topbar", "icon_topbutton", "icon_team", "ic_equip_icon", "icon_equipment"}};
        case MainTab::Battle:
            return Destination{
                0.3, PageId::Map, {"icon_map", "MapUI", "uilocale7", "uilocale-map", "WorldMap1", "worldMap_cloud"}};
        case MainTab::Summon:
            return Destination{0.325, PageId::Tasks, {"icon_topbar", "uilocale-mission", "icon_mission"}};
        case MainTab::Bag:
            return Destination{0.325,
                               PageId::BagEquipment,
                               {"icon_topbar", "uilocale-BP", "uilocale-TM", "icon_backpack", "icon_equipment"}};
        default: return std::nullopt;
    }
}

/// The class's own sheets, and those of the star grades that it wears.
void addOutfitSheets(std::vector<std::string>& sheets) {
    struct ClassSheets {
        const char* backdrop;
        const char* role;
        const char* letter;
    };
    // Rows follow the raw role numbers, which count from 1 here: raw role 2 reads row 1, the "b"
    // row.
    constexpr ClassSheets classes[]{{"icon_team_bgw", "icon_roleWarrior", "a"},
                                    {"icon_team_bgm", "icon_roleMaster", "b"},
                                    {"icon_team_bga", "icon_roleArcher", "c"}};
    const RoleId role = kivPlayerInfo->getCurrentPlayerRole();
    if (role == RoleId::None) return;
    const ClassSheets& own = classes[raw(role) - 1];
    sheets.insert(sheets.end(), {own.backdrop, own.role});

    // A set, so that parts of equal grade name one sheet: stars 3, 3 and 5 in the "a" class add
    // icon_equip_a3 and icon_equip_a5.
    std::set<int> stars;
    for (const EquipPart part : allEquipParts) {
        stars.insert(kivDocInfo->GetLocalEquipStar(kivDocInfo->GetEquipIdByDbid(wornPiece(part))));
    }
    for (const int star : stars) {
        if (star >= 1 && star <= 5) sheets.push_back(format("icon_equip_%s%d", own.letter, star));
        // Grade 6 breaks the numbering, as in icon_equip_bs1; grades outside 1 to 6 add no sheet.
        if (star == 6) sheets.push_back(format("icon_equip_%ss1", own.letter));
    }
}

}  // namespace

std::vector<std::string> sheetsOfTab(MainTab tab) {
    std::vector<std::string> sheets = destinationOf(tab).value_or(Destination{}).sheets;
    if (tab == MainTab::Team) addOutfitSheets(sheets);
    // The suffix goes on last, so the outfit sheets get it too.
    for (std::string& sheet : sheets) sheet += ".plist";
    return sheets;
}

ScenePtr CreateMainUIControlsScene(MainTab tab) {
    auto scene = makeNode<Scene>();
    Sprite& black = scene->emplace<Sprite>("white", canvasSize);
    black.setColor(rgb(0x000000));
    black.setPosition(canvasCenter);
    black.setBleed(true);
    scene->add(CreateMainUIControlsLayer(tab, false), ControlLayerZ);
    scene->add(createTouchSwallowLayer(), DlgLayerZ);

    // Both callbacks can run after this function has returned, so they capture the tab and the
    // page by value.
    scene->after(0, [tab] {
        // Purging comes first; afterwards it could throw out the sheets just loaded.
        purgeResourceCaches();
        for (const std::string& sheet : sheetsOfTab(tab)) kivDocInfo->LoadSpritePlist(sheet);
    });
    if (const auto destination = destinationOf(tab)) {
        // A page draws through the root scene's cameras and stands in its page area, so it comes in a fresh one.
        scene->after(destination->delay, [page = destination->page] { goToPage(page); });
    }
    return scene;
}

}  // namespace kiv
