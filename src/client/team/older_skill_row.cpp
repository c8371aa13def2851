/*
 * Draws one skill row and raises its skill by a step when the add button is pressed. The row is
 * built once and later redrawn through free functions that take the plain layout, so the drawing
 * helpers work on a `Layout` too. Each drawing asks `nextSkillStep` what the next level needs,
 * then shows either the costs or, when the character's level is too low, a tip naming the level. A
 * press works out the step afresh, applies it locally and dispatches an event; it does not redraw
 * the row itself.
 */
#include "client/equipment/equipment.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/team/older_widgets.h"
#include "client/team/rules.h"
#include "client/widgets/cost_labels.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"

namespace kiv {
namespace {

/// The row's body takes taps over its whole size.
constexpr float bodyWidth = 225;
constexpr float bodyHeight = 80;
/// The texts around the character level that a step needs.
constexpr LanguageId levelTipBefore = 5551;
constexpr LanguageId levelTipAfter = 5552;
constexpr int levelUpBadge = 1;

/// The material's picture by the kind of skill.
std::string materialPicture(SkillSlot kind) {
    // Kinds 3 and 4 have pictures of their own, and any other kind shares the first one.
    switch (kind) {
        case 3: return "ic_skill_stuff_b.png";
        case 4: return "ic_skill_stuff_c.png";
        default: return "ic_skill_stuff_a.png";
    }
}

// True when some battle slot of the lineup holds this skill, which gives the row its lit timeline.
bool slotted(SkillDbid skill) {
    return std::ranges::any_of(allSkillSlots,
                               [&](SkillSlot slot) { return lineup().GetBattleSkillDbid(slot) == skill; });
}

void showAddLook(Layout& row, SkillAddLook look) { row.node("nodeTeamSkillAdd").setChild(CreateTeamSkillAdd(look)); }

// Text and colour are set even when the cost stays hidden. Gold equal to the price counts as
// enough.
void showCost(Layout& row, const SkillStep& step, bool shown) {
    Label& cost = row.label("labelCostNum");
    cost.setText(step.gold);
    cost.setColor(costColour(step.gold <= kivDocInfo->GetAccountGold()));
    cost.setVisible(shown);
    row.node("spriteCoin").setVisible(shown);
}

void showLevelTip(Layout& row, const SkillStep& step, bool shown) {
    Label& tip = row.label("labelLevelTip");
    tip.setVisible(shown);
    if (shown) tip.setText(language(levelTipBefore) + std::to_string(step.characterLevel) + language(levelTipAfter));
}

// Item 0 means that the step needs no material, and the picture, count and button then go off
// together. Otherwise the item becomes the button's tag, from which a press opens the source
// dialog.
void showMaterial(Layout& row, const SkillStep& step, SkillSlot kind) {
    const auto [item, count] = step.material;
    Button& source = row.button("btnItem");
    row.node("nodeItem").setVisible(item != 0);
    source.setEnabled(item != 0);
    row.node("labelItemNum").setVisible(item != 0);
    if (item == 0) return;
    row.sprite("spriteItem").setPicture(materialPicture(kind));
    source.setTag(item);
    // With a count of zero the label is visible but keeps its earlier text.
    if (count != 0) showHeldAgainstCost(row.label("labelItemNum"), step.material);
}

// Also disables the button, so that a hidden material cannot be pressed.
void hideMaterial(Layout& row) {
    for (const char* outlet : {"nodeItem", "labelItemNum"}) row.node(outlet).hide();
    row.button("btnItem").setEnabled(false);
}

bool levelReached(const SkillStep& step) { return kivPlayerInfo->getLevel() >= step.characterLevel; }
bool goldCovers(const SkillStep& step) { return kivDocInfo->GetAccountGold() >= step.gold; }

class SkillRow final : public Layout {
public:
    SkillRow(SkillSlot kind, SkillDbid skill, SkillId id) : Layout("TeamSkill") {
        Button& body = button("btnUnder");
        body.setTag(raw(skill));
        // The cast is unchecked, so it relies on `addTapArea` creating a `TapArea`. The area and
        // the button beneath it lead to the same action.
        auto& area = static_cast<TapArea&>(addTapArea(body, {}, bodyWidth, bodyHeight));
        area.tapped = [skill] { illustrate(skill); };
        bind("pressedUnder", [skill] { illustrate(skill); });

        Button& add = button("btnAdd");
        add.setTag(raw(skill));
        add.setDownSound("UI_click_exciting");
        // The skill is taken from the tag set above, so this handler needs neither the row nor a
        // capture.
        bind("pressedTeamSkillAdd", [](Button& sender) { levelUp(SkillDbid(sender.tag())); });
        bind("pressedSkillItem", [](Button& sender) {
            playSound("UI_click_pop");
            if (sender.tag() > 0) showDialog(CreateTeamPartnerGetWay(sender.tag()));
        });

        play(slotted(skill) ? "Skill1Light" : "Skill1");
        node("TeamSkillPicture").setChild(CreateSkillUi(skill));
        label("TeamSkillName").setText(kivDocInfo->GetSkillName(id));
        const SkillStep step = nextSkillStep(skill, kind);
        showCost(*this, step, true);
        showMaterial(*this, step, kind);
        // Has to come last: the cost and material were just drawn as visible, and this hides them
        // again when the level is short.
        drawAddState(step);
    }

private:
    /// Building asks for the material too; a redraw does not.
    void drawAddState(const SkillStep& step) {
        const bool hasMaterial = step.material.x != 0;
        // A step without a material counts as having it, so level and gold decide alone.
        const bool ready = levelReached(step) && goldCovers(step) && (!hasMaterial || holdsCost(step.material));
        showAddLook(*this, ready ? SkillAddLook::Ready : SkillAddLook::Normal);
        const bool levelShort = !levelReached(step);
        showLevelTip(*this, step, levelShort);
        showCost(*this, step, !levelShort);
        if (levelShort && hasMaterial) hideMaterial(*this);
    }

    static void illustrate(SkillDbid skill) {
        playSound("UI_choice");
        // Stored before the dispatch, so that a listener can look up which skill to show.
        kivDocInfo->SetTemporarySkillDbid(skill);
        dispatch(event::showSkillIllustrate);
    }

    /// The level is raised on the local values only; a later `SendCharSkillUpInfo` carries it.
    static void levelUp(SkillDbid skill) {
        globals.GuideIsValid = true;
        // Worked out at the press, because gold, level or materials may have changed since the row
        // was drawn.
        const SkillStep step = nextSkillStep(skill);
        switch (checkSkillStep(step)) {
            case SkillRefusal::LevelTooLow: return refuse(NoCompletedCode::SkillLevelTooLow);
            case SkillRefusal::MaterialShort: return refuse(NoCompletedCode::SkillNoMaterial);
            // The shop opens when `CheckAllBadgeInfo` returns nothing, and the selling tips
            // otherwise. The skill is recorded although its level stays as it is.
            case SkillRefusal::GoldShort:
                playSound("UI_error");
                kivDocInfo->SetSkillLevelUpDbid(skill);
                showDialog(CheckAllBadgeInfo().empty() ? CreateShopBuyGoldLayer() : CreateEquipSellTips());
                return;
            case SkillRefusal::None: break;
        }
        playSound(step.material.x == 0 ? "UI_lvup_sup" : "UI_shengjijineng");
        kivDocInfo->SetSkillLevelUpDbid(skill);
        // Reached only when no refusal applies. The skill is recorded before and the step applied
        // before the event, so listeners see the new state.
        applySkillStep(skill, step);
        dispatch(event::skillLevelUp);
    }
};

}  // namespace

NodePtr CreateTeamSkill(SkillSlot kind, SkillDbid skill, SkillId id) { return makeNode<SkillRow>(kind, skill, id); }

// Redraws an existing row for its next step. A flag of 2 also adds the level-up badge; other flags
// just redraw.
void SetTeamSkillLevel(Layout& row, SkillDbid skill, int flag, SkillSlot kind) {
    constexpr int withBadge = 2;
    row.node("TeamSkillPicture").setChild(CreateSkillUi(skill));
    const SkillStep step = nextSkillStep(skill, kind);
    const bool reached = levelReached(step);
    showAddLook(row, reached && goldCovers(step) ? SkillAddLook::Ready : SkillAddLook::Normal);
    showLevelTip(row, step, !reached);
    showCost(row, step, reached);
    // Hiding is undone here: once the level suffices, `showMaterial` makes picture, count and
    // button available again if the step has an item.
    if (reached)
        showMaterial(row, step, kind);
    else
        hideMaterial(row);
    if (flag == withBadge) row.node("nodeLevelUp").setChild(CreateSettlementLevelUp(levelUpBadge));
}

// Stage 1 is the plain look and stage 2 the lit one, matching the choice made on building. Other
// stages change nothing.
void SetTeamSkillStage(Layout& row, int stage) {
    if (stage == 1) row.play("Skill1");
    if (stage == 2) row.play("Skill1Light");
}

NodePtr CreateTeamSkillAdd(SkillAddLook look) {
    return playing("TeamSkillAdd", look == SkillAddLook::Ready ? "add" : "normal");
}

}  // namespace kiv
