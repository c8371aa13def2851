/*
 * Holds small pieces for the team pages: selecting the class, waiting for icons, opening an
 * enhancement page, and building the slot glows and the class button. A press on the class button
 * sets globals.g_ToTeamTag before it replaces the scene with the class choice.
 */
#include "client/team/parts.h"

#include "client/login/login.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {

RoleId selectPlayedRole() {
    selectOwnCharacter();
    return kivPlayerInfo->getCurrentPlayerRole();
}

void awaitIcons(Node& page, int lastFrame, std::function<bool()> loaded, std::function<void()> build) {
    // The ticket exists only once everyFrame has returned, after the callback was made, so the two
    // share it through a pointer. With lastFrame 9, eight frames may pass without the icons and
    // the ninth builds regardless.
    const auto waiting = std::make_shared<Ticket>();
    *waiting = page.everyFrame([=, frame = 0]() mutable {
        if (!loaded() && ++frame < lastFrame) return;
        // Cancelled before building, so that build runs only once.
        waiting->cancel();
        build();
        kivDocInfo->UnbindAllAsyncLoad();
    });
    page.onExit([] { kivDocInfo->UnbindAllAsyncLoad(); });
}

void openEnhancementPage(NodePtr (*create)(EquipPart), EquipPart part) {
    playSound("UI_click_pop");
    globals.ReturnBackIndex = 0;
    mountPage(create(part));
    ShowMainUiButtonControls(MainTab::None);
}

NodePtr CreateTeamMainLight(SlotGlow kind) {
    static constexpr std::array timelines{"light1", "light2", "dark1", "dark2"};
    // Kinds 1 to 4 pick a timeline, 3 giving dark1; for other values no timeline is started.
    if (raw(kind) < 1 || raw(kind) > std::ssize(timelines)) return makeNode<Layout>("TeamMainLight");
    return playing("TeamMainLight", timelines[raw(kind) - 1]);
}

NodePtr CreateTeamMainGeneralLight() { return playing("TeamMainGeneralLight", "light"); }

NodePtr CreateTeamMainChoose(RoleId role) {
    static constexpr std::array emblems{"ic_team_button_role_warroir.png", "ic_team_button_role_master.png",
                                        "ic_team_button_role_archer.png"};
    auto chooser = playing("TeamMainChoose", "normal");
    if (raw(role) >= 1 && raw(role) <= std::ssize(emblems))
        setPicture(chooser->node("nodeRole"), emblems[raw(role) - 1]);
    Node& button = chooser->node("btnRole");
    button.setTag(raw(role));
    chooser->bind("pressedChangeRole", [&button] {
        playSound("UI_change_pc");
        animationCache().clear();
        globals.g_ToTeamTag = true;
        const auto role = static_cast<RoleId>(button.tag());
        director().replaceScene(CreateChoiceRoleScene(role == RoleId::None ? RoleId::Warrior : role),
                                {.seconds = 0.25});
    });
    return chooser;
}

}  // namespace kiv
