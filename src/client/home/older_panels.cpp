/*
 * Builds the command console, the bottom panel, the class panel and the class-switching button,
 * small layouts whose callbacks do the work. The two panels keep their open state in globals
 * instead of in themselves, and both class controls end in the same fade to the choice of class.
 */
#include "client/home/older_controls.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

void fadeToRoleChoice(RoleId role, double seconds) {
    playSound("UI_change_pc");
    // Emptied before the next scene is created, so that nothing this scene caches while it is
    // being built is thrown away.
    animationCache().clear();
    director().replaceScene(CreateChoiceRoleScene(role), {.seconds = seconds});
}

class GmConsole final : public Dialog {
public:
    GmConsole() : Dialog("GMCommond") {
        bind("pressedYes", [this] {
            kivSocket->SendGMCommonInfo(editBox("nodeInputName").text());
            dismissAtOnce();
        });
        bind("pressedNo", [this] { dismissAtOnce(); });
    }
};

class BottomPanel final : public Layout {
public:
    BottomPanel() : Layout("MainUIBottomPanel") {
        play("Normal");
        bind("pressedShowBottom", [this] { slide(true); });
        bind("pressedHideBottom", [this] { slide(false); });
        bind("pressedButtonMail", [] { showDialog(CreateGMCommond()); });
        for (const char* callback :
             {"pressedButtonBag", "pressedButtonSale", "pressedButtonNotice", "pressedButtonRanking",
              "pressedButtonSet", "pressedButtonFriend", "pressedButtonUnion", "pressedButtonChat"}) {
            bind(callback, [] { showDialog(CreateDlgGeneralLayer()); });
        }
        // While open, the panel keeps touches from what lies beneath it; closed, it lets them
        // through.
        onTouch({.began = [](const Touch&) { return globals.IsUiBottomPanelShow ? Claim::Swallow : Claim::Pass; }});
    }

private:
    void slide(bool open) {
        // The exchange stores the new state and returns the old one, so a second press in the same
        // direction plays nothing.
        if (std::exchange(globals.IsUiBottomPanelShow, open) != open) play(open ? "Up" : "Down");
    }
};

class RolePanel final : public Layout {
public:
    RolePanel() : Layout("MainUIChooseRole") {
        // The flag outlives the panel, so a new one resets it; otherwise the first tap on the
        // arrow could play ToLeft.
        globals.IsUiChooseRoleShow = false;
        // The class is read at the press, not when the panel is built.
        bind("pressedSelectRole", [] { fadeToRoleChoice(globals.CreateRoleType, 0.5); });
        onTouch({.began = [this](const Touch& touch) {
            if (!node("nodeArrow").hit(touch.position)) return Claim::Pass;
            globals.IsUiChooseRoleShow = !globals.IsUiChooseRoleShow;
            play(globals.IsUiChooseRoleShow ? "ToRight" : "ToLeft");
            return Claim::Swallow;
        }});
    }
};

}  // namespace

NodePtr CreateMainUIBottomPanel() { return makeNode<BottomPanel>(); }
NodePtr CreateGMCommond() { return makeNode<GmConsole>(); }
NodePtr CreateMainUIChooseRole() { return makeNode<RolePanel>(); }

NodePtr CreateMainUISwitchRole() {
    auto button = makeNode<Layout>("MainUISwitchRole");
    button->play("normal");
    button->bind("pressedSelectRole", [] {
        globals.SavePlayerAtt = 0;
        fadeToRoleChoice(kivPlayerInfo->getCurrentPlayerRole(), 0.25);
    });
    return button;
}

}  // namespace kiv
