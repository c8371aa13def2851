#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "client/widgets/dialog.h"
#include "core/levels.h"
#include "engine/base/ticket.h"

namespace kiv {

/// The uses of experience items waiting in the game core's pending list, which the hero's and the partners'
/// level-ups share.
int pendingUses(ItemId item);
int pendingExp();
void clearPendingUses();

/// Where experience leads from a level, with the need of each level indexed by the level left. The walk stops at the
/// first level that it cannot pay for, and at the cap.
LevelProgress predictLevel(LevelProgress start, int cap, const std::function<int(int level)>& need);

/// What tells the hero's level-up from the partners'.
struct FeedRules {
    std::array<ItemId, 4> items;
    /// The outlets of the pictures held to feed, numbered from 1.
    std::string_view picture;
    std::string_view barPicture;
    std::string_view levelUpSound;
    /// The hero's bar fills once more than the levels gained, the last fill under the final move.
    bool extraFill = false;
    /// The hero's item-source buttons click even while their item is held, and open nothing then.
    bool clicksWhenHeld = false;
};

/// Feeds experience items by holding their pictures: a use is queued 0.1 s after the touch, then every 0.1 s, and
/// once more when it is lifted, until the held count or the level cap stops it. The dialog predicts the level and
/// animates the bar as it goes.
class FeedDialog : public Dialog {
protected:
    FeedDialog(std::string_view layout, FeedRules rules);

    virtual LevelProgress progress() const = 0;
    virtual int cap() const = 0;
    virtual int need(int level) const = 0;

    /// Wires the touches and the item-source buttons, and draws the first form.
    void start(std::string_view sourceHandler);
    /// Shows the real counts, level and experience, with nothing queued.
    void drawFirstForm();
    /// While the queue is on its way, nothing is fed (the partners' level-up).
    bool sending() const { return sending_; }
    void setSending(bool sending) { sending_ = sending; }
    /// A sub-popup, drawn by the camera of the screen that this dialog covers, if any.
    virtual void showOver(NodePtr popup) { showDialog(std::move(popup)); }
    /// A finger has come down on a slot, numbered from 1.
    virtual void held(int) {}

private:
    enum class Shades { All, NotHeld };

    void touchBegan(int slot);
    void stopFeeding();
    void feed();
    LevelProgress predict(int addedExp) const;
    void drawSlots(Shades shades);
    void drawCapped();
    void drawPredicted();
    ProgressBar& freshBar(float percent);
    ItemId item(int slot) const { return rules_.items[slot - 1]; }

    FeedRules rules_;
    int selected_ = 0;
    bool holding_ = false;
    bool sending_ = false;
    ScopedTicket feeding_;
};

}  // namespace kiv
