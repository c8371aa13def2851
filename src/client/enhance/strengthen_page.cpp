/*
 * Runs the page that strengthens the selected worn piece by one level per request. A press passes
 * the checks in strengthen and sends the request; the reply event leads to showResult and its
 * popup, and closing that popup shows the power change and redraws the page with its column. In
 * between, redraw is the common way back to a plain state: it ends the cap preview, reads the
 * piece again and fills the panels. While previewing_ is set, strengthening is refused.
 */
#include "client/enhance/enhance.h"
#include "client/enhance/enhance_page.h"
#include "client/enhance/enhanced_piece.h"
#include "client/enhance/result_popups.h"
#include "client/screen.h"
#include "client/widgets/cost_labels.h"
#include "client/widgets/power_change.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr int guideMaskTag = 5;

/// Raises the strengthen level of a worn piece, one step at a time.
class StrengthenPage final : public EnhancePage {
public:
    explicit StrengthenPage(EquipPart slot) : EnhancePage("TeamEquipStr", SceneType::Strengthen, slot) {
        label("labelStrTips").setText(language(5689));
        label("labelPaoMaDeng").setText(language(5257));
        label("labelMax").setText(language(5880));
        redrawWithColumn();
        kivPlayerInfo->setPlayerAttribute();

        bind("pressedTeamEquipStrIntensify", [this] { strengthen(); });
        bind("pressedMaxShow", [this] { previewCap(); });
        // Leaving the preview needs no code of its own, as redraw resets it.
        bind("pressedMaxShowed", [this] { redraw(); });
        bindMaterialButtons(*this, strengthenMaterialsPerStep);
        bind("pressedTeamEquipUpDecompose", goToBag);
        bind("pressedTeamEquipStrQuestion", [] {
            playSound("UI_error");
            showDialog(CreateTeamEquipStrTips());
        });
        bind("pressedTeamEquipStrBack", goBack);

        listen(event::equipIntensifySuccess, [this] { showResult(); });
        listen(event::chooseUpEquipment, [this] { redrawWithColumn(); });
        // Brings back the one-key button, which showResult took off the column while the popup was
        // up.
        listen(event::closeEquipStrUp, [this] {
            showPowerChange({.setBonusBanners = true});
            redrawWithColumn();
        });
        // Gold or materials may have changed, so the costs and the glow are worked out again. A
        // preview in progress ends with it.
        listen(event::money, [this] { redraw(); });
        listen(event::closeResourseGetWay, [this] { redraw(); });
    }

private:
    // Both directions lead to the polish page, so the side is ignored.
    void turnPage(Side) override { goToPolishPage(); }

    static void goBack() {
        playSound("UI_close");
        guidedPress(guideMaskTag);
        const CastleUid stage = globals.ReturnBackIndex;
        // The stage is used here for the log line alone; the way back does not depend on it.
        if (kivDocInfo->GetCastleCatlog(stage) == CastleCatalog::DoubleChallenge) logInfo("stageID=%d", stage);
        returnFromEnhancement();
    }

    void strengthen() {
        kivPlayerInfo->setPlayerAttribute();
        // Tested before the piece is looked at, since the page then shows the values at the cap
        // and not those of the next step.
        if (previewing_) return refuse(NoCompletedCode::StrengthenInPreview);
        const EquipDbid piece = wornPiece(selectedSlot());
        if (!piece) return;

        switch (CheckEquipStrengthen(piece)) {
            case StrengthenCheck::AtCap: return refuse(NoCompletedCode::StrengthenAtCap);
            case StrengthenCheck::MaterialShort: return refuse(NoCompletedCode::StrengthenNoMaterial);
            case StrengthenCheck::GoldShort: return offerGold();
            case StrengthenCheck::Ready:
                // Runs before the request goes out, while the piece still has its old strengthen
                // level.
                SaveAllEquipInfo();
                playSound("UI_shengjijineng");
                kivSocket->SendEquipIntensifyStarUp(piece, EquipUpgrade::Strengthen);
                // Remembers which piece the request was for. showResult takes it from there, so
                // the popup is right even if another slot has been selected since.
                awaitReplyFor(piece);
                // Stops a second request while the first is under way. The next redraw enables the
                // button again, except for a plain piece.
                button("btnEquipStr").setEnabled(false);
        }
    }

    void showResult() {
        // An answer that no piece was waiting for opens no popup and merely redraws.
        if (const EquipDbid piece = takeAnsweredPiece()) {
            // The core already holds the new level, and a request raises it by one: a piece now at
            // 5 came from 4.
            showDialog(CreateEquipStrUpSucce(EnhanceKind::Strengthen, piece, kivDocInfo->GetEquipIntensify(piece) - 1));
            drawSlotColumn(SlotColumnMode::None);
        }
        redraw();
    }

    void redrawWithColumn() {
        drawSlotColumn(SlotColumnMode::Strengthen);
        redraw();
    }

    /// Also ends the preview, and the wait for a reply.
    void redraw() {
        // Must come before drawValues, because both set btnShow and spriteBlack. Run afterwards,
        // it would show the preview button on a plain piece and hide the shade of a piece at its
        // cap.
        setPreviewing(false);
        const auto piece = selectedPiece();
        setGlow(piece && CheckEquipStrengthen(piece->dbid) == StrengthenCheck::Ready);
        showPanels(piece.has_value());
        // With an empty slot the panels are already switched, and there is nothing to fill.
        if (!piece) return;
        drawValues(*piece);
        int place = 0;
        for (Pair material : piece->stepMaterials()) drawMaterial(*this, ++place, material, CostIconLook::Normal);
    }

    void drawValues(const EnhancedPiece& piece) {
        // A piece of one star cannot be strengthened: it gets a notice, a disabled button and no
        // preview.
        const bool plain = piece.star == 1;
        const bool atCap = piece.atStrengthenCap();
        node("nodeNoComplete").setVisible(plain);
        if (plain) node("nodeNoComplete").setChild(createGeneralCompleted(FixedNoticeKind::StrengthenAtCap));
        button("btnEquipStr").setEnabled(!plain);
        button("btnShow").setVisible(!plain);
        showAttributeName(node("nodeAttPic"), piece.attribute);

        for (const char* outlet :
             {"nodeMax", "labelMax", "spriteBlack", "spriteShade1", "spriteShade2", "spriteShade3", "spriteShade4"}) {
            node(outlet).setVisible(atCap);
        }
        // A plain piece is always at its cap, and its notice stands where the cap's caption would.
        if (plain) node("labelMax").hide();
        for (const char* outlet : {"labelNowIntensify", "ArrowIntensify", "labelNextIntensify", "labelNowAtt",
                                   "ArrowIntensify1", "labelNextAtt", "spriteGold", "labelStrGold"}) {
            // The labels of the next step and the ones of the cap exclude each other, so one state
            // always hides what the other shows.
            node(outlet).setVisible(!atCap);
        }
        if (atCap) {
            label("labelMaxLevel").setText(piece.strengthen);
            label("labelMaxAtt").setText(piece.value());
            return;
        }

        label("labelNowIntensify").setText(piece.strengthen);
        label("labelNowAtt").setText(piece.value());
        // The next step is one level up. previewCap later overwrites the same two labels with the
        // level and value at the cap.
        drawTarget(piece, piece.strengthen + 1);
        for (const char* holder : {"ArrowIntensify", "ArrowIntensify1"}) node(holder).setChild(CreatEquipArrowNew());

        const int gold = piece.stepGold();
        showGoldCost(label("labelStrGold"), gold);
        // A step that costs no gold shows neither coin nor number, so the text set by showGoldCost
        // is blanked again.
        node("spriteGold").setVisible(gold != 0);
        if (gold == 0) label("labelStrGold").setText(" ");
    }

    void drawTarget(const EnhancedPiece& piece, int level) {
        label("labelNextIntensify").setText(level);
        label("labelNextAtt").setText(piece.valueAtStrengthen(level));
    }

    void previewCap() {
        const auto piece = selectedPiece();
        // There is nothing to preview for an empty slot, a plain piece or one already at its cap.
        if (!piece || piece->star <= 1 || piece->atStrengthenCap()) return;
        setGlow(false);
        // Shows all four icon shades at once, so it has to run before the loop below hides those
        // of the places without a material.
        setPreviewing(true);
        node("nodeShow").setChild(CreateTeamEquipStrCircle(CircleColour::Blue));
        int place = 0;
        for (Pair material : piece->stepMaterials()) {
            node(format("spriteBlackIcon%d", ++place)).setVisible(material.x != 0);
            node(format("spriteLine%d", place)).hide();
        }
        // For a piece at level 3 with a cap of 10, the current side keeps showing 3 while the
        // target side changes to 10 and its value.
        drawTarget(*piece, piece->strengthenCap);
    }

    // Sets the flag together with what is visible, so the two cannot drift apart. The buttons
    // btnShow and btnShowed take turns: one starts the preview, the other ends it.
    void setPreviewing(bool previewing) {
        previewing_ = previewing;
        node("btnShow").setVisible(!previewing);
        for (const char* outlet : {"nodeSpriteMax", "btnShowed", "nodeShow", "spriteBlack", "spriteBlackIcon1",
                                   "spriteBlackIcon2", "spriteBlackIcon3", "spriteBlackIcon4"}) {
            node(outlet).setVisible(previewing);
        }
    }

    void setGlow(bool lit) { setStreamer(sprite("SpriteLight"), lit, "duang_ui_qh_", 19, 0.05); }

    // True from previewCap until the next redraw.
    bool previewing_ = false;
};

}  // namespace

NodePtr CreateTeamEquipStrScene(EquipPart part) { return makeNode<StrengthenPage>(part); }

}  // namespace kiv
