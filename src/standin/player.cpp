/*
 * Works out power, attributes, gear and identity for whichever character is selected. A set shown_
 * points getters such as getLevel and getBattleAbility at another player; otherwise they read the
 * own class in selected_. A standing is computed afresh on each call, while setPlayerAttribute
 * freezes one into snapshot_ for getPlayerAttribute to read later. Changing the selection through
 * setPlayerRole or setOtherCharacter leaves that snapshot as it was; selectCurrent renews it.
 */
#include "standin/player.h"

#include <algorithm>
#include <cmath>

#include "core/client_entries.h"
#include "core/events.h"
#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/friends.h"
#include "standin/partners.h"
#include "standin/skills.h"
#include "standin/system.h"
#include "standin/vip.h"

namespace kiv::standin {
namespace {

/// Moves all attributes by one factor, so that together they are worth that power.
Attributes scaledTo(const Attributes& attributes, double power) {
    // The lower bound of 1.0 keeps the division defined when the attributes are worth nothing.
    // Attributes worth 200 and a wanted power of 500 give a factor of 2.5.
    const double factor = power / std::max(attributes.power(), 1.0);
    Attributes scaled;
    for (int kind = 1; kind <= attrKindCount; ++kind) scaled.add(AttrKind{kind}, attributes[AttrKind{kind}] * factor);
    return scaled;
}

}  // namespace

void Player::load() {
    world.knob("power", "POWER", [this](const KnobArgs& args) {
        // The old training share must be zeroed first, because power() includes it. With a natural
        // power of 1234.6 and a wanted 2000, power() gives 1234, the share becomes 766, and
        // standing() floors 2000.6 to 2000.
        trainingPower_ = 0;
        trainingPower_ = args.number() - power();
        setPlayerAttribute();
    });
}

Player::Standing Player::standing(RoleId role) const {
    const Character* character = characters().find(role);
    if (!character) return {};
    Attributes own = characters().baseAttributes(*character);
    // Equipment is handed the base attributes before the skill bonus is added, so its bonus never
    // builds on the skill share.
    own += equipment().bonus(role, own);
    own += skills().bonus(role);

    // Partners state their power themselves, whatever their attributes are worth. Battle power is a whole number,
    // so that a change reads the same in a popup as between two pages.
    const PartnerBonus fielded = partners().bonus();
    // Partner attributes go in only after own.power() has been taken; added earlier, they would
    // count towards power a second time, beside fielded.power.
    Standing result{own, std::floor(own.power() + fielded.power + trainingPower_)};
    for (int kind = 1; kind <= attrKindCount; ++kind)
        result.attributes.add(AttrKind{kind}, fielded.attributes[kind - 1]);
    return result;
}

Player::Standing Player::selectedStanding() const {
    if (!shown_) return standing(selected_);
    // The shown player's role, level and career give the mix of attributes, and its stated power
    // sets their scale.
    return {scaledTo(characters().baseAttributes(selectedCharacter()), shown_->power),
            static_cast<double>(shown_->power)};
}

Character Player::selectedCharacter() const {
    if (shown_) return {shown_->role, shown_->level, 0, shown_->career};
    const Character* own = characters().find(selected_);
    return own ? *own : Character{RoleId::None, 0, 0, 0};
}

int Player::power() const { return power(characters().currentRole()); }

int Player::power(RoleId role) const { return static_cast<int>(standing(role).power); }

Attributes Player::attributes(RoleId role) const { return standing(role).attributes; }

double Player::attribute(AttrKind kind) const {
    const double value = selectedStanding().attributes[kind];
    return isRate(kind) ? value / 100 : value;
}

double Player::getBattleAbility() { return selectedStanding().power; }

double Player::GetPickRange() {
    constexpr int basePickRange = 150;
    return basePickRange + vip().GetPickRangebyGameStatsId(vip().right(VipRightKind::PickRange));
}

void Player::setPlayerAttribute() {
    // The rates take the same way as in a screen's comparison, so that rounding never shows as a change.
    const Standing now = selectedStanding();
    for (int index = 0; index < attrKindCount; ++index) {
        const AttrKind kind{index + 1};
        snapshot_[index] = isRate(kind) ? attribute(kind) * 100 : now.attributes[kind];
    }
    snapshot_.back() = now.power;
}

double Player::getPlayerAttribute(int index) { return index >= 0 && index < snapshotSize ? snapshot_[index] : 0; }

void Player::selectCurrent() {
    selected_ = characters().currentRole();
    shown_ = nullptr;
    setPlayerAttribute();
}

bool Player::setPlayerRole(RoleId role) {
    if (!characters().find(role)) return false;
    selected_ = role;
    shown_ = nullptr;
    return true;
}

void Player::setOtherCharacter(int slot) {
    const std::vector<OtherPlayer>& players = friends().players();
    if (const auto named = others_.find(slot); named != others_.end()) {
        shown_ = named->second;
    } else if (!players.empty()) {
        // The camp scene's two figures are simply among the strongest.
        shown_ = &players[static_cast<unsigned>(slot) % 100 % players.size()];
    }
}

void Player::createPlayerCharacter(RoleId role, const std::string& name) {
    // Evaluated when the request runs and again when it fails, to word the message. Only the very
    // first character needs a name, since later ones leave at the check for existing characters.
    const auto refusal = [=, this]() -> std::string {
        if (std::ranges::find(allRoles, role) == allRoles.end()) return "There is no such class.";
        if (characters().find(role)) return "You already have a character of this class.";
        if (!characters().all().empty()) return {};
        if (trimmed(name).empty()) return "Please enter a name.";
        return friends().findPlayer(name) ? "That name is taken." : "";
    };
    const auto create = [=, this] {
        if (!refusal().empty()) return false;
        // Has to be read before create() adds the character, or the story scene would never be
        // chosen.
        const bool first = characters().all().empty();
        characters().create(role, name);
        first ? world.client().ToChooseStoryScene() : world.client().ToMainScene();
        return true;
    };
    world.request("createPlayerCharacter", {role, name}, create, [=, this] {
        system().setLastMessage(refusal().empty() ? "The character could not be created." : refusal());
        world.emit(event::createCharInfo);
    });
}

std::string Player::getPlayerName() { return characters().playerName(); }

int Player::getHighestLevel() { return characters().highestLevel(); }

// The player's own power is that of the character being played, on every page and in every list.
double Player::getBattleAbilityByRoleId(RoleId role) { return role != RoleId::None ? power(role) : power(); }

EquipDbid Player::getEquipDbidByUid(EquipPart part) {
    EquipDbid best;
    for (const RoleId role : allRoles) {
        const EquipDbid piece = equipment().worn(role, part);
        // The comparison is strict, so on a tie the class earlier in allRoles keeps its piece.
        // When nothing beats the empty id, that id is returned.
        if (equipment().GetEquipAbility(piece) > equipment().GetEquipAbility(best)) best = piece;
    }
    return best;
}

double Player::getHighestEquipAbility(EquipPart part) {
    return static_cast<int>(equipment().GetEquipAbility(getEquipDbidByUid(part)));
}

void Player::SetFaction(int faction) {
    faction_ = faction;
    world.changed();
}

RoleId Player::getRole() { return selectedCharacter().role; }

std::string Player::getCharName() {
    if (shown_) return shown_->name;
    return characters().find(selected_) ? characters().playerName() : "";
}

int Player::getCurrentCharSlot() {
    const Character* own = characters().find(selected_);
    // The subtraction holds only while find() returns a pointer into the contiguous storage of
    // all(). A missing character reads as slot 0.
    return own ? static_cast<int>(own - characters().all().data()) : 0;
}

CareerId Player::getCurrentCareer() { return selectedCharacter().career; }

int Player::getLevel() { return selectedCharacter().level; }

int Player::getExp() { return selectedCharacter().exp; }

EquipDbid Player::worn(EquipPart part) const {
    return shown_ ? equipment().pieceOf(*shown_, part) : equipment().locallyWorn(selected_, part);
}

EquipId Player::wornTemplate(EquipPart part) const { return equipment().any(worn(part)).id; }

void Player::wear(EquipPart part, EquipDbid piece) {
    // While another player is shown the call does nothing, so the own class keeps its gear.
    if (!shown_) equipment().wearLocally(selected_, part, piece);
}

PartnerDbid Player::fielded(PartnerType type) const { return shown_ ? PartnerDbid{} : partners().slot(type); }

void Player::field(PartnerType type, PartnerDbid partner) { partners().setSlot(type, partner); }

}  // namespace kiv::standin
