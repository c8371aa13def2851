#pragma once

#include <string>

#include "core/attributes.h"
#include "core/ids.h"

namespace kiv {

/// The selected character: the player's own of one class, or another player's while a view shows it.
class PlayerInfo {
public:
    /// The class being played, or the own class selected last; `None` before the first character.
    virtual RoleId getCurrentPlayerRole() = 0;
    /// Selects the player's own character of a class. False, and nothing changes, when there is none.
    virtual bool setPlayerRole(RoleId role) = 0;
    /// Selects another player: 0 is the matched teammate, 100 and 101 are the two of the camp scene.
    virtual void setOtherCharacter(int slot) = 0;
    /// A request: refused with "kiv_create_char_info", or granted with a change of scene.
    virtual void createPlayerCharacter(RoleId role, const std::string& name) = 0;

    // The account, whoever is selected.
    virtual std::string getPlayerName() = 0;
    virtual int getHighestLevel() = 0;
    /// The power of the own character of a class; `None` that of the character being played, which the list of all
    /// classes ranks.
    virtual double getBattleAbilityByRoleId(RoleId role) = 0;
    virtual double getHighestEquipAbility(EquipPart part) = 0;
    /// The best piece that one of the player's characters wears in that slot.
    virtual EquipDbid getEquipDbidByUid(EquipPart part) = 0;
    virtual int GetFaction() = 0;
    virtual void SetFaction(int faction) = 0;

    // The selected character.
    virtual RoleId getRole() = 0;
    virtual std::string getCharName() = 0;
    virtual int getCurrentCharSlot() = 0;
    virtual CareerId getCurrentCareer() = 0;
    virtual CareerId getCurrentCareerGuild() = 0;
    virtual int getLevel() = 0;
    /// Experience within the current level.
    virtual int getExp() = 0;

    virtual EquipDbid getWeaponDbId() = 0;
    virtual EquipDbid getHeadDbId() = 0;
    virtual EquipDbid getBodyDbId() = 0;
    virtual EquipDbid getOffHandDbId() = 0;
    virtual EquipDbid getRingDbId() = 0;
    virtual EquipDbid getNeckDbId() = 0;
    /// The templates of the four worn pieces that show on the model.
    virtual EquipId getWeaponId() = 0;
    virtual EquipId getHeadId() = 0;
    virtual EquipId getBodyId() = 0;
    virtual EquipId getOffHandId() = 0;
    /// These wear a piece locally; `SendChangeEquipInfo` confirms it.
    virtual void SetWeaponDbId(EquipDbid piece) = 0;
    virtual void SetHeadDbId(EquipDbid piece) = 0;
    virtual void SetBodyDbId(EquipDbid piece) = 0;
    virtual void SetOffHandDbId(EquipDbid piece) = 0;
    virtual void SetRingDbId(EquipDbid piece) = 0;
    virtual void SetNeckDbId(EquipDbid piece) = 0;

    virtual PartnerDbid getAttackPartnerDbId() = 0;
    virtual PartnerDbid getEnhancePartnerDbId() = 0;
    virtual PartnerDbid getDisturbPartnerDbId() = 0;
    virtual PartnerDbid getPvpPartnerDbId() = 0;
    /// These field a partner locally; a deploy request confirms it.
    virtual void SetAttackPartnerDbId(PartnerDbid partner) = 0;
    virtual void SetEnhancePartnerDbId(PartnerDbid partner) = 0;
    virtual void SetDisturbPartnerDbId(PartnerDbid partner) = 0;
    virtual void SetPvpPartnerDbId(PartnerDbid partner) = 0;

    /// The attributes, in the order of `AttrKind`. The three rates are fractions.
    virtual double GetPDamage() = 0;
    virtual double GetMDamage() = 0;
    virtual double GetDespDamage() = 0;
    virtual double GetDesmDamage() = 0;
    virtual double GetTenacityDamage() = 0;
    virtual double GetHp() = 0;
    virtual double GetFatalDamage() = 0;
    virtual double GetStrength() = 0;
    virtual double GetIntelligence() = 0;
    virtual double GetDexterity() = 0;
    virtual double GetStamina() = 0;
    virtual double GetCrit() = 0;
    virtual double GetPerfect() = 0;
    virtual double GetExcellent() = 0;
    virtual double GetBolt() = 0;
    virtual double GetResBolt() = 0;
    virtual double GetDark() = 0;
    virtual double GetResDark() = 0;
    virtual double GetThunder() = 0;
    virtual double GetResThunder() = 0;
    virtual double GetFreezeRate() = 0;
    virtual double GetResFreezeRate() = 0;
    virtual double GetFire() = 0;
    virtual double GetResFire() = 0;
    virtual double GetWind() = 0;
    virtual double GetResWind() = 0;
    virtual double getBattleAbility() = 0;
    virtual double GetPickRange() = 0;

    /// Stores the snapshot that the power-change popup compares with: the 26 attributes, the rates times 100, and
    /// the battle power. Nothing else changes it.
    virtual void setPlayerAttribute() = 0;
    virtual double getPlayerAttribute(int index) = 0;

protected:
    ~PlayerInfo() = default;
};

}  // namespace kiv
