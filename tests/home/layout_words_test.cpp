/*
 * Compares captions and slider pictures of the home dialogs with fixed tables. The first test
 * builds bare layouts by name and gathers their captions through ownWords; the second opens the
 * settings dialog itself and reads the pictures from the layout that its channel selects.
 */
#include <algorithm>

#include "client/home/home_parts.h"
#include "client/screen.h"
#include "engine/render/art.h"
#include "support/captions.h"
#include "support/game.h"

namespace kiv {
namespace {

/// What a layout writes itself, sorted; a dialog's own words lie in its panel.
std::vector<std::string> ownWords(const Layout& layout) {
    // A layout without a node called panel is searched from its root, so plain layouts and dialogs
    // share one table.
    const Node* panel = layout.find("panel");
    std::vector<std::string> words = captionsOfItsOwn(layout, panel ? *panel : layout);
    // The order in which nodes are visited drops out here, so a row with several words must list
    // them sorted.
    std::ranges::sort(words);
    return words;
}

TEST(HomeLayouts, WriteNoWordsOfTheirOwnButTheirControlsFaces) {
    Game game;
    const std::pair<const char*, std::vector<std::string>> layouts[]{
        {"MainHome", {}},
        {"MainHomeButton", {}},
        {"MainUIControls", {}},
        {"MainUIBottomPanel", {}},
        {"MainUIChooseRole", {}},
        {"MainUISwitchRole", {}},
        {"GMCommond", {}},
        {"TalSet", {}},
        {"TalSet_cn", {}},
        {"TalSet_gf", {}},
        {"TalSet_rv", {}},
        {"TalSetSwitch", {}},
        {"TalSetInvitation", {}},
        {"TalGroupJoin", {}},
        {"ItemVipUse", {}},
        {"VipLevelUp", {}},
        {"VipTipTape", {}},
        {"UseVitalityTips", {}},
        // A strip's idle look is its own.
        {"MainHomeChat", {"Tap to chat"}},
        {"MainHomeChat2", {"Tap to chat"}},
        {"MainHomeChat3", {"Tap to chat"}},
    };
    for (const auto& [layout, words] : layouts) {
        EXPECT_EQ(ownWords(Layout(layout)), words) << layout;
    }
}

TEST(HomeLayouts, TheSettingsSlidersDrawTheirNamedTrackFillAndThumb) {
    Game game;
    // One channel for each settings layout: 9 gives TalSet_gf, 19 TalSet_rv, 10 TalSet and 0
    // TalSet_cn.
    for (const ChannelCode channel : {9, 19, 10, 0}) {
        showDialog(createSettingsDialog(channel));
        game.wait(0.3);
        const std::string_view layout = settingsLayoutFor(channel);
        for (const char* outlet : {"nodeMusic", "nodeSound"}) {
            const Slider& slider = game.layout(layout).slider(outlet);
            // Stops the test on a missing picture, since the lines below dereference all three
            // pointers.
            ASSERT_TRUE(slider.picture() && slider.fill() && slider.thumb()) << layout << " " << outlet;
            EXPECT_EQ(slider.picture()->name, "ic_set_control_line_under.png") << layout << " " << outlet;
            EXPECT_EQ(slider.fill()->name, "ic_set_control_line_blue.png") << layout << " " << outlet;
            EXPECT_EQ(slider.thumb()->name, "ic_set_button_control_blue.png") << layout << " " << outlet;
        }
        game.tap("pressedClose");
        game.untilGone(layout, 1);
    }
}

}  // namespace
}  // namespace kiv
