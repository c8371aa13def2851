/*
 * Builds the scene that shows one owned partner, with a model to turn, its skill, star and advance
 * sections and the buttons to improve it. The page is made in two steps: its constructor does what
 * needs no scene, and `build` adds cameras, draws each section, then binds touches, buttons and
 * events. It must therefore be in the scene before `build` runs. Later events redraw only the
 * sections they can affect, each of which reads its values anew from `kivDocInfo`.
 */
#include "client/enhance/enhance.h"
#include "client/partners/detail_sheet.h"
#include "client/partners/older_partners.h"
#include "client/partners/partner_rules.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/power_change.h"

namespace kiv {
namespace {

constexpr int backdropGroup = 4;
constexpr int modelGroup = 3;
// The backdrop is kept below the model both in camera depth, -100 against -90, and in global
// order, -2000 against -50. Changing one of a pair past the other would disturb which lies in
// front.
constexpr int backdropDepth = -100;
constexpr int modelDepth = -90;
constexpr float backdropOrder = -2000;
constexpr float modelOrder = -50;
/// The model's holder stands turned about x; a horizontal drag turns it about y, a degree a point.
constexpr Vec3 holderTurn{90, 0, 0};
constexpr float degreesPerPoint = 1;

/// The spot's angles, in radians.
constexpr float spotInner = 0.26f;
constexpr float spotOuter = 0.45f;
// Used for the stage lights, which take degrees: the outer 0.45 becomes about 25.8 and the inner
// 0.26 about 14.9.
constexpr float degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// The skill texts' widths, and how far right of its place the description stands.
constexpr float skillWidth = 138;
constexpr float upWidth = 140;
constexpr float skillShift = 5;
constexpr LanguageId upDesNameText = 5484;
constexpr int skillKinds = 4;

/// In the order of `PartnerType`.
constexpr std::array typeColours{"red", "blue", "yellow", "green"};

/// One owned partner as a scene of its own: the model to turn, the star section and the ways to improve it.
class OlderDetails final : public Page {
public:
    // The card's key is looked up once and kept, while level, star and advance are asked for at
    // each drawing.
    explicit OlderDetails(PartnerDbid partner)
        : Page("TeamPartnerDetails"), partner_(partner), card_(kivDocInfo->GetCardKeyUid(partner)) {
        play("normal");
        // Several handlers take the partner from the pressed button's tag instead of from the
        // page, so these buttons must carry it before a press can arrive.
        for (const char* outlet :
             {"bthIntensify", "btnPieceAdd", "btnStar", "btnSkill", "btnLevel", "btnInBattle", "btnNoBattle"})
            button(outlet).setTag(raw(partner_));
        // Remembered before the first drawing, because `drawSkill` moves this node. Shifting from
        // the current place instead would push the text 5 further at each redraw: 100, 105, 110.
        skillHome_ = node("nodelabelSkillDes").position().x;
    }

    /// What needs the scene: cameras, the backdrop and model drawn by them, and the globals of a shown page.
    void build(Scene& scene) {
        addCamera(scene, backdropGroup, backdropDepth);
        addCamera(scene, modelGroup, modelDepth);
        // Unlike the popup, the scene puts no background of the partner's type here.
        Node& backdrop = node("nodeSceneBg");
        backdrop.setCameraMask(userCameraMask(backdropGroup));
        backdrop.setGlobalZ(backdropOrder);
        // The page's own backdrop lies behind the model too.
        node("pageBackdrop").setCameraMask(userCameraMask(backdropGroup));
        // One step below the scene's backdrop, at -2001, so the two have a fixed order.
        node("pageBackdrop").setGlobalZ(backdropOrder - 1);
        node("nodeInfoTop").setChild(CreateTopAttribute());

        drawHeader();
        loadModel();
        drawSkill();
        drawPower();
        drawAdvanceCosts();
        drawStars();
        drawSheetLevel(*this, partner_, card_);
        drawDeployArea();
        drawMarks();

        watchDrags();
        bindButtons();
        listenForChanges();
        globals.DefaultMainSceneId = MainTab::Team;
        globals.ActiveMainUIBtn = MainTab::Team;
        kivDocInfo->SetSceneType(SceneType::PartnerDetails);
    }

private:
    // This and the two getters below ask `kivDocInfo` at each call, so a redraw after a star-up
    // sees the new values.
    PartnerType type() const { return kivDocInfo->GetCardType(card_); }
    PartnerId kind() const { return kivDocInfo->GetPartnerId(card_); }
    int star() const { return kivDocInfo->GetCardStar(card_); }

    // Drawing.

    void drawHeader() {
        const PartnerType shown = type();
        // An unknown type keeps the layout's picture, and the check also keeps the index within
        // `typeColours`. The type numbered 1 gives "red", the one numbered 4 "green".
        if (isPartnerType(shown))
            setPicture(node("nodeTypeBg"), format("ic_partner_top_panel_%s.png", typeColours[raw(shown) - 1]));
        drawSheetTitle(*this, partner_, card_);
    }

    // Meant to run once, from `build`: each call adds another stand with its own model to the
    // holder.
    void loadModel() {
        Node& holder = node("nodeModel");
        holder.setRotation3D(holderTurn);
        // The stand turns the figure upright again, so that the holder's y axis is the figure's own.
        Node& stand = holder.add(makeNode<Node>());
        stand.setRotation3D({-holderTurn.x, 0, 0});
        // With no model loaded the stand stays empty and the rest of the page works as before. The
        // scale is taken from the layout's `modelPose` node, so the size is set there.
        if (Model* model = LoadCardModel(stand, card_)) model->setScale(node("modelPose").scale());
        holder.setCameraMask(userCameraMask(modelGroup));
        holder.setGlobalZ(modelOrder);
    }

    void drawSkill() {
        int skillKind = kivDocInfo->GetCardSkillType(card_);
        // A kind outside 1 to 4 falls back to 1, so that the picture name below always carries a
        // number in that range.
        if (skillKind < 1 || skillKind > skillKinds) skillKind = 1;
        const std::string name = kivDocInfo->GetCardSkillName(card_);
        const double gain = kivDocInfo->GetCardLvGameStats(card_);
        // The figure grows with each level by the same gain: a base of 50, a gain of 2.5 and level
        // 10 give 75. The description shows this sum, the text about the next level the gain
        // alone.
        const double figure = kivDocInfo->GetCardGameStats(card_) + sheetLevel(partner_) * gain;
        setPicture(node("nodeSkillPic"), kivDocInfo->GetCardSkillIcon(card_));
        setPicture(node("nodeSkillType"), format("ic_partner_detail_type_%d_cn.png", skillKind));
        label("labelSkillName").setText(name);
        Node& description = node("nodelabelSkillDes");
        description.setX(skillHome_ + skillShift);
        showSheetMarkup(description, withFigure(kivDocInfo->GetCardSkillDes(card_), figure), skillWidth);
        showSheetMarkup(node("nodelabelUpDes"), withFigure(kivDocInfo->GetCardSkillUpDes(card_), gain), upWidth);
        showSheetMarkup(node("nodelabelUpDesName"),
                        format("<cl=7 fs=1 fn=1 con=[%s]%s>", name, language(upDesNameText)), upWidth);
    }

    void drawPower() {
        label("labelPartnerAbility").setText(cardAbility(card_, type(), sheetLevel(partner_), sheetAdvance(partner_)));
    }

    void drawAdvanceCosts() {
        drawSheetAdvanceCosts(*this, partner_, card_);
        showSheetMarkup(node("nodelabelIntensifyDes"),
                        kivDocInfo->GetPartnerIntensifyDes(type(), sheetAdvance(partner_)), 0);
    }

    // Below the top star a bar shows the pieces held against those needed; at the top `SpriteBar`
    // takes the bar's place and the count is blanked.
    void drawStars() {
        const int held = kivDocInfo->GetItemAmountByType(kivDocInfo->GetPartnerPieceId(kind()));
        const bool top = star() >= topPartnerStar;
        node("SpriteBar").setVisible(top);
        node("nodeBar").setVisible(!top);
        if (top) {
            label("lableStarNum").setText(" ");
        } else {
            // Asks for the price of the star to come, so a partner at star 2 is measured against
            // star 3.
            const int needed = kivDocInfo->GetCardNextStarPiece(kind(), star() + 1);
            auto& fill = node("nodeBar").setChild(makeNode<ProgressBar>());
            fill.setPicture("ic_partner_exp_bar_purple.png");
            fill.setSize(node("nodeBar").size());
            fill.setAnchor({0, 0});
            // Holding 30 of 40 pieces gives 75. A need of zero or less fills the bar instead of
            // dividing by zero.
            fill.setPercent(needed > 0 ? held * 100.0f / needed : 100);
            label("lableStarNum").setText(format("%d/%d", held, needed));
        }
        showSheetMarkup(node("nodelabelStarDes"), kivDocInfo->GetPartnerStarDes(card_), 0);
    }

    // The names are easily read the wrong way round: `btnInBattle` is the button that deploys and
    // shows while the partner is idle, and `btnNoBattle` shows once it is deployed and only
    // answers with a refusal.
    void drawDeployArea() {
        const bool deployed = CheckPartnerIsBattle(partner_) != PartnerType::None;
        node("btnInBattle").setVisible(!deployed);
        node("btnNoBattle").setVisible(deployed);
        node("spriteEquiping").setVisible(deployed);
    }

    void drawMarks() {
        setStreamer(sprite("spriteIntensifyButton"), CheckPartnerIntensify(partner_), "duang_zhuru_", 14, 1.0 / 15);
        setStreamer(sprite("spriteStarButton"), CheckPartnerStar(partner_), "duang_zhuru_", 14, 1.0 / 15);
        Node& levelMark = node("nodePartnerLevelRed");
        levelMark.setVisible(CheckPartnerLevelUp(partner_));
        // The badge is made only when the mark is shown; a hidden mark keeps whatever it held.
        if (levelMark.visible()) levelMark.setChild(CreateIconNew(BadgeKind::RedDot));
    }

    // Touches.

    void watchDrags() {
        onTouch({.moved = [this](const Touch& touch) {
            Node& holder = node("nodeModel");
            Vec3 turn = holder.rotation3D();
            // The drag is added to the present turn, so successive drags accumulate without a
            // limit; 30 points to the right add 30 degrees.
            turn.y += touch.delta().x * degreesPerPoint;
            holder.setRotation3D(turn);
        }});
    }

    void bindButtons() {
        bind("pressedTeamPartnerDetailsBack", [this] {
            playSound("UI_close");
            // Further presses are shut out before the return starts, so a second tap cannot ask
            // for it again.
            ignorePresses(true);
            returnFromPartnerScene();
        });
        bind("pressedPartnerIntensify", [](Button& sender) {
            const PartnerDbid partner(sender.tag());
            if (!partner) return;
            // The condition is checked at the press, whatever the button's glow showed. Being at
            // the cap is tested first, since a lack of material is only the answer for a partner
            // that could still advance.
            if (!CheckPartnerIntensify(partner)) {
                return refuse(kivDocInfo->GetCardIntensify(partner) >= topPartnerAdvance
                                  ? NoCompletedCode::AdvanceAtCap
                                  : NoCompletedCode::AdvanceNoMaterial);
            }
            playSound("UI_click_pop");
            showDialog(CreatePartnerStarTips(partner, PartnerStepKind::Advance));
        });
        bind("pressedPartnerStar", [this](Button& sender) {
            const PartnerDbid partner(sender.tag());
            // The same split as for the advance: the refusal names the cap at the top star and
            // missing pieces below it.
            if (!CheckPartnerStar(partner)) {
                return refuse(star() >= topPartnerStar ? NoCompletedCode::StarUpAtCap
                                                       : NoCompletedCode::PartnerStarNoPieces);
            }
            playSound("UI_click_pop");
            showDialog(CreatePartnerStarTips(partner, PartnerStepKind::StarUp));
        });
        bind("pressedStarPieceAdd", [this] {
            playSound("UI_click_pop");
            // The cameras are hidden only once there is a dialog to show. They come back on
            // `closeResourseGetWay`, so hiding them without a dialog would leave the model and
            // backdrop gone.
            if (NodePtr sources = CreateTeamPartnerGetWay(kivDocInfo->GetPartnerPieceId(kind()))) {
                showCameras(false);
                showDialog(std::move(sources));
            }
        });
        bind("pressedPartnerLevel", [](Button& sender) {
            dispatch(event::guideChanged);
            playSound("UI_click_pop");
            showDialog(CreateTeamPartnerLevelUp(PartnerDbid(sender.tag())));
        });
        for (int place = 1; place <= partnerAdvanceMaterials; ++place) {
            // The tag here is what the sources are asked for, not the partner as on the other
            // buttons.
            bind(format("pressedIntensifyCost%d", place), [](Button& sender) {
                playSound("UI_click_pop");
                showDialog(CreateTeamPartnerGetWay(sender.tag()));
            });
        }
        bind("pressedPartnerInBattle", [this] { deployFromDetails(partner_); });
        bind("pressedPartnerNoBattle", [] { refuse(NoCompletedCode::PartnerAlreadyFielded); });
        bind("pressedPartnerSkill", [this] { demonstratePartnerSkill(*this, partner_); });
    }

    /// The sources of pieces cover the whole window, so the backdrop and the model step aside for them.
    void showCameras(bool shown) {
        for (const int group : {backdropGroup, modelGroup}) {
            // The cameras belong to the scene, not to this page, so they are found there by tag.
            // Without a scene or without such a camera nothing happens.
            if (Node* camera = scene() ? scene()->childByTag(cameraTag(group)) : nullptr) camera->setVisible(shown);
        }
    }

    void listenForChanges() {
        // Level, star or advance may have changed, so all that depends on them is redrawn. The
        // model and the deploy buttons stay as they are.
        listen(event::closePartnerIntensifyStar, [this] {
            drawHeader();
            drawSkill();
            drawPower();
            drawAdvanceCosts();
            drawStars();
            drawSheetLevel(*this, partner_, card_);
            drawMarks();
            showPowerChange();
            kivPlayerInfo->setPlayerAttribute();
        });
        // Undoes the hiding done when the sources were opened, and redraws the sections that count
        // pieces and materials, as the player may now hold more.
        listen(event::closeResourseGetWay, [this] {
            showCameras(true);
            drawAdvanceCosts();
            drawStars();
            drawDeployArea();
            drawMarks();
        });
        // A change of lineup affects only the power and which deploy button is offered, so the
        // other sections are not redrawn.
        listen(event::changePartnerSuccess, [this] {
            showPowerChange();
            kivPlayerInfo->setPlayerAttribute();
            drawDeployArea();
        });
    }

    PartnerDbid partner_;
    CardKeyUid card_;
    float skillHome_ = 0;
};

}  // namespace

ScenePtr CreateTeamPartnerDetailsScene(PartnerDbid partner) {
    auto scene = makeNode<Scene>();
    // The lights get the model group's mask, the same one that `loadModel` puts on the holder.
    addStageLights(*scene, userCameraMask(modelGroup),
                   {.spotCone = degrees(spotOuter), .spotInnerCone = degrees(spotInner)});
    // The page joins the scene first and is built afterwards, because `build` needs the scene for
    // its cameras. The scene owns the page; `details` is only a reference to it.
    auto& details = scene->add(makeNode<OlderDetails>(partner));
    details.build(*scene);
    addSceneOverlays(*scene);
    return scene;
}

}  // namespace kiv
