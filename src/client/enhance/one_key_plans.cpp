/*
 * Plays the one-key plans through on the game core's local values, so that later checks see what
 * earlier steps spent and gained, and records the steps with the plan functions. Both planners
 * make one pass for each entry of allEquipParts and ask before each pass which slot to serve.
 * Strengthening records one entry per step, while levelling records one per pass. The local values
 * stay changed afterwards; putting them back is left to the caller.
 */
#include "client/enhance/one_key_plans.h"

#include "client/enhance/enhanced_piece.h"
#include "client/screen.h"
#include "client/widgets/one_key_planner.h"

namespace kiv {
namespace {

void lowerItem(ItemId item, int by) {
    kivDocInfo->setLocalItemAmount(item, kivDocInfo->GetItemAmountByType(item) - by);
}

void lowerGold(int by) { kivDocInfo->SetAccountGold(kivDocInfo->GetAccountGold() - by); }

/// The slot that a pass works on: the one that the check names, or else the pass's own.
EquipPart passSlot(EquipPart recommended, int pass) {
    return recommended != EquipPart::None ? recommended : allEquipParts[pass - 1];
}

void strengthenFully(EquipDbid dbid) {
    const EnhancedPiece start(dbid);
    // The counter only bounds the number of tries; the step itself comes from the piece read
    // afresh below.
    for (int level = start.strengthen; level <= start.strengthenCap; ++level) {
        // The plan only spends, so a step that cannot be paid now never can be later.
        if (CheckEquipStrengthen(dbid) != StrengthenCheck::Ready) break;
        // Read again in every round, since raising the strengthen level below changes it.
        const EnhancedPiece piece(dbid);
        plan::openEntry();
        plan::target(raw(dbid), raw(piece.part));
        for (const auto& [material, count] : piece.stepMaterials()) {
            if (material == 0) continue;
            lowerItem(material, count);
            plan::line(material, count);
        }
        lowerGold(piece.stepGold());
        kivDocInfo->SetEquipIntensify(dbid, piece.strengthen + 1);
        plan::closeEntry();
    }
}

void feedStones(EquipDbid dbid) {
    const EnhancedPiece piece(dbid);
    LevelProgress progress = piece.progress;
    while (progress.level < piece.levelCap) {
        const ItemId stone = affordableStone();
        if (stone == 0) return;
        const int exp = kivDocInfo->GetItemExp(stone);
        plan::line(stone, 1);
        progress = carryLevels({progress.level, progress.exp + exp}, piece.levelCap,
                               [&piece](int level) { return piece.needAfter(level); });
        kivDocInfo->SetEquipLevel(dbid, progress.level);
        kivDocInfo->SetTheEquipExp(dbid, progress.exp);
        // Stock and gold must fall before the next round, because affordableStone reads both to
        // pick the next stone.
        lowerItem(stone, 1);
        lowerGold(goldPerEquipExp * exp);
    }
}

}  // namespace

void planStrengthenAll() {
    plan::clear();
    for (int pass = 1; pass <= std::ssize(allEquipParts); ++pass) {
        if (const EquipDbid piece = wornPiece(passSlot(CheckEquipingStrRecommend(), pass))) strengthenFully(piece);
    }
}

void planLevelUpAll() {
    plan::clear();
    for (int pass = 1; pass <= std::ssize(allEquipParts); ++pass) {
        // Opened before the slot is known to hold a piece, so an empty slot still leaves an entry
        // and the count stays at one per pass.
        plan::openEntry();
        const EquipPart slot = passSlot(CheckEquipingLevelRecommend(), pass);
        if (const EquipDbid piece = wornPiece(slot)) {
            plan::target(raw(piece), raw(slot));
            feedStones(piece);
        }
        plan::closeEntry();
    }
}

ItemId affordableStone() {
    // With 150 gold, a stone priced 300 is passed over for a smaller one priced 120.
    for (ItemId stone = item::expStones.last; stone >= item::expStones.first; --stone) {
        if (kivDocInfo->GetItemAmountByType(stone) > 0 &&
            goldPerEquipExp * kivDocInfo->GetItemExp(stone) <= kivDocInfo->GetAccountGold()) {
            return stone;
        }
    }
    return 0;
}

}  // namespace kiv
