#include "standin/enhancement.h"

#include <algorithm>
#include <array>

#include "core/events.h"
#include "core/levels.h"
#include "standin/equipment.h"
#include "standin/items.h"
#include "standin/system.h"
#include "standin/tasks.h"
#include "standin/world.h"

namespace kiv::standin {
namespace {

/// Strengthening changes its materials every five levels.
constexpr int levelsPerTier = 5;
constexpr std::array<ItemId, 6> weaponMetals{30, 32, 32, 34, 34, 39};
constexpr std::array<ItemId, 6> armourStuffs{31, 33, 33, 35, 35, 39};
constexpr ItemId firstShard = 49;
constexpr ItemId firstEssence = 36;

/// By star grade, from 2.
constexpr std::array<ItemId, 6> identifyMaterials{75, 77, 79, 81, 83, 96};
constexpr std::array<ItemId, 6> rerollMaterials{76, 78, 80, 82, 95, 97};

bool isStep(int star, int level) { return level >= 1 && level <= Equipment::strengthenCap(star); }

/// The older star-up leads no further than this.
constexpr int olderStarUpTop = 5;

bool isArmour(EquipPart part) { return part >= EquipPart::Head && part <= EquipPart::OffHand; }

}  // namespace

double Enhancement::GetEquipIntensifyAddValue(RoleId, bool suit, EquipPart, int star, int level) {
    if (!isStep(star, level)) return 0;
    return (4.5 * level + 0.1 * level * level) * (suit ? 1.2 : 1);
}

int Enhancement::getEquipIntensifyGold(RoleId, bool suit, EquipPart, int star, int level) {
    return isStep(star, level) ? (suit ? 60 : 50) * star * (level + level * level / 4) : 0;
}

Pair Enhancement::getEquipIntensifyMaterial(RoleId role, bool, EquipPart part, int star, int level, int index) {
    if (!isStep(star, level) || role == RoleId::None) return {};
    const int tier = std::min((level - 1) / levelsPerTier, static_cast<int>(weaponMetals.size()) - 1);
    const int step = (level - 1) % levelsPerTier + 1;
    // Each of the first four tiers adds one material to the list.
    if (index > tier) return {};
    const ItemId shard = firstShard + (isArmour(part) ? 1 : 0);
    switch (index) {
        case 0: return {(isArmour(part) ? armourStuffs : weaponMetals)[tier], 1 + step + tier};
        case 1: return {shard + 2 * (tier - 1), (step + 1) / 2};
        case 2: return {firstEssence + raw(role) - 1, tier - 1 + step / 3};
        case 3: return {shard + 2 * (tier - 2), step};
        default: return {};
    }
}

int Enhancement::GetEquipLevelUpNeedExp(int level, int star) {
    return level >= 2 && level <= Equipment::levelCap(star) ? 5 * (star + 1) * level : 0;
}

void Enhancement::SetItemExpList(ItemId stone, ExpListOp op) {
    if (op == ExpListOp::Clear) {
        queuedStones_.clear();
    } else if (op == ExpListOp::Append) {
        queuedStones_.push_back({stone, ++lastQueued_});
    } else if (const auto last =
                   std::ranges::find(queuedStones_.rbegin(), queuedStones_.rend(), stone, &QueuedStone::item);
               last != queuedStones_.rend()) {
        queuedStones_.erase(std::next(last).base());
    }
}

int Enhancement::GetItemExpListAmount() { return static_cast<int>(queuedStones_.size()); }

ItemId Enhancement::GetItemExpListId(int index) {
    return index >= 0 && index < GetItemExpListAmount() ? queuedStones_[index].item : 0;
}

Pair Enhancement::GetEquipIdentifyCost(int star, EquipPart, PolishCost cost) {
    if (star < 2 || star > Equipment::maxStar) return {};
    switch (cost) {
        case PolishCost::RerollMaterial: return {rerollMaterials[star - 2], 2};
        case PolishCost::RerollGold: return {item::gold, 400 * star};
        case PolishCost::IdentifyMaterial: return {identifyMaterials[star - 2], 1};
        case PolishCost::IdentifyGold: return {item::gold, 200 * star};
    }
    return {};
}

RandomAttrId Enhancement::GetPoilshRandomAttribute(EquipPart, int star) {
    // The preview draws from a stream of its own, so that watching it changes no real roll.
    return Equipment::rollAttribute(star, world.random("polish-preview"));
}

AttrValue Enhancement::GetRandomAttributeMax(EquipPart, int star, RandomAttrId id) {
    const AttrKind kind = Equipment::randomAttributeDetails(id).kind;
    if (kind == AttrKind::None) return {};
    return {kind, static_cast<double>(Equipment::randomAttributeMax(kind, star))};
}

void Enhancement::SetAKeyAllInformation(OneKeyPlanOp op, int dbid, int slot, ItemId item, int count) {
    world.note(format("SetAKeyAllInformation(%d, %d, %d, %d, %d)", op, dbid, slot, item, count));
    switch (op) {
        case OneKeyPlanOp::Clear: plan_.clear(); break;
        case OneKeyPlanOp::Open: plan_.emplace_back(); break;
        case OneKeyPlanOp::Line:
            if (plan_.empty()) break;
            if (dbid != 0) {
                plan_.back().dbid = dbid;
                plan_.back().slot = slot;
            } else if (item != 0) {
                plan_.back().lines.push_back({item, count});
            }
            break;
        case OneKeyPlanOp::Close: break;
    }
}

OneKeyBatchPlan Enhancement::recordedPlan() const {
    OneKeyBatchPlan entries;
    std::ranges::copy_if(plan_, std::back_inserter(entries), [](const PlanEntry& entry) { return entry.dbid != 0; });
    return entries;
}

void Enhancement::sendBatch(std::string_view name, ItemRange items, bool gold,
                            std::function<bool(const OneKeyBatchPlan&)> replay,
                            std::function<void(const OneKeyBatchPlan&)> forgetTargets, std::string_view failure) {
    ++batchesOut_;
    system().setBusy(true);
    const OneKeyBatchPlan plan = recordedPlan();
    // The simulated values give way to the confirmed ones before either answer: they were never paid for.
    auto settled = std::make_shared<bool>(false);
    const auto settle = [=, this] {
        if (std::exchange(*settled, true)) return;
        if (--batchesOut_ == 0) system().setBusy(false);
        if (gold) this->items().forgetLocal(item::gold);
        for (ItemId id = items.first; id <= items.last; ++id) this->items().forgetLocal(id);
        forgetTargets(plan);
    };
    world.request(
        name, {},
        [=] {
            settle();
            return replay(plan);
        },
        [=, this, failure = std::string(failure)] {
            settle();
            world.emit(failure);
        });
}

bool Enhancement::strengthen(EquipDbid dbid) {
    const Piece* piece = equipment().find(dbid);
    if (!piece) return false;
    const EquipTemplate& kind = equipment().templateOf(piece->id);
    const bool suit = kind.suit != SuitColour::None;
    const int level = piece->strengthen + 1;
    if (!isStep(kind.star, level)) return false;

    std::vector<Pair> costs{{item::gold, getEquipIntensifyGold(kind.role, suit, kind.part, kind.star, level)}};
    for (int index = 0; index < strengthenMaterialsPerStep; ++index) {
        costs.push_back(getEquipIntensifyMaterial(kind.role, suit, kind.part, kind.star, level, index));
    }
    if (!items().pay(costs)) return false;
    equipment().edit(dbid)->strengthen = level;
    tasks().progress(Deed::Strengthen);
    world.emit(event::equipIntensifySuccess);
    return true;
}

void Enhancement::raiseLevel(EquipDbid dbid, int exp, std::string_view reply) {
    const Piece& piece = *equipment().find(dbid);
    const int star = equipment().templateOf(piece.id).star;
    const LevelProgress reached =
        carryLevels({piece.level, addedCount(piece.exp, exp)}, equipment().levelCapOf(piece.id),
                    [&](int level) { return GetEquipLevelUpNeedExp(level + 1, star); });
    Piece& raised = *equipment().edit(dbid);
    raised.level = reached.level;
    raised.exp = reached.exp;
    tasks().progress(Deed::EquipLevelUp);
    world.emit(reply);
}

bool Enhancement::levelUp(EquipDbid dbid, const std::vector<QueuedStone>& stones) {
    const Piece* piece = equipment().find(dbid);
    if (!piece || stones.empty() || stones.front().serial <= lastSpent_) return false;
    if (piece->level >= equipment().levelCapOf(piece->id)) return false;

    int exp = 0;
    std::vector<Pair> costs;
    for (const QueuedStone& stone : stones) {
        if (!item::expStones.contains(stone.item)) return false;
        exp += items().GetItemExp(stone.item);
        costs.push_back({stone.item, 1});
    }
    costs.push_back({item::gold, goldPerEquipExp * exp});
    if (!items().pay(costs)) return false;
    lastSpent_ = stones.back().serial;

    raiseLevel(dbid, exp, event::equipLevelupSuccess);
    return true;
}

bool Enhancement::polish(EquipDbid dbid, PolishOp op) {
    const Piece* piece = equipment().find(dbid);
    if (!piece || piece->attributes.empty()) return false;
    const EquipTemplate& kind = equipment().templateOf(piece->id);
    const auto pay = [&](PolishCost material, PolishCost gold) {
        return items().pay(
            {GetEquipIdentifyCost(kind.star, kind.part, material), GetEquipIdentifyCost(kind.star, kind.part, gold)});
    };

    switch (op) {
        case PolishOp::Identify:
            if (piece->identified || !pay(PolishCost::IdentifyMaterial, PolishCost::IdentifyGold)) return false;
            equipment().edit(dbid)->identified = true;
            tasks().progress(Deed::Polish);
            world.emit(event::equipIdentifySuccess);
            return true;
        case PolishOp::Reroll:
            if (!piece->identified || !piece->pending.empty()) return false;
            if (!pay(PolishCost::RerollMaterial, PolishCost::RerollGold)) return false;
            equipment().edit(dbid)->pending = Equipment::rollAttributes(kind.star, world.random("polish"));
            tasks().progress(Deed::Polish);
            world.emit(event::reidentifySuccess);
            return true;
        case PolishOp::Keep:
        case PolishOp::Cancel: {
            if (piece->pending.empty()) return false;
            Piece& decided = *equipment().edit(dbid);
            if (op == PolishOp::Keep) decided.attributes = decided.pending;
            decided.pending.clear();
            world.emit(op == PolishOp::Keep ? event::identifyComfirmSuccess : event::identifyCancelSuccess);
            return true;
        }
    }
    return false;
}

bool Enhancement::strengthenAll(const OneKeyBatchPlan& plan) {
    std::map<EquipDbid, int> levels;
    std::vector<Pair> costs;
    for (const PlanEntry& entry : plan) {
        const EquipDbid dbid(entry.dbid);
        const Piece* piece = equipment().find(dbid);
        if (!piece) return false;
        const EquipTemplate& kind = equipment().templateOf(piece->id);
        const bool suit = kind.suit != SuitColour::None;
        const int level = (levels.contains(dbid) ? levels[dbid] : piece->strengthen) + 1;
        if (raw(kind.part) != entry.slot || !isStep(kind.star, level)) return false;
        // Each entry is one step, and it must spend exactly what the table asks of that step.
        std::vector<Pair> materials;
        for (int index = 0; index < strengthenMaterialsPerStep; ++index) {
            const Pair material = getEquipIntensifyMaterial(kind.role, suit, kind.part, kind.star, level, index);
            if (material.x != 0) materials.push_back(material);
        }
        if (entry.lines != materials) return false;
        costs.insert(costs.end(), materials.begin(), materials.end());
        costs.push_back({item::gold, getEquipIntensifyGold(kind.role, suit, kind.part, kind.star, level)});
        levels[dbid] = level;
    }
    if (!items().pay(costs)) return false;
    for (const auto& [dbid, level] : levels) equipment().edit(dbid)->strengthen = level;
    if (!plan.empty()) tasks().progress(Deed::Strengthen, static_cast<int>(plan.size()));
    world.emit(event::intensifyBatchSuccess);
    return true;
}

bool Enhancement::levelUpAll(const OneKeyBatchPlan& plan) {
    std::map<EquipDbid, LevelProgress> reached;
    std::vector<Pair> costs;
    int exp = 0;
    for (const PlanEntry& entry : plan) {
        const EquipDbid dbid(entry.dbid);
        const Piece* piece = equipment().find(dbid);
        if (!piece || raw(equipment().templateOf(piece->id).part) != entry.slot) return false;
        const int star = equipment().templateOf(piece->id).star;
        const int cap = Equipment::levelCap(star);
        LevelProgress progress = reached.contains(dbid) ? reached[dbid] : LevelProgress{piece->level, piece->exp};
        for (const Pair line : entry.lines) {
            if (!item::expStones.contains(line.x) || line.y <= 0) return false;
            for (int stone = 0; stone < line.y; ++stone) {
                // A plan feeds no piece that stands at its cap.
                if (progress.level >= cap) return false;
                progress.exp += items().GetItemExp(line.x);
                exp += items().GetItemExp(line.x);
                progress =
                    carryLevels(progress, cap, [&](int level) { return GetEquipLevelUpNeedExp(level + 1, star); });
            }
            costs.push_back(line);
        }
        reached[dbid] = progress;
    }
    costs.push_back({item::gold, goldPerEquipExp * exp});
    if (!items().pay(costs)) return false;
    bool rose = false;
    for (const auto& [dbid, progress] : reached) {
        Piece& piece = *equipment().edit(dbid);
        rose = rose || progress.level > piece.level;
        piece.level = progress.level;
        piece.exp = progress.exp;
    }
    if (exp > 0) tasks().progress(Deed::EquipLevelUp);
    world.emit(rose ? event::injectBatchSuccess : event::injectBatchAddexp);
    return true;
}

void Enhancement::forgetPieces(const OneKeyBatchPlan& plan) {
    // The planners simulate on the worn pieces, which the plan need not name.
    equipment().forgetLocal();
    for (const PlanEntry& entry : plan) equipment().edit(EquipDbid(entry.dbid));
}

void Enhancement::SendEquipAKeyStrengthenInfo() {
    sendBatch(
        "SendEquipAKeyStrengthenInfo", item::strengthenMaterials, true,
        [this](const OneKeyBatchPlan& plan) { return strengthenAll(plan); },
        [this](const OneKeyBatchPlan& plan) { forgetPieces(plan); }, event::intensifyBatchFailure);
}

void Enhancement::SendEquipAKeyLevelUpInfo() {
    sendBatch(
        "SendEquipAKeyLevelUpInfo", item::expStones, true,
        [this](const OneKeyBatchPlan& plan) { return levelUpAll(plan); },
        [this](const OneKeyBatchPlan& plan) { forgetPieces(plan); }, event::injectBatchFailure);
}

void Enhancement::SendEquipIntensifyStarUp(EquipDbid piece, EquipUpgrade upgrade) {
    if (upgrade == EquipUpgrade::StarUp) {
        world.request("SendEquipIntensifyStarUp", {piece, upgrade}, [=, this] { return starUp(piece); });
        return;
    }
    // Only a redraw enables the page's button again, so a refusal announces the gold although it has not changed.
    world.request(
        "SendEquipIntensifyStarUp", {piece, upgrade},
        [=, this] { return upgrade == EquipUpgrade::Strengthen && strengthen(piece); },
        [this] { world.emit(event::money); });
}

void Enhancement::SendEquipLevelUpInfo(EquipDbid piece) {
    // The older level-up fills the list of chosen pieces, the newer one queues stones.
    if (queuedStones_.empty() && !chosen_.empty()) {
        world.request("SendEquipLevelUpInfo", {piece}, [=, this, fodder = chosen_] { return feed(piece, fodder); });
        return;
    }
    world.request("SendEquipLevelUpInfo", {piece},
                  [=, this, stones = queuedStones_] { return levelUp(piece, stones); });
}

int Enhancement::GetEquipExp(EquipId id) {
    constexpr int expPerSquaredStar = 25;
    const int star = equipment().templateOf(id).star;
    return expPerSquaredStar * star * star;
}

void Enhancement::SetEquipChooseList(EquipDbid piece, ExpListOp op) {
    switch (op) {
        case ExpListOp::Clear: chosen_.clear(); break;
        case ExpListOp::Append:
            if (piece && std::ranges::find(chosen_, piece) == chosen_.end()) chosen_.push_back(piece);
            break;
        case ExpListOp::Remove: std::erase(chosen_, piece); break;
    }
}

EquipDbid Enhancement::GetEquipChooseListDbid(int index) {
    return index >= 0 && index < GetEquipChooseListAmount() ? chosen_[index] : EquipDbid{};
}

int Enhancement::GetEquipStarUpLevel(EquipPart part, int star) {
    // The piece must be fully levelled at its present star.
    if (part == EquipPart::None || star < 1 || star >= olderStarUpTop) return 0;
    return Equipment::levelCap(star);
}

int Enhancement::GetEquipStarUpIntensify(EquipPart part, int star) {
    // ... and strengthened as far as the star below the next one allows.
    if (part == EquipPart::None || star < 2 || star > olderStarUpTop) return 0;
    return Equipment::strengthenCap(star - 1);
}

ItemDescriptor Enhancement::GetStarUpId(EquipId id) {
    const EquipTemplate& kind = equipment().templateOf(id);
    // Only the plain and suit templates come in every star; the tutorial's pieces do not rise.
    if (kind.star < 1 || kind.star >= olderStarUpTop ||
        Equipment::templateFor(kind.role, kind.part, kind.star, kind.suit) != id)
        return {};
    const EquipId next = Equipment::templateFor(kind.role, kind.part, kind.star + 1, kind.suit);
    return equipment().isTemplate(raw(next)) ? ItemDescriptor{0, raw(next)} : ItemDescriptor{};
}

bool Enhancement::starUp(EquipDbid dbid) {
    const Piece* piece = equipment().find(dbid);
    if (!piece || !piece->pending.empty()) return false;
    const EquipTemplate& kind = equipment().templateOf(piece->id);
    const EquipId next(GetStarUpId(piece->id).y);
    if (!next || piece->level < GetEquipStarUpLevel(kind.part, kind.star) ||
        piece->strengthen < GetEquipStarUpIntensify(kind.part, kind.star + 1))
        return false;
    beforeStarUp_ = piece->id;
    Piece& raised = *equipment().edit(dbid);
    raised.id = next;
    // Each star brings one more random attribute.
    raised.attributes.push_back(Equipment::rollAttribute(kind.star + 1, world.random("equipment")));
    world.emit(event::equipStarupSuccess);
    return true;
}

bool Enhancement::feed(EquipDbid dbid, const std::vector<EquipDbid>& fodder) {
    const Piece* piece = equipment().find(dbid);
    if (!piece || fodder.empty()) return false;
    if (piece->level >= equipment().levelCapOf(piece->id)) return false;

    int exp = 0;
    for (const EquipDbid each : fodder) {
        const Piece* eaten = equipment().find(each);
        // Nothing worn or locked is fed, and no piece to itself.
        if (!eaten || each == dbid || eaten->locked || equipment().isWorn(each)) return false;
        exp += GetEquipExp(eaten->id);
    }
    if (!items().pay({{item::gold, goldPerEquipExp * exp}})) return false;
    for (const EquipDbid each : fodder) equipment().remove(each);

    raiseLevel(dbid, exp, event::equipLevelupAddSuccess);
    return true;
}

void Enhancement::SendEquipPolishInfo(EquipDbid piece, PolishOp op) {
    world.request("SendEquipPolishInfo", {piece, op}, [=, this] { return polish(piece, op); });
}

}  // namespace kiv::standin
