#include "client/screen.h"
#include "client/team/parts.h"
#include "client/team/team.h"
#include "client/widgets/feed_dialog.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int slotCount = 4;

std::string_view portraitOf(RoleId role) {
    if (role == RoleId::Mage) return "ic_team_exp_role_master.png";
    if (role == RoleId::Archer) return "ic_team_exp_role_archer.png";
    return "ic_team_exp_role_warrior.png";
}

NodePtr CreateLevelUpExpTips();

/// Explains the four experience items.
class LevelUpExpTips final : public Dialog {
public:
    LevelUpExpTips() : Dialog("LevelUpExpTips") {
        for (int slot = 1; slot <= slotCount; ++slot) {
            label(format("labelName%d", slot)).setText(language(11005 + slot));
            label(format("labelTip%d", slot)).setText(language(12005 + slot));
        }
        bind("pressedLevelUpExpClose", [this] {
            if (closing()) return;
            playSound("UI_close");
            dismiss();
        });
    }
};

/// Raises the played character's level with the four experience items, sent together when it closes.
class LevelUpExp final : public FeedDialog {
public:
    LevelUpExp()
        : FeedDialog("LevelUpExp", {.items = {64, 65, 66, 67},
                                    .picture = "spriteCandy",
                                    .barPicture = "ic_team_exp_bar_1013_520.png",
                                    .levelUpSound = "UI_lvup",
                                    .extraFill = true}) {
        const RoleId role = selectPlayedRole();
        setPicture(node("nodeRole"), std::string(portraitOf(role)));
        for (int slot = 1; slot <= slotCount; ++slot)
            label(format("labelName%d", slot)).setText(language(11005 + slot));
        label("labelTip1").setText(language(5309));
        label("labelTip2").setText(language(5310));
        start("pressedLevelUpExpCostButton");

        bind("pressedLevelUpExpClose", [this] { close(); });
        bind("pressedLevelUpExpQuestion", [this] {
            playSound("UI_error");
            showOver(CreateLevelUpExpTips());
        });
        listen(event::itemUseSuccess, [this] {
            // Items used elsewhere answer with the same event; they must not close this queue unsent.
            if (!sending()) return;
            dismiss();
            clearPendingUses();
        });
        listen(event::itemUseFailure, [this] {
            if (!sending()) return;
            setSending(false);
            kivDocInfo->SetSceneType(SceneType::Login);
            // A queue refused for good would otherwise keep the dialog from closing.
            clearPendingUses();
            drawFirstForm();
        });
    }

private:
    LevelProgress progress() const override {
        selectPlayedRole();
        return {kivPlayerInfo->getLevel(), kivPlayerInfo->getExp()};
    }
    int cap() const override { return careerLevelCap(kivPlayerInfo->getCurrentCareer()); }
    int need(int level) const override { return kivDocInfo->GetLevelSumExp(level); }

    void close() {
        if (sending() || closing()) return;
        const RoleId role = selectPlayedRole();
        const int level = kivPlayerInfo->getLevel();
        if (kivDocInfo->GetRoleExpAddListAmount() > 0) {
            playSound("UI_lvup");
            kivSocket->SendRoleLevelUpInfo(role);
            kivDocInfo->SetRoleUnUpLevel(role, level);
            setSending(true);
            return;
        }
        playSound("UI_close");
        dismiss();
    }
};

NodePtr CreateLevelUpExpTips() { return makeNode<LevelUpExpTips>(); }

}  // namespace

NodePtr CreateLevelUpExp() {
    // The partners' level-up leaves its candies in the list that this one sends.
    clearPendingUses();
    return makeNode<LevelUpExp>();
}

}  // namespace kiv
