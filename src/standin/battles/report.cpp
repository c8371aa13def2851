/*
 * Answers the client's questions about the last battle from report_, and handles the sharing of
 * its result. Slots and indices outside the lists read as zeros through entryOf, so the getters
 * need no range checks of their own. The screenshot and the shared link report back through
 * events.
 */
#include "core/client_entries.h"
#include "core/events.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "standin/battles/stagehand.h"
#include "standin/partners.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

/// All zero outside the list.
template <class List>
typename List::value_type entryOf(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : typename List::value_type{};
}

}  // namespace

int Battles::GetBattleWinStar() { return report_->stars; }
// Slot 0 is the player; slots 1 to 3 are the partners at indices 0 to 2.
int Battles::GetBattleGainExp(int slot) { return slot == 0 ? report_->exp : entryOf(report_->partners, slot - 1).gain; }
int Battles::GetBattlePlayerCoin() { return report_->gold; }
PartnerDbid Battles::GetBattleCardDbid(int slot) { return entryOf(report_->partners, slot - 1).dbid; }
int Battles::GetBattleAllItemAmount() { return static_cast<int>(report_->drops.size()); }
Pair Battles::GetBattleItemUid(int index) { return {GetBattleItemDbid(index).x, entryOf(report_->drops, index).id}; }

/// An item's record is its place in the list, from 1.
Pair Battles::GetBattleItemDbid(int index) {
    const BattleReport::Drop drop = entryOf(report_->drops, index);
    // Equipment gives {0, its own id} and an item {1, place}: an item at index 2 gives {1, 3}. An
    // index outside the list has neither piece nor id and gives {0, 0}.
    return drop.piece || drop.id == 0 ? Pair{0, raw(drop.piece)} : Pair{1, index + 1};
}

int Battles::GetBattleItemAmount(int record) { return entryOf(report_->drops, record - 1).amount; }

int Battles::GetCardLevelUpExpCost(int slot, int level) {
    const PartnerDbid partner = GetBattleCardDbid(slot);
    if (partner && level >= partners().levelCap(partner)) return 0;
    // An empty slot asks for level 0, and a cost of 0 would fill its bar.
    return partners().GetPartnerLevelExp(PartnerType(slot), std::max(level, 1));
}

Node* Battles::getShareLayerNode() { return stage_->result ? &stage_->result->shareLayer() : nullptr; }

void Battles::getCaptureScreen() {
    const auto capture = [this] {
        // Both ways of failing, no screenshot function and an Error while saving, return false;
        // the success event is emitted only after the saving call has returned.
        if (!runtime().saveScreenshot) return false;
        try {
            runtime().saveScreenshot(files().writablePath() + '/' + screenshotFile);
        } catch (const Error& error) {
            logInfo("screenshot: %s", error.what());
            return false;
        }
        world.emit(event::captureScreen);
        return true;
    };
    world.request("getCaptureScreen", {}, capture, [this] { world.emit(event::captureScreenFailure); });
}

void Battles::getCaptureNode(Node& photo) { world.note(format("getCaptureNode(%s)", photo.name())); }

void Battles::shareGameLink(int kind) {
    world.request("shareGameLink", {kind}, [this] {
        tasks().progress(Deed::Share);
        world.emit(event::shareGameInfo);
        return true;
    });
}

}  // namespace kiv::standin
