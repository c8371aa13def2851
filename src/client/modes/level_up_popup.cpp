/*
 * Shows a level-up as a before and after comparison: the two levels, the battle value, four
 * attributes and, at certain levels, a change of title. The attributes are driven by a table of
 * member pointers, so one method serves them all. The player getters are read as already standing
 * at the new level, and the old values are worked back from them.
 */
#include "client/modes/result_panels.h"
#include "client/modes/result_rules.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int levelsPerTier = 20;
constexpr int tiersPerClass = 5;

struct AttributeRow {
    const char* label;
    double (PlayerInfo::*current)();
    double (CharacterData::*byLevel)(int, RoleId);
};

// `label` is also the stem of a second outlet: `showAttribute` appends "Add1", so "txtStrength"
// needs "txtStrengthAdd1" in the layout too.
constexpr AttributeRow attributeRows[] = {
    {"txtStrength", &PlayerInfo::GetStrength, &CharacterData::GetStrengthAdd},
    {"txtDexterity", &PlayerInfo::GetDexterity, &CharacterData::GetDexterityAdd},
    {"txtIntelligence", &PlayerInfo::GetIntelligence, &CharacterData::GetIntelligenceAdd},
    {"txtStamina", &PlayerInfo::GetStamina, &CharacterData::GetStaminaAdd},
};

/// What the new level has brought. A touch in its close area removes it.
class LevelUpPopup final : public Dialog {
public:
    LevelUpPopup(int level, RoleId role) : Dialog("SettlementLevelUpUI") {
        loopCacheAnimation(sprite("spriteEffect"), "duang_ui_f_LevelUp_3_", 39, 1.0 / 30);
        // The level passed in is the one just reached: for 20 these outlets read LV19 and the next
        // ones LV20.
        fill({"labelNowLevel", "skillLevel"}, format("LV%d", level - 1));
        fill({"labelNextLevel", "skillTopLevel1"}, format("LV%d", level));
        label("labelBattleValue").setText(kivPlayerInfo->getBattleAbility());
        for (const AttributeRow& row : attributeRows) showAttribute(row, level, role);
        showTitleChange(level);
        reflow();

        if (role == RoleId::Warrior) play("Warrior LevelUp Appear");
        if (role == RoleId::Mage) play("Master LevelUp Appear");
        if (role == RoleId::Archer) play("Archer LevelUp Appear");
        // The close area is read at the touch: the popup is placed only after it is built.
        onTouch({.began = [this](const Touch& touch) {
            if (node("noderect").sceneBox().contains(touch.position)) dismissAtOnce();
            return Claim::Swallow;
        }});
    }

private:
    void fill(std::initializer_list<const char*> outlets, const std::string& text) {
        for (const char* outlet : outlets) label(outlet).setText(text);
    }

    void showAttribute(const AttributeRow& row, int level, RoleId role) {
        const double current = (kivPlayerInfo->*row.current)();
        const auto atLevel = [&](int n) { return (kivDocInfo->*row.byLevel)(n, role); };
        // The plain label takes the value before the level-up, worked out from the current value
        // and the by-level figures of the new and the previous level.
        label(row.label).setText(attributeBeforeLevelUp(current, atLevel(level), atLevel(level - 1)));
        // The cast drops the fraction, so 153.9 is shown as 153.
        label(format("%sAdd1", row.label)).setText(static_cast<int>(current));
    }

    void showTitleChange(int level) {
        // True at 20, 40, 60 and 80. Level 100 is left out by the upper bound of 20 * 5, and 0 by
        // the lower one, since 0 % 20 is also 0.
        const bool atCap = level > 0 && level < levelsPerTier * tiersPerClass && level % levelsPerTier == 0;
        node("NodeChange").setVisible(atCap);
        if (!atCap) return;

        const CareerId career = kivPlayerInfo->getCurrentCareer();
        // Careers are numbered in runs of five, so a multiple of five ends its class. Career 7 is
        // followed by 8, but 10 has no next title, and 11 would belong to the next run.
        const bool lastTier = career % tiersPerClass == 0;
        label("labelNowTitle1").setText(kivDocInfo->getCurrentTitle(career));
        node("spriteChangeNext").setVisible(!lastTier);
        node("labelNextTitle1").setVisible(!lastTier);
        if (!lastTier) label("labelNextTitle1").setText(kivDocInfo->getCurrentTitle(career + 1));
    }
};

}  // namespace

NodePtr CreateSettlementLevelUpUI(int level, RoleId role) { return makeNode<LevelUpPopup>(level, role); }

}  // namespace kiv
