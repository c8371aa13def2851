/*
 * Runs the skill panel: three slot tabs, a picker for the chosen slot and the details of one skill
 * with its level-up. The tabs set slot_, while the picker reports a choice through the core's
 * equip-change id and an event, and drawDetails then makes that skill the shown one. A level-up is
 * applied to the local values first and then sent; the button stays disabled until a reply event
 * ends it. The id stored as the skill being raised links the press to the handlers that redraw it.
 */
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/team/parts.h"
#include "client/team/rules.h"
#include "client/widgets/cost_labels.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/lists.h"
#include "client/widgets/power_change.h"

namespace kiv {
namespace {

constexpr TutorialFlag oneKeyResultStep = 8;
// In the order of allSkillSlots, since the constructor pairs the two by index.
constexpr std::array tabPresses{"pressedSkillOneButton", "pressedSkillTwoButton", "pressedSkillThreeButton"};
/// The names of a skill's attributes 1 to 7.
constexpr std::array<LanguageId, 7> attributeNames{5236, 5231, 5233, 5232, 5234, 5237, 5235};
/// The markers that put an attribute on the first and the second effect line.
constexpr std::array lineMarkers{2, 4};

NodePtr CreateTeamSkillLight() { return playing("TeamSkillLight", "normal"); }

// Decides what a lack of gold leads to: the offer to sell equipment if there are badges, otherwise
// the way for players without them.
bool holdsBadges() { return !CheckAllBadgeInfo().empty(); }

/// The three battle-skill slots, the skills that could fill the chosen one, and the level-up of one skill.
class SkillPanel final : public Layout {
public:
    SkillPanel() : Layout("TeamSkillInfo") {
        globals.IsKeySkillUp = false;
        selectOwnCharacter();
        kivPlayerInfo->setPlayerAttribute();
        play("app");
        for (const char* arrow : {"nodeArrow1", "nodeArrow2", "btnArrow1", "btnArrow2"}) node(arrow).hide();
        watchEquipFastMove(
            *this, [](const Touch&) { return Claim::Swallow; }, DragMeasure::PerMove);
        for (std::size_t tab = 0; tab < tabPresses.size(); ++tab)
            bind(tabPresses[tab], [this, tab] { chooseSlot(allSkillSlots[tab]); });
        bind("pressedSkillLevelUp", [this] { levelUp(); });
        bind("pressedAKeySkillUp", [] { levelUpAll(); });
        bind("pressedCostItemButton", [this] {
            // drawCosts leaves the material's id in this tag; nothing opens while there is none.
            playSound("UI_click_pop");
            if (const ItemId material = button("btnCost").tag(); material > 0)
                showDialog(CreateTeamPartnerGetWay(material));
        });
        listenToEvents();

        // The parts are drawn on successive frames, so opening the panel does not build them all
        // in one.
        onFrame(*this, 2, [this] { drawTabs(); });
        onFrame(*this, 3, [this] { drawPicker({}); });
        onFrame(*this, 4, [this] { drawDetails(slotted()); });
        onFrame(*this, 5, [this] { drawOneKeyBadge(); });
        onFrame(*this, 6, [this] { node("nodePaoMaDend").setChild(createPartnerGoOutMarquee(TeamHint::Skills)); });
    }

private:
    void listenToEvents() {
        listen(event::repeatSkillUp, [this] {
            announcePower();
            drawTabs();
            // A single level-up has stored its skill; without one, as after raising all skills at
            // once, the view returns to the slotted skill.
            if (const SkillDbid raised = kivDocInfo->GetSkillLevelUpDbid(); raised) {
                drawPicker(standsInItsSlot(raised) ? SkillDbid{} : raised);
                drawDetails(raised);
            } else {
                drawPicker({});
                drawDetails(slotted());
            }
            // Comes last because it clears the stored id that the lines above read.
            endLevelUp();
        });
        listen(event::repeatSkillFailure, [this] {
            // While skills are raised all at once, a failure is not handled here.
            if (globals.IsKeySkillUp) return;
            // The panel is put back into use at once: its button is enabled and its skill drawn as the core holds it.
            endLevelUp();
            kivDocInfo->SetSceneType(SceneType::Login);
            drawTabs();
            drawPicker(shown_);
            drawDetails(shown_);
        });
        listen(event::battleSkillSuccess, [this] {
            // The change is measured from the attributes that the picker stored before it sent the
            // new skill.
            announcePower();
            drawSlot();
            drawOneKeyBadge();
        });
        listen(event::skillLevelUp, [this] {
            announcePower();
            const SkillDbid raised = kivDocInfo->GetSkillLevelUpDbid();
            // A slotted skill also shows its level on its tab, so the tabs are redrawn with it.
            // Another skill appears only in the picker, which keeps it selected.
            if (standsInItsSlot(raised)) {
                drawTabs();
                drawPicker({});
            } else {
                drawPicker(raised);
            }
            drawDetails(raised);
            drawOneKeyBadge();
        });
        listen(event::sweepSuccess, [this] {
            drawSlot();
            drawOneKeyBadge();
        });
        // A pick for the guild lineup is told by this event alone; the panel shows the lineup's new slot.
        listen(event::changeSkillShow, [this] { drawSlot(); });
        listen(event::money, [this] {
            // Only the skill refused for gold is redrawn, so that its price takes the colour of the new gold.
            const SkillDbid refused = kivDocInfo->GetSkillLevelUpDbid();
            const int kind = kivDocInfo->GetSkillActiveEnergy(kivDocInfo->GetSkillUid(refused));
            // After endLevelUp the stored id is null, and new gold then only renews the one-key
            // badge.
            if (refused && kind >= allSkillSlots.front() && kind <= allSkillSlots.back()) drawDetails(refused);
            drawOneKeyBadge();
        });
        listen(event::closeEquipStrUp, [] {
            if (isTutorialStep(oneKeyResultStep) || globals.GuideSkillCard) globals.IsInGuide = false;
        });
        listen(event::clickOtherMiddle, [this] {
            // The picker has already redrawn itself and left the chosen id here. Taking it resets
            // the field, so the choice is used once.
            const SkillDbid picked(kivDocInfo->GetEquipChangeDbid());
            kivDocInfo->SetEquipChangeDbid(0);
            drawDetails(picked);
        });
    }

    SkillDbid slotted() const { return lineup().GetBattleSkillDbid(slot_); }

    // Looks in the slot of the skill's own kind, which need not be the tab that is open.
    bool standsInItsSlot(SkillDbid skill) const { return lineup().GetBattleSkillDbid(slotOfSkill(skill)) == skill; }

    void chooseSlot(SkillSlot slot) {
        // Pressing the open tab again keeps the picker's selection.
        if (slot == slot_) return;
        slot_ = slot;
        drawSlot();
        playSound("UI_choice");
    }

    /// Draws the tabs, the picker with its default choice and the skill in the chosen slot.
    void drawSlot() {
        drawTabs();
        drawPicker({});
        drawDetails(slotted());
    }

    void drawTabs() {
        // The nodes are numbered from 1, and the count moves on at its last use in the body.
        for (int tab = 1; const SkillSlot slot : allSkillSlots) {
            node(format("spriteBlock%d", tab)).setVisible(slot != slot_);
            Node& light = node(format("nodeLight%d", tab));
            light.setVisible(slot == slot_);
            if (slot == slot_) light.setChild(CreateTeamSkillLight());
            node(format("nodeSkill%d", tab++)).setChild(CreateSkillUi(lineup().GetBattleSkillDbid(slot)));
        }
    }

    // Builds a new picker for the chosen slot; a null skill selects the slotted one.
    void drawPicker(SkillDbid kept) { node("nodeModdleSkill").setChild(CreateTeamSkillMiddleSkill(slot_, kept)); }

    void drawDetails(SkillDbid skill) {
        // An empty slot leaves the previous details, the shown skill and the button's tag as they
        // are.
        if (!skill) return;
        shown_ = skill;
        // The level-up acts on the skill whose details are shown.
        button("btnUp").setTag(static_cast<int>(raw(skill)));
        const SkillId id = kivDocInfo->GetSkillUid(skill);
        const int level = kivDocInfo->GetSkillLevel(skill);
        const LanguageId description = kivDocInfo->GetSkillNewDescrible(id);
        label("labelSkillName").setText(kivDocInfo->GetSkillName(id));
        label("labelSkillLevel").setText(level);
        // A skill without a description must not keep the one of the skill shown before.
        label("labelSkillInfo").setText(description != 0 ? language(description) : "");
        label("labelSkillCold").setText(format("%d%s", kivDocInfo->GetSkillCD(id), language(5248)));
        setPicture(node("nodeSkillShow"), kivDocInfo->GetSkillDisplayPicture(id));
        for (int line = 0; line < std::ssize(lineMarkers); ++line) drawEffect(line, id, level);
        const bool raisable = CheckTheSkillUpInfo(skill) == SkillCheck::Ready;
        // The badge's holder is shown again with it: hidden once, it would hide the badge of every later skill.
        node("nodeSkillRedDot").setVisible(raisable);
        setStreamer(sprite("SpriteSkillRedDot"), raisable, "duang_ui_sj_", 19, 0.05);
        // Priced by the same call that levelUp makes, so the cost shown is the cost that is
        // checked and taken.
        drawCosts(nextSkillStep(skill));
    }

    void drawEffect(int line, SkillId id, int level) {
        // Both texts start empty so that a skill without an attribute for this line clears what
        // the previous skill left there.
        std::string effect;
        std::string bonus;
        for (int attribute = 1; attribute <= std::ssize(attributeNames); ++attribute) {
            const auto [marker, base] = kivDocInfo->GetSkillAttribute(id, attribute);
            // If several attributes carry the line's marker, the last one is shown.
            if (marker != lineMarkers[line]) continue;
            effect = format("%s%s: %d", language(5700), language(attributeNames[attribute - 1]), base);
            // The base value belongs to level 1, so an attribute that grows by 12 shows (+48) at
            // level 5 and no bonus at level 1.
            if (level > 1) bonus = format("(+%d)", (level - 1) * kivDocInfo->GetSkillAttributeAdd(id, attribute));
        }
        label(format("labelEffect%d", line + 1)).setText(effect);
        label(format("labelEffect%dAdd", line + 1)).setText(bonus);
    }

    void drawCosts(const SkillStep& step) {
        label("labelSkillGold").setText(step.gold);
        // Uses the same limit as checkSkillStep: gold equal to the price counts as enough.
        label("labelSkillGold").setColor(costColour(step.gold <= kivDocInfo->GetAccountGold()));
        const ItemId material = step.material.x;
        node("nodeCostItem").setVisible(material != 0);
        if (material == 0) return;
        button("btnCost").setTag(material);
        setPicture(node("nodeCost"), kivDocInfo->GetItemIcon(material));
        if (step.material.y == 0) return;
        const int held = kivDocInfo->GetItemAmountByType(material);
        label("labelCost").setText(format("%d/%d", held, step.material.y));
        label("labelCost").setColor(costColour(step.material.y <= held));
    }

    void drawOneKeyBadge() {
        const bool ready = CheckSkillLevelUpDetailInfo() == SkillCheck::Ready;
        // Shown again with its badge, as the level-up's is.
        node("nodeAKeyRedDot").setVisible(ready);
        setStreamer(sprite("spriteAKeyRedDot"), ready, "duang_ui_yjsj_", 19, 0.05);
    }

    void levelUp() {
        // The tag is set by drawDetails, so it names the shown skill even when that skill is not
        // slotted.
        const SkillDbid skill(button("btnUp").tag());
        if (!skill) return;
        // Computed once and used for the check, the sound and the spending, so all three work on
        // the same price.
        const SkillStep step = nextSkillStep(skill);
        switch (checkSkillStep(step)) {
            case SkillRefusal::LevelTooLow: return refuse(NoCompletedCode::SkillLevelTooLow);
            case SkillRefusal::MaterialShort: return refuse(NoCompletedCode::SkillNoMaterial);
            case SkillRefusal::GoldShort:
                playSound("UI_error");
                // Remembered so that the money event can redraw this skill's price once gold has
                // come in.
                kivDocInfo->SetSkillLevelUpDbid(skill);
                showDialog(holdsBadges() ? CreateEquipSellTips() : CreateShopBuyGoldLayer());
                return;
            case SkillRefusal::None: break;
        }
        playSound(step.material.x == 0 ? "UI_lvup_sup" : "UI_shengjijineng");
        // Stored before sending, because the reply handlers learn from it which skill to redraw.
        kivDocInfo->SetSkillLevelUpDbid(skill);
        // A panel that was closed before its reply came has left its level in the list.
        kivDocInfo->SetSkillUpList({}, 0);
        // Must come before the send, which transmits the list that this call adds to.
        applySkillStep(skill, step);
        kivSocket->SendCharSkillUpInfo();
        // Keeps a second press from spending again before the reply; endLevelUp enables it.
        button("btnUp").setEnabled(false);
    }

    // Clears what one level-up left in the core, so that the next reply is not taken for the same
    // skill.
    void endLevelUp() {
        kivDocInfo->SetTemporarySkillDbid({});
        kivDocInfo->SetSkillLevelUpDbid({});
        kivDocInfo->SetSkillUpList({}, 0);
        button("btnUp").setEnabled(true);
    }

    static void levelUpAll() {
        globals.GuideIsValid = true;
        // Nothing is raised here: when the check is passed, the dialog takes over, and otherwise
        // the player hears the reason.
        switch (CheckSkillLevelUpDetailInfo()) {
            case SkillCheck::Ready:
                playSound("UI_click_pop");
                // Stores the attributes before any level is gained, as the base for the later
                // power change.
                kivPlayerInfo->setPlayerAttribute();
                showDialog(CreateTeamSkillAkeyUpTip());
                break;
            case SkillCheck::GoldShort:
                if (!holdsBadges()) return refuse(NoCompletedCode::OneKeySkillNoGold);
                playSound("UI_error");
                showDialog(CreateEquipSellTips());
                break;
            case SkillCheck::ItemShort: return refuse(NoCompletedCode::OneKeySkillNoMaterial);
            case SkillCheck::LevelShort: return refuse(NoCompletedCode::OneKeySkillLevelTooLow);
            case SkillCheck::NoSkill: break;
        }
    }

    static void announcePower() {
        // If no change was shown, the stored attributes are renewed here so that the next
        // comparison starts from the present ones.
        if (!showPowerChange()) kivPlayerInfo->setPlayerAttribute();
    }

    // The open tab's slot. The shown skill may differ from the one standing in it once the picker
    // has been used.
    SkillSlot slot_ = allSkillSlots.front();
    SkillDbid shown_;  ///< Whose details are shown.
};

}  // namespace

NodePtr CreateTeamSkillInfo() { return makeNode<SkillPanel>(); }

}  // namespace kiv
