/*
 * Shows the login with its server picker and update panel, the older login screens, the account
 * dialogs and the choice of role and camp. The current login is opened through showLogin, and the
 * helpers around it set their knobs first and then wait for controls. The other screens are built
 * by create functions, which sceneOf and dialogOf wrap for the table.
 */
#include "client/login/login.h"

#include "client/UI/layouts/game_login.h"
#include "client/login/class_pages.h"
#include "client/login/login_scenes.h"
#include "client/mvc/modules/login/view/views.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// Opens the login by event rather than by creating it. The two frames let the receivers act before
// a caller looks for a control.
void showLogin(Driver& game) {
    brik::send(g_Event.login.open);
    game.frames(2);
}

void showPicker(Driver& game) {
    showLogin(game);
    // btnStart marks that the login is ready; only then is the server button tapped.
    game.until("btnStart");
    game.tap("btnChangeServer");
}

// The number of servers, the two single servers and the stored kiv_ip_id are all set before
// showPicker, because that call opens the login and the list.
void showLongPicker(Driver& game) {
    game.set("servers 250");
    game.set("server 2 2 1");
    game.set("server 4 1 1");
    settings().set("kiv_ip_id", 5);
    showPicker(game);
}

void showLoginWithoutServer(Driver& game) {
    game.set("server 1 1 0");
    showLogin(game);
    game.until("btnStart");
}

void showUnpacking(Driver& game) {
    // The hold is in place before the login opens, so it already applies when the login asks for
    // the server list.
    game.set("hold sendGetServerList");
    showLogin(game);
    // The cast is unchecked, so the layout named "GameLogin" must really be a GameLogin. The panel
    // is shown on the login that showLogin has just opened.
    static_cast<GameLogin&>(game.layout("GameLogin")).showPanel(makeNode<GameLoginUpdate>(UpdateStep::Unpack, false));
}

void showSocialLogin(Driver& game) {
    game.set("channel 8");
    showLogin(game);
}

void showLegacyLogin(Driver& game) {
    auto view = app::view<loginView>(app::Placing::Centred);
    view->init();
    view->bind("onClickService", [] { kivDocInfo->showHelpShiftFAQ(); });
    // The uncompress view becomes a child of the login view, and setPosition works on the
    // reference that add returns.
    view->add(app::view<uncompress>(app::Placing::AsLaidOut, 1)).setPosition({160, 60});
    game.set("packages 42");
    // The view is moved into the new scene here, so it must be complete by now and cannot be used
    // afterwards.
    director().replaceScene(sceneAround(std::move(view)));
}

// Holds the function instead of a scene, so every run creates a new one and nothing is built along
// with the table.
auto sceneOf(std::function<ScenePtr()> create) {
    return [create](Driver&) { director().replaceScene(create()); };
}

// Does for dialogs what sceneOf does for scenes. Create functions with parameters go in through a
// lambda, as with createGameNotice(false).
auto dialogOf(std::function<NodePtr()> create) {
    return [create](Driver&) { showDialog(create()); };
}

const ScreenSamples samples(
    "login", {
                 {"GameLogin", [](Driver& game) { game.until("btnStart"); }, Profile::New},
                 {"GameLoginNoServer", showLoginWithoutServer, Profile::New},
                 {"GameLoginUnpacking", showUnpacking, Profile::New, 2.2},
                 {"TencentLogin", showSocialLogin, Profile::New},
                 {"GameLogChange", showPicker, Profile::New},
                 {"GameLogChangeLong", showLongPicker, Profile::New},
                 {"LegacyLoginView", showLegacyLogin, Profile::New, 1.2},
                 {"OlderLogin", sceneOf(CreateGameLoginScene)},
                 {"OlderServerList", dialogOf(CreateGameLogChange)},
                 {"LoginArt", [](Driver&) { showWidgets(CreateGameLoginLayer1(), CreateGameLoginLayer4()); }},
                 {"GameNotice", dialogOf([] { return createGameNotice(false); })},
                 {"GeneralIDTips", dialogOf(createGeneralIDTips)},
                 {"GeneralIDTips2", dialogOf(createGeneralIDTips2)},
                 {"TalBindID", dialogOf(createTalBindID)},
                 {"ChoiceRoleWarrior", sceneOf([] { return CreateChoiceRoleScene(RoleId::Warrior); })},
                 {"ChoiceRoleMaster", sceneOf([] { return CreateChoiceRoleScene(RoleId::Mage); })},
                 {"ChoiceRoleArcher", sceneOf([] { return CreateChoiceRoleScene(RoleId::Archer); })},
                 {"ChoiceRoleNode",
                  [](Driver&) { showWidgets(CreateChoiceRoleNode(RoleId::Mage), CreateChoiceRoleNode(RoleId::None)); }},
                 {"ChoiceRoleNameFrame",
                  [](Driver& game) {
                      // The role page needs time to appear after the knob, as btnChoose is tapped
                      // on it.
                      game.set("login");
                      game.wait(0.8);
                      game.tap("btnChoose");
                  },
                  Profile::New},
                 {"ChooseCampUI", sceneOf(CreateChooseCampUIScene)},
                 {"CampMainUI", sceneOf(CreateCampMainScene)},
             });

}  // namespace
}  // namespace kiv
