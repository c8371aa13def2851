/*
 * Gives screens one lineup to read and write: the player's own, or the substitute installed last.
 * `Lineup` stores nothing and passes its calls to the game core, while `LineupOverride` registers
 * a substitute for its own lifetime. The equipment functions at the end bypass the lineup and act
 * on whichever character `kivPlayerInfo` points at, so `selectOwnCharacter` has to come first if
 * another may be selected.
 */
#include "client/frame/lineup.h"

#include <vector>

#include "client/frame/globals.h"

namespace kiv {
namespace {

// The substitutes are borrowed, not owned, and the last in the list is the active one.
struct Lineups {
    Lineup own;
    std::vector<Lineup*> substitutes;
};

}  // namespace

RoleId Lineup::getCurrentPlayerRole() { return kivPlayerInfo->getCurrentPlayerRole(); }

PartnerDbid Lineup::partner(PartnerType type) {
    switch (type) {
        case PartnerType::Attack: return kivPlayerInfo->getAttackPartnerDbId();
        case PartnerType::Enhance: return kivPlayerInfo->getEnhancePartnerDbId();
        case PartnerType::Disturb: return kivPlayerInfo->getDisturbPartnerDbId();
        case PartnerType::Versus: return kivPlayerInfo->getPvpPartnerDbId();
        default: return {};
    }
}

void Lineup::setPartner(PartnerType type, PartnerDbid partner) {
    switch (type) {
        case PartnerType::Enhance: return kivPlayerInfo->SetEnhancePartnerDbId(partner);
        case PartnerType::Disturb: return kivPlayerInfo->SetDisturbPartnerDbId(partner);
        case PartnerType::Versus: return kivPlayerInfo->SetPvpPartnerDbId(partner);
        default: return kivPlayerInfo->SetAttackPartnerDbId(partner);
    }
}

// Sends just the three partners it is given and fills in none from the slots, so the caller passes
// all three.
void Lineup::SendChangeCardInfo(PartnerDbid attack, PartnerDbid enhance, PartnerDbid disturb) {
    kivSocket->SendChangeCardInfo(attack, enhance, disturb);
}

void Lineup::SendChangePVPCardInfo(PartnerDbid versus) { kivSocket->SendChangePVPCardInfo(versus); }

SkillDbid Lineup::GetBattleSkillDbid(SkillSlot slot) { return kivDocInfo->GetBattleSkillDbid(slot); }

void Lineup::SetBattleSkill(SkillDbid skill, SkillSlot slot) { kivDocInfo->SetBattleSkill(skill, slot); }

// With A installed and then B, this answers B, and A again once B's override ends. A reference
// kept across that moment points at the wrong lineup.
Lineup& lineup() {
    auto& lineups = shared<Lineups>();
    return lineups.substitutes.empty() ? lineups.own : *lineups.substitutes.back();
}

// Only the address is kept, so the substitute must outlive the override.
LineupOverride::LineupOverride(Lineup& substitute) : substitute_(substitute) {
    shared<Lineups>().substitutes.push_back(&substitute);
}

// Erases by address instead of popping the last entry, so overrides may end in any order: if A
// ends before B, B stays active.
LineupOverride::~LineupOverride() { std::erase(shared<Lineups>().substitutes, &substitute_); }

// Asks `lineup()`, so under a substitute this selects the substitute's class.
void selectOwnCharacter() { kivPlayerInfo->setPlayerRole(lineup().getCurrentPlayerRole()); }

EquipDbid wornPiece(EquipPart part) {
    switch (part) {
        case EquipPart::Weapon: return kivPlayerInfo->getWeaponDbId();
        case EquipPart::Head: return kivPlayerInfo->getHeadDbId();
        case EquipPart::Body: return kivPlayerInfo->getBodyDbId();
        case EquipPart::OffHand: return kivPlayerInfo->getOffHandDbId();
        case EquipPart::Ring: return kivPlayerInfo->getRingDbId();
        case EquipPart::Necklace: return kivPlayerInfo->getNeckDbId();
        default: return {};
    }
}

void setWornPiece(EquipPart part, EquipDbid piece) {
    switch (part) {
        case EquipPart::Weapon: return kivPlayerInfo->SetWeaponDbId(piece);
        case EquipPart::Head: return kivPlayerInfo->SetHeadDbId(piece);
        case EquipPart::Body: return kivPlayerInfo->SetBodyDbId(piece);
        case EquipPart::OffHand: return kivPlayerInfo->SetOffHandDbId(piece);
        case EquipPart::Ring: return kivPlayerInfo->SetRingDbId(piece);
        case EquipPart::Necklace: return kivPlayerInfo->SetNeckDbId(piece);
        default: return;
    }
}

}  // namespace kiv
