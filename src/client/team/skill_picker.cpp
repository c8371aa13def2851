/*
 * Draws the picker of one slot, four cells with the slotted skill first, then spare skills, then
 * locked places with a hint. Choosing a cell only selects it and tells the panel through the
 * core's equip-change id and an event. The equip button in the selected cell is what changes the
 * lineup, locally and, outside the g_atking state, by a message as well.
 */
#include "client/screen.h"
#include "client/team/parts.h"
#include "client/team/rules.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int cellCount = 4;
constexpr float tapAreaSize = 54;

void placeSkill(SkillDbid skill) {
    playSound("UI_suoding");
    const SkillSlot slot = slotOfSkill(skill);
    // In this state the lineup is changed locally and announced by events; nothing is sent from
    // here.
    if (globals.g_atking) {
        lineup().SetBattleSkill(skill, slot);
        dispatch(event::changeSkillShow, std::to_string(raw(skill)));
        dispatch(event::atkChangeSkill);
        return;
    }
    // A second press before the reply would overwrite the snapshot.
    if (lineup().GetBattleSkillDbid(slot) == skill) return;
    // Must run before the lineup changes, or the old attributes would be lost for the power
    // comparison.
    kivPlayerInfo->setPlayerAttribute();
    lineup().SetBattleSkill(skill, slot);
    // The message has a position for each slot, and only the changed one is filled: a skill for
    // the second goes out as none, skill, none.
    const auto in = [=](SkillSlot each) { return each == slot ? skill : SkillDbid{}; };
    kivSocket->SendBattleSkillInfo(in(allSkillSlots[0]), in(allSkillSlots[1]), in(allSkillSlots[2]));
}

enum class CellWay { Equipped = 1, Selected = 2, Locked = 3 };

NodePtr CreateSkillInfo(CellWay way, SkillDbid skill, int cell, SkillSlot kind) {
    auto info = playing("SkillInfo", "Normal");
    info->node("btnEquiped").setVisible(way == CellWay::Equipped);
    info->node("btnEquip").setVisible(way == CellWay::Selected);
    info->node("spriteLock").setVisible(way == CellWay::Locked);
    // The cell number serves as the place, since both count from 1 and include the slotted skill.
    if (const LanguageId hint = way == CellWay::Locked ? skillUnlockHint(kind, cell) : 0)
        info->label("labelTips").setText(language(hint));
    // The buttons carry the skill that they stand for.
    for (const char* button : {"btnEquiped", "btnEquip"}) info->node(button).setTag(raw(skill));
    info->bind("pressedEquipSkill", [&equip = info->node("btnEquip")] {
        // The skill is read from the button's tag at the time of the press.
        if (const SkillDbid skill(equip.tag()); skill) placeSkill(skill);
    });
    info->bind("pressedEquipedSkill", [] {});
    return info;
}

NodePtr CreateTeamSkillChooseLight(int cell) { return playing("TeamSkillChooseLight", format("skill%d", cell)); }

/// The skill of a slot in the first cell, and after it the others that could stand there.
class SkillPicker final : public Layout {
public:
    SkillPicker(SkillSlot slot, SkillDbid kept) : Layout("TeamSkillMiddleSkill"), slot_(slot) {
        play("normal");
        drawCells(kept);
        // Tap areas are added once, as drawCells replaces only what the cells hold.
        for (int cell = 1; cell <= cellCount; ++cell) {
            addTapArea(
                node(format("btnMiddle%d", cell)), [this, cell] { choose(cell); }, tapAreaSize, tapAreaSize);
        }
    }

private:
    /// Selects the cell of that skill, or else the first.
    void drawCells(SkillDbid wanted) {
        const SkillDbid equipped = lineup().GetBattleSkillDbid(slot_);
        // Without a slotted skill no cell is drawn and the list stays empty, which choose allows
        // for by checking its size.
        if (!equipped) return;
        skills_ = spareSkills(slot_);
        skills_.insert(skills_.begin(), equipped);
        // Cuts off what exceeds four cells or fills up with null skills, which are drawn as
        // locked: two spares give slotted, spare, spare, locked.
        skills_.resize(cellCount);
        // Tested after the resize, so a skill without a cell falls back to the slotted one. A null
        // wish must be caught first, as it would match a locked cell.
        selected_ = wanted && std::ranges::count(skills_, wanted) ? wanted : equipped;
        for (int cell = 1; cell <= cellCount; ++cell) drawCell(cell, skills_[cell - 1]);
    }

    void drawCell(int cell, SkillDbid skill) {
        Node& icon = node(format("nodeMiddleSkill%d", cell));
        Node& light = node(format("nodeSkillChooseLight%d", cell));
        Node& info = node(format("nodeInfo%d", cell));
        // Cells are redrawn on every choice, and without this the new icons would pile up on the
        // old.
        for (Node* holder : {&icon, &light, &info}) holder->removeChildren();
        node(format("nodeMiddleRed%d", cell)).hide();
        if (!skill) {
            info.add(CreateSkillInfo(CellWay::Locked, {}, cell, slot_));
            return;
        }
        icon.add(CreateSkillUi(skill));
        if (skill == selected_) light.add(CreateTeamSkillChooseLight(cell));
        // The first cell always says that its skill is equipped; another gets its equip button
        // only while selected.
        if (cell == 1 || skill == selected_)
            info.add(CreateSkillInfo(cell == 1 ? CellWay::Equipped : CellWay::Selected, skill, cell, slot_));
    }

    void choose(int cell) {
        const SkillDbid skill = cell <= std::ssize(skills_) ? skills_[cell - 1] : SkillDbid{};
        if (!skill || skill == selected_) return;
        drawCells(skill);
        playSound("UI_choice");
        // Stored before the event, whose listener reads the id and resets it.
        kivDocInfo->SetEquipChangeDbid(raw(skill));
        dispatch(event::clickOtherMiddle);
    }

    SkillSlot slot_;
    std::vector<SkillDbid> skills_;  ///< By cell; none for a locked one.
    SkillDbid selected_;
};

}  // namespace

NodePtr CreateTeamSkillMiddleSkill(SkillSlot slot, SkillDbid kept) { return makeNode<SkillPicker>(slot, kept); }

NodePtr CreateSkillUi(SkillDbid skill) {
    auto icon = playing("SkillUi", "Normal");
    setPicture(icon->node("SkillPicture"), kivDocInfo->GetSkillIcon(kivDocInfo->GetSkillUid(skill)));
    // Read once at creation, so a new level shows only on an icon that is made anew.
    icon->label("SkillUiNum").setText(kivDocInfo->GetSkillLevel(skill));
    return icon;
}

NodePtr CreateTeamSkillArrow(SkillPageArrow direction) {
    return playing("TeamSkillArrow", direction == SkillPageArrow::Previous ? "normal1" : "normal");
}

}  // namespace kiv
