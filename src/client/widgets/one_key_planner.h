#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "client/widgets/dialog.h"
#include "client/widgets/refusals.h"
#include "core/ids.h"

/// What the one-key planners share: the plan that the game core sends, the counts they put back, and the dialog.
namespace kiv {

/// The plan that the next one-key request sends, written line by line.
namespace plan {
void clear();
/// Clears it and leaves a fresh entry open, which the game core ignores.
void reset();
void openEntry();
/// The target of the open entry: a piece with its slot, or a partner with its type.
void target(int dbid, int slot);
void line(ItemId item, int count);
void closeEntry();
}  // namespace plan

/// The counts of some items, and perhaps the gold, as they stood before a plan was simulated on them.
class OneKeySnapshot {
public:
    OneKeySnapshot(std::vector<ItemId> items, bool gold);

    int count(ItemId item) const;
    /// What the plan has spent of it so far.
    int used(ItemId item) const;
    int goldUsed() const;
    int gold() const { return gold_; }
    /// Gives the items that were held their counts back, and the gold its amount.
    void restore() const;
    const std::vector<Pair>& items() const { return items_; }

private:
    std::vector<Pair> items_;
    bool hasGold_;
    int gold_ = 0;
};

std::vector<ItemId> itemsIn(ItemRange range);

/// The label of a material's use: "used/held" in the layout's colour, or a shaded "0/0" for one that is not held.
void showMaterialUse(Layout& screen, int number, const OneKeySnapshot& snapshot, ItemId item);

/// Where the rows of a plan go, by their number: an outlet and a style for each.
struct RowPlace {
    const char* outlet;
    int style;
};
using RowPlaces = std::vector<std::vector<RowPlace>>;
/// Places `count` rows by the table; beyond its last line, in a vertical list in `listOutlet`, 36 points apart,
/// whose odd rows take `listStyles[0]` and even ones `listStyles[1]`. With no rows the layout's `rowArea` is hidden.
void placeRows(Layout& screen, const RowPlaces& places, int count,
               const std::function<NodePtr(int index, int style)>& make, const char* listOutlet = nullptr,
               std::array<int, 2> listStyles = {});

/// A dialog that shows a plan simulated on the game core's local values, sends it with Yes, and puts the values
/// back when it is cancelled. Once it has begun to close its buttons do nothing.
class OneKeyPlanner : public Dialog {
protected:
    enum class Stage { Planned, Sent, Cancelled, Answered };

    /// `recordsPlan` is false for a planner whose request carries a list of its own in place of the plan.
    OneKeyPlanner(std::string_view layout, std::vector<ItemId> items, bool gold, bool recordsPlan = true);

    /// Puts the slots' levels back, the snapshot's items and gold having been put back already.
    virtual void restoreTargets() = 0;
    /// Whether leaving the scene still unanswered puts the values back; by default only while nothing was sent.
    virtual bool restoresWhenLeft() const { return stage_ == Stage::Planned; }

    struct Cancelling {
        /// The plan is reset too.
        bool resetsPlan = true;
    };
    /// Wires Yes, No and Close. Yes acts once; No and Close put everything back, after Yes too, as the only way out
    /// when no reply comes.
    void bindButtons(std::string_view yes, std::string_view no, std::string_view close, std::function<void()> send,
                     Cancelling cancelling);
    /// Puts everything back, as No does.
    void writeBack();
    /// Yes has sent the request: it is disabled.
    void markSent();
    /// A reply has come: the dialog closes and the plan is reset.
    void markAnswered();
    /// Builds the home page, makes it the running scene and shows the refusal there.
    static void goHomeRefused(NoCompletedCode code);

    Stage stage() const { return stage_; }
    OneKeySnapshot snapshot_;

private:
    void cancel(Cancelling cancelling);

    void resetPlan() const;

    Stage stage_ = Stage::Planned;
    bool recordsPlan_;
};

}  // namespace kiv
