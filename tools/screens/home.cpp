/*
 * Shows the home page in several states, the settings for different channels, the item and
 * privilege dialogs and some older main controls. Helpers turn knobs into a page: homeAfter
 * reopens the home page after them, settingsOf opens the settings after choosing a channel. The
 * remaining samples create their pieces directly, and showAlone puts one that fills the screen
 * over an empty page.
 */
#include "client/home/home.h"

#include "client/home/home_parts.h"
#include "client/home/older_controls.h"
#include "client/home/tab_buttons.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// The channel is set before the settings open, so they open for that channel. Without a link the
// sample stops at the settings; settingsOf(14, "pressInvite") goes one tap further than
// settingsOf(14).
std::function<void(Driver&)> settingsOf(ChannelCode channel, std::string link = {}) {
    return [channel, link](Driver& game) {
        game.set(format("channel %d", channel));
        game.tap("pressedGameSet");
        // Gives the settings time to open before the link is looked up by name.
        game.wait(0.3);
        if (!link.empty()) game.tap(link);
    };
}

std::function<void(Driver&)> homeAfter(std::vector<std::string> knobs) {
    return [knobs](Driver& game) {
        for (const std::string& knob : knobs) game.set(knob);
        // Asking for the page comes last, so that it is shown with all knobs applied.
        game.page(raw(PageId::Home));
    };
}

/// Shows a full-screen piece over an empty page.
void showAlone(NodePtr piece) {
    // The empty node takes the place of the page, so nothing else is visible behind the piece.
    showWidget(makeNode<Node>());
    showDialog(std::move(piece));
}

void showPrivileges(Driver&) {
    using enum PrivilegeStyle;
    // Puts the three styles next to each other, with NewRight twice to show different numbers and
    // texts in one style.
    showWidgets(CreateVipTipTape(NewRight, 3, 2, 5269), CreateVipTipTape(NewRight, 9, 1, 5293),
                CreateVipTipTape(ImprovedRight, 12, 25, 5296), CreateVipTipTape(Plain, 0, 3, 5276));
}

const ScreenSamples samples(
    "home",
    {
        {"MainHome", [](Driver&) {}, Profile::Veteran, 3.4},
        {"MainHomeMage", homeAfter({"character 2", "offer 3725", "vip 10"}), Profile::Veteran, 5},
        {"MainHomeMighty", homeAfter({"character 3", "level 20", "power 987654321", "frontier 7"}), Profile::Veteran,
         5},
        {"MainHomeButtonFolded", [](Driver& game) { game.tap("pressedButtonIn"); }, Profile::Veteran, 1},
        {"MainHomeChat",
         [](Driver&) { showWidgets(CreateMainHomeChat(1), CreateMainHomeChat(2), CreateMainHomeChat(3)); },
         Profile::Veteran, 4},
        {"TalSet", settingsOf(10)},
        {"TalSet_cn", settingsOf(1)},
        {"TalSet_gf", settingsOf(14)},
        {"TalSet_rv", settingsOf(19)},
        {"TalSetInvitation", settingsOf(14, "pressInvite")},
        {"TalGroupJoin", settingsOf(14, "pressTalk")},
        {"UseVitalityTips",
         [](Driver& game) {
             // The knob and the dialog must name the same item, here 19, and the stack must exist
             // before the dialog is created.
             game.set("item 19 3");
             showDialog(CreateUseVitalityTips(19));
         }},
        {"ItemVipUse",
         [](Driver& game) {
             // All three stacks are in place before the dialog is created, which takes no
             // arguments and so has to find them itself.
             for (const char* stack : {"item 90 3", "item 91 12", "item 93 1"}) game.set(stack);
             showDialog(CreateItemVipUse());
         }},
        {"VipLevelUp", [](Driver&) { showDialog(CreateVipLevelUp(3, 400, 1850)); }, Profile::Veteran, 1.5},
        {"VipLevelUpTop",
         [](Driver& game) {
             game.set("vip 10");
             showDialog(CreateVipLevelUp(9, 69000, 1000));
         },
         Profile::Veteran, 1.5},
        {"VipTipTape", showPrivileges},
        {"MainUIControlsScene", [](Driver&) { director().replaceScene(CreateMainUIControlsScene(MainTab::Team)); },
         Profile::Veteran, 0.1},
        {"MainUIBottomPanel",
         [](Driver& game) {
             showAlone(CreateMainUIBottomPanel());
             // The panel gets two frames in the scene before its button is tapped.
             game.frames(2);
             game.tap("btnShowBottom");
         }},
        {"GMCommond", [](Driver&) { showDialog(CreateGMCommond()); }},
        {"MainUIChooseRole",
         [](Driver& game) {
             showAlone(CreateMainUIChooseRole());
             // As with the bottom panel, the new piece needs its frames before nodeArrow can be
             // tapped.
             game.frames(2);
             game.tap("nodeArrow");
         }},
        {"MainUISwitchRole", [](Driver&) { showWidgets(CreateMainUISwitchRole(), CreateMainUIBtnShopLayer()); }},
    });

}  // namespace
}  // namespace kiv
