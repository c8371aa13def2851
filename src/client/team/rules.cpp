/*
 * Decides the order of equipment and bag lists and the cost, checks and effects of raising skills,
 * all on the values that the core holds locally. A level-up runs from nextSkillStep, which prices
 * the level, through checkSkillStep, which can refuse it, to applySkillStep, which spends and
 * lists it. planSkillUpgrade repeats that for the slotted skills with the core's own checks. The
 * picker's contents come from spareSkills and skillUnlockHint, which both read the played class's
 * skills through ownedSkills.
 */
#include "client/team/rules.h"

#include <algorithm>
#include <tuple>

#include "client/screen.h"
#include "client/team/team.h"

namespace kiv {
namespace {

// Pieces in this range lead the replace list whatever their class, worn flag or state.
constexpr ItemRange polishTutorialPieces{9988, 9990};
/// What the bag marks when the decompose tutorial's own piece is not in it.
constexpr EquipId spareTutorialEquip{9899};

// Pairs a skill's uid with the text shown for it while it is not owned.
struct UnlockHint {
    int skill;
    LanguageId text;
};
/// By class and then by kind, each row in the order in which its skills are gained.
constexpr UnlockHint unlockHints[9][8]{
    {{24, 5779}, {123, 5788}, {117, 5798}, {108, 5807}, {720, 5816}, {721, 5825}, {722, 5834}, {723, 5843}},
    {{25, 5780}, {109, 5789}, {612, 5799}, {724, 5808}, {725, 5817}, {726, 5826}, {727, 5835}, {728, 5844}},
    {{26, 5781}, {110, 5790}, {729, 5800}, {730, 5809}, {731, 5818}, {732, 5827}, {733, 5836}, {734, 5845}},
    {{101, 5782}, {124, 5791}, {119, 5801}, {111, 5810}, {735, 5819}, {736, 5828}, {737, 5837}, {738, 5846}},
    {{102, 5783}, {112, 5793}, {617, 5802}, {739, 5811}, {740, 5820}, {741, 5829}, {742, 5838}, {743, 5847}},
    {{103, 5784}, {113, 5794}, {744, 5803}, {745, 5812}, {746, 5821}, {747, 5830}, {748, 5839}, {749, 5848}},
    {{104, 5785}, {121, 5795}, {611, 5804}, {114, 5813}, {750, 5822}, {751, 5831}, {752, 5840}, {753, 5849}},
    {{105, 5786}, {115, 5796}, {122, 5805}, {754, 5814}, {755, 5823}, {756, 5832}, {757, 5841}, {758, 5850}},
    {{106, 5787}, {116, 5797}, {759, 5806}, {760, 5815}, {761, 5824}, {762, 5833}, {763, 5842}, {764, 5851}},
};

// The indexed read names neither class nor kind, so the count call, which does, has to come before
// it.
std::vector<SkillDbid> ownedSkills(SkillSlot kind) {
    std::vector<SkillDbid> skills(kivDocInfo->GetSkillAmount(lineup().getCurrentPlayerRole(), kind));
    for (int i = 0; SkillDbid & skill : skills) skill = kivDocInfo->GetSkillDbid(i++);
    return skills;
}

// An empty id means that no piece is to be marked.
EquipId markedTemplate() {
    if (CheckIsHaveThisEquip(decomposeTutorialEquip, Whereabouts::InBag)) return decomposeTutorialEquip;
    return CheckTheDecomposeEquip(kivPlayerInfo->getCurrentPlayerRole()) ? spareTutorialEquip : EquipId{};
}

}  // namespace

// Candidates of another class are dropped, and so are unworn ones whose state is not 0, unless
// they are tutorial pieces.
std::vector<OwnedPiece> OrderReplaceCandidates(const std::vector<ReplaceCandidate>& candidates, RoleId role) {
    std::vector<OwnedPiece> row;
    std::vector<OwnedPiece> worn;
    std::vector<ReplaceCandidate> carried;
    for (const ReplaceCandidate& candidate : candidates) {
        if (polishTutorialPieces.contains(raw(candidate.piece.id))) {
            row.push_back(candidate.piece);
        } else if (candidate.piece.role == role) {
            if (candidate.piece.worn) {
                worn.push_back(candidate.piece);
            } else if (candidate.state == 0) {
                carried.push_back(candidate);
            }
        }
    }
    std::ranges::stable_sort(worn, {}, &OwnedPiece::part);
    row.insert(row.end(), worn.begin(), worn.end());

    // The first carried piece is kept out of the sort and only compared with the strongest of the
    // others. Abilities 50, 30, 80, 70 sort to 50, 80, 70, 30 and end as 80, 50, 70, 30. The size
    // check also guards carried[1].
    if (carried.size() > 1) {
        const auto key = [](const ReplaceCandidate& each) {
            // Negated fields sort downwards: higher ability first, then lower part, more stars and
            // lower level.
            return std::tuple(-each.ability, each.piece.part, -each.piece.star, each.piece.level);
        };
        std::ranges::stable_sort(carried.begin() + 1, carried.end(), {}, key);
        if (carried[0].ability < carried[1].ability) std::swap(carried[0], carried[1]);
    }
    for (const ReplaceCandidate& candidate : carried) row.push_back(candidate.piece);
    return row;
}

std::vector<OwnedPiece> bagPieces(int filter) {
    // Both bounds are exclusive; a filter outside them asks for the pieces of RoleId::None.
    const bool oneClass = filter > bagFilter::classClosed && filter < bagFilter::allClasses;
    std::vector<OwnedPiece> pieces = ownedPieces(oneClass ? RoleId{filter} : RoleId::None);
    std::erase_if(pieces, [](const OwnedPiece& piece) { return piece.state != 0 && piece.state != 1; });
    const EquipId marked = markedTemplate();
    // Every unworn copy of the marked piece moves to the front, and the sort below starts behind
    // them so that they stay there.
    const auto rest = std::stable_partition(pieces.begin(), pieces.end(),
                                            [&](const OwnedPiece& piece) { return piece.id == marked && !piece.worn; });
    std::stable_sort(rest, pieces.end(), [](const OwnedPiece& left, const OwnedPiece& right) {
        return left.worn != right.worn ? left.worn : bagOrder(left, right);
    });
    return pieces;
}

/// A filter value that names no kind lets everything pass.
static bool passesKindFilter(ItemId item, int filter) {
    // The kinds below are indexed by distance from the soul filter, so the filter values must stay
    // consecutive and in the same order as the array.
    if (filter < bagFilter::soul || filter > bagFilter::function) return true;
    static constexpr std::array kinds{ItemSortType::Soul, ItemSortType::Equip, ItemSortType::Candy,
                                      ItemSortType::Exchange, ItemSortType::Function};
    return kivDocInfo->GetItemSortType(item) == kinds[filter - bagFilter::soul];
}

std::vector<BagStack> bagStacks(int filter) {
    std::vector<BagStack> stacks;
    const int count = kivDocInfo->GetKnapsackItemAmount();
    for (int i = 0; i < count; ++i) {
        const ItemDbid dbid = kivDocInfo->GetItemDbid(i);
        const ItemId item = kivDocInfo->GetItemIdByDbid(dbid);
        if (passesKindFilter(item, filter)) stacks.push_back({dbid, item});
    }
    // Stacks of the same item keep their order in the bag.
    std::ranges::stable_sort(stacks, {}, &BagStack::item);
    return stacks;
}

SkillStep nextSkillStep(SkillDbid skill) {
    return nextSkillStep(skill, kivDocInfo->GetSkillActiveEnergy(kivDocInfo->GetSkillUid(skill)));
}

SkillStep nextSkillStep(SkillDbid skill, SkillSlot kind) {
    // All costs are looked up by the level to be reached: a skill at level 4 reads the entries for
    // 5.
    const int level = kivDocInfo->GetSkillLevel(skill) + 1;
    return {level, kivDocInfo->GetSkillLevelupCharLevel(kind, level), kivDocInfo->GetSkillLevelupCost(kind, level),
            kivDocInfo->GetSkillLevelupItem(kind, level)};
}

SkillRefusal checkSkillStep(const SkillStep& step) {
    // Holding exactly what is asked is enough: 500 gold pays a price of 500.
    if (kivPlayerInfo->getLevel() < step.characterLevel) return SkillRefusal::LevelTooLow;
    if (kivDocInfo->GetAccountGold() < step.gold) return SkillRefusal::GoldShort;
    return step.material.x == 0 || holdsCost(step.material) ? SkillRefusal::None : SkillRefusal::MaterialShort;
}

// Checks nothing itself, so the caller must have found the step affordable.
void applySkillStep(SkillDbid skill, const SkillStep& step) {
    kivDocInfo->SetSkillLevel(skill, step.level);
    kivDocInfo->SetAccountGold(kivDocInfo->GetAccountGold() - step.gold);
    kivDocInfo->SetSkillUpList(skill, 1);
    const auto [material, count] = step.material;
    if (material != 0) kivDocInfo->setLocalItemAmount(material, kivDocInfo->GetItemAmountByType(material) - count);
}

void planSkillUpgrade() {
    for (bool raised = true; raised && CheckSkillLevelUpDetailInfo() == SkillCheck::Ready;) {
        // The two checks may disagree; a pass that raises nothing ends the plan.
        raised = false;
        for (const SkillSlot slot : allSkillSlots) {
            const SkillDbid skill = lineup().GetBattleSkillDbid(slot);
            // Checked again right before its step, because the steps before it have already spent
            // local gold and materials.
            if (!skill || CheckTheSkillUpInfo(skill) != SkillCheck::Ready) continue;
            // Priced by the kind that the check reads, so that a skill of an unknown kind is not raised for free.
            applySkillStep(skill, nextSkillStep(skill, slotOfSkill(skill)));
            raised = true;
        }
    }
}

SkillSlot slotOfSkill(SkillDbid skill) {
    return slotOfKind(kivDocInfo->GetSkillActiveEnergy(kivDocInfo->GetSkillUid(skill)));
}

std::vector<SkillDbid> spareSkills(SkillSlot slot) {
    std::vector<SkillDbid> skills = ownedSkills(slot);
    // The slotted skill is left out because the picker puts it in front itself.
    std::erase(skills, lineup().GetBattleSkillDbid(slot));
    std::ranges::stable_sort(
        skills, {}, [](SkillDbid skill) { return kivDocInfo->GetSkillLocation(kivDocInfo->GetSkillUid(skill)); });
    return skills;
}

LanguageId skillUnlockHint(SkillSlot kind, int place) {
    const RoleId role = lineup().getCurrentPlayerRole();
    const int classIndex = role == RoleId::Mage ? 1 : role == RoleId::Archer ? 2 : 0;
    const std::vector<SkillDbid> owned = ownedSkills(slotOfKind(kind));
    // Counts how many unowned skills to walk to. With skills 24 and 117 owned, place 4 gives 2:
    // 123 is the first unowned, 108 the second, and the text is 5807. A filled place starts at 0
    // or below and never hits 0 on the way down.
    int missing = place - static_cast<int>(owned.size());
    for (const UnlockHint& hint :
         unlockHints[classIndex * std::ssize(allSkillSlots) + slotOfKind(kind) - allSkillSlots[0]]) {
        const auto isHinted = [&](SkillDbid skill) { return raw(kivDocInfo->GetSkillUid(skill)) == hint.skill; };
        if (std::ranges::none_of(owned, isHinted) && --missing == 0) return hint.text;
    }
    return 0;
}

}  // namespace kiv
