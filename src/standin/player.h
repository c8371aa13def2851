/*
 * Answers the client's questions about one character at a time through many small getters, which
 * funnel into a few private helpers such as attribute(), worn() and fielded(). The selection those
 * helpers consult is shared, so a getter's answer depends on the last selecting call made before
 * it. Other topics can ask for power or attributes by class instead, which leaves the selection
 * out of it.
 */
#pragma once

#include "core/player_info.h"
#include "standin/attributes.h"
#include "standin/topic.h"

namespace kiv::standin {

// A forward declaration is enough for a return type in a method declaration, but code that defines
// or calls such a method needs the full type.
struct Character;
struct OtherPlayer;

/// Which character the player service answers for, and what all the other topics make of its attributes.
class Player : public Topic, public virtual PlayerInfo {
public:
    explicit Player(World& owner) : Topic(owner, "player") {}

    void load() override;
    // Only the faction is archived; the selection, the snapshot and the training power are not.
    void serialize(Archive& a) override { a("faction", faction_); }
    // Until this runs, selected_ is None and the snapshot holds zeros.
    void start() override { selectCurrent(); }

    /// The battle power of the character being played, or of a class's; 0 without one.
    int power() const;
    // Ignores shown_, so callers get the own character's power even while the client looks at
    // another player.
    int power(RoleId role) const;
    Attributes attributes(RoleId role) const;

    /// Selects the character being played and stores its snapshot, as on login.
    void selectCurrent();
    /// The own class selected last.
    RoleId selectedRole() const { return selected_; }
    /// Says whom `setOtherCharacter(slot)` selects. `other` is one of `Friends::players()`.
    void setOther(int slot, const OtherPlayer& other) { others_[slot] = &other; }
    /// Points the getters at one of `Friends::players()` until the next `setPlayerRole`.
    void showOther(const OtherPlayer& other) { shown_ = &other; }

    // Still names the own class while another player is shown, unlike getRole().
    RoleId getCurrentPlayerRole() override { return selected_; }
    bool setPlayerRole(RoleId role) override;
    void setOtherCharacter(int slot) override;
    void createPlayerCharacter(RoleId role, const std::string& name) override;
    std::string getPlayerName() override;
    int getHighestLevel() override;
    double getBattleAbilityByRoleId(RoleId role) override;
    double getHighestEquipAbility(EquipPart part) override;
    EquipDbid getEquipDbidByUid(EquipPart part) override;
    int GetFaction() override { return faction_; }
    void SetFaction(int faction) override;

    RoleId getRole() override;
    std::string getCharName() override;
    int getCurrentCharSlot() override;
    CareerId getCurrentCareer() override;
    CareerId getCurrentCareerGuild() override { return getCurrentCareer(); }
    int getLevel() override;
    int getExp() override;

    EquipDbid getWeaponDbId() override { return worn(EquipPart::Weapon); }
    EquipDbid getHeadDbId() override { return worn(EquipPart::Head); }
    EquipDbid getBodyDbId() override { return worn(EquipPart::Body); }
    EquipDbid getOffHandDbId() override { return worn(EquipPart::OffHand); }
    EquipDbid getRingDbId() override { return worn(EquipPart::Ring); }
    EquipDbid getNeckDbId() override { return worn(EquipPart::Necklace); }
    EquipId getWeaponId() override { return wornTemplate(EquipPart::Weapon); }
    EquipId getHeadId() override { return wornTemplate(EquipPart::Head); }
    EquipId getBodyId() override { return wornTemplate(EquipPart::Body); }
    EquipId getOffHandId() override { return wornTemplate(EquipPart::OffHand); }
    void SetWeaponDbId(EquipDbid piece) override { wear(EquipPart::Weapon, piece); }
    void SetHeadDbId(EquipDbid piece) override { wear(EquipPart::Head, piece); }
    void SetBodyDbId(EquipDbid piece) override { wear(EquipPart::Body, piece); }
    void SetOffHandDbId(EquipDbid piece) override { wear(EquipPart::OffHand, piece); }
    void SetRingDbId(EquipDbid piece) override { wear(EquipPart::Ring, piece); }
    void SetNeckDbId(EquipDbid piece) override { wear(EquipPart::Necklace, piece); }

    // A shown player reads as having no partner in any slot.
    PartnerDbid getAttackPartnerDbId() override { return fielded(PartnerType::Attack); }
    PartnerDbid getEnhancePartnerDbId() override { return fielded(PartnerType::Enhance); }
    PartnerDbid getDisturbPartnerDbId() override { return fielded(PartnerType::Disturb); }
    PartnerDbid getPvpPartnerDbId() override { return fielded(PartnerType::Versus); }
    // These setters reach the own partners whether or not another player is shown, unlike the
    // equipment setters.
    void SetAttackPartnerDbId(PartnerDbid partner) override { field(PartnerType::Attack, partner); }
    void SetEnhancePartnerDbId(PartnerDbid partner) override { field(PartnerType::Enhance, partner); }
    void SetDisturbPartnerDbId(PartnerDbid partner) override { field(PartnerType::Disturb, partner); }
    void SetPvpPartnerDbId(PartnerDbid partner) override { field(PartnerType::Versus, partner); }

    // Rates pass through attribute() divided by 100, so a rate of 250 reads 2.5 here, while the
    // snapshot keeps 250. Each call builds a whole standing anew, so a change in gear or skills
    // shows without a new snapshot.
    double GetPDamage() override { return attribute(AttrKind::PhysicalAttack); }
    double GetMDamage() override { return attribute(AttrKind::MagicAttack); }
    double GetDespDamage() override { return attribute(AttrKind::PhysicalDefence); }
    double GetDesmDamage() override { return attribute(AttrKind::MagicDefence); }
    double GetTenacityDamage() override { return attribute(AttrKind::Tenacity); }
    double GetHp() override { return attribute(AttrKind::Hp); }
    double GetFatalDamage() override { return attribute(AttrKind::Fatal); }
    double GetStrength() override { return attribute(AttrKind::Strength); }
    double GetIntelligence() override { return attribute(AttrKind::Intelligence); }
    double GetDexterity() override { return attribute(AttrKind::Dexterity); }
    double GetStamina() override { return attribute(AttrKind::Stamina); }
    double GetCrit() override { return attribute(AttrKind::Crit); }
    double GetPerfect() override { return attribute(AttrKind::Perfect); }
    double GetExcellent() override { return attribute(AttrKind::Excellent); }
    double GetBolt() override { return attribute(AttrKind::Bolt); }
    double GetResBolt() override { return attribute(AttrKind::ResBolt); }
    double GetDark() override { return attribute(AttrKind::Dark); }
    double GetResDark() override { return attribute(AttrKind::ResDark); }
    double GetThunder() override { return attribute(AttrKind::Thunder); }
    double GetResThunder() override { return attribute(AttrKind::ResThunder); }
    double GetFreezeRate() override { return attribute(AttrKind::Freeze); }
    double GetResFreezeRate() override { return attribute(AttrKind::ResFreeze); }
    double GetFire() override { return attribute(AttrKind::Fire); }
    double GetResFire() override { return attribute(AttrKind::ResFire); }
    double GetWind() override { return attribute(AttrKind::Wind); }
    double GetResWind() override { return attribute(AttrKind::ResWind); }
    double getBattleAbility() override;
    /// The reach within which drops fly to the character: a base, widened by the VIP right.
    double GetPickRange() override;
    // Takes no value despite its name: it copies the selected character's standing into snapshot_,
    // and getPlayerAttribute() returns those copies until the next call.
    void setPlayerAttribute() override;
    // Index 0 is the attribute of kind 1, the last index holds battle power, and an index outside
    // the range gives 0.
    double getPlayerAttribute(int index) override;

private:
    // Power is kept beside the attributes because it cannot be worked out from them: partners'
    // stated power and the training power are added to it alone.
    struct Standing {
        Attributes attributes;
        double power = 0;
    };

    Standing standing(RoleId role) const;
    Standing selectedStanding() const;
    Character selectedCharacter() const;
    double attribute(AttrKind kind) const;
    EquipDbid worn(EquipPart part) const;
    EquipId wornTemplate(EquipPart part) const;
    void wear(EquipPart part, EquipDbid piece);
    PartnerDbid fielded(PartnerType type) const;
    void field(PartnerType type, PartnerDbid partner);

    int faction_ = 0;

    // Moved by selectCurrent() and setPlayerRole(); a change of the character being played does
    // not by itself move it.
    RoleId selected_ = RoleId::None;
    // Not owned; null means the own class is selected. It points at an entry of the list in
    // Friends, so that entry must stay in place while this is set.
    const OtherPlayer* shown_ = nullptr;
    // Borrowed like shown_. A slot named again takes the newer player, and selectCurrent() leaves
    // the entries in place.
    std::map<int, const OtherPlayer*> others_;
    std::array<double, snapshotSize> snapshot_{};
    int trainingPower_ = 0;  ///< What a tester has added to, or taken from, every own character.
};

}  // namespace kiv::standin
