/*
 * Keeps which skills the characters own, at what level and in which slot, and works out what each
 * skill adds and costs. owned_ and slots_ hold the confirmed state, while localLevels_ and
 * localSlots_ hold changes made ahead of a request. SendCharSkillUpInfo and SendBattleSkillInfo
 * check such changes against the confirmed state, store them if they pass, and drop the local
 * copies whether they succeed or fail. Lookups of an unknown or unowned skill end in an empty Row,
 * so the getters need no null checks.
 */
#include "standin/skills.h"

#include <algorithm>

#include "core/events.h"
#include "standin/characters.h"
#include "standin/items.h"
#include "standin/player.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

/// Skills belong to one class each, so a skill's id also tells which owned skill it is.
constexpr int firstDbid = 300000;
constexpr ItemRange materials{87, 89};
constexpr int firstLevelWithMaterial = 11;
constexpr int levelsPerMaterial = 30;

// The tables number the attributes from 1, so attribute n is entry n - 1. The order is part of the
// data format: moving an entry changes what existing rows mean.
constexpr std::array effectKinds{AttrKind::Hp,          AttrKind::PhysicalAttack, AttrKind::PhysicalDefence,
                                 AttrKind::MagicAttack, AttrKind::MagicDefence,   AttrKind::Fatal,
                                 AttrKind::Tenacity};

SkillDbid dbidOf(SkillId id) { return SkillDbid(firstDbid + raw(id)); }

// Level 1 comes with learning the skill, so the first level that can be paid for is 2.
bool isStep(SkillSlot kind, int level) { return slotOfKind(kind) == kind && level >= 2; }

}  // namespace

void Skills::serialize(Archive& a) {
    a("owned", owned_)("slots", slots_);
    if (!a.reading()) return;
    for (const auto& [skill, level] : owned_) expectWithin("a skill's level", level, {1, Characters::maxLevel});
}

void Skills::Row::serialize(Archive& a) {
    a("id", id)("role", role)("kind", kind)("location", location)("name", name)("icon", icon);
    a("description", description)("coolDown", coolDown)("unlockLevel", unlockLevel)("unlockTier", unlockTier);
    a("effects", effects);
}

void Skills::Row::check() const {
    if (!id || name.empty()) throw Error("a skill needs an id and a name");
    if (slotOfKind(kind) != kind) throw Error("the kinds are 2 to 4");
    // effect indexes effectKinds without a test of its own, so this check keeps it in range. The
    // default of 0 fails as well, so a row must name both effects.
    for (const int attribute : effects) {
        if (attribute < 1 || attribute > std::ssize(effectKinds)) throw Error("the effects are 1 to 7");
    }
}

void Skills::load() {
    rows_ = loadTable<Row>("skills.json");
    world.knob("skill", "SLOT LEVEL", [this](const KnobArgs& args) {
        const SkillDbid skill = slotted(characters().currentRole(), args.number());
        if (!skill) throw Error("that slot holds no skill");
        owned_[skill] = std::clamp(args.number(1), 1, Characters::maxLevel);
        // A local level would otherwise go on hiding the one just set.
        localLevels_.forget(skill);
    });
    world.knob("skill-description", "SKILL TEXT_ID", [this](const KnobArgs& args) {
        const auto skill = std::ranges::find(rows_, SkillId(args.number()), &Row::id);
        if (skill == rows_.end()) throw Error("there is no such skill");
        skill->description = args.number(1);
    });
}

void Skills::seed(Profile) {
    for (const Character& character : characters().all()) {
        teach(character);
        for (const SkillSlot slot : allSkillSlots) {
            // At character level 40 the skill in slot 2 starts at 40 * 3 / 4 - 2 = 28; low levels
            // are lifted to 1.
            owned_[slotted(character.role, slot)] = std::max(1, character.level * 3 / 4 - slot);
        }
    }
}

void Skills::teach(const Character& character) {
    for (const Row& skill : rows_) {
        if (skill.role != character.role || skill.unlockLevel > character.level) continue;
        if (skill.unlockTier > Characters::tier(character.career)) continue;
        // try_emplace leaves existing entries alone, so teaching again after a level-up neither
        // resets a skill's level nor replaces the player's choice for a slot. An empty slot goes
        // to the first matching row in table order.
        owned_.try_emplace(dbidOf(skill.id), 1);
        slots_.try_emplace({skill.role, skill.kind}, dbidOf(skill.id));
    }
}

SkillId Skills::skillOfCareer(CareerId career) const {
    const Row* first = nullptr;
    for (const Row& skill : rows_) {
        // Tier 1 belongs to the class's first career and each further tier to the next id, so with
        // a first career of 10, tier 3 means 12. Among several matches the lowest unlock level
        // wins.
        if (Characters::firstCareer(skill.role) + skill.unlockTier - 1 != career) continue;
        if (!first || skill.unlockLevel < first->unlockLevel) first = &skill;
    }
    return first ? first->id : SkillId{};
}

Attributes Skills::bonus(RoleId role) const {
    Attributes sum;
    for (const SkillSlot slot : allSkillSlots) {
        const SkillDbid skill = localSlot({role, slot});
        if (!skill) continue;
        for (const int attribute : rowOf(skill).effects) {
            const Effect gain = effect(rowOf(skill), attribute);
            // Level 1 gives just the base, and each level above it adds perLevel once.
            sum.add(gain.kind, gain.base + gain.perLevel * (localLevel(skill) - 1));
        }
    }
    return sum;
}

SkillDbid Skills::slotted(RoleId role, SkillSlot slot) const {
    const auto found = slots_.find({role, slot});
    return found == slots_.end() ? SkillDbid{} : found->second;
}

// Counts confirmed slots and levels only, unlike bonus, so a change not yet granted has no effect
// here.
int Skills::slottedLevels(RoleId role) const {
    int sum = 0;
    for (const SkillSlot slot : allSkillSlots) {
        if (const auto skill = owned_.find(slotted(role, slot)); skill != owned_.end()) sum += skill->second;
    }
    return sum;
}

// The fallback row is static, so the reference stays valid after the call; callers recognise it by
// its empty id.
const Skills::Row& Skills::row(SkillId id) const {
    static const Row none;
    const auto found = std::ranges::find(rows_, id, &Row::id);
    return found == rows_.end() ? none : *found;
}

const Skills::Row& Skills::rowOf(SkillDbid skill) const {
    return row(owned_.contains(skill) ? SkillId(raw(skill) - firstDbid) : SkillId{});
}

Skills::Effect Skills::effect(const Row& skill, int attribute) {
    const auto line = std::ranges::find(skill.effects, attribute);
    if (!skill.id || line == skill.effects.end()) return {};
    // Later skills of a kind, and the slower kinds, are worth more.
    const bool first = line == skill.effects.begin();
    // For kind 3 at location 2 the first line has a power of 8 + 3 + 2 = 13. On Hp that makes 130
    // per level and a base of 130 * (1 + 2) = 390.
    const int power = (first ? 8 : 4) + skill.kind + skill.location;
    const AttrKind kind = effectKinds[attribute - 1];
    const int perLevel = kind == AttrKind::Hp ? power * 10 : power;
    return {kind, first ? 2 : 4, perLevel * (1 + skill.location), perLevel};
}

int Skills::localLevel(SkillDbid skill) const {
    const auto found = owned_.find(skill);
    return found == owned_.end() ? 0 : localLevels_.get(skill, found->second);
}

SkillDbid Skills::localSlot(Slot slot) const { return localSlots_.get(slot, slotted(slot.first, slot.second)); }

SkillDbid Skills::GetBattleSkillDbid(SkillSlot slot) { return localSlot({player().selectedRole(), slot}); }

void Skills::SetBattleSkill(SkillDbid skill, SkillSlot slot) {
    // Changes the local copy only. The slot belongs to the skill's own class, which need not be
    // the selected one, and an unowned skill or one of another kind is ignored.
    if (const Row& placed = rowOf(skill); placed.id && placed.kind == slot) localSlots_.set({placed.role, slot}, skill);
}

// Also fills the list that GetSkillDbid reads by index, so it has to be called first, and a call
// for another class or kind replaces that list.
int Skills::GetSkillAmount(RoleId role, SkillSlot kind) {
    listed_.clear();
    for (const auto& [skill, level] : owned_) {
        if (rowOf(skill).role == role && rowOf(skill).kind == kind) listed_.push_back(skill);
    }
    return static_cast<int>(listed_.size());
}

SkillDbid Skills::GetSkillDbid(int index) {
    return index >= 0 && index < std::ssize(listed_) ? listed_[index] : SkillDbid{};
}

void Skills::SetSkillLevel(SkillDbid skill, int level) { localLevels_.set(skill, level); }

double Skills::GetSkillAbility(SkillId id) {
    double power = 0;
    for (const int attribute : row(id).effects) {
        const Effect gain = effect(row(id), attribute);
        power += gain.perLevel * powerWeight(gain.kind);
    }
    return power;
}

Pair Skills::GetSkillAttribute(SkillId id, int attribute) {
    const Effect gain = effect(row(id), attribute);
    return {gain.marker, gain.base};
}

int Skills::GetSkillAttributeAdd(SkillId id, int attribute) { return effect(row(id), attribute).perLevel; }

// A skill never outgrows its character, which also puts every level past the top out of reach.
int Skills::GetSkillLevelupCharLevel(SkillSlot kind, int level) { return isStep(kind, level) ? level : 0; }

int Skills::GetSkillLevelupCost(SkillSlot kind, int level) {
    // Dividing before the last multiplication rounds down to a multiple of ten: level 2 of kind 3
    // gives 88 * 3 = 264, then 264 / 20 = 13, and so 130.
    return isStep(kind, level) ? (40 * level + 2 * level * level) * kind / 20 * 10 : 0;
}

Pair Skills::GetSkillLevelupItem(SkillSlot kind, int level) {
    if (!isStep(kind, level) || level < firstLevelWithMaterial) return {};
    // Levels 11 to 40 use item 87, 41 to 70 item 88, and later ones stay at 89. The count grows
    // from 1 to 3 within each stretch: level 35 is 24 steps in and needs 1 + 24 / 10 = 3 of item
    // 87.
    const int steps = level - firstLevelWithMaterial;
    return {std::min(materials.first + steps / levelsPerMaterial, materials.last), 1 + steps % levelsPerMaterial / 10};
}

void Skills::SetSkillUpList(SkillDbid skill, int op) {
    if (op == 0) upList_.clear();
    // A skill may be listed several times, and raise takes each entry as one more level.
    if (op == 1) upList_.push_back(skill);
}

SkillDbid Skills::GetSkillUpListDbid(int index) {
    return index >= 0 && index < std::ssize(upList_) ? upList_[index] : SkillDbid{};
}

bool Skills::raise(const std::vector<SkillDbid>& levels) {
    // Works on a copy, so a refusal halfway through the list leaves the owned levels untouched.
    std::map<SkillDbid, int> raised = owned_;
    std::vector<Pair> costs;
    for (const SkillDbid skill : levels) {
        const Row& raising = rowOf(skill);
        const Character* character = characters().find(raising.role);
        if (!character) return false;
        // Repeated entries build on each other: a skill at level 5 listed twice is checked and
        // priced for level 6 and then for level 7.
        const int level = ++raised[skill];
        if (character->level < GetSkillLevelupCharLevel(raising.kind, level)) return false;
        costs.push_back({item::gold, GetSkillLevelupCost(raising.kind, level)});
        costs.push_back(GetSkillLevelupItem(raising.kind, level));
    }
    // Paying comes last, once the whole list has passed, and covers all the levels in one sum or
    // none of them.
    if (levels.empty() || !items().pay(costs)) return false;
    owned_ = std::move(raised);
    return true;
}

// Gold and the materials go back to their confirmed amounts together with the levels, so that the
// two do not disagree.
void Skills::dropLocalLevels() {
    localLevels_.forgetAll();
    items().forgetLocal(item::gold);
    for (ItemId material = materials.first; material <= materials.last; ++material) items().forgetLocal(material);
}

void Skills::SendCharSkillUpInfo() {
    // The list is copied at the time of the call, so later edits through SetSkillUpList do not
    // alter a request already made.
    const auto grant = [this, levels = upList_] {
        if (!raise(levels)) return false;
        dropLocalLevels();
        tasks().progress(Deed::SkillLevelUp, static_cast<int>(levels.size()));
        world.emit(event::repeatSkillUp);
        return true;
    };
    world.request("SendCharSkillUpInfo", {}, grant, [this] {
        dropLocalLevels();
        world.emit(event::repeatSkillFailure);
    });
}

void Skills::SendBattleSkillInfo(SkillDbid second, SkillDbid third, SkillDbid fourth) {
    // The role is captured with the choice, so selecting another character afterwards does not
    // redirect it.
    const auto place = [this, role = player().selectedRole(), chosen = std::array{second, third, fourth}] {
        std::map<Slot, SkillDbid> placed = slots_;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            // An empty id leaves its slot as it was; it does not clear it.
            if (!chosen[i]) continue;
            if (rowOf(chosen[i]).role != role || rowOf(chosen[i]).kind != allSkillSlots[i]) return false;
            placed[{role, allSkillSlots[i]}] = chosen[i];
        }
        // Reached only when every chosen skill fits, so one wrong entry keeps the whole former
        // set.
        slots_ = std::move(placed);
        localSlots_.forgetAll();
        world.emit(event::battleSkillSuccess);
        return true;
    };
    world.request("SendBattleSkillInfo", {second, third, fourth}, place, [this] { localSlots_.forgetAll(); });
}

}  // namespace kiv::standin
