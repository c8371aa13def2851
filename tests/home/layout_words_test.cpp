#include <set>

#include "client/home/home_parts.h"
#include "client/screen.h"
#include "engine/render/art.h"
#include "support/game.h"

namespace kiv {
namespace {

/// The words that a layout itself writes outside its controls, shown or hidden; the words that code fills come later.
void collectWords(const Node& node, bool onControl, std::multiset<std::string>& words) {
    onControl = onControl || dynamic_cast<const Control*>(&node);
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !onControl && !label->text().empty())
        words.insert(label->text());
    for (const Node* child : node.children()) collectWords(*child, onControl, words);
}

std::multiset<std::string> layoutWords(std::string_view layout) {
    std::multiset<std::string> words;
    collectWords(Layout(layout), false, words);
    return words;
}

TEST(HomeLayouts, WriteNoWordsOfTheirOwnButTheirControlsFaces) {
    Game game;
    const std::pair<const char*, std::multiset<std::string>> layouts[]{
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
        // The plus and minus areas are no buttons, and a strip's idle look is its own.
        {"UseVitalityTips", {"−", "+"}},
        {"MainHomeChat", {"Tap to chat"}},
        {"MainHomeChat2", {"Tap to chat"}},
        {"MainHomeChat3", {"Tap to chat"}},
    };
    for (const auto& [layout, words] : layouts) EXPECT_EQ(layoutWords(layout), words) << layout;
}

TEST(HomeLayouts, TheSettingsSlidersDrawTheirNamedTrackFillAndThumb) {
    Game game;
    for (const ChannelCode channel : {9, 19, 10, 0}) {
        showDialog(createSettingsDialog(channel));
        game.wait(0.3);
        const std::string_view layout = settingsLayoutFor(channel);
        for (const char* outlet : {"nodeMusic", "nodeSound"}) {
            const Slider& slider = game.layout(layout).slider(outlet);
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
