/*
 * Runs the dialogs that first try a plan out on the local item counts and gold, and then either
 * send it or undo it. A OneKeySnapshot taken before the simulation serves both as the "held"
 * figure on screen and as the source for putting the counts back. The planner's stage decides what
 * a tap, a late reply or an exit from the scene may still do. A derived planner supplies the send
 * step and restoreTargets; its send step has to call markSent, because the Yes handler does not
 * move the stage on itself.
 */
#include "client/widgets/one_key_planner.h"

#include <algorithm>

#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

/// The colour of the "0/0" over a material that is not held.
constexpr Color notHeldColour{237, 17, 140};
constexpr float listPitch = 36;
constexpr float listRowX = 115;

void record(OneKeyPlanOp op, int dbid = 0, int slot = 0, ItemId item = 0, int count = 0) {
    kivDocInfo->SetAKeyAllInformation(op, dbid, slot, item, count);
}

}  // namespace

namespace plan {
// The functions in this namespace write to one shared plan in kivDocInfo, so lines left from an
// earlier planner would mix with new ones unless the plan is cleared first.
void clear() { record(OneKeyPlanOp::Clear); }
void reset() {
    record(OneKeyPlanOp::Clear);
    record(OneKeyPlanOp::Open);
}
void openEntry() { record(OneKeyPlanOp::Open); }
void target(int dbid, int slot) { record(OneKeyPlanOp::Line, dbid, slot, 0, 1); }
void line(ItemId item, int count) { record(OneKeyPlanOp::Line, 0, 0, item, count); }
void closeEntry() { record(OneKeyPlanOp::Close); }
}  // namespace plan

// Both ends belong to the range: 5 to 7 gives 5, 6 and 7. A range whose last id is below its first
// gives an empty list.
std::vector<ItemId> itemsIn(ItemRange range) {
    std::vector<ItemId> items;
    for (ItemId id = range.first; id <= range.last; ++id) items.push_back(id);
    return items;
}

// Has to be built before the simulation spends anything, as these amounts are the ones that
// restore writes back.
OneKeySnapshot::OneKeySnapshot(std::vector<ItemId> items, bool gold)
    : hasGold_(gold), gold_(gold ? kivDocInfo->GetAccountGold() : 0) {
    for (const ItemId item : items) items_.push_back({item, kivDocInfo->GetItemAmountByType(item)});
}

int OneKeySnapshot::count(ItemId item) const {
    const auto found = std::ranges::find(items_, item, &Pair::x);
    return found == items_.end() ? 0 : found->y;
}

// Held before minus held now: 10 in the snapshot and 7 left gives 3. An item outside the snapshot
// counts as 0 before, so ask only for items it was built with.
int OneKeySnapshot::used(ItemId item) const { return count(item) - kivDocInfo->GetItemAmountByType(item); }

int OneKeySnapshot::goldUsed() const { return hasGold_ ? gold_ - kivDocInfo->GetAccountGold() : 0; }

void OneKeySnapshot::restore() const {
    for (const auto& [item, held] : items_) {
        if (held > 0) kivDocInfo->setLocalItemAmount(item, held);
    }
    if (hasGold_) kivDocInfo->SetAccountGold(gold_);
}

void showMaterialUse(Layout& screen, int number, const OneKeySnapshot& snapshot, ItemId item) {
    const int held = snapshot.count(item);
    // The shade, the "0/0" and its colour all depend on the count before the plan. A material that
    // the plan has used up therefore still reads "10/10" and stays unshaded.
    screen.node(format("spriteShade%d", number)).setVisible(held == 0);
    setPicture(screen.node(format("nodeItem%d", number)), kivDocInfo->GetItemIcon(item));
    Label& label = screen.label(format("labelCandyNum%d", number));
    if (held == 0) {
        label.setText("0/0");
        label.setColor(notHeldColour);
    } else {
        label.setText(format("%d/%d", snapshot.used(item), held));
    }
}

void placeRows(Layout& screen, const RowPlaces& places, int count,
               const std::function<NodePtr(int index, int style)>& make, const char* listOutlet,
               std::array<int, 2> listStyles) {
    if (count <= 0) {
        // A plan that raises nothing leaves no empty box: the dialog closes up where its rows would stand.
        if (Node* area = screen.find("rowArea")) {
            area->hide();
            screen.reflow();
        }
        return;
    }
    if (count <= std::ssize(places)) {
        // Line count - 1 of the table holds the places for exactly that many rows, so three rows
        // use places[2]. The index passed to make starts at 0.
        for (int index = 0; const RowPlace& place : places[count - 1]) {
            screen.node(place.outlet).setChild(make(index++, place.style));
        }
        return;
    }
    if (!listOutlet) return;
    Node& holder = screen.node(listOutlet);
    // One pitch more than the rows need leaves room at the end. Six rows give a height of 252,
    // with the first row at 216 and the last at 36.
    const float height = listPitch * static_cast<float>(count + 1);
    ScrollView& list = holder.setChild(makeNode<ScrollView>(holder.size()));
    list.setContentSize({holder.size().width, height});
    list.setBounce(true);
    for (int i = 1; i <= count; ++i) {
        list.container().add(make(i - 1, listStyles[(i - 1) % 2])).setPosition({listRowX, height - listPitch * i});
    }
    // Lines the top of the content up with the top of the holder, so the list opens at its first
    // row: with a holder 200 high and content of 252 the offset is -52.
    list.setOffset({0, holder.size().height - height});
    list.setCameraMask(holder.cameraMask());
}

OneKeyPlanner::OneKeyPlanner(std::string_view layout, std::vector<ItemId> items, bool gold, bool recordsPlan)
    : Dialog(layout), snapshot_(std::move(items), gold), recordsPlan_(recordsPlan) {
    // A planner that leaves the scene otherwise, say under a new scene, does not leave its simulation behind.
    onExit([this] {
        if (!restoresWhenLeft()) return;
        writeBack();
        resetPlan();
    });
}

void OneKeyPlanner::bindButtons(std::string_view yes, std::string_view no, std::string_view close,
                                std::function<void()> send, Cancelling cancelling) {
    bind(yes, [this, send = std::move(send)] {
        // Once the stage has left Planned a further tap sends nothing, so one plan cannot go out
        // twice.
        if (stage_ == Stage::Planned) send();
    });
    for (const std::string_view handler : {no, close}) bind(handler, [this, cancelling] { cancel(cancelling); });
}

void OneKeyPlanner::cancel(Cancelling cancelling) {
    if (closing()) return;
    // Set before the dialog goes, so that the exit handler, which by default acts only in the
    // Planned stage, does not write the values back a second time.
    stage_ = Stage::Cancelled;
    playSound("UI_close");
    dismiss();
    writeBack();
    if (cancelling.resetsPlan) resetPlan();
}

void OneKeyPlanner::writeBack() {
    snapshot_.restore();
    restoreTargets();
}

void OneKeyPlanner::markSent() {
    stage_ = Stage::Sent;
    button("btnYes").setEnabled(false);
}

void OneKeyPlanner::markAnswered() {
    // A reply may come after No has already put the values back; the stage then stays Cancelled.
    // Otherwise the simulated values are left standing, since nothing is restored here.
    if (stage_ != Stage::Cancelled) stage_ = Stage::Answered;
    dismiss();
    resetPlan();
}

void OneKeyPlanner::resetPlan() const {
    if (recordsPlan_) plan::reset();
}

void OneKeyPlanner::goHomeRefused(NoCompletedCode code) {
    // The page has to change first: a refusal shown before it would belong to the scene being
    // left.
    goToPage(PageId::HomeAgain);
    ShowNoCompleted(code);
}

}  // namespace kiv
