/*
 * Shows which outfit bonuses are active, as marks on a strip and, after a press on it, in a dialog
 * that also gives the bonuses' values and gains. A bonus is active once its count reaches the
 * number of equipment slots. Both screens work this out while they are built and do not follow
 * later changes, so a change of gear needs a new strip.
 */
#include "client/equipment/equipment.h"
#include "client/screen.h"
#include "client/team/parts.h"

namespace kiv {
namespace {

/// As many bonuses ask for strengthening as for stars, and the outlets of each group count from 1.
constexpr int bonusesPerGroup = starBonusCount;

/// Whether each bonus is active, by its id - 1.
std::array<bool, outfitBonusCount> activeBonuses() {
    const std::array<int, outfitBonusCount> counts = countOutfitBonuses();
    std::array<bool, outfitBonusCount> active{};
    for (int i = 0; i < outfitBonusCount; ++i) active[i] = counts[i] >= std::ssize(allEquipParts);
    return active;
}

// The ids run through the stars first and the strengthening after them: with 3 to a group, i = 0
// lights star mark 1 from active[0] and strengthening mark 1 from active[3].
void lightMarks(Layout& screen, const char* starMarks, const char* strengthenMarks) {
    const std::array<bool, outfitBonusCount> active = activeBonuses();
    for (int i = 0; i < bonusesPerGroup; ++i) {
        screen.node(format("%s%d", starMarks, i + 1)).setVisible(active[i]);
        screen.node(format("%s%d", strengthenMarks, i + 1)).setVisible(active[bonusesPerGroup + i]);
    }
}

/// Every outfit bonus with its threshold and its gains.
class OutfitBonusInfo final : public Dialog {
public:
    OutfitBonusInfo() : Dialog("TeamMainHideInfo") {
        play("normal");
        lightMarks(*this, "spriteStar", "spriteStr");
        lightMarks(*this, "spriteStarFrame", "spriteFrame");
        for (OutfitBonusId bonus = 1; bonus <= outfitBonusCount; ++bonus) {
            label(format("labelValue%d", bonus)).setText(kivDocInfo->GetStarStrAddValue(bonus));
        }
        for (int row = 1; row <= bonusesPerGroup; ++row) {
            showGain(format("Star%d", row), row, 0);
            showGain(format("Str%d", row), bonusesPerGroup + row, 0);
        }
        // The last bonus has a second gain, index 1, which the loop above does not reach.
        showGain("Str4", outfitBonusCount, 1);
        onTouchOutside([this] { dismiss(0.1); }, "spriteBg");
    }

private:
    void showGain(const std::string& outlets, OutfitBonusId bonus, int index) {
        showOutfitGain(node("node" + outlets), label("label" + outlets), bonus, index,
                       active_[bonus - 1] ? GainLook::Active : GainLook::Inactive);
    }

    // Filled before the constructor body runs, which showGain relies on.
    std::array<bool, outfitBonusCount> active_ = activeBonuses();
};

NodePtr CreateTeamMainHideInfo() { return makeNode<OutfitBonusInfo>(); }

}  // namespace

NodePtr CreateTeamMainHide() {
    auto strip = playing("TeamMainHide", "normal");
    lightMarks(*strip, "spriteStar", "spriteStr");
    strip->bind("pressedHideButton", [] {
        playSound("UI_click_pop");
        showDialog(CreateTeamMainHideInfo()).setPosition({0, 60});
    });
    return strip;
}

}  // namespace kiv
