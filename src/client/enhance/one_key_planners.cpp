/*
 * Builds the two confirmation dialogs that enhance the worn pieces with a single request. Each
 * constructor first records the slots and counts as they stand, then runs a plan that changes the
 * game core's local values, and draws the difference between the two as costs and rows. Confirming
 * sends the request; the replies arrive as events, which mark it answered and can open a popup, a
 * refusal or a refresh. Because the plan has already altered the local values, restoreTargets
 * writes the recorded ones back to the pieces, so the recording must come before the plan and the
 * drawing after it.
 */
#include "client/enhance/enhance.h"
#include "client/enhance/enhanced_piece.h"
#include "client/enhance/one_key_plans.h"
#include "client/enhance/result_popups.h"
#include "client/map/map.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/one_key_planner.h"

namespace kiv {
namespace {

constexpr TutorialFlag strengthenGuideStep = 132;
constexpr int guideMaskTag = 5;
constexpr float iconPitch = 40;
constexpr float iconY = 30;
/// Where the first cost icon stands, by the number of icons from 1; the last serves any more.
constexpr std::array<float, 5> firstIconX{100, 75, 58, 40, 20};
/// The right arrow hides once the strip has scrolled this far past its fifth icon, for each icon beyond it.
constexpr float arrowStep = 50;
constexpr int iconsBeforeArrow = 5;

/// A material that a plan spends: its count before and after.
struct OneKeyCostEntry {
    ItemId Id = 0;
    int ONum = 0;
    int NNum = 0;
};

NodePtr CreateAKeyStrIcon(ItemId item, int before, int after) {
    auto icon = makeNode<Layout>("AKeyStrIcon");
    icon->play("normal");
    setPicture(icon->node("nodePic"), kivDocInfo->GetItemIcon(item));
    icon->label("labelCandyNum").setText(format("%d/%d", before - after, before));
    return icon;
}

/// The strip of what a plan spends, which scrolls sideways and shows arrows toward what is hidden.
NodePtr CreateKeyStrIconList(const std::vector<OneKeyCostEntry>& entries) {
    auto strip = makeNode<Layout>("KeyStrIconList");
    const int n = static_cast<int>(entries.size());
    // Returning here also keeps the index into firstIconX below from becoming -1.
    if (n == 0) return strip;
    Node& holder = strip->node("nodeCostList");
    ScrollView& list = holder.setChild(makeNode<ScrollView>(holder.size(), Direction::Horizontal));
    list.setContentSize({iconPitch * static_cast<float>(n + 1), holder.size().height});
    list.setBounce(true);
    // Three icons start at 58 and go on at 98 and 138; seven use the last start, 20.
    float x = firstIconX[std::min(n, static_cast<int>(firstIconX.size())) - 1];
    for (const OneKeyCostEntry& entry : entries) {
        list.container().add(CreateAKeyStrIcon(entry.Id, entry.ONum, entry.NNum)).setPosition({x, iconY});
        x += iconPitch;
    }
    Node& right = strip->node("nodeRightArrow");
    Node& left = strip->node("nodeLeftArrow");
    const auto showArrow = [](Node& holder, ScrollArrow direction) {
        holder.setChild(CreatMapCPDropArrow(direction));
        holder.show();
    };
    if (n > iconsBeforeArrow) showArrow(right, ScrollArrow::Right);
    // Seven icons give -100, as offsets turn negative while the strip scrolls toward its end.
    const float hideRightAt = -arrowStep * static_cast<float>(n - iconsBeforeArrow);
    // Runs each frame, so it compares the offset with the previous one and adds an arrow only
    // where a threshold is crossed, instead of building a new one every time.
    strip->everyFrame([&list, &right, &left, showArrow, hideRightAt, previous = 0.0f]() mutable {
        const float x = list.offset().x;
        // The left arrow appears past -50 but goes away only back at 0, so at -30 it stays as it
        // was and does not flicker around one threshold.
        if (previous < 0 && x >= 0) left.hide();
        if (previous >= -arrowStep && x < -arrowStep) showArrow(left, ScrollArrow::Left);
        if (x < hideRightAt) right.hide();
        if (x >= hideRightAt && previous < hideRightAt) showArrow(right, ScrollArrow::Right);
        previous = x;
    });
    return strip;
}

// What a slot held before the plan ran; dbid is empty where nothing is worn.
struct WornSlot {
    EquipDbid dbid;
    int level = 0;  ///< The level, or the strengthen level.
    int exp = 0;
};

// Index i belongs to allEquipParts[i]. Here level holds the strengthen level; the level-up dialog
// overwrites it.
std::array<WornSlot, 6> snapshotSlots() {
    std::array<WornSlot, 6> slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const EquipDbid piece = wornPiece(allEquipParts[i]);
        slots[i] = {piece, kivDocInfo->GetEquipIntensify(piece), kivDocInfo->GetTheEquipExp(piece)};
    }
    return slots;
}

/// The star grade that decides whether a piece's row is shown: its template's.
int starOf(EquipDbid piece) { return kivDocInfo->GetLocalEquipStar(kivDocInfo->GetEquipIdByDbid(piece)); }

NodePtr levelRow(EnhanceKind kind, const OneKeyLevelChange& row, int style, RowSize size) {
    return CreatEquipStrAkeyUpAtt(kind, style, EquipDbid(row.dbid), row.olevel, row.nlevel, row.sumlevel, size);
}

/// Strengthens every worn piece as far as the gold and the materials go, with one request.
class StrengthenPlanner final : public OneKeyPlanner {
public:
    // slots_ is filled before the body runs, so it keeps the levels from before planStrengthenAll
    // raises them.
    StrengthenPlanner()
        : OneKeyPlanner("TeamEquipAkeyStrTip", itemsIn(item::strengthenMaterials), true), slots_(snapshotSlots()) {
        play("source");
        label("labelTip1").setText(language(5516));
        label("labelTip2").setText(language(5515));
        planStrengthenAll();
        drawCosts();
        drawRows();
        button("btnYes").setEnabled(true);
        bindButtons("pressedTeamEquipAkeyStrTipYes", "pressedTeamEquipAkeyStrTipNo", "pressedTeamEquipAkeyStrTipClose",
                    [this] { send(); }, {.resetsPlan = false});
        listen(event::intensifyBatchSuccess, [this] { succeed(); });
        listen(event::intensifyBatchFailure, [this] {
            markAnswered();
            goHomeRefused(NoCompletedCode::OneKeyStrengthenFailed);
        });
    }

private:
    // Experience needs no restoring here, since the strengthen plan sets no piece's experience.
    void restoreTargets() override {
        for (const WornSlot& slot : slots_) {
            if (slot.dbid) kivDocInfo->SetEquipIntensify(slot.dbid, slot.level);
        }
    }

    void drawCosts() {
        std::vector<OneKeyCostEntry> entries;
        for (const auto& [item, held] : snapshot_.items()) {
            // The plan has already lowered the local count: 20 held and 14 now make an entry that
            // shows "6/20".
            const int now = kivDocInfo->GetItemAmountByType(item);
            if (now != held) entries.push_back({item, held, now});
        }
        label("labelGoldNum").setText(snapshot_.goldUsed());
        // With nothing spent the list stays as the layout has it.
        if (!entries.empty()) node("nodeCostList").setChild(CreateKeyStrIconList(entries));
    }

    void drawRows() {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const WornSlot& slot = slots_[i];
            // Affects the rows alone: what the plan spent on a piece below two stars still counts
            // in drawCosts.
            if (!slot.dbid || starOf(slot.dbid) < 2) continue;
            const int now = kivDocInfo->GetEquipIntensify(slot.dbid);
            if (slot.level < now)
                rows_.push_back({raw(slot.dbid), slot.level, now, kivDocInfo->GetEquipSumIntensify(slot.dbid)});
        }
        // One list for each count of rows from 1 to 3, naming the layout nodes to fill and the
        // style of each.
        static const RowPlaces places{{{"nodeStr32", 3}},
                                      {{"nodeStr21", 3}, {"nodeStr22", 4}},
                                      {{"nodeStr31", 3}, {"nodeStr32", 4}, {"nodeStr33", 3}}};
        placeRows(*this, places, static_cast<int>(rows_.size()),
                  [this](int index, int style) {
                      // Styles 3 and 4 tell the places apart and become 1 and 2 for the row
                      // itself. Four rows or more exceed the three layouts and are drawn slim.
                      return levelRow(EnhanceKind::Strengthen, rows_[index], style == 4 ? 2 : 1,
                                      rows_.size() > places.size() ? RowSize::Slim : RowSize::Full);
                  },
                  "nodeStrAttList", {4, 3});
    }

    void send() {
        guidedPress(guideMaskTag);
        if (completeTutorialStep(strengthenGuideStep)) globals.IsInGuide = false;
        playSound("UI_shengjijineng");
        // Takes no arguments: the steps were recorded by planStrengthenAll when the dialog was
        // built.
        kivSocket->SendEquipAKeyStrengthenInfo();
        markSent();
    }

    // Announces what was planned, from rows_, not values read from the reply. Two rows or more
    // share one summary, a single row gets its own popup, and with none nothing opens.
    void succeed() {
        markAnswered();
        if (rows_.size() >= 2) {
            showDialog(CreateEquipStrAkeyUpSucce(OneKeyResultKind::Strengthen, rows_));
        } else if (rows_.size() == 1) {
            showDialog(CreateEquipStrUpSucce(EnhanceKind::Strengthen, EquipDbid(rows_[0].dbid), rows_[0].olevel));
        }
    }

    std::array<WornSlot, 6> slots_;
    std::vector<OneKeyLevelChange> rows_;
};

/// Feeds the experience stones to the worn pieces, with one request.
class LevelUpPlanner final : public OneKeyPlanner {
public:
    // levelSlots must read the pieces before planLevelUpAll feeds them, or restoreTargets would
    // write the planned values back.
    LevelUpPlanner() : OneKeyPlanner("TeamEquipAkeyUpTip", itemsIn(item::expStones), true), slots_(levelSlots()) {
        // Stays true from send until answered or restoreTargets clears it.
        globals.IsKeySkillUp = false;
        play("source");
        label("labelTip1").setText(language(5514));
        label("labelTip2").setText(language(5515));
        planLevelUpAll();
        for (int stone = 1; const ItemId item : itemsIn(item::expStones))
            showMaterialUse(*this, stone++, snapshot_, item);
        label("labelGoldCostNum").setText(snapshot_.goldUsed());
        drawRows();
        button("btnYes").setEnabled(true);
        bindButtons("pressedTeamEquipAkeyUpTipYes", "pressedTeamEquipAkeyUpTipNo", "pressedTeamEquipAkeyUpTipClose",
                    [this] { send(); }, {});
        listen(event::injectBatchSuccess, [this] { succeed(); });
        listen(event::injectBatchAddexp, [this] {
            answered();
            dispatch(event::equipExpaddSuccess);
        });
        listen(event::injectBatchFailure, [this] {
            answered();
            goHomeRefused(NoCompletedCode::OneKeyLevelFailed);
        });
    }

private:
    static std::array<WornSlot, 6> levelSlots() {
        std::array<WornSlot, 6> slots = snapshotSlots();
        for (WornSlot& slot : slots) slot.level = kivDocInfo->GetEquipLevel(slot.dbid);
        return slots;
    }

    // Feeding moves both level and experience, so both go back together; one without the other
    // would leave a mixed state.
    void restoreTargets() override {
        for (const WornSlot& slot : slots_) {
            if (!slot.dbid) continue;
            kivDocInfo->SetEquipLevel(slot.dbid, slot.level);
            kivDocInfo->SetTheEquipExp(slot.dbid, slot.exp);
        }
        globals.IsKeySkillUp = false;
    }

    void drawRows() {
        for (const WornSlot& slot : slots_) {
            if (!slot.dbid || starOf(slot.dbid) < 2) continue;
            const int level = kivDocInfo->GetEquipLevel(slot.dbid);
            const int cap = kivDocInfo->GetEquipSumLevel(kivDocInfo->GetEquipIdByDbid(slot.dbid));
            // A piece that stays at level 5 of 10 but goes from 20 to 80 experience still gets a
            // row, with equal old and new levels. At the cap it gets none unless its level rose.
            const bool gained = slot.level == level && level < cap && slot.exp < kivDocInfo->GetTheEquipExp(slot.dbid);
            if (slot.level < level || gained) rows_.push_back({raw(slot.dbid), slot.level, level, cap});
        }
        static const RowPlaces places{{{"nodeUpAtt32", 1}},
                                      {{"nodeUpAtt21", 1}, {"nodeUpAtt22", 2}},
                                      {{"nodeUpAtt31", 1}, {"nodeUpAtt32", 2}, {"nodeUpAtt33", 1}}};
        placeRows(*this, places, static_cast<int>(rows_.size()),
                  [this](int index, int style) {
                      return levelRow(EnhanceKind::LevelUp, rows_[index], style,
                                      rows_.size() > places.size() ? RowSize::Slim : RowSize::Full);
                  },
                  "nodeUpAttList", {2, 1});
    }

    void send() {
        // The cheapest stone held must be affordable, by the counts before the plan.
        ItemId cheapest = item::expStones.first;
        // Takes the first stone with a count above zero; if none was held, the first of the range
        // stands in for the price.
        for (const auto& [item, held] : snapshot_.items()) {
            if (held > 0) {
                cheapest = item;
                break;
            }
        }
        // Compares with the gold before the plan, as the current local gold has already been
        // lowered by it. Gold exactly equal to the price passes.
        if (goldPerEquipExp * kivDocInfo->GetItemExp(cheapest) > snapshot_.gold()) {
            return refuse(NoCompletedCode::OneKeyLevelNoGold);
        }
        playSound("UI_shengjijineng");
        kivSocket->SendEquipAKeyLevelUpInfo();
        markSent();
        globals.IsKeySkillUp = true;
    }

    void answered() {
        markAnswered();
        globals.IsKeySkillUp = false;
    }

    void succeed() {
        answered();
        // The size test comes first, so rows_[0] is not read from an empty list. A lone row that
        // gained experience alone has equal levels and takes the last branch.
        const bool rose = rows_.size() == 1 && rows_[0].nlevel > rows_[0].olevel;
        if (rows_.size() >= 2) {
            showDialog(CreateEquipStrAkeyUpSucce(OneKeyResultKind::EquipLevel, rows_));
        } else if (rose) {
            showDialog(CreateEquipStrUpSucce(EnhanceKind::LevelUp, EquipDbid(rows_[0].dbid), rows_[0].olevel));
        } else {
            // With nothing to announce, the page below still has to show the new counts.
            dispatch(event::equipExpaddSuccess);
        }
    }

    std::array<WornSlot, 6> slots_;
    std::vector<OneKeyLevelChange> rows_;
};

}  // namespace

NodePtr CreateTeamEquipAkeyStrTip() { return makeNode<StrengthenPlanner>(); }
NodePtr CreateTeamEquipAkeyUpTip() { return makeNode<LevelUpPlanner>(); }

}  // namespace kiv
