#include "client/map/map.h"
#include "client/modes/coop_groups.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/refusals.h"
#include "client/widgets/stage_popup.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr Color secondDifficultyColour{170, 132, 255};

using enum SelectorState;
/// By the present difficulty, of a group with three.
constexpr std::array threeBack{OneToThree, TwoToOne, ThreeToTwo};
constexpr std::array threeOn{OneToTwo, TwoToThree, ThreeToOne};
/// Of a group with two, both arrows toggle.
constexpr std::array twoToggle{OneToTwo, TwoToOne};

/// The popup of a co-op boss, with the difficulties of its group.
class CoopPopup final : public StagePopup {
public:
    explicit CoopPopup(const CoopGroup& group) : StagePopup("MapDoublePOPUP", {.closeSound = false}), group_(group) {
        addBoss({});
        showAttack();
        label("LabelScore").setText(language(5435));
        showRecord();
        label("LabelCostTips").setText(language(5436));
        label("leftTimesTips").setText(language(5437));
        showLeftTimes();
        addInvitationToggle();
        refreshLoadout();
        showDrops();
        select(One);

        bind("pressedFighting", [this] { pressFight(); });
        bind("pressedLeftIndex",
             [this] { step(group_.difficulties == 3 ? threeBack[difficulty()] : twoToggle[difficulty()]); });
        bind("pressedRightIndex",
             [this] { step(group_.difficulties == 3 ? threeOn[difficulty()] : twoToggle[difficulty()]); });
        bind("pressedReset", [this] {
            playSound("UI_click_pop");
            offerReset({VipRightKind::DoubleChallengeResets, VipTipsKind::DoubleChallengeResets,
                        VipTipsKind::DoubleChallengeResets},
                       globals.DefaultCastleId);
        });
        // The co-op popup comes back under any dialog that closes, without counting what else lies above it.
        listen(event::show3D, [this] { showBoss(true); });
        listen(event::show3DInvite, [this] { showBoss(true); });
    }

    /// Opens on the difficulty of a castle of the group, by the steps that the arrows take.
    void changeStageElite(CastleUid castle) {
        const int offset = castle - group_.base;
        if (group_.difficulties == 3 && offset == 1) step(threeOn[0]);
        if (group_.difficulties == 3 && offset == 2) step(threeBack[0]);
        if (group_.difficulties == 2 && offset == 1) step(twoToggle[0]);
    }

    void isFromRUL(int from) { isFromChat_ = ChatMark(from); }

private:
    CastleDifficulty difficulty() const { return globals.EliteChooseIndex; }

    void launch() override { director().replaceScene(CreateMapBattleMatchNetScene()); }
    std::string_view costTimeline() const override { return "out sweep"; }

    void reselect() const override {
        globals.DefaultCastleId = group_.base + difficulty_;
        globals.EliteChooseIndex = difficulty_;
    }

    void select(SelectorState state) {
        node("nodeBattleBegin").setChild(CreateMapPopupStarButton(state));
        difficulty_ = globals.EliteChooseIndex;
        globals.DefaultCastleId = group_.base + difficulty_;
        const auto& texts = group_.texts;
        switch (difficulty_) {
            case 0: InitMapPopupStarLabelInfo(texts[0], 0, 0); break;
            case 1: InitMapPopupStarLabelInfo(0, texts[1], 0, secondDifficultyColour); break;
            default: InitMapPopupStarLabelInfo(0, 0, texts[2]); break;
        }
    }

    void step(SelectorState state) {
        playSound("UI_xuanzeguanka");
        select(state);
        showAttack();
        showDrops();
        showLeftTimes();
    }

    /// The recommended power of the chosen difficulty, as the campaign's panel shows it: without its factor.
    void showAttack() { node("nodeAttackInfo").setChild(CreateMapPOPUPAtk(globals.DefaultCastleId)); }

    void showDrops() {
        Node& drops = node("nodeCPDropOut");
        drops.setChild(CreateMapCPDropOut());
        // The holder passes no opacity on, so the drops stay visible.
        drops.setOpacity(0);
        drops.run(act::fadeOut(0.25));
    }

    void showLeftTimes() { label("leftTimes").setText(language(5443)); }

    void showRecord() {
        const CoopRecord record = coopRecord();
        label("LabelMyName").setText(record.name);
        label("LabelOtherName").setText(record.partner);
        label("LabelScoreNumber").setText(record.score);
    }

    // Opened from an invitation, each press answers it again, but the press gate holds Fight while the answer is
    // unsettled: a bounce would answer twice.
    void pressFight() {
        using enum FightStep;
        reselect();
        const CastleUid chosen = globals.DefaultCastleId;
        const StageEntry entry{.castle = chosen,
                               .powerFactor = kivDocInfo->GetCastleEliteDifficult(chosen, difficulty_),
                               .invited = isFromChat_ == ChatMark::Invitation};
        const int tooWeakFlag = kivDocInfo->GetCastleDotDetail(chosen) == CastleDotDetail::Main ? 1 : 0;
        fight(StageFightChecks(entry, {Bag, Invitation, Stamina, Power}), tooWeakFlag);
    }

    const CoopGroup& group_;
    CastleDifficulty difficulty_ = 0;
    ChatMark isFromChat_ = ChatMark::None;
};

std::unique_ptr<CoopPopup> popupFor(CastleUid castle, int from) {
    const CoopGroup* group = coopGroupOf(castle);
    if (!group) return nullptr;
    globals.DefaultCastleId = group->base;
    globals.EliteChooseIndex = 0;
    auto popup = makeNode<CoopPopup>(*group);
    popup->changeStageElite(castle);
    popup->isFromRUL(from);
    return popup;
}

}  // namespace

NodePtr createMapDoublePOPUP(CastleUid castle) { return popupFor(castle, raw(ChatMark::None)); }

NodePtr createCoopPopupOfCard(int index) {
    const CoopGroup* group = coopGroupByIndex(index);
    return group ? createMapDoublePOPUP(group->base) : nullptr;
}

void addDoubleChallengeLayer(CastleUid castle, int from) {
    if (kivDocInfo->GetCastleLastUid(CastleCatalog::Elite) < kivDocInfo->GetCastleUid(CastleCatalog::Elite, 1, 10)) {
        showCentred(createGeneralNoCompletedForStage(StageNoCompletedCode::DoubleChallengeLocked), DlgLayerZ);
        return;
    }
    if (kivDocInfo->GetSceneType() == SceneType::Map) {
        if (NodePtr popup = popupFor(castle, from)) showDialog(std::move(popup));
        return;
    }
    ScenePtr scene = CreateGameRootScene(PageId::Map);
    if (NodePtr popup = popupFor(castle, from)) scene->add(std::move(popup), DlgLayerZ);
    director().replaceScene(std::move(scene));
}

}  // namespace kiv
