/*
 * Builds the help popups of the strengthen, level-up and polish pages. Two of them share a
 * scrolling list that turns an array of keys into rows, while the level-up help fills fixed labels
 * from consecutive language ids. What a key means is settled in one place, `helpRowSubject`, so a
 * row can show an item with its own description or with a fixed tip.
 */
#include <array>
#include <span>
#include <utility>

#include "client/enhance/enhance.h"
#include "client/enhance/polish_widgets.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr float helpRowHeight = 50;
constexpr float helpRowX = 95;
/// The rows draw their content above their origin, so the first stands two rows less 10 below the top.
constexpr float firstHelpRowDrop = 2 * helpRowHeight - 10;

// Rows appear in the order of the array, which is why 39 can stand last, after 58. These keys are
// item ids as they are, since all of them lie above 12.
constexpr std::array<int, 20> strengthenHelpRows{30, 31, 32, 33, 34, 35, 36, 37, 38, 49,
                                                 50, 51, 52, 53, 54, 55, 56, 57, 58, 39};
constexpr std::array<int, 12> polishHelpRows{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

constexpr int levelUpHelpRows = 5;
constexpr LanguageId firstLevelUpHelpName = 11001;
constexpr LanguageId firstLevelUpHelpTip = 12001;

/// Keys 1 to 9 name items 75 to 83 and keys 10 to 12 items 95 to 97, each with a fixed tip.
struct HelpRowSubject {
    ItemId item;
    std::string tip;
};

// The offsets are added to the key itself, so each constant lies below the first id in use: key 1
// gives item 75 with tip 12014, key 9 item 83 with tip 12022, and key 10 item 95 with tip 12042.
// Keys 1 to 12 are taken by this table, so the items with those ids cannot be listed by their own
// id.
HelpRowSubject helpRowSubject(int key) {
    constexpr int firstPolishItemOffset = 74;
    constexpr int laterPolishItemOffset = 85;
    constexpr LanguageId firstPolishTip = 12013;
    constexpr LanguageId laterPolishTip = 12032;
    if (key >= 1 && key <= 9) return {firstPolishItemOffset + key, language(firstPolishTip + key)};
    if (key >= 10 && key <= 12) return {laterPolishItemOffset + key, language(laterPolishTip + key)};
    return {key, kivDocInfo->GetItemDescrible(key)};
}

// A quality outside 2 to 7 gets black.
Color helpNameColour(int quality) {
    switch (quality) {
        case 2: return {55, 255, 0};
        case 3: return {17, 224, 255};
        case 4: return {170, 132, 255};
        case 5: return {255, 20, 255};
        case 6: return {255, 255, 0};
        case 7: return {255, 126, 22};
        default: return {0, 0, 0};
    }
}

/// Claims every touch, wherever it begins, until its close button takes it away.
class HelpList final : public Dialog {
public:
    HelpList(std::string_view layout, std::span<const int> keys, bool closesSlowly) : Dialog(layout) {
        play("normal");
        Node& holder = node("nodeList");
        auto& list = holder.setChild(makeNode<ScrollView>(holder.size(), Direction::Vertical));
        list.setAnchor({0, 0});
        list.setBounce(true);
        const float height = helpRowHeight * static_cast<float>(keys.size());
        list.setContentSize({holder.size().width, height});
        // The content size has to be set before this, as the top edge depends on it.
        list.scrollTo(Edge::Top);
        // Heights are counted from the bottom of the content. Twelve keys make it 600 high, with
        // the first row at 510 and the last at 510 - 11 * 50 = -40; the last origin lies below the
        // content because rows draw above theirs.
        float y = height - firstHelpRowDrop;
        for (const int key : keys) {
            list.container().add(CreatePolishDetailsTipsAttribute(key)).setPosition({helpRowX, y});
            y -= helpRowHeight;
        }

        // The flag chooses the name of the close action as well as the manner of closing, so it
        // must match the layout passed with it.
        if (!closesSlowly) {
            bind("pressedTeamEquipStrTipsClose", [this] {
                playSound("UI_close");
                dismissAtOnce();
            });
            return;
        }
        // Every tap while it fades plays the fade and the sound again; the first one alone removes it.
        bind("pressedPolishDetailsTipsClose", [this] {
            play("DisApproach");
            playSound("UI_close");
            if (!std::exchange(leaving_, true)) after(polishHelpFadeSeconds, [this] { remove(); });
        });
    }

private:
    static constexpr double polishHelpFadeSeconds = 0.2;
    bool leaving_ = false;
};

class LevelUpHelp final : public Dialog {
public:
    LevelUpHelp() : Dialog("TeamEquipUpTips") {
        // Labels are numbered from 1 but the ids start at the first constant, hence the - 1: row 5
        // reads 11005 and 12005.
        for (int row = 1; row <= levelUpHelpRows; ++row) {
            label(format("labelName%d", row)).setText(language(firstLevelUpHelpName + row - 1));
            label(format("labelTips%d", row)).setText(language(firstLevelUpHelpTip + row - 1));
        }
        play("Approach");
        bind("pressedTeamEquipUpTipsClose", [this] {
            playSound("UI_close");
            dismissAtOnce();
        });
    }
};

}  // namespace

// Makes one row for either list. The picture, name and colour come from the item that the key
// stands for, the tip from the subject, which may replace the item's own description.
NodePtr CreatePolishDetailsTipsAttribute(int key) {
    auto row = makeNode<Layout>("PolishDetailsTipsAttribute");
    row->play("sun3");
    const HelpRowSubject subject = helpRowSubject(key);
    setPicture(row->node("nodeItem"), kivDocInfo->GetItemIcon(subject.item));
    Label& name = row->label("labelName");
    name.setText(kivDocInfo->GetItemName(subject.item));
    name.setColor(helpNameColour(kivDocInfo->GetItemColour(subject.item)));
    row->label("labelTips").setText(subject.tip);
    return row;
}

NodePtr createPolishDetailsTips() { return makeNode<HelpList>("PolishDetailsTips", polishHelpRows, true); }

NodePtr CreateTeamEquipStrTips() { return makeNode<HelpList>("TeamEquipStrTips", strengthenHelpRows, false); }

NodePtr CreateTeamEquipUpTips() { return makeNode<LevelUpHelp>(); }

}  // namespace kiv
