/*
 * Builds the page of the played class: a model that can be turned, six equipment slots, the
 * attribute panel and the ways to strengthening and polishing. The constructor binds presses and
 * events at once but spreads the costlier widgets over the first frames. Pressing a slot swaps the
 * attribute panel for a list of pieces, and tapping a piece there reaches the page as an event
 * that tries it on the model. Events about changed gear or figures rebuild the affected widgets
 * instead of updating them in place. The state between events is the tried piece, the open offer
 * and whether the panel is expanded.
 */
#include <numbers>

#include "client/enhance/enhance.h"
#include "client/equipment/equipment.h"
#include "client/home/home.h"
#include "client/map/map.h"
#include "client/screen.h"
#include "client/team/parts.h"
#include "client/widgets/badges.h"
#include "client/widgets/icons.h"
#include "client/widgets/lists.h"
#include "client/widgets/power_change.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr int guidedTapMask = 5;
constexpr int arrivalMask = 8;
constexpr TutorialFlag upgradeStep = 41;
constexpr TutorialFlag strengthenStep = 132;
constexpr TutorialFlag polishStep = 137;
constexpr int firstRecommendedSet = 29;

constexpr unsigned characterCamera = userCameraMask(camera::character);
constexpr unsigned backdropCamera = userCameraMask(camera::backdrop);
constexpr ModelStyle heroStyle{.scale = 5, .globalZ = -300};
constexpr Vec3 heroPlace{-40, 201, -300};
constexpr Vec3 particlePlace{-38, 280, -300};
// The page is layered by these values: backdrops at -120, the model and its magic circle at -100,
// the slots and strips at -99, just above the model.
constexpr float backdropOrder = -120;
constexpr float modelOrder = -100;
constexpr float overModelOrder = -99;
constexpr int attributePanelZ = 100;
constexpr float radiansToDegrees = 180 / std::numbers::pi_v<float>;
// The cones are given in radians and converted: 0.45 becomes about 25.8 degrees and 0.26 about
// 14.9.
constexpr StageLights roleLights{.spotCone = 0.45f * radiansToDegrees, .spotInnerCone = 0.26f * radiansToDegrees};
constexpr int lastFrameForIcons = 9;
constexpr double secondsPerParticleSystem = 17;
constexpr float particleScale = 0.4f;

struct SlotControls {
    const char* button;
    const char* press;
    bool guided;
};
// A row's position is its part's number minus 1, which is how bindButtons and pressSlot index the
// table. Moving a row would bind a button's press to another part. `guided` marks the slots whose
// press also goes through guidedPress.
constexpr std::array<SlotControls, allEquipParts.size()> slotControls{{{"btnWeapon", "pressedWeapon", true},
                                                                       {"btnHead", "pressedHead", false},
                                                                       {"btnBody", "pressedBody", true},
                                                                       {"btnOffHand", "pressedOffHand", false},
                                                                       {"btnRing", "pressedRing", false},
                                                                       {"btnNeck", "pressedNeck", false}}};

// With the weapon slot chosen and a suit piece worn in it, that slot gets ChosenSuit, while a head
// slot without a suit piece gets Other.
SlotGlow slotGlow(bool chosen, bool suit) {
    if (chosen) return suit ? SlotGlow::ChosenSuit : SlotGlow::Chosen;
    return suit ? SlotGlow::OtherSuit : SlotGlow::Other;
}

/// The selected character with one piece in place of the worn one.
void loadModelWearing(Node& holder, EquipId tried) {
    // Only the part that the tried piece belongs to is replaced. A tried weapon also decides the
    // motion set below, so the worn body and head are then loaded for its motion and not for that
    // of the worn weapon.
    const auto in = [tried](EquipPart part, EquipId worn) {
        return kivDocInfo->GetEquipPart(tried) == part ? tried : worn;
    };
    const EquipId weapon = in(EquipPart::Weapon, kivPlayerInfo->getWeaponId());
    const WeaponMotion motion = weaponMotion(weapon);
    // Without a motion set nothing is loaded, and the holder stays as the caller left it.
    if (motion.set == 0) return;
    for (const EquipId piece :
         {weapon, in(EquipPart::OffHand, kivPlayerInfo->getOffHandId()),
          in(EquipPart::Body, kivPlayerInfo->getBodyId()), in(EquipPart::Head, kivPlayerInfo->getHeadId())}) {
        if (piece) LoadPlayerEquip3D(holder, motion.useSecondModel, piece, motion.set, heroStyle);
    }
}

/// The first team tab: the character in its gear, with its six slots around it.
class RolePage final : public Page {
public:
    RolePage() : Page("TeamMain"), role_(selectPlayedRole()) {
        announce(MainTab::Team, SceneType::Team);
        addStageLights(*this, characterCamera, roleLights);
        play("warriorUp");
        removeGuideMask(arrivalMask);
        node("nodeMainTop").setChild(CreateTopAttribute());
        node("nodeTopChat").setChild(CreateMainHomeChat(2), DlgLayerZ);
        node("nodeChoseRole").setChild(CreateTeamMainChoose(role_), DlgLayerZ);
        for (const char* backdrop : {"spriteEquipBg", "spriteTeamMain", "spriteTop"})
            node(backdrop).setGlobalZ(backdropOrder);
        for (const char* over : {"nodeEquipList", "nodeMainTop", "nodeHide"}) node(over).setGlobalZ(overModelOrder);
        OfferOneKeyChange();
        ShowSetBonusPanel();

        bindButtons();
        watchModelTouches();
        listenToEvents();
        buildOverFrames();
        kivDocInfo->SoundEnginePlayMusicById(MusicIdMain);
        presentInvitations(SceneType::Team);
        // Compares with the class the page was opened for: opened as Warrior and left as Archer,
        // it sends Archer; left unchanged, it sends nothing.
        onExit([this] {
            if (kivPlayerInfo->getCurrentPlayerRole() != role_)
                kivSocket->SendChangePlayerRole(selectPlayedRole(), true);
        });
    }

private:
    void bindButtons() {
        for (const EquipPart part : allEquipParts)
            bind(slotControls[raw(part) - 1].press, [this, part] { pressSlot(part); });
        // The grey button shares the handler of the coloured one, because the handler itself
        // checks whether the feature is open and turns a press on a locked entry into a refusal.
        for (const char* press : {"pressedEquipStrengthen", "pressedEquipStrengthenGray"})
            bind(press, [] { openStrengthen(); });
        for (const char* press : {"pressedEquipPolish", "pressedEquipPolishGray"}) bind(press, [] { openPolish(); });
    }

    // One widget per step keeps the work of a single frame small. The same methods serve the event
    // listeners later, so each must be able to run again on a page that is already filled.
    void buildOverFrames() {
        onFrame(*this, 1, [this] { ShowRoleModel(); });
        onFrame(*this, 3, [this] { ShowClassBackground(); });
        onFrame(*this, 6, [this] { ShowAttributePanel(); });
        onFrame(*this, 11, [this] { ShowMagicCircleParticles(); });
        onFrame(*this, 13, [this] { ShowClassShadow(); });
        onFrame(*this, 15, [this] { ShowTeamTabBar(); });
        onFrame(*this, 17, [this] { RefreshEnhanceButtons(); });
        every(secondsPerParticleSystem, [this] { ShowMagicCircleParticles(); });
        awaitIcons(
            *this, lastFrameForIcons, [this] { return kivDocInfo->AsyncLoadEquipingIcon(role_); },
            [this] { ShowSlotIcons(*this); });
    }

    void listenToEvents() {
        listen(event::teamAttributeUp, [this] { setExpanded(true); });
        listen(event::teamAttributeDown, [this] {
            setExpanded(false);
            RefreshEnhanceButtons();
        });
        // An equip reply without a change of power leaves the widgets alone, yet the next offer is
        // still looked for.
        listen(event::autoEquipSuccess, [this] {
            // The set-bonus strip is rebuilt here too, or it would count the pieces taken off.
            if (showPowerChange({.setBonusBanners = true})) showOutfit();
            OfferOneKeyChange();
            // From here on battleEquipChange is ignored, so the same change is not presented
            // twice. The equip button of the replace list clears the flag before it wears a piece,
            // which lets that reply through.
            globals.IsKeyEquipChange = true;
        });
        listen(event::battleEquipChange, [this] {
            if (globals.IsKeyEquipChange) return;
            showPowerChange({.setBonusBanners = true});
            showOutfit();
            // The open row carries worn marks from before the change and does not listen for this
            // event, so it is closed.
            chooseSlot(EquipPart::None);
            OfferOneKeyChange();
        });
        listen(event::itemUseSuccess, [this] {
            showCharacter();
            RefreshEnhanceButtons();
        });
        listen(event::repeatSkillUp, [this] {
            showPowerChange({.keepSnapshot = true});
            // The skill popup above may hear the reply first and store the new figures, so the panel is rebuilt
            // whether or not a change is left to see here.
            showCharacter();
        });
        listen(event::battleSkillSuccess, [this] { showCharacter(); });
        listen(event::closeEliteOpen, [this] { playUnlocks(); });
        listen(event::aKeyButton, [this] { OfferOneKeyChange(); });
        // The replace list hears the same event, so one tap opens the popup of a piece and tries
        // the piece on, and a second tap on it undoes both.
        listen(event::showEquipInfo, [this] { togglePreview(globals.ClickEquipIcon); });
    }

    /// A drag over the character turns it; a tap closes the replace list.
    void watchModelTouches() {
        const auto onModel = [this](const Touch& touch) {
            return node("nodeTouchRect").sceneBox().contains(touch.position);
        };
        // Horizontal movement is added one to one to the rotation about the upright axis: moves of
        // 10 and 15 turn the model by 25. The other two axes are reset to 0.
        const auto turn = [this](const Touch& touch) {
            Node& model = node("nodeModel");
            model.setRotation3D({0, model.rotation3D().y + touch.delta().x, 0});
        };
        // The end of a drag arrives here as well as that of a tap, and the flag is what keeps a
        // fast drag from closing the list.
        const auto lifted = [this](const Touch&) {
            if (!globals.IsEquipFastMove) closeReplaceList();
        };
        watchEquipFastMove(*this,
                           [onModel](const Touch& touch) { return onModel(touch) ? Claim::Swallow : Claim::Pass; });
        node("nodeTouchRect")
            .onTouch({.began = [onModel](const Touch& touch) { return onModel(touch) ? Claim::Watch : Claim::Pass; },
                      .moved = turn,
                      .ended = lifted});
    }

    // The character.

    void ShowRoleModel() {
        // The role is set before the model is loaded, with Warrior standing in for None.
        const RoleId played = kivPlayerInfo->getCurrentPlayerRole();
        kivPlayerInfo->setPlayerRole(played == RoleId::None ? RoleId::Warrior : played);
        // The plain model previews nothing, whoever rebuilds it, so a tap on the last piece tried shows it again.
        previewed_ = {};
        node("nodeModel").removeChildren();
        LoadPlayerModel(node("nodeModel"), heroStyle);
        presentModel();
        setStreamer(sprite("spriteMoFaZhen1"), true, "duang_ui_a_fazhen_1_", 19, 1.0 / 19);
        node("spriteMoFaZhen1").setGlobalZ(overModelOrder);
    }

    void PreviewEquipOnModel(EquipDbid piece) {
        previewed_ = piece;
        node("nodeModel").removeChildren();
        loadModelWearing(node("nodeModel"), kivDocInfo->GetEquipIdByDbid(piece));
        presentModel();
    }

    // Both ways of loading a model end here. The holder is placed and made transparent, then fades
    // in over a second; stopping its actions first keeps an unfinished fade from running beside
    // the new one when pieces are tapped quickly.
    void presentModel() {
        Node& model = node("nodeModel");
        model.setCameraMask(characterCamera);
        model.setGlobalZ(modelOrder);
        model.setPosition3D(heroPlace);
        model.stopActions();
        model.setOpacity(0);
        model.run(act::fadeIn(1));
    }

    void togglePreview(EquipDbid piece) {
        const EquipPart part = kivDocInfo->GetEquipPart(kivDocInfo->GetEquipIdByDbid(piece));
        // Only parts from Weapon to OffHand are drawn on the model, so tapping a ring or a
        // necklace leaves the figure as it is. An empty id is dropped too.
        if (!piece || part < EquipPart::Weapon || part > EquipPart::OffHand) return;
        piece == previewed_ ? ShowRoleModel() : PreviewEquipOnModel(piece);
    }

    void ShowMagicCircleParticles() {
        Node& holder = node("nodemafazhen");
        Node& particles = holder.setChild(makeNode<Particles>("mofazhen.particles"));
        particles.setScale(particleScale);
        particles.setGlobalZ(modelOrder);
        holder.setCameraMask(characterCamera);
        holder.setPosition3D(particlePlace);
    }

    void ShowClassBackground() {
        showClassPicture("nodeTMbg", {"ic_team_bg_warrior.png", "ic_team_bg_master.png", "ic_team_bg_archer.png"});
    }

    void ShowClassShadow() {
        showClassPicture("nodeProjection",
                         {"ic_team_shadow_red.png", "ic_team_shadow_blue.png", "ic_team_shadow_yellow.png"});
        node("nodeProjection").setGlobalZ(backdropOrder);
    }

    void showClassPicture(const char* holder, const std::array<const char*, 3>& byClass) {
        // Class numbers count from 1, so class 2 takes byClass[1]. A number outside 1 to 3 sets no
        // picture, but the holder still gets its camera.
        if (raw(role_) >= 1 && raw(role_) <= std::ssize(byClass)) setPicture(node(holder), byClass[raw(role_) - 1]);
        node(holder).setCameraMask(backdropCamera);
    }

    // The panels.

    void showOutfit() {
        RefreshEnhanceButtons();
        ShowRoleModel();
        ShowSlotIcons(*this);
        showCharacter();
        ShowSetBonusPanel();
    }

    // For changes of figures that leave the gear alone; the model and the slots are not reloaded.
    void showCharacter() {
        ShowAttributePanel();
        ShowTeamTabBar();
    }

    // The event also reaches this page's own listener, whose setExpanded(false) clears the flag
    // and brings back the slots and strips hidden for the expanded panel.
    void ShowAttributePanel() {
        // A new panel is collapsed, which the currency bar must hear of as well.
        if (expanded_) dispatch(event::teamAttributeDown);
        node("nodeInfoTeamMain").show();
        node("nodeInfoTeamMain").setChild(CreateTeamAttribute(selectPlayedRole()), attributePanelZ);
    }

    void ShowTeamTabBar() {
        node("nodeSwitchButtons").setChild(CreateTeamReturnLayer(TeamTab::Role));
        node("nodeSwitchButtons").setGlobalZ(overModelOrder);
    }

    void ShowSetBonusPanel() { node("nodeHide").setChild(CreateTeamMainHide()); }

    // The flag has to follow the panel, since ShowAttributePanel reads it to decide whether a
    // collapse must be announced.
    void setExpanded(bool expanded) {
        expanded_ = expanded;
        for (const SlotControls& slot : slotControls) button(slot.button).setEnabled(!expanded);
        for (const char* outlet : {"btnStrengthen", "btnPolish"}) button(outlet).setEnabled(!expanded);
        for (const char* outlet : {"nodeSwitchButtons", "nodeEquipList", "nodeMainTop", "nodeChoseRole"})
            node(outlet).setVisible(!expanded);
    }

    // The slots.

    void pressSlot(EquipPart part) {
        if (slotControls[raw(part) - 1].guided) guidedPress(guidedTapMask);
        // A slot opens only if the played class owns a piece for it. Otherwise an open list is
        // closed and a dialog for set 29 appears. The guided press above comes first, so it
        // happens in both cases.
        if (kivDocInfo->GetEquipAmount(selectPlayedRole(), part, 0) > 0) return chooseSlot(part);
        closeReplaceList();
        playSound("UI_error");
        showDialog(CreateMapAtkGetwayTips({}, firstRecommendedSet));
    }

    // The model is reloaded only if a piece was being tried, so a tap on the plain figure does not
    // make it fade in again. chooseSlot itself never ends a preview, which is why closing goes
    // through here.
    void closeReplaceList() {
        chooseSlot(EquipPart::None);
        if (previewed_) ShowRoleModel();
    }

    /// Lights a slot and lists its pieces in place of the attribute panel; `None` brings the panel back.
    void chooseSlot(EquipPart chosen) {
        ShowSlotGlows(chosen);
        ShowReplaceList(chosen);
    }

    // While a list is open all six slots glow, the chosen one differently from the rest; without a
    // list the glows are hidden.
    void ShowSlotGlows(EquipPart chosen) {
        const bool listing = chosen != EquipPart::None;
        for (const EquipPart part : allEquipParts) {
            Node& holder = node(format("nodeEquipLight%d", part));
            holder.setVisible(listing);
            if (!listing) continue;
            const bool suit = kivDocInfo->GetEquipSuitId(kivDocInfo->GetEquipIdByDbid(wornPiece(part))) > 0;
            holder.setChild(CreateTeamMainLight(slotGlow(part == chosen, suit)));
        }
    }

    void ShowReplaceList(EquipPart chosen) {
        const bool listing = chosen != EquipPart::None;
        node("nodeInfoTeamMain").setVisible(!listing);
        Node& list = node("nodeEquipReplace");
        list.setVisible(listing);
        // Emptied in both cases: a newly chosen slot gets a fresh row, and a closed list does not
        // linger hidden.
        list.removeChildren();
        if (listing) list.add(CreateTeamMainReplace(chosen));
    }

    void OfferOneKeyChange() {
        // An answer asks again before its pieces are worn, so an open offer would be stacked under its own twin.
        if (offer_) return;
        // Selects the played class before proposals are looked for, so that the player service's
        // getters answer for it.
        const RoleId role = selectPlayedRole();
        if (const std::vector<KeyChangeProposal> proposals = CheckKeyChangeEquip(); !proposals.empty()) {
            // While a root scene is still being built there is nowhere to mount the offer; offer_
            // then stays empty and a later call asks again. Either way the announcements below
            // wait until there is nothing to propose.
            if (globals.GameScene) offer_ = globals.GameScene->add(CreateAKeyChangeLayer(proposals), DlgLayerZ);
            return;
        }
        kivDocInfo->SetAllEquipNew(role);
        const auto announceIf = [](bool due, EliteOpenKind kind) {
            if (due) homeScene().add(CreateEliteOpenLayer(kind), ShadeLayerZ);
        };
        // The first announcement needs guideHooksOn as well as its step; the other three depend on
        // their step alone.
        announceIf(isTutorialStep(upgradeStep) && guideHooksOn(), EliteOpenKind::Upgrade);
        announceIf(isTutorialStep(strengthenStep), EliteOpenKind::Strengthen);
        announceIf(isTutorialStep(polishStep), EliteOpenKind::Polish);
        announceIf(isTutorialStep(versusPartnerStep), EliteOpenKind::VersusPartner);
    }

    /// The scene that shows the page, which is not yet the running one while a root scene is being built.
    static Scene& homeScene() { return globals.GameScene ? *globals.GameScene : director().currentScene(); }

    // The ways to the enhancement pages.

    void RefreshEnhanceButtons() {
        showEntry(isStrengthenOpen(), "btnStrengthen", "btnStrengthenGray", "nodeStrLock");
        showEntry(isPolishOpen(), "btnPolish", "btnPolishGray", "nodePolishLock");
        setStreamer(sprite("spriteStrengthen"), CheckEquipingStrengthen(), "duang_zhuru_", 14, 1.0 / 15);
        setStreamer(sprite("spritePolish"), CheckEquipingIdentify(), "duang_zhuru_", 14, 1.0 / 15);
    }

    void showEntry(bool open, const char* openButton, const char* lockedButton, const char* lock) {
        node(openButton).setVisible(open);
        node(lockedButton).setVisible(!open);
        // An open entry leaves its lock holder untouched, so the JustUnlocked lock that
        // playUnlocks puts there is not replaced by a refresh.
        if (!open) node(lock).setChild(CreateGeneralUnlock(LockState::Locked));
    }

    void playUnlocks() {
        if (isTutorialStep(strengthenStep)) node("nodeStrLock").setChild(CreateGeneralUnlock(LockState::JustUnlocked));
        // Unlike strengthening, polishing plays its unlock only if the piece to polish is worn by
        // the played class.
        if (isTutorialStep(polishStep) && CheckThePolishEquip(selectPlayedRole()) == Whereabouts::Worn) {
            node("nodePolishLock").setChild(CreateGeneralUnlock(LockState::JustUnlocked));
        }
    }

    static void openStrengthen() {
        // Called before the lock check, so a refused press counts as a guided press too.
        guidedPress(guidedTapMask);
        if (!isStrengthenOpen()) return refuse(NoCompletedCode::StrengthenLocked);
        openEnhancementPage(CreateTeamEquipStrScene, orWeapon(CheckEquipingStrRecommend()));
    }

    static void openPolish() {
        guidedPress(guidedTapMask);
        // During the polish step the page opens on the weapon whatever CheckEquipingOtherAttribute
        // finds; its answer is used only outside that step.
        if (!isPolishOpen()) return refuse(NoCompletedCode::PolishLocked);
        openEnhancementPage(CreateTeamEquipPolishScene,
                            isTutorialStep(polishStep) ? EquipPart::Weapon : orWeapon(CheckEquipingOtherAttribute()));
    }

    // The class at the time of opening. It stays fixed while the played class may change, which is
    // what the exit handler compares.
    const RoleId role_;
    // Empty while the plain model is shown.
    EquipDbid previewed_;
    Handle<Node> offer_;
    bool expanded_ = false;
};

}  // namespace

NodePtr CreateTeamMainScene() { return makeNode<RolePage>(); }

}  // namespace kiv
