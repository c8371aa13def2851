/*
 * Builds the column of six worn slots for the enhancement pages and the polish page, with one
 * class whose ColumnKind switches the differences. The slots table ties each equipment part to its
 * outlets, and the constructor walks it to draw the pieces, dots and markers and to bind the taps.
 * A tap ends in choose, which stores the slot in globals.IndexTeamWeanpon and then dispatches an
 * event for the page. The one-key buttons run levelUpAll and strengthenAll, which check for room,
 * material and gold before they open a dialog.
 */
#include "client/enhance/slot_column.h"

#include "client/enhance/enhance.h"
#include "client/enhance/stone_queue.h"
#include "client/equipment/equipment.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"
#include "client/widgets/icons.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr int guideMaskTag = 5;
constexpr TutorialFlag oneKeyLevelUpStep = 41;
constexpr TutorialFlag oneKeyStrengthenStep = 80;

// The names that one slot has in the layout. They are spelt out because they follow no single
// stem: the off hand has btnOffHand but the timeline Offhand.
struct SlotOutlets {
    EquipPart part;
    const char* button;
    const char* handler;
    const char* icon;
    const char* redDot;
    const char* timeline;
};

constexpr SlotOutlets slots[] = {
    {EquipPart::Weapon, "btnWeapon", "pressedWeapon", "nodeEquipWeapon", "nodeWRedDot", "Weapon"},
    {EquipPart::Head, "btnHead", "pressedHead", "nodeEquipHead", "nodeHRedDot", "Head"},
    {EquipPart::Body, "btnBody", "pressedBody", "nodeEquipBody", "nodeBRedDot", "Body"},
    {EquipPart::OffHand, "btnOffHand", "pressedOffHand", "nodeEquipOffHand", "nodeORedDot", "Offhand"},
    {EquipPart::Ring, "btnRing", "pressedRing", "nodeEquipRing", "nodeRRedDot", "Ring"},
    {EquipPart::Necklace, "btnNeck", "pressedNeck", "nodeEquipNeck", "nodeNRedDot", "Neck"},
};

/// The red dots and the marker follow the page on show, not the column's mode.
bool canImproveNow(EquipDbid piece) {
    const SceneType page = kivDocInfo->GetSceneType();
    if (page == SceneType::EquipLevelUp) return CheckEquipLevelUp(piece);
    // On a page that is neither of the two, nothing counts as improvable.
    return page == SceneType::Strengthen && CheckEquipStrengthen(piece) == StrengthenCheck::Ready;
}

EquipPart recommendedSlot() {
    const SceneType page = kivDocInfo->GetSceneType();
    if (page == SceneType::EquipLevelUp) return CheckEquipingLevelRecommend();
    // None matches no entry of the slots table, so no slot gets the marker.
    return page == SceneType::Strengthen ? CheckEquipingStrRecommend() : EquipPart::None;
}

void passGuideStep(TutorialFlag step) {
    guidedPress(guideMaskTag);
    // The guide flag is lowered only if this press completed the step, so an ordinary press leaves
    // it alone.
    if (completeTutorialStep(step)) globals.IsInGuide = false;
}

void levelUpAll() {
    // The guide moves on before the checks, so a press that is refused below still completes its
    // step.
    passGuideStep(oneKeyLevelUpStep);
    if (CheckAllEquipUpStrInfo(EnhanceKind::LevelUp) != OutfitRoom::BelowCap) {
        return refuse(NoCompletedCode::OneKeyLevelAtCap);
    }
    // Worth is 64 bits wide, so the product with the gold rate below is not computed in int.
    const std::int64_t worth = heldStoneExp();
    if (worth == 0) return refuse(NoCompletedCode::OneKeyLevelNoMaterial);

    playSound("UI_click_pop");
    // The offer to sell appears when gold is short for all the held stones and there is something
    // to sell. With nothing to sell the level-up dialog opens even so, unlike strengthenAll, which
    // refuses.
    if (kivDocInfo->GetAccountGold() < worth * goldPerEquipExp && !CheckAllBadgeInfo().empty()) {
        showDialog(CreateEquipSellTips());
        return;
    }
    kivPlayerInfo->setPlayerAttribute();
    showDialog(CreateTeamEquipAkeyUpTip());
}

void strengthenAll() {
    passGuideStep(oneKeyStrengthenStep);
    // The refusals go from the firmest to the mildest: no room left, then no material, then no
    // gold. Only a shortage of gold can lead to the selling dialog, and only if CheckAllBadgeInfo
    // lists something.
    if (CheckAllEquipUpStrInfo(EnhanceKind::Strengthen) != OutfitRoom::BelowCap) {
        refuse(NoCompletedCode::OneKeyStrengthenAtCap);
    } else if (CheckEquipingStrengthen()) {
        // Runs before the dialog opens, while the pieces still have their old strengthen levels.
        SaveAllEquipInfo();
        playSound("UI_click_pop");
        showDialog(CreateTeamEquipAkeyStrTip());
    } else if (CheckEquipingStrengthenDetailInfo() != StrengthenCheck::GoldShort) {
        refuse(NoCompletedCode::OneKeyStrengthenNoMaterial);
    } else if (CheckAllBadgeInfo().empty()) {
        refuse(NoCompletedCode::OneKeyStrengthenNoGold);
    } else {
        playSound("UI_click_pop");
        showDialog(CreateEquipSellTips());
    }
}

/// The polish page's column marks the pieces that can be identified, and keeps a piece whose polish result waits
/// selected until the player decides.
enum class ColumnKind { Enhance, Polish };

class SlotColumn final : public Layout {
public:
    SlotColumn(EquipPart selected, SlotColumnMode mode, ColumnKind kind)
        : Layout(kind == ColumnKind::Polish ? "TeamEquipPolishEq" : "TeamEquipUpEq"), kind_(kind) {
        if (kind == ColumnKind::Enhance) {
            selectOwnCharacter();
            showOneKeyButton(mode);
        }
        const auto* found = std::ranges::find(slots, selected, &SlotOutlets::part);
        // A part that is not in the table, such as None, selects the first slot, the weapon.
        mark(found == std::end(slots) ? slots[0] : *found);
        if (kind == ColumnKind::Polish) selectOwnCharacter();

        const EquipPart recommended = kind == ColumnKind::Polish ? EquipPart::None : recommendedSlot();
        for (const SlotOutlets& slot : slots) {
            drawSlot(slot, slot.part == recommended);
            // The reference points into the constant table rather than at a loop copy, so it stays
            // valid for the life of the column.
            bind(slot.handler, [this, &slot] { choose(slot); });
        }
        if (kind == ColumnKind::Enhance) {
            bind("pressAKeyLevelUp", levelUpAll);
            bind("pressedAKeyStr", strengthenAll);
        }
    }

private:
    // Mode None falls through both branches and leaves the buttons as the layout has them.
    void showOneKeyButton(SlotColumnMode mode) {
        if (mode == SlotColumnMode::LevelUp) {
            node("btnKeyUp").show();
            setBadge(node("nodeLevelKeyRed"), CheckEquipingLevelUp());
        } else if (mode == SlotColumnMode::Strengthen) {
            node("btnKeyStr").show();
            setStreamer(sprite("spriteStrKeyRed"), CheckEquipingStrengthen(), "duang_ui_yjsj_", 19, 0.05);
        }
    }

    void mark(const SlotOutlets& selected) {
        play(selected.timeline);
        // Compares addresses, so the argument must be an element of slots and not a copy of one.
        // The selected slot's button is disabled, and a tap on it does not choose it again.
        for (const SlotOutlets& slot : slots) button(slot.button).setEnabled(&slot != &selected);
    }

    void drawSlot(const SlotOutlets& slot, bool recommended) {
        const EquipDbid piece = wornPiece(slot.part);
        const EquipId id = kivDocInfo->GetEquipIdByDbid(piece);
        const bool suit = kivDocInfo->GetEquipSuitId(id) > 0;
        node(format("nodeShape%d", slot.part))
            .setChild(CreateTeamMainLight(suit ? SlotGlow::OtherSuit : SlotGlow::Other));
        // An empty slot hides its icon holder and gets no piece.
        node(slot.icon).setVisible(piece != EquipDbid{});
        if (piece) node(slot.icon).setChild(CreateMainEquipment(id, piece));
        if (kind_ == ColumnKind::Polish) {
            // The check runs only for a worn piece. The polish column ends here, without the
            // recommendation marker.
            setBadge(node(slot.redDot), piece && CheckEquipIdentify(piece), BadgeKind::RedDot);
            return;
        }
        node(format("sprite%d", slot.part)).setVisible(recommended);
        setBadge(node(slot.redDot), piece && canImproveNow(piece));
    }

    void choose(const SlotOutlets& slot) {
        selectOwnCharacter();
        // A tap on an empty slot changes no selection and dispatches nothing.
        if (!wornPiece(slot.part)) return;
        // Tested before anything is marked or stored, so a refused tap leaves the old slot
        // selected.
        if (kind_ == ColumnKind::Polish && CheckEquipingOtherAttribute() != EquipPart::None) {
            showCentred(createGeneralNoCompleted(NoCompletedCode::PolishPending), DlgLayerZ);
            return;
        }
        mark(slot);
        // Stored before the dispatch, as the listeners read the selected slot from shared state.
        globals.IndexTeamWeanpon = slot.part;
        if (kind_ == ColumnKind::Polish) return dispatch(event::chooseEquipmentPolish);
        // The queued stones were picked against the level cap of the previous piece, so they must
        // not carry over to the new one.
        clearStoneQueue();
        dispatch(event::chooseUpEquipment);
    }

    const ColumnKind kind_;
};

}  // namespace

NodePtr CreateTeamEquipUpEq(EquipPart slot, SlotColumnMode mode) {
    return makeNode<SlotColumn>(slot, mode, ColumnKind::Enhance);
}

NodePtr CreateTeamEquipPolishEq(EquipPart slot) {
    return makeNode<SlotColumn>(slot, SlotColumnMode::None, ColumnKind::Polish);
}

}  // namespace kiv
