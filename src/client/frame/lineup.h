#pragma once

#include "core/ids.h"
#include "core/skills.h"

namespace kiv {

/// Who goes into battle: the class, the four partner slots and the three skill slots.
///
/// This class is the player's own lineup, held by the game core. The guild-war screen stands in for it with another
/// while it is open, so skill and partner screens ask `lineup()` every time, never the core, and cache nothing.
class Lineup {
public:
    virtual ~Lineup() = default;

    virtual RoleId getCurrentPlayerRole();

    /// None for an empty slot or an unknown type.
    virtual PartnerDbid partner(PartnerType type);
    /// Changes the slot locally. An unknown type means the attack slot.
    virtual void setPartner(PartnerType type, PartnerDbid partner);
    virtual void SendChangeCardInfo(PartnerDbid attack, PartnerDbid enhance, PartnerDbid disturb);
    virtual void SendChangePVPCardInfo(PartnerDbid versus);

    virtual SkillDbid GetBattleSkillDbid(SkillSlot slot);
    virtual void SetBattleSkill(SkillDbid skill, SkillSlot slot);
    /// False makes `CheckSkillLevelUpDetailInfo` find nothing to level.
    virtual bool canLevelSkills() { return true; }
};

Lineup& lineup();

/// Makes `lineup()` answer with another for as long as this lives.
class LineupOverride {
public:
    explicit LineupOverride(Lineup& substitute);
    ~LineupOverride();
    LineupOverride(const LineupOverride&) = delete;
    LineupOverride& operator=(const LineupOverride&) = delete;

private:
    Lineup& substitute_;
};

/// Points the getters of `kivPlayerInfo` at the character being played, or at the one that a lineup stands for.
void selectOwnCharacter();

/// The piece that the selected character wears in a slot; none when it is empty.
EquipDbid wornPiece(EquipPart part);
/// Wears a piece locally; `SendChangeEquipInfo` confirms it.
void setWornPiece(EquipPart part, EquipDbid piece);

}  // namespace kiv
