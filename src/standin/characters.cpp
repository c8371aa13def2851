/*
 * Holds the account's characters and moves them through levels and careers. The tables read by
 * load supply job titles, materials and attribute growth, while a career's tier caps the level:
 * addExp stops at the cap, and SendChangeJobInfo raises it by moving to the next career. Gained
 * levels and new careers are followed by a call to teach, so skills keep step. Experience items
 * gathered in pendingExpItems_ are spent by SendRoleLevelUpInfo. Requests test their conditions
 * before they pay, and pay before they change a character.
 */
#include "standin/characters.h"

#include <algorithm>

#include "core/client_entries.h"
#include "core/events.h"
#include "core/levels.h"
#include "standin/equipment.h"
#include "standin/items.h"
#include "standin/player.h"
#include "standin/skills.h"
#include "standin/system.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

// Three classes with careersPerClass careers each, numbered from 1 without gaps. The career table
// must have exactly this many rows, because careerRow indexes it by number.
constexpr int careerCount = 15;
/// What each job change adds to the attributes that come with the level, in percent.
constexpr int jobChangeGain = 8;

bool isClass(RoleId role) { return std::ranges::find(allRoles, role) != allRoles.end(); }

// The range test comes first because tier gives a plausible answer for numbers outside the table
// too. Career 5 is tier 5 and ends its class; career 6 is tier 1 of the next class.
bool hasNextCareer(CareerId career) {
    return career >= 1 && career <= careerCount && Characters::tier(career) < Characters::careersPerClass;
}

}  // namespace

void Characters::GrowthRow::check() const {
    if (raw(kind) < 1 || raw(kind) > attrKindCount) throw Error("no such attribute");
}

void Characters::load() {
    careers_ = loadTable<CareerRow>("careers.json");
    if (careers_.size() != careerCount) throw Error(format("tables/careers.json needs %d rows", careerCount));
    growth_ = loadTable<GrowthRow>("character_growth.json");

    // Looks the character up on every call instead of keeping a pointer, since create can move the
    // vector's elements.
    const auto played = [this]() -> Character& {
        Character* character = edit(current_);
        if (!character) throw Error("there is no character yet");
        return *character;
    };
    world.knob("character", "CLASS [NAME]", [this](const KnobArgs& args) {
        const RoleId role{args.number()};
        if (!isClass(role)) throw Error("the classes are 1 to 3");
        if (!find(role)) create(role, args.count() > 1 ? args.rest(1) : "Hero");
        current_ = role;
        player().selectCurrent();
    });
    world.knob("level", "LEVEL [EXP]", [=, this](const KnobArgs& args) {
        Character& character = played();
        // The career follows the level upwards: level 45 at tier 1, capped at 20, moves on to tier
        // 3, capped at 60. The loop cannot leave the class, because tier 5 already allows level
        // 100. A career that is higher than needed stays.
        character.level = std::clamp(args.number(), 1, maxLevel);
        character.exp = std::clamp(args.numberOr(1, 0), 0, static_cast<int>(countRange.high));
        while (levelCap(character.career) < character.level) ++character.career;
        skills().teach(character);
    });
    world.knob("career", "TIER", [=, this](const KnobArgs& args) {
        Character& character = played();
        // Careers of a class are consecutive, so tier 3 of class 2 is 6 + 3 - 1 = 8. Here the
        // level gives way to the career: level 45 put at tier 2 drops to 40.
        character.career = firstCareer(character.role) + std::clamp(args.number(), 1, careersPerClass) - 1;
        character.level = std::min(character.level, levelCap(character.career));
        skills().teach(character);
    });
}

void Character::serialize(Archive& a) {
    a("role", role, {raw(allRoles.front()), raw(allRoles.back())})("level", level, {1, Characters::maxLevel});
    a("exp", exp, countRange)("career", career);
    // The remaining checks depend on several fields together, so they run only after reading. The
    // career must belong to the character's class, and the level must fit under that career's cap.
    if (!a.reading()) return;
    const CareerId first = Characters::firstCareer(role);
    expectWithin("career", career, {first, first + Characters::careersPerClass - 1});
    expectWithin("level", level, {1, Characters::levelCap(career)});
}

void Characters::seed(Profile profile) {
    if (profile != Profile::Veteran) return;
    playerName_ = "Aldric";
    current_ = RoleId::Warrior;
    // The career must allow the level: two steps past the first is tier 3, whose cap of 60 admits
    // level 45. The experience is a part of what the level needs, here 11290 * 2 / 5 = 4516.
    characters_ = {{RoleId::Warrior, 45, GetLevelSumExp(45) * 2 / 5, firstCareer(RoleId::Warrior) + 2},
                   {RoleId::Mage, 12, GetLevelSumExp(12) / 4, firstCareer(RoleId::Mage)}};
}

// The pointer refers into characters_ and is no longer valid once create adds another character.
// Null means the account has no character of that class.
const Character* Characters::find(RoleId role) const {
    const auto found = std::ranges::find(characters_, role, &Character::role);
    return found == characters_.end() ? nullptr : &*found;
}

Character* Characters::edit(RoleId role) { return const_cast<Character*>(find(role)); }

int Characters::level() const {
    const Character* character = find(current_);
    return character ? character->level : 0;
}

int Characters::highestLevel() const {
    int highest = 0;
    for (const Character& character : characters_) highest = std::max(highest, character.level);
    return highest;
}

// Does not look for an existing character of the class, so the caller must do so first, as the
// "character" knob does.
void Characters::create(RoleId role, const std::string& name) {
    if (characters_.empty()) playerName_ = name;
    characters_.push_back({role, 1, 0, firstCareer(role)});
    current_ = role;
    skills().teach(characters_.back());
    equipment().wear(equipment().add(Equipment::templateFor(role, EquipPart::Weapon, 1)));
    player().selectCurrent();
}

int Characters::addExp(int amount) {
    Character* character = edit(current_);
    return character ? addExp(*character, amount) : 0;
}

// Negative amounts count as zero. The result is the number of levels gained, which may be 0 even
// though experience was added.
int Characters::addExp(Character& character, int amount) {
    const int before = character.level;
    const int cap = levelCap(character.career);
    const LevelProgress reached = carryLevels({before, addedCount(character.exp, std::max(amount, 0))}, cap,
                                              [this](int level) { return GetLevelSumExp(level); });
    character.level = reached.level;
    // At the cap the surplus is dropped, not stored, so after a job change the character starts
    // its next level from zero.
    character.exp = reached.level < cap ? reached.exp : 0;
    if (character.level > before) skills().teach(character);
    return character.level - before;
}

// Level 1 gives the start value alone: with start 10 and 2 per level, level 5 gives 10 + 2 * 4 =
// 18. The class test keeps the array index within the three entries.
double Characters::byLevel(AttrKind kind, int level, RoleId role) const {
    const auto row = std::ranges::find(growth_, kind, &GrowthRow::kind);
    if (row == growth_.end() || !isClass(role) || level < 1) return 0;
    return row->start[raw(role) - 1] + row->perLevel[raw(role) - 1] * (level - 1);
}

Attributes Characters::baseAttributes(const Character& character) const {
    // The gain is added per tier, not compounded: tier 1 has factor 1 and tier 3 has 1 + 0.08 * 2
    // = 1.16.
    const double factor = 1 + 0.01 * jobChangeGain * (tier(character.career) - 1);
    Attributes base;
    for (const GrowthRow& row : growth_)
        base.add(row.kind, byLevel(row.kind, character.level, character.role) * factor);
    return base;
}

// The experience needed to leave this level, not a running total: level 1 needs 40 + 25 + 5 = 70.
// The highest level needs 0, as there is nothing after it.
int Characters::GetLevelSumExp(int level) {
    return level < 1 || level >= maxLevel ? 0 : 40 + 25 * level + 5 * level * level;
}

void Characters::SetRoleUnUpLevel(RoleId role, int level) {
    world.note(format("SetRoleUnUpLevel(%d, %d)", role, level));
}

// Op 0 empties the list, op 1 appends, and other values do nothing. Repeated items are kept, since
// each entry stands for one item to spend.
void Characters::SetRoleExpAddItemList(ItemId item, int op) {
    if (op == 0) pendingExpItems_.clear();
    if (op == 1) pendingExpItems_.push_back(item);
}

ItemId Characters::GetRoleExpAddListId(int index) {
    return index >= 0 && index < GetRoleExpAddListAmount() ? pendingExpItems_[index] : 0;
}

// Unknown careers get a shared empty row, so callers can read the title and materials without a
// test of their own.
const Characters::CareerRow& Characters::careerRow(CareerId career) const {
    static const CareerRow none;
    return career >= 1 && career <= careerCount ? careers_[career - 1] : none;
}

std::string Characters::getChangeJobIconModel(int index) {
    return index >= 0 && index < careerCount ? format("emblem_%d", index + 1) : "";
}

// A job change is due exactly at the current career's cap, so that cap is the level needed. Zero
// means the class has no further career.
int Characters::getChangeJobNeedLevel(CareerId career) { return hasNextCareer(career) ? levelCap(career) : 0; }

Pair Characters::getChangeJobMaterial(CareerId career, int index) {
    const std::vector<Pair>& materials = careerRow(career).materials;
    return index >= 0 && index < std::ssize(materials) ? materials[index] : Pair{};
}

SkillId Characters::getChangeJobNextSkill(CareerId career) {
    return hasNextCareer(career) ? skills().skillOfCareer(career + 1) : SkillId{};
}

int Characters::GetChangeJobImprove(CareerId career) { return careerRow(career).title.empty() ? 0 : jobChangeGain; }

Pair Characters::GetMotionAction(int set, int motion) {
    // Every figure has the same five motions: two ways to idle and three to show off.
    static constexpr std::array<Pair, 5> frames{{{0, 59}, {0, 59}, {60, 119}, {120, 179}, {60, 119}}};
    return set > 0 && motion >= 1 && motion <= std::ssize(frames) ? frames[motion - 1] : Pair{};
}

void Characters::SendChangePlayerRole(RoleId role, bool notify) {
    // Read before the request is made, so the move to the main scene depends on where the player
    // was when asking.
    const bool fromRoleChoice = system().GetSceneType() == SceneType::RoleChoice;
    world.request("SendChangePlayerRole", {role, notify}, [=, this] {
        if (!find(role)) return false;
        if (role != current_) {
            current_ = role;
            player().selectCurrent();
        }
        if (fromRoleChoice) world.client().ToMainScene();
        return true;
    });
}

void Characters::SendRoleLevelUpInfo(RoleId role) {
    // The capture copies the waiting items, so later changes to pendingExpItems_ do not alter this
    // request.
    const auto spend = [this, role, uses = pendingExpItems_] {
        Character* character = edit(role);
        if (!character || uses.empty() || character->level >= levelCap(character->career)) return false;
        std::vector<Pair> costs;
        int exp = 0;
        // Checks the whole list before paying, so one unsuitable item refuses the request without
        // spending the others.
        for (const ItemId use : uses) {
            if (!item::roleExp.contains(use)) return false;
            costs.push_back({use, 1});
            exp += items().GetItemRoleExp(use);
        }
        if (!items().pay(costs)) return false;
        // Uses the overload that takes a character, because the role levelled here need not be the
        // one being played.
        addExp(*character, exp);
        tasks().progress(Deed::RoleLevelUp);
        world.emit(event::itemUseSuccess);
        return true;
    };
    world.request("SendRoleLevelUpInfo", {role}, spend, [this] { world.emit(event::itemUseFailure); });
}

void Characters::SendChangeJobInfo(int slot, CareerId career) {
    world.request("SendChangeJobInfo", {slot, career}, [=, this] {
        if (slot < 0 || slot >= std::ssize(characters_)) return false;
        Character& character = characters_[slot];
        // The caller names the career it believes the character has. Once a change succeeds, a
        // repeat of the same request no longer matches and is refused before it can pay twice.
        if (character.career != career || !hasNextCareer(career) || character.level < levelCap(career)) return false;
        if (!items().pay(careerRow(career).materials)) return false;
        ++character.career;
        skills().teach(character);
        tasks().progress(Deed::JobChange);
        world.emit(event::charChangeJobSuccess);
        return true;
    });
}

}  // namespace kiv::standin
