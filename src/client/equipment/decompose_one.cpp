#include "client/equipment/decompose.h"
#include "client/frame/loaders.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/icons.h"
#include "client/widgets/rewards.h"

namespace kiv {
namespace {

// The steps that decomposing completes. A player who has not summoned the cat yet is already taught to decompose.
constexpr TutorialFlag decomposeLessonStep = 131;
constexpr TutorialFlag partnerLessonDecompose = 79;
constexpr TutorialFlag partnerLessonSummon = 76;

/// Decomposes one owned piece, showing what it gives back first.
class DecomposeOne final : public Dialog {
public:
    explicit DecomposeOne(EquipDbid dbid)
        : Dialog("EquipDecompose"),
          returns_(decomposeReturns(dbid)),
          part_(kivDocInfo->GetEquipPart(kivDocInfo->GetEquipIdByDbid(dbid))) {
        label("labelInfo1").setText(language(5877));
        label("labelInfo2").setText(language(5878));
        button("btnYes").setTag(raw(dbid));
        node("nodeEquip").setChild(CreateMainEquipment(kivDocInfo->GetEquipIdByDbid(dbid), dbid));
        node("nodeTipsNew").setChild(CreateDecomposeTips());
        addReturnLines(lines_, returns_, EmptyItems::Skip);
        showSlots();
        showGold();

        bind("pressedEquipDecomposeYes", [this](Button& sender) { decompose(EquipDbid(sender.tag())); });
        for (const char* press : {"pressedEquipDecomposeNo", "pressedEquipDecomposeClose"}) {
            bind(press, [this] {
                playSound("UI_close");
                dismissAtOnce();
            });
        }
        onTouchOutside([this] { dismiss(0.2, ""); }, "nodeEquipDecomposeReck");
        listen(event::equipDecomposeSuccess, [this] { decomposed(); });
    }

private:
    void showSlots() {
        for (int i = 1; i <= decomposeSlots; ++i) {
            const auto [item, amount] = returns_.slots[i - 1];
            if (item == 0) continue;
            setPicture(node(format("nodeBackIcon%d", i)), kivDocInfo->GetItemIcon(item));
            node(format("spriteShade%d", i)).setVisible(amount == 0);
            label(format("labelBackNum%d", i)).setText(amount);
        }
    }

    void showGold() {
        const bool any = returns_.gold > 0;
        label("labelDecomposeGold").setText(any ? std::to_string(returns_.gold) : " ");
        node("spriteCoin").setVisible(any);
    }

    void decompose(EquipDbid dbid) {
        globals.GuideIsValid = true;
        completeTutorialStep(decomposeLessonStep);
        if (isTutorialStep(partnerLessonSummon) || isTutorialStep(partnerLessonDecompose)) {
            kivDocInfo->SetTutorialComplete(partnerLessonDecompose);
        }
        if (raw(dbid) <= 0 || refusedForFullBag()) return;
        playSound("UI_fenjie");
        kivSocket->SendEquipDecomposeInfo(dbid);
    }

    void decomposed() {
        dismissAtOnce();
        if (kivDocInfo->GetSceneType() == SceneType::Bag) {
            mountPage(CreateTeamItemScene(BagTab::Equipment));
            ShowMainUiButtonControls(MainTab::Bag, false);
        } else if (kivDocInfo->GetSceneType() == SceneType::EquipDetail) {
            // The older equipment scene is a scene of its own, so the older bag page needs a root scene that runs.
            if (!globals.GameScene || globals.GameScene.get() != director().runningScene()) goToPage(PageId::Team);
            mountPage(CreateUpTeamEquipScene(part_));
            ShowMainUiButtonControls(MainTab::Team, false);
        }
        // The extras belong to this reply, so they are read now.
        showDialog(CreateGeneralGetNewLayer(lines_, true));
    }

    const DecomposeReturns returns_;
    /// The slot of the piece, which is gone once the reply comes.
    const EquipPart part_;
    RewardLines lines_;
};

}  // namespace

NodePtr CreateDecomposeTips() { return playing("DecomposeTips", "Normal"); }

NodePtr createEquipDecompose(EquipDbid dbid) { return makeNode<DecomposeOne>(dbid); }

}  // namespace kiv
