/*
 * Lets the player hold an item's picture to queue uses of it, and shows at once the level that
 * they lead to. A touch starts a timer whose ticks call feed, which checks the limits, adds one
 * use to the core's pending list and redraws. The drawing goes by predict, which adds the
 * experience of that list to the real progress. The list lives outside the dialog, so whatever it
 * still holds counts in the next prediction.
 */
#include "client/widgets/feed_dialog.h"

#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/experience_bar.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"

namespace kiv {
namespace {

constexpr double feedInterval = 0.1;
constexpr double secondsPerFill = 0.5;
constexpr int slotCount = 4;
constexpr float pictureSize = 40;

// Adds up what worth gives for each entry of the pending list. An entry stands for one use, so an
// item queued three times is counted three times.
template <class Worth>
int sumOverPending(const Worth& worth) {
    int sum = 0;
    for (int i = 0; i < kivDocInfo->GetRoleExpAddListAmount(); ++i) sum += worth(kivDocInfo->GetRoleExpAddListId(i));
    return sum;
}

}  // namespace

int pendingUses(ItemId item) {
    return sumOverPending([item](ItemId pending) { return pending == item ? 1 : 0; });
}

int pendingExp() {
    return sumOverPending([](ItemId pending) { return kivDocInfo->GetItemRoleExp(pending); });
}

void clearPendingUses() { kivDocInfo->SetRoleExpAddItemList(0, 0); }

LevelProgress predictLevel(LevelProgress start, int cap, const std::function<int(int)>& need) {
    // Stops at the first level it cannot pay, as the core does: walking on would promise a level never given.
    return carryLevels(start, cap, need);
}

FeedDialog::FeedDialog(std::string_view layout, FeedRules rules) : Dialog(layout), rules_(rules) {}

void FeedDialog::start(std::string_view sourceHandler) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        setPicture(node(format("%s%d", rules_.picture, slot)), kivDocInfo->GetItemIcon(item(slot)), pictureSize);
        bind(format("%s%d", sourceHandler, slot), [this, slot] {
            const bool held = kivDocInfo->GetItemAmountByType(item(slot)) > 0;
            if (!held || rules_.clicksWhenHeld) playSound("UI_click_pop");
            if (!held) showOver(CreateTeamPartnerGetWay(item(slot)));
        });
    }
    TouchListener listener;
    listener.began = [this](const Touch& touch) {
        for (int slot = 1; slot <= slotCount; ++slot) {
            if (node(format("%s%d", rules_.picture, slot)).hit(touch.position)) {
                touchBegan(slot);
                return Claim::Swallow;
            }
        }
        return Claim::Pass;
    };
    listener.ended = [this](const Touch&) {
        // The flag lets only a lift that ends a hold feed. The timer stops first and one use is
        // queued after it, so a tap shorter than 0.1 s, which sees no tick, still feeds once.
        if (!std::exchange(holding_, false)) return;
        stopFeeding();
        feed();
    };
    listener.cancelled = [this](const Touch&) {
        holding_ = false;
        stopFeeding();
    };
    onTouch(std::move(listener));
    drawFirstForm();
}

void FeedDialog::touchBegan(int slot) {
    selected_ = slot;
    holding_ = true;
    held(slot);
    // The timer of an earlier touch goes before the new one starts, so that two never feed side by
    // side.
    stopFeeding();
    feeding_ = every(feedInterval, [this] { feed(); });
}

void FeedDialog::stopFeeding() { feeding_.cancel(); }

// The added experience comes on top of the queue: 0 takes the queue as it stands, an item's worth
// looks one use ahead, and a negative worth looks one use back.
LevelProgress FeedDialog::predict(int addedExp) const {
    const LevelProgress now = progress();
    return predictLevel({now.level, now.exp + pendingExp() + addedExp}, cap(),
                        [this](int level) { return need(level); });
}

void FeedDialog::feed() {
    const ItemId fed = item(selected_);
    const int capLevel = cap();
    const int held = kivDocInfo->GetItemAmountByType(fed);
    if (sending_ || selected_ == 0 || progress().level >= capLevel || held == 0) return;
    const int before = predict(0).level;
    if (before >= capLevel) {
        drawSlots(Shades::All);
        return drawCapped();
    }
    // Queued uses still count as held, so with 3 held and 3 queued a fourth is refused here.
    if (pendingUses(fed) >= held) return;
    // This has to be asked before the use is queued. Afterwards its experience would be part of
    // pendingExp and count twice.
    const bool reachesCap = predict(kivDocInfo->GetItemRoleExp(fed)).level >= capLevel;
    kivDocInfo->SetRoleExpAddItemList(fed, 1);
    drawSlots(reachesCap ? Shades::All : Shades::NotHeld);
    drawPredicted();
}

void FeedDialog::drawFirstForm() {
    const LevelProgress now = progress();
    const int capLevel = cap();
    const bool capped = now.level >= capLevel;
    for (int slot = 1; slot <= slotCount; ++slot) {
        const int held = kivDocInfo->GetItemAmountByType(item(slot));
        label(format("labelCandyNum%d", slot)).setText(held);
        node(format("spriteShade%d", slot)).setVisible(held == 0 || capped);
        button(format("btnCost%d", slot)).setEnabled(held == 0);
    }
    label("txtCurrentLevel").setText(now.level);
    label("txtSumLevel").setText(capLevel);
    node("nodeBar").setVisible(!capped);
    node("txtExp").setVisible(!capped);
    node("SpriteBar").setVisible(capped);
    if (capped) return;
    label("txtExp").setText(format("%d/%d", now.exp, need(now.level)));
    freshBar(barPoint(now, need(now.level)).percent);
}

void FeedDialog::drawSlots(Shades shades) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        const int held = kivDocInfo->GetItemAmountByType(item(slot));
        // Shows what the queue leaves: 5 held with 2 queued reads 3. The shade goes by the held
        // count alone, unless all are to be shaded.
        label(format("labelCandyNum%d", slot)).setText(held - pendingUses(item(slot)));
        node(format("spriteShade%d", slot)).setVisible(shades == Shades::All || held == 0);
    }
}

void FeedDialog::drawCapped() {
    node("nodeBar").hide();
    node("txtExp").hide();
    node("SpriteBar").show();
    label("txtCurrentLevel").setText(cap());
    label("txtSumLevel").setText(cap());
}

void FeedDialog::drawPredicted() {
    const int count = kivDocInfo->GetRoleExpAddListAmount();
    const int last = count > 0 ? kivDocInfo->GetItemRoleExp(kivDocInfo->GetRoleExpAddListId(count - 1)) : 0;
    const LevelProgress now = predict(0);
    // Taking the newest use off again gives the place from which the bar has to move. With 80 of
    // 100 at level 3 and one use of 50 queued, before is level 3 at 80 percent and now is level 4
    // with 30, so one level is gained.
    const LevelProgress before = predict(-last);
    if (now.level >= cap()) return drawCapped();

    node("nodeBar").show();
    node("SpriteBar").hide();
    node("txtExp").show();
    // Uses can come every 0.1 s while a fill takes 0.5 s. A new bar for each use leaves the
    // unfinished actions behind with the old one.
    ProgressBar& bar = freshBar(barPoint(before, need(before.level)).percent);
    const float percent = barPoint(now, need(now.level)).percent;
    const int gained = now.level - before.level;
    if (gained == 0) {
        bar.run(act::fillTo(secondsPerFill, percent));
    } else {
        // One level gained means one fill and one badge, or two fills and three badges with
        // extraFill.
        const int fills = rules_.extraFill ? gained + 1 : gained;
        // The hero's badge comes once for the crossing and once more with each fill.
        for (int badge = 0; badge < (rules_.extraFill ? fills + 1 : 1); ++badge) {
            node("nodeLevelUp").setChild(CreateSettlementLevelUp(0));
            playSound(std::string(rules_.levelUpSound));
            play("levelup");
        }
        fillThroughLevels(bar, gained, fills, percent, secondsPerFill);
    }
    label("txtExp").setText(format("%d/%d", now.exp, need(now.level)));
    label("txtCurrentLevel").setText(now.level);
    label("txtSumLevel").setText(cap());
}

// The holder owns the bar and the next call replaces it, so the returned reference must not be
// kept beyond that.
ProgressBar& FeedDialog::freshBar(float percent) {
    Node& holder = node("nodeBar");
    auto made = makeNode<ProgressBar>();
    made->setPicture(std::string(rules_.barPicture));
    made->setSize(holder.size());
    made->setAnchor({0, 0});
    made->setPercent(percent);
    return holder.setChild(std::move(made));
}

}  // namespace kiv
