/*
 * Shows one partner's details in a popup with its 3D model on top, and leads on to levelling,
 * advancing, deploying and demonstrating it. Further screens do the work, and their results come
 * back as events, whose listeners redraw the parts concerned. As the model would be drawn over
 * those screens too, `cover` hides it before one opens, and a check in each frame hides it under
 * any other. `globals.CardDetailsTime` goes up with each popup built and down with its back
 * button, which tells a popup whether it is the top one.
 */
#include "client/partners/detail_sheet.h"
#include "client/partners/partner_rules.h"
#include "client/partners/partner_tile.h"
#include "client/screen.h"
#include "client/widgets/cost_labels.h"
#include "client/widgets/experience_bar.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/power_change.h"
#include "client/widgets/rich_text.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

/// The model is drawn over the popup, and the popup's toasts between the two.
constexpr unsigned modelMask = userCameraMask(camera::overDialog);
constexpr unsigned toastMask = userCameraMask(camera::partnerDetails);
constexpr int modelDepth = 100;
constexpr int toastDepth = 20;

/// The width of the skill and advance texts, and how far right of its place the skill text stands.
constexpr float markupWidth = 125;
constexpr float skillTextShift = 5;
constexpr Vec3 modelTurn{90, 0, 0};

/// In the order of `PartnerType`.
constexpr std::array typeColours{"red", "blue", "yellow", "green"};

// Returns nothing, so a handler can refuse and leave in a single `return` statement.
void refuseOverModel(NoCompletedCode code) {
    playSound("UI_error");
    showCentred(createGeneralNoCompleted(code), DlgLayerZ).setCameraMask(toastMask);
}

void showPowerChangeOverModel() {
    showPowerChange({.cameraMask = toastMask});
    // The new snapshot comes after the display, so that the next change is measured from here.
    // Taken first, it would replace the old figures before they had been compared.
    kivPlayerInfo->setPlayerAttribute();
}

void showMarkup(Node& holder, const std::string& markup) { showSheetMarkup(holder, markup, markupWidth); }

/// A screen that takes touches, and so is more than a toast, lies over this dialog.
bool isCovered(const Node& dialog) {
    // The siblings above the dialog form the tail of the parent's children: with five children and
    // two above, the last two are looked at. The dialog must be in the tree, since its parent is
    // read without a test.
    const std::vector<Node*> siblings = dialog.parent()->children();
    return std::any_of(siblings.end() - dialog.siblingsAbove(), siblings.end(),
                       [](const Node* above) { return above->zOrder() < TouchScreenLayerZ && above->takesTouches(); });
}

/// One partner, owned or not: its model, level, skill and next advance, and the ways to improve and deploy it.
class DetailsPopup final : public Dialog {
public:
    DetailsPopup(Node& parent, PartnerDbid partner, CardKeyUid card, SceneType restore)
        : Dialog("TeamPartnerDetailsNew"), partner_(partner), card_(card), openCount_(++globals.CardDetailsTime) {
        kivDocInfo->SetSceneType(SceneType::PartnerDetails);
        borrowCamera(*this, parent, camera::partnerDetails, toastDepth);
        borrowCamera(*this, parent, camera::overDialog, modelDepth);
        runPageDuties(*this);

        // Types count from 1 and colours from 0, so type 2 takes "blue" and
        // `ic_partner_detail_bg_blue.png`. The subtraction relies on `orAttack` giving a type from
        // 1 to 4.
        setPicture(node("nodeSceneBg"), format("ic_partner_detail_bg_%s.png", typeColours[raw(orAttack(type())) - 1]));
        label("labelUpDes").setText(language(5682));
        label("labelIntensifyDes").setText(language(5683));
        label("labelCostDes").setText(language(5684));
        label("labelIntMax").setText(language(5685));
        if (!partner_) kivDocInfo->SpriteNormalToGray(node("spriteAdd"));
        // Measured before `drawPartner` first moves the text. Each redraw sets this fixed x;
        // adding the shift anew each time could push the text further right.
        skillTextX_ = node("nodelabelSkillDes").position().x + skillTextShift;
        tagButtons(restore);
        drawPartner();
        drawDeployArea();
        loadModel();
        play("normal");

        bindButtons();
        listenForChanges();
        // Other screens can come and go without an event that this popup hears, so the model's
        // visibility is checked in every frame.
        everyFrame([this] { updateModel(); });
    }

private:
    PartnerType type() const { return kivDocInfo->GetCardType(card_); }
    int level() const { return sheetLevel(partner_); }
    int advance() const { return sheetAdvance(partner_); }

    /// The buttons carry what they act on: the close button the scene type to restore, the others the partner.
    void tagButtons(SceneType restore) {
        button("btnClose").setTag(raw(restore));
        for (const char* outlet : {"bthIntensify", "btnLevel", "btnCanBattle"}) button(outlet).setTag(raw(partner_));
        // A partner not owned needs no tag here, because `drawDeployArea` hides the button.
        if (partner_) button("btnSkill").setTag(raw(partner_));
    }

    void bindButtons() {
        bind("pressedDetailsNewBack", [this](Button& sender) {
            playSound("UI_close");
            // The tag is the scene type from `tagButtons`; a value below `Login` is raised to
            // `Login`.
            kivDocInfo->SetSceneType(std::max(SceneType{sender.tag()}, SceneType::Login));
            // Lets the popup beneath know itself as the top one again. If the count starts at 0,
            // the first popup keeps 1, a second raises the global to 2, and closing that one
            // brings back 1.
            --globals.CardDetailsTime;
            dismissAtOnce();
        });
        bind("pressedPartnerIntensify", [this] { offerAdvance(); });
        bind("pressedPartnerLevel", [this] {
            playSound("UI_click_pop");
            if (!partner_) return refuseOverModel(NoCompletedCode::LevelUpNoPartner);
            cover(CreateTeamPartnerLevelUp(partner_));
        });
        bind("pressedPartnerSkill", [this] { demonstratePartnerSkill(*this, partner_); });
        for (int place = 1; place <= partnerAdvanceMaterials; ++place) {
            bind(format("pressedIntensifyCost%d", place), [this](Button& sender) {
                playSound("UI_click_pop");
                // The tag is the item that `drawSheetAdvanceCosts` put there; a place without a
                // material has its button disabled.
                cover(CreateTeamPartnerGetWay(sender.tag()));
            });
        }
        bind("pressedPartnerCanBattle", [this] { deployFromDetails(partner_); });
        bind("onClickedPartnerBattlIng", [] { refuseOverModel(NoCompletedCode::PartnerAlreadyFielded); });
        bind("onClickedPartnerNoBattle", [] { refuseOverModel(NoCompletedCode::FieldNoPartner); });
    }

    void listenForChanges() {
        listen(event::closePartnerIntensifyStar, [this] {
            // An advance can alter the badge, the ability, the texts and the next costs, so the
            // whole sheet is drawn again.
            drawPartner();
            showPowerChangeOverModel();
            showModel(true);
        });
        listen(event::closeResourseGetWay, [this] {
            // Every open details popup hears this event. The top one alone loads its model again,
            // but all of them renew costs and marks, since the materials held may have changed.
            if (globals.CardDetailsTime == openCount_) {
                loadModel();
                showModel(true);
            }
            drawAdvanceCosts();
            drawMarks();
        });
        listen(event::changePartnerSuccess, [this] {
            showPowerChangeOverModel();
            // A new line-up leaves the partner's own figures alone, so the deploy buttons are all
            // that is redrawn on the sheet.
            drawDeployArea();
            showModel(true);
        });
        for (auto name : {event::closePartnerLevelUp, event::showCard3d}) listen(name, [this] { showModel(true); });
    }

    // The refusals are tested in order, each with its own notice, so `CheckPartnerIntensify` is
    // asked only about an owned partner below the top advance level.
    void offerAdvance() {
        if (!partner_) return refuseOverModel(NoCompletedCode::AdvanceNoPartner);
        if (advance() >= topPartnerAdvance) return refuseOverModel(NoCompletedCode::AdvanceAtCap);
        if (!CheckPartnerIntensify(partner_)) return refuseOverModel(NoCompletedCode::AdvanceNoMaterial);
        playSound("UI_click_pop");
        cover(CreatePartnerStarTips(partner_, PartnerStepKind::Advance));
    }

    // The model.

    void loadModel() {
        // A fresh stand takes the place of the last one, so a reload does not leave two models
        // standing.
        Node& stand = node("nodeModel").setChild(makeNode<Node>());
        model_ = LoadCardModel(stand, card_);
        // Without a model the rest of the popup still works; `updateModel` tests the handle for
        // the same reason.
        if (!model_) return;
        const Node& pose = node("modelPose");
        // The layout's `modelPose` decides the scale, while the turn is the fixed `modelTurn`.
        model_->setScale(pose.scale());
        model_->setRotation3D(modelTurn);
        model_->setCameraMask(modelMask);
    }

    // Records the wish, not the outcome: asked to show while a screen still covers the popup, the
    // model stays hidden and appears in the first frame after that screen has gone.
    void showModel(bool wanted) {
        modelWanted_ = wanted;
        updateModel();
    }

    /// The model would show through any screen over the popup, and the events that bring it back are heard from
    /// whichever screen sends them.
    void updateModel() {
        if (model_) model_->setVisible(modelWanted_ && !isCovered(*this));
    }

    // The model stays hidden until a listener calls `showModel(true)`, so a screen opened this way
    // must send one of the events in `listenForChanges` when it closes, or the model does not
    // return.
    void cover(NodePtr screen) {
        showModel(false);
        showDialog(std::move(screen));
    }

    // The sheet.

    void drawPartner() {
        // Has to come before `drawSkill`, or the skill text would lose its shift.
        drawHeader();
        drawLevel();
        drawSkill();
        drawAdvanceCosts();
        drawMarks();
    }

    void drawHeader() {
        drawSheetTitle(*this, partner_, card_);
        setPicture(node("nodeCardTypeInfo"), format("ic_partner_type_%d.png", orAttack(type())));
        label("labelPartnerAbility").setText(cardAbility(card_, type(), level(), advance()));
    }

    void drawLevel() { drawSheetLevel(*this, partner_, card_); }

    void drawSkill() {
        const std::string name = kivDocInfo->GetCardSkillName(card_);
        const double gain = kivDocInfo->GetCardLvGameStats(card_);
        // The base plus the gain for every level, the first included: base 100 and gain 5 give 150
        // at level 10, and 105 for a partner not owned, which counts as level 1. The upgrade text
        // below shows the gain alone.
        const double figure = kivDocInfo->GetCardGameStats(card_) + level() * gain;
        setPicture(node("nodeSkillPic"), kivDocInfo->GetCardSkillIcon(card_));
        label("labelSkillName").setText(name);
        Node& skillText = node("nodelabelSkillDes");
        // The header's stars settle the layout again, which brings the text back to its place.
        skillText.setX(skillTextX_);
        showMarkup(skillText, withFigure(kivDocInfo->GetCardSkillDes(card_), figure));
        showMarkup(node("nodelabelUpDesName"),
                   format("<cl=7 fs=1 fn=1 con=[%s]>", name) + withFigure(kivDocInfo->GetCardSkillUpDes(card_), gain));
        showMarkup(node("nodelabelUpDes"), kivDocInfo->GetPartnerIntensifyDes(type(), advance()));
    }

    void drawAdvanceCosts() { drawSheetAdvanceCosts(*this, partner_, card_); }

    void drawMarks() {
        // The test of `partner_` comes first, so the checks are not asked about an empty id.
        setStreamer(sprite("spriteIntensifyButton"), partner_ && CheckPartnerIntensify(partner_), "duang_zhuru_", 14,
                    1.0 / 15);
        setStreamer(sprite("spriteAddEffect"), partner_ && CheckPartnerLevelUp(partner_), "duang_SJ_", 19, 0.05);
    }

    void drawDeployArea() {
        // Not owned shows `btnNoBattle` alone, owned but not deployed `btnCanBattle` and the skill
        // button, deployed `btnBattling`, its sprite and the skill button. For an empty id this
        // relies on `CheckPartnerIsBattle` giving `None`.
        const bool deployed = CheckPartnerIsBattle(partner_) != PartnerType::None;
        node("btnNoBattle").setVisible(!partner_);
        node("btnSkill").setVisible(static_cast<bool>(partner_));
        node("btnCanBattle").setVisible(partner_ && !deployed);
        for (const char* outlet : {"btnBattling", "spriteEquiping"}) node(outlet).setVisible(deployed);
    }

    PartnerDbid partner_;
    CardKeyUid card_;
    /// `CardDetailsTime` as this popup left it. Another value means that other details lie over these.
    int openCount_;
    float skillTextX_ = 0;
    // Empty when no model could be loaded, hence the test before use.
    Handle<Model> model_;
    bool modelWanted_ = true;
};

}  // namespace

NodePtr CreateTeamPartnerDetailsNew(Node& parent, PartnerDbid partner, CardKeyUid card, SceneType restore) {
    return makeNode<DetailsPopup>(parent, partner, card, restore);
}

void showPartnerDetails(PartnerDbid partner) {
    // The scene type is read as an argument, before the constructor sets `PartnerDetails`. Read
    // any later, the popup would restore its own type on closing.
    showDialog(CreateTeamPartnerDetailsNew(director().currentScene(), partner, kivDocInfo->GetCardKeyUid(partner),
                                           kivDocInfo->GetSceneType()));
}

}  // namespace kiv
