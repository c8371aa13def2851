#include <span>

#include "client/screen.h"
#include "client/team/parts.h"
#include "client/team/team.h"
#include "client/widgets/feed_dialog.h"
#include "client/widgets/icons.h"
#include "client/widgets/request_guard.h"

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
                                    .extraFill = true,
                                    .clicksWhenHeld = true}) {
        const RoleId role = selectPlayedRole();
        setPicture(node("nodeRole"), std::string(portraitOf(role)));
        for (int slot = 1; slot <= slotCount; ++slot)
            label(format("labelName%d", slot)).setText(language(11005 + slot));
        label("labelTip1").setText(language(5309));
        label("labelTip2").setText(language(5310));
        start("pressedLevelUpExpCostButton");

        bind("pressedLevelUpExpClose", [this] { close(); });
        // Feeding goes on while a queue is out, and a Close sends what was queued since; close() tells a bounce.
        button("btnClose").setGate([](const std::function<void()>& press) { press(); });
        bind("pressedLevelUpExpQuestion", [this] {
            playSound("UI_error");
            showOver(CreateLevelUpExpTips());
        });
        listen(event::itemUseSuccess, [this] {
            // Items used elsewhere answer with the same event; they must not close this queue unsent.
            if (sentUses_ == 0) return;
            dismiss();
            clearPendingUses();
        });
        listen(event::itemUseFailure, [this] {
            if (sentUses_ == 0) return;
            sentUses_ = 0;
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
        if (closing()) return;
        const RoleId role = selectPlayedRole();
        const int level = kivPlayerInfo->getLevel();
        const int queued = kivDocInfo->GetRoleExpAddListAmount();
        if (queued > 0) {
            // The bounce of a Close that sent, with nothing queued since, would send the same uses again.
            if (queued == sentUses_) return;
            playSound("UI_lvup");
            sendFrom(role, sentUses_);
            kivDocInfo->SetRoleUnUpLevel(role, level);
            sentUses_ = queued;
            director().endPress(doubleTapSeconds);
            return;
        }
        playSound("UI_close");
        dismiss();
    }

    /// Sends the uses of the list from `first` on. The core spends the whole list, so while earlier uses are on their
    /// way the list is cut to the later ones for the request: sending it whole would pay for those twice.
    static void sendFrom(RoleId role, int first) {
        std::vector<ItemId> uses;
        for (int i = 0; i < kivDocInfo->GetRoleExpAddListAmount(); ++i)
            uses.push_back(kivDocInfo->GetRoleExpAddListId(i));
        if (first > 0) refill(std::span(uses).subspan(first));
        kivSocket->SendRoleLevelUpInfo(role);
        if (first > 0) refill(uses);
    }

    static void refill(std::span<const ItemId> uses) {
        clearPendingUses();
        for (const ItemId use : uses) kivDocInfo->SetRoleExpAddItemList(use, 1);
    }

    /// How many uses of the list have been sent and await their reply.
    int sentUses_ = 0;
};

NodePtr CreateLevelUpExpTips() { return makeNode<LevelUpExpTips>(); }

}  // namespace

NodePtr CreateLevelUpExp() {
    // The partners' level-up leaves its candies in the list that this one sends.
    clearPendingUses();
    return makeNode<LevelUpExp>();
}

}  // namespace kiv
