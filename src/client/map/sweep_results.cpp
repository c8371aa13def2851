/*
 * Shows what a sweep or a crush has brought, read from kivDocInfo while the dialog is being built,
 * so the figures must be in place by then. SweepResults puts up one spoils row or a scrolling list
 * of them, CrushResult a single compact row, and both take their rows from CreateMapSweepSpoils().
 * A row writes experience and coins into labels and hands the other drops to fillDropStrip(),
 * which asks iconOf() for each icon. Equipment gets its icon from CreateSweepIcon(), with an arrow
 * that compares it with the worn piece.
 */
#include "client/equipment/equipment.h"
#include "client/map/dialogs.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/icons.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

// Also the unit of the glide in fillList(), so the spacing of the rows and the distance scrolled
// change together.
constexpr int rowHeight = 120;
/// The list glides up by this many rows fewer than it holds, bringing the last sweeps into view.
constexpr float rowsLeftInView = 1.7f;
constexpr ItemId experienceItem = 8;

/// How a dropped piece compares with the one worn in its slot. Another class's piece, or one of no slot, has none.
CompareVerdict compareWithWorn(EquipDbid piece) {
    const EquipId id = kivDocInfo->GetEquipIdByDbid(piece);
    const EquipPart part = kivDocInfo->GetEquipPart(id);
    const bool slotted = std::ranges::find(allEquipParts, part) != allEquipParts.end();
    if (kivDocInfo->GetEquipRoleLimit(id) != kivPlayerInfo->getCurrentPlayerRole() || !slotted) {
        // Equal doubles as "no comparison", since CreateSweepIcon() hides the arrow for it.
        return CompareVerdict::Equal;
    }
    const EquipDbid worn = wornPiece(part);
    // An empty slot makes the piece an improvement, and no ability is asked for a worn piece that
    // does not exist.
    if (!worn) return CompareVerdict::Better;
    return compareVerdict(kivDocInfo->GetEquipAbility(piece), kivDocInfo->GetEquipAbility(worn));
}

// The meaning of drop.id depends on the type: a dbid for equipment and stacks, an item id for
// Item. A Resource drop ignores it and is drawn as the experience item.
NodePtr iconOf(const SweepDropEntry& drop) {
    const auto itemIcon = [&](ItemDbid stack, ItemId item) {
        return CreatePackIcon(stack, item, drop.amount, {}, ItemTipsMode::Info);
    };
    switch (drop.type) {
        case SweepDropType::Equipment:
            return CreateSweepIcon(kivDocInfo->GetEquipIdByDbid(EquipDbid(drop.id)), EquipDbid(drop.id), true, true);
        case SweepDropType::Stack: return itemIcon(ItemDbid(drop.id), kivDocInfo->GetItemIdByDbid(ItemDbid(drop.id)));
        case SweepDropType::Resource: return itemIcon({}, experienceItem);
        case SweepDropType::Item: return itemIcon({}, drop.id);
        case SweepDropType::Coins: break;
    }
    // Coins and a type outside the cases end here; fillDropStrip() skips the null.
    return nullptr;
}

/// An entry without an icon takes no place, but counts toward where the first icon stands and how wide the strip is.
void fillDropStrip(Node& holder, const std::vector<SweepDropEntry>& drops) {
    std::vector<NodePtr> icons;
    for (const SweepDropEntry& drop : drops) {
        if (NodePtr icon = iconOf(drop)) icons.push_back(std::move(icon));
    }
    const int listed = static_cast<int>(drops.size());
    // Up to four stand near the middle; more start at the left and scroll.
    const int firstX = listed <= 4 ? 150 - 30 * listed : 20;
    // With 5 drops of which one has no icon, 4 icons are placed and 1 is passed on as spare.
    const int unshown = listed - static_cast<int>(icons.size());
    fillIconStrip(holder, std::move(icons), {.firstIcon = {firstX, 30}, .iconScale = 0.8f, .spareIcons = unshown});
}

/// What the two result dialogs share: the stage popup's boss comes back however they leave.
class SpoilsDialog : public Dialog {
protected:
    explicit SpoilsDialog(std::string_view layout) : Dialog(layout) {
        // This covers a removal that does not go through close(). After close() the event can come
        // a second time, so its listeners must bear being called twice.
        onExit([] { dispatch(event::show3D); });
    }

    void close() {
        dispatch(event::show3D);
        dismissAtOnce();
    }
};

class SweepResults final : public SpoilsDialog {
public:
    explicit SweepResults(int count) : SpoilsDialog("MapPopupSweep") {
        playSound("UI_reward_appear");
        play(count == 1 ? "Sw1Normal" : "Sw10Success");
        reflow();
        if (count == 1) {
            node("nodeSweep").add(CreateMapSweepSpoils(0));
        } else {
            fillList(count);
        }
        // A touch outside the panel closes without the sound that the close button makes.
        onTouchOutside([this] { close(); }, "spriteBgPanel");
        bind("pressedSweepLayerClose", [this] {
            playSound("UI_close");
            close();
        });
    }

private:
    void fillList(int count) {
        std::vector<NodePtr> rows;
        for (int sweep = 0; sweep < count; ++sweep) rows.push_back(CreateMapSweepSpoils(sweep));
        ScrollView& list =
            fillRowList(node("nodeSweepList"), std::move(rows), {.rowHeight = rowHeight, .rowX = 125, .top = 60});
        // For 10 sweeps the offset grows by 120 * (10 - 1.7) = 996, with a time of 11 / 2.0 = 5.5,
        // so longer lists glide for longer. Dividing by 2.0 keeps the half.
        list.after(1, [&list, count] {
            list.setOffset(list.offset() + Vec2{0, rowHeight * (static_cast<float>(count) - rowsLeftInView)},
                           (count + 1) / 2.0);
        });
    }
};

class CrushResult final : public SpoilsDialog {
public:
    CrushResult() : SpoilsDialog("MapPopupNianya") {
        play("Sw1Normal");
        // The crush is read as sweep 0, and the compact form hides the number of the sweep.
        node("nodeReward").setChild(CreateMapSweepSpoils(0, true));
        bind("pressedMapPopupNianyaClose", [this] { close(); });
    }
};

}  // namespace

NodePtr CreateMapPopupSweepLayer(int count) { return makeNode<SweepResults>(count); }
NodePtr CreateMapPopupNianyaLayer() { return makeNode<CrushResult>(); }

NodePtr CreateMapSweepSpoils(int sweep, bool compact) {
    auto row = makeNode<Layout>("MapSweepSpoils");
    row->play("normal");
    for (const char* outlet : {"labelTimes", "spriteBg", "labelBattleNum"}) row->node(outlet).setVisible(!compact);
    // Sweeps count from 0 in the data and from 1 on the screen, so index 9 reads 10.
    row->label("labelBattleNum").setText(sweep + 1);
    row->label("SettleExp").setText(kivDocInfo->GetSweepExpValue());

    std::vector<SweepDropEntry> drops;
    for (int i = 0; i < kivDocInfo->GetSweepDropAmount(sweep); ++i) {
        const SweepDropEntry drop = kivDocInfo->GetSweepDropDbid(sweep, i);
        // Coins are set, not summed: of two coin entries the later stays in the label. They are
        // kept out of the strip so that they do not shift its first icon; 5 entries with one of
        // coins are laid out as 4, from x 30.
        if (drop.type == SweepDropType::Coins) {
            row->label("SettleCoin").setText(drop.amount);
        } else {
            drops.push_back(drop);
        }
    }
    fillDropStrip(row->node("DropList"), drops);
    return row;
}

NodePtr CreateSweepIcon(EquipId id, EquipDbid piece, bool tappable, bool compare) {
    DocInfo& doc = *kivDocInfo;
    auto icon = makeNode<Layout>("SweepIcon");
    icon->play("normal");

    const int level = doc.GetEquipIntensify(piece);
    setEquipBadge(icon->node("nodeRole"), id);
    setEquipStars(*icon, doc.GetLocalEquipStar(id));
    setEquipFrame(icon->node("nodeEquipIconBg"), icon->node("nodeEquipIconFrame"), equipFrameGrade(id, level));
    setPicture(icon->node("nodeIcon"), doc.GetEquipIcon(id));

    // Without `compare` the worn piece is not looked up, and the verdict keeps the arrow hidden.
    const CompareVerdict verdict = compare ? compareWithWorn(piece) : CompareVerdict::Equal;
    icon->node("nodeArrow").setVisible(verdict != CompareVerdict::Equal);
    if (verdict != CompareVerdict::Equal) icon->node("nodeArrow").setChild(CreatCompareArrow(verdict));

    // At the cap labelMax takes the place of the number, and at level 0 the level label keeps what
    // the layout has. A cap of 0 counts as reached, since 0 >= 0.
    const bool atCap = level >= doc.GetEquipSumIntensify(piece);
    icon->node("labelMax").setVisible(atCap);
    if (!atCap && level != 0) icon->label("txtEquipLevel").setText(level);

    Button& tap = icon->button("btnEquipIconClicked");
    tap.setEnabled(tappable);
    // The piece travels in the button's tag, and the handler below turns it back into an
    // EquipDbid, so the handler needs no reference to the icon.
    if (tappable) tap.setTag(raw(piece));
    icon->bind("pressedSweepIconClicked", [](Button& sender) {
        playSound("UI_click_pop");
        showDialog(CreateUpTeamEquipChange(EquipDbid(sender.tag()), EquipCompareMode::ViewOnly));
    });
    return icon;
}

}  // namespace kiv
