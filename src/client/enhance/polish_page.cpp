/*
 * Runs the page that identifies a sealed piece, re-rolls its random attributes and settles the
 * result of a re-roll. A press checks the piece's stars, cost, gold, material and state in turn
 * and then sends a request; the reply comes back as an event that redraws the page or starts a
 * delayed display. The handlers take the chosen slot from globals.IndexTeamWeanpon and build a
 * fresh PolishedPiece when they need its state, so no such state is kept between events. A waiting
 * re-roll result blocks a further re-roll and the way back.
 */
#include "client/enhance/enhance.h"
#include "client/enhance/enhance_page.h"
#include "client/enhance/polish_widgets.h"
#include "client/equipment/equipment.h"
#include "client/map/map.h"
#include "client/screen.h"
#include "client/widgets/cost_labels.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/power_change.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr int guideMaskTag = 5;
constexpr TutorialFlag openPolishStep = 137;
constexpr TutorialFlag leavePolishStep = 138;
constexpr double successDelaySeconds = 1;
constexpr double comparisonDelaySeconds = 1;
constexpr int rerollEffectFrames = 23;
constexpr float costIconSize = 26;

/// The buttons that wait while a polish result waits.
constexpr std::array lockedWhilePending{"btnPolish", "btnIcon", "btnQuestion", "btnDecom"};

// globals.IndexTeamWeanpon may name no slot, so callers test it before they look up the worn
// piece.
bool isSlot(EquipPart part) { return std::ranges::count(allEquipParts, part) != 0; }

/// What the next step of a piece costs: identifying while it is sealed, else a re-roll.
struct PolishStep {
    bool identify;
    // Item in x and count in y; an x of 0 means the step has no material.
    Pair material;
    int gold;
};

// The state of a piece when this is built; it does not follow later changes, so it is rebuilt
// wherever it is needed.
struct PolishedPiece {
    explicit PolishedPiece(EquipDbid piece)
        : dbid(piece),
          id(kivDocInfo->GetEquipIdByDbid(piece)),
          part(kivDocInfo->GetEquipPart(id)),
          star(kivDocInfo->GetLocalEquipStar(id)),
          sealed(kivDocInfo->GetEquipIdentify(piece) == 1),
          pending(kivDocInfo->GetOtherRandomAttributeAmount(piece) != 0) {}

    bool polishable() const { return star >= 2; }

    // Takes the kind from the caller, so a press is priced by its button, while nextStep prices by
    // whether the piece is sealed.
    PolishStep step(bool identify) const {
        // Costs come as pairs; for gold the amount alone, y, is kept.
        const auto cost = [this](PolishCost kind) { return kivDocInfo->GetEquipIdentifyCost(star, part, kind); };
        return identify ? PolishStep{true, cost(PolishCost::IdentifyMaterial), cost(PolishCost::IdentifyGold).y}
                        : PolishStep{false, cost(PolishCost::RerollMaterial), cost(PolishCost::RerollGold).y};
    }
    PolishStep nextStep() const { return step(sealed); }

    EquipDbid dbid;
    // Must stay declared before part and star: members are initialised in this order, and both are
    // looked up by id.
    EquipId id;
    EquipPart part;
    int star;
    bool sealed;
    bool pending;
};

bool holdsMaterial(const PolishStep& step) {
    // Exactly enough passes: 5 held of 5 needed is true.
    return kivDocInfo->GetItemAmountByType(step.material.x) >= step.material.y;
}
bool holdsGold(const PolishStep& step) { return kivDocInfo->GetAccountGold() >= step.gold; }

/// Reveals and re-rolls the random attributes of the worn pieces, and settles a re-roll's result.
class PolishPage final : public EnhancePage {
public:
    explicit PolishPage(EquipPart slot) : EnhancePage("TeamEquipPolish", SceneType::Polish, slot) {
        node("nodeNowEquip").setChild(CreateTeamEquipPolishEq(slot));
        node("nodeMaFaZheng").setChild(CreateTeamPolishLight());
        kivPlayerInfo->setPlayerAttribute();
        redraw();
        label("labelPaoMaDeng").setText(language(5259));
        completeTutorialStep(openPolishStep);

        bind("pressedTeamEquipPolish", [this](Button& sender) { polish(sender, false); });
        bind("pressedTeamEquipPolishUnlock", [this](Button& sender) { polish(sender, true); });
        bind("pressedCostGoodIcon", [](Button& sender) {
            playSound("UI_click_pop");
            if (sender.tag() != 0) showDialog(CreateTeamPartnerGetWay(sender.tag()));
        });
        bind("pressedTeamEquipPolishQuestion", [] {
            playSound("UI_error");
            showDialog(createPolishDetailsTips());
        });
        bind("pressedPolishDecompose", goToBag);
        bind("pressedTeamEquipPolishBack", goBack);

        listen(event::chooseEquipmentPolish, [this] {
            redraw();
            if (isSlot(globals.IndexTeamWeanpon)) kivPlayerInfo->setPlayerAttribute();
        });
        listen(event::equipIdentifySuccess, [this] { revealed(); });
        listen(event::closePolishSuccess, [this] {
            playSound("UI_lvup_sup");
            showPowerChange();
            redraw();
        });
        listen(event::reidentifySuccess, [this] { rerolled(); });
        listen(event::identifyComfirmSuccess, [this] {
            showPowerChange();
            // Unlocked before the redraw, which can then still disable btnPolish for a piece with
            // too few stars.
            setLockedButtons(true);
            redraw();
        });
        listen(event::identifyCancelSuccess, [this] {
            redraw();
            setLockedButtons(true);
        });
        // A change of gold affects the cost and the light; the attribute panel is left alone, so a
        // comparison on it stays.
        listen(event::money, [this] {
            if (!isSlot(globals.IndexTeamWeanpon)) return;
            drawActionBox(globals.IndexTeamWeanpon);
            drawLight(globals.IndexTeamWeanpon);
        });
    }

private:
    // Either side leads to the same page, so the side is not used.
    void turnPage(Side) override { goToStrengthenPage(); }

    void redraw() {
        const EquipPart slot = globals.IndexTeamWeanpon;
        if (!isSlot(slot)) return;
        drawPanel(slot);
        drawActionBox(slot);
        drawLight(slot);
    }

    void drawPanel(EquipPart slot) {
        const EquipDbid worn = wornPiece(slot);
        if (!worn) return;
        const PolishedPiece piece(worn);
        Node& panel = node("nodeAttChange");
        panel.setVisible(piece.polishable());
        if (!piece.polishable()) return;
        panel.removeChildren();
        // A waiting result is tested first, so it is shown whatever the seal says. Without one, an
        // open piece gets the preview and a sealed one the sealed view.
        if (piece.pending) {
            panel.add(CreateTeamEquipPolishAttChange(worn, PolishChangeMode::Pending));
            setLockedButtons(false);
        } else if (!piece.sealed) {
            panel.add(CreateTeamEquipPolishAttChange(worn, PolishChangeMode::Preview));
        } else {
            panel.add(CreateTeamEquipPolishAtt(worn, PolishAttMode::Sealed));
        }
    }

    void drawActionBox(EquipPart slot) {
        const EquipDbid worn = wornPiece(slot);
        if (!worn) return;
        const PolishedPiece piece(worn);
        Button& reroll = button("btnPolish");
        Button& identify = button("btnPolishUnlock");
        // polish reads the piece from this tag, so both buttons are tagged before the return for
        // too few stars.
        reroll.setTag(raw(worn));
        identify.setTag(raw(worn));

        const bool polishable = piece.polishable();
        for (const char* outlet : {"SpriteBg", "nodeBgIcon", "spriteGold", "labelPolishGold"}) {
            node(outlet).setVisible(polishable);
        }
        node("labelMax").setVisible(!polishable);
        node("nodeNoComplete").setVisible(!polishable);
        if (!polishable) {
            label("labelMax").setText(language(5260));
            node("nodeNoComplete").setChild(createGeneralCompleted(FixedNoticeKind::PolishFewStars));
            // btnPolish stays in view but disabled, since the return below skips the code that
            // chooses between the two buttons.
            reroll.show();
            reroll.setEnabled(false);
            identify.hide();
            return;
        }

        // Just one of the two shows: identify while sealed, re-roll afterwards.
        identify.setVisible(piece.sealed);
        reroll.setVisible(!piece.sealed);
        if (!piece.sealed) reroll.setEnabled(true);
        const PolishStep step = piece.nextStep();
        if (step.material.x != 0) {
            button("btnIcon").setTag(step.material.x);
            setPicture(node("nodePictureIcon"), kivDocInfo->GetItemIcon(step.material.x), costIconSize);
            showHeldAgainstCost(label("labelCandyNum1"), step.material);
        }
        showGoldCost(label("labelPolishGold"), step.gold);
    }

    void drawLight(EquipPart slot) {
        const EquipDbid worn = wornPiece(slot);
        bool lit = false;
        if (worn) {
            const PolishedPiece piece(worn);
            const PolishStep step = piece.nextStep();
            // Lit when a press could be paid for: two stars or more, a material named, and enough
            // of both it and gold.
            lit = piece.polishable() && step.material.x != 0 && holdsMaterial(step) && holdsGold(step);
        }
        Sprite& light = sprite("spriteLight");
        if (!lit) {
            node("nodeLight").hide();
            light.hide();
            return;
        }
        light.show();
        // Each lit redraw comes through here, so the old endless action is stopped before a new
        // one starts; otherwise they would pile up.
        light.stopActions();
        const FrameAnimationPtr glow = GetCacheAnimation("duang_ui_qh_0.plist", "duang_ui_qh_", 19);
        // Nineteen frames at 0.05 seconds make a loop of 0.95 seconds.
        glow->delay = 0.05;
        light.run(act::forever(act::animate(*glow)));
    }

    void setLockedButtons(bool enabled) {
        for (const char* outlet : lockedWhilePending) button(outlet).setEnabled(enabled);
    }

    void polish(Button& sender, bool identify) {
        guidedPress(guideMaskTag);
        const EquipDbid worn(sender.tag());
        if (!worn) return;
        const PolishedPiece piece(worn);
        if (!piece.polishable()) {
            playSound("UI_error");
            return ShowNoCompleted(identify ? NoCompletedCode::IdentifyFewStars : NoCompletedCode::PolishFewStars);
        }
        const PolishStep step = piece.step(identify);
        if (step.material.x == 0) return;
        // Gold is tested before material, so a player short of both is offered gold first.
        if (!holdsGold(step)) return offerGold();
        if (!holdsMaterial(step)) return offerMaterial(piece, step);

        // Identifying needs a sealed piece; a re-roll needs an open one with no result waiting.
        // Otherwise the press ends without a request.
        const bool due = identify ? piece.sealed : !piece.sealed && !piece.pending;
        if (!due) return;
        playSound("UI_shengjijineng");
        kivSocket->SendEquipPolishInfo(worn, identify ? PolishOp::Identify : PolishOp::Reroll);
    }

    /// Materials that are missing can be bought for diamonds where the VIP level allows it.
    static void offerMaterial(const PolishedPiece& piece, const PolishStep& step) {
        playSound("UI_click_pop");
        if (kivDocInfo->GetVipBuySumTimes(kivDocInfo->GetVipLevel(), VipRightKind::BuyPolishMaterials) == 0) {
            showDialog(CreateGeneralVipTips(VipTipsKind::BuyPolishMaterials));
            return;
        }
        // Above zero here, because polish calls this after holdsMaterial failed: 5 needed and 2
        // held give 3.
        const int missing = step.material.y - kivDocInfo->GetItemAmountByType(step.material.x);
        showDialog(CreateBuySweepLayer(missing, step.material.x, piece.dbid));
    }

    void revealed() {
        playSound("UI_lvup_sup");
        const EquipPart slot = globals.IndexTeamWeanpon;
        if (!isSlot(slot)) return;
        node("nodeNowEquip").setChild(CreateTeamEquipPolishEq(slot));
        const EquipDbid worn = wornPiece(slot);
        if (!worn) return;
        node("nodeAttChange").setChild(CreateTeamEquipPolishAtt(worn, PolishAttMode::Revealed));
        // The popup announces the piece that was identified, even if another slot is chosen meanwhile.
        successTimer_.cancel();
        // The timer repeats, so its first tick cancels it and the popup comes once.
        successTimer_ = every(successDelaySeconds, [this, worn] {
            successTimer_.cancel();
            add(CreateTeamEquipPolishSucce(worn), DlgLayerZ);
        });
    }

    void rerolled() {
        const EquipPart slot = globals.IndexTeamWeanpon;
        if (!isSlot(slot)) return;
        const EquipDbid worn = wornPiece(slot);
        if (!worn) return;
        const FrameAnimationPtr effect =
            GetCacheAnimation("duang_ui_z_xl_1.plist", "duang_ui_z_xl_1_", rerollEffectFrames);
        // At 1/24 second each, 23 frames take about 0.96 seconds, so the effect ends just before
        // the comparison appears after 1 second.
        effect->delay = 1.0 / 24;
        Sprite& sparkle = sprite("spriteEffect");
        sparkle.stopActions();
        sparkle.run(act::animate(*effect));
        // The result now waits; the confirm and cancel events unlock these buttons again.
        setLockedButtons(false);
        Node& panel = node("nodeAttChange");
        panel.after(comparisonDelaySeconds, [&panel, worn] {
            panel.setChild(CreateTeamEquipPolishAttChange(worn, PolishChangeMode::Pending));
        });
    }

    // The mask goes and the tutorial step completes even when a waiting result then keeps the
    // player on the page.
    static void goBack() {
        removeGuideMask(guideMaskTag);
        completeTutorialStep(leavePolishStep);
        const EquipPart slot = globals.IndexTeamWeanpon;
        // isSlot comes first so that the worn piece is looked up only for a real slot.
        if (isSlot(slot) && kivDocInfo->GetOtherRandomAttributeAmount(wornPiece(slot)) != 0) {
            playSound("UI_error");
            return ShowNoCompleted(NoCompletedCode::PolishPending);
        }
        playSound(globals.ReturnBackIndex == 0 ? "UI_close" : "UI_click_pop");
        returnFromEnhancement();
    }

    // Kept as a member so that another identification can cancel a popup still due.
    Ticket successTimer_;
};

}  // namespace

NodePtr CreateTeamEquipPolishScene(EquipPart part) { return makeNode<PolishPage>(part); }

}  // namespace kiv
