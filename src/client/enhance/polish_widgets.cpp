/*
 * Builds the widgets that show a piece's random attributes, from single rows up to the comparison,
 * the success popup and the modal layer. They share one path: attributeIds reads the ids from
 * kivDocInfo, attributeRow looks up a value and its maximum, and drawRows puts a
 * CreatePolishAttribute node into the holder that a HolderName names. AttributeChange sets the
 * current rows beside either a rolling preview or the waiting result. In the second case the
 * buttons send the decision through kivSocket, and ExchangeLayer stays until a confirm or cancel
 * event arrives.
 */
#include "client/enhance/polish_widgets.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/request_guard.h"

namespace kiv {
namespace {

/// What the game core adds to the ids of the attributes of a piece that is not identified.
constexpr int sealedIdOffset = 100000;
// Centred holders are numbered 1 to 6. A set of seven would start at 3 - 3 = 0, where there is no
// place.
constexpr int mostAttributes = 6;
// The preview draws a new set ten times a second.
constexpr double previewSeconds = 0.1;
constexpr double successCloseSeconds = 0.1;

// Part and star together are what the game core asks for to find an attribute's maximum or to draw
// a random attribute.
struct PieceGrade {
    explicit PieceGrade(EquipDbid piece) {
        const EquipId id = kivDocInfo->GetEquipIdByDbid(piece);
        part = kivDocInfo->GetEquipPart(id);
        star = kivDocInfo->GetLocalEquipStar(id);
    }
    EquipPart part;
    int star;
};

/// One attribute ready to draw, or none for an id 0 or an unknown kind.
struct AttributeRow {
    AttrKind kind;
    double value;
    double barMax;
};

std::optional<AttributeRow> attributeRow(RandomAttrId id, const PieceGrade& grade) {
    if (id == 0) return std::nullopt;
    const AttrValue details = kivDocInfo->GetRandomAttributeDetails(id);
    if (details.kind == AttrKind::None) return std::nullopt;
    // A maximum of another kind, or one below the value, leaves the bar full.
    const AttrValue most = kivDocInfo->GetRandomAttributeMax(grade.part, grade.star, id);
    // With a maximum of 50, a value of 30 gets a bar up to 50. With a maximum of 20 it gets one up
    // to 30, its own value, and so counts as full.
    const bool fits = most.kind == details.kind && most.value >= details.value;
    return AttributeRow{details.kind, details.value, fits ? most.value : details.value};
}

/// A whole value without a decimal point, any other with up to 14 significant digits.
std::string shortestNumber(double value) {
    // The longest text has a sign, 14 digits, a point and an exponent such as e-308: 21
    // characters, which fit with the terminator.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.14g", value);
    return text.data();
}

/// A set of n attributes stands centred: its first row at this holder, from 1.
int rowPosition(int count, int index) { return 3 - (count - 1) / 2 + index; }

enum class AttributeSet { Current, Pending };

// Returns one entry for each position, zeros included, so that the size of the result is the count
// that the layouts are chosen by.
std::vector<RandomAttrId> attributeIds(EquipDbid piece, AttributeSet set, bool removeSeal) {
    const bool pending = set == AttributeSet::Pending;
    const int count =
        pending ? kivDocInfo->GetOtherRandomAttributeAmount(piece) : kivDocInfo->GetRandomAttributeAmount(piece);
    // An identify state of 1 means that the piece is still sealed and its ids carry the offset.
    const bool sealed = removeSeal && kivDocInfo->GetEquipIdentify(piece) == 1;
    std::vector<RandomAttrId> ids;
    for (int i = 0; i < count; ++i) {
        const RandomAttrId id = pending ? kivDocInfo->GetEquipOtherRandomAttribute(piece, i)
                                        : kivDocInfo->GetEquipRandomAttribute(piece, i);
        // A sealed id 100205 becomes 205. Zero means no attribute and must stay zero, or
        // attributeRow would look up a negative id.
        ids.push_back(id != 0 && sealed ? id - sealedIdOffset : id);
    }
    return ids;
}

// Hidden wins over lit: a hidden row is finished before the lit timelines are considered.
struct RowLook {
    bool lit = false;
    bool hidden = false;
};

/// Names the holder of row `index` (from 0) of a set of `count` rows.
using HolderName = std::function<std::string(int count, int index)>;

/// The centred places of a family: an odd set in the `nodeSingular` holders, an even one in the `nodeEven` ones.
HolderName centredIn(std::string_view family) {
    // The family is copied into a string because the returned function may outlive the text behind
    // the view.
    return [family = std::string(family)](int count, int index) {
        // Three rows of the family "New" go to nodeSingularNew2 to nodeSingularNew4, and four rows
        // to nodeEvenNew2 to nodeEvenNew5.
        return format("%s%s%d", count % 2 == 1 ? "nodeSingular" : "nodeEven", family, rowPosition(count, index));
    };
}

/// Draws a set of rows into its holders; a set of no rows, or of more than six, draws none.
void drawRows(const Layout& layout, const HolderName& holder, const std::vector<RandomAttrId>& ids,
              const PieceGrade& grade, RowLook look = {}) {
    const int count = static_cast<int>(ids.size());
    if (count < 1 || count > mostAttributes) return;
    for (int i = 0; i < count; ++i) {
        const auto row = attributeRow(ids[i], grade);
        // A skipped row still counts towards the size of the set, so the other rows keep their
        // places and leave a gap.
        if (!row) continue;
        layout.node(holder(count, i))
            .setChild(CreatePolishAttribute(row->kind, row->value, row->barMax, look.lit, look.hidden));
    }
}

/// The comparison's rolling preview follows the comparison built last.
struct PreviewMemory {
    EquipDbid piece;
    int count = 0;
};
PreviewMemory previewMemory;

class AttributeChange final : public Layout {
public:
    AttributeChange(EquipDbid piece, PolishChangeMode mode) : Layout("TeamEquipPolishAttChange") {
        node("nodeUp").setChild(CreateGeneralTipsLineOn());
        node("nodeDown").setChild(CreateGeneralTipsLineUnder());
        node("nodeArrow").setChild(CreatTeamEquipPolishArrow());

        const PieceGrade grade(piece);
        const std::vector<RandomAttrId> current = attributeIds(piece, AttributeSet::Current, true);
        const int count = static_cast<int>(current.size());
        // Set in both modes, and before the timer is started that reads it in rollPreview.
        previewMemory = {piece, count};
        // The timeline has to match the parity that centredIn uses: attribute5 goes with the
        // nodeSingular holders, attribute6 with the nodeEven ones.
        play(count % 2 == 1 ? "attribute5" : "attribute6");
        drawRows(*this, centredIn(""), current, grade);

        const bool pending = mode == PolishChangeMode::Pending;
        label("labelTip1").setVisible(pending);
        label("labelTip2").setVisible(!pending);
        if (pending) {
            label("labelTip1").setText(language(5886));
            // The waiting set is centred by its own count, which is read separately from the
            // current one.
            const std::vector<RandomAttrId> offered = attributeIds(piece, AttributeSet::Pending, true);
            drawRows(*this, centredIn("New"), offered, grade, {.lit = true});
            node("nodeButton").setChild(CreateTeamEquipPolishReplace(piece));
            node("nodeAbilityChange").setChild(CreateTeamEquipPolishAttrATK(piece));
            // Leaving here keeps the timer from starting. Its draws go to the same "New" holders
            // and would replace the waiting result.
            return;
        }
        label("labelTip2").setText(language(5885));
        // The current rows fill the preview side until the first tick, and they are what remains
        // in a place whose draw names nothing.
        drawRows(*this, centredIn("New"), current, grade);
        every(previewSeconds, [this] { rollPreview(); });
    }

private:
    /// Each place shows something that a re-roll could give; a draw that names nothing leaves the place as it was.
    void rollPreview() {
        const auto [piece, count] = previewMemory;
        if (count < 1 || count > mostAttributes) return;
        const PieceGrade grade(piece);
        // A draw has as many rows as the current set, so each tick reuses the same holders.
        std::vector<RandomAttrId> drawn(count);
        // These draws are for show: they are neither kept nor sent, and say nothing about what a
        // real polish will give.
        for (RandomAttrId& id : drawn) id = kivDocInfo->GetPoilshRandomAttribute(grade.part, grade.star);
        drawRows(*this, centredIn("New"), drawn, grade);
    }
};

/// Takes every touch; each one that begins says so at once, and the popup goes a moment later.
class PolishSuccess final : public Layout {
public:
    explicit PolishSuccess(EquipDbid piece) : Layout("TeamEquipPolishSucce") {
        play("StrSuccess");
        node("nodeAtt").setChild(CreateTeamEquipPolishSuccessAtt(piece));
        guardPopup(*this);
        // Touches that begin during the short delay dispatch the event again, so its listeners
        // must bear repeats.
        onTouch({.began = [this](const Touch&) {
            dispatch(event::closePolishSuccess);
            after(successCloseSeconds, [this] { remove(); });
            return Claim::Swallow;
        }});
    }
};

class ExchangeLayer final : public Dialog {
public:
    explicit ExchangeLayer(EquipDbid piece) : Dialog("TeamPolishExchange") {
        node("nodeCenter").setChild(CreateTeamEquipPolishAttChange(piece, PolishChangeMode::Pending));
        // The buttons inside merely send the decision. The layer waits for either of these events
        // and stays up while neither comes.
        for (auto decided : {event::identifyComfirmSuccess, event::identifyCancelSuccess}) {
            listen(decided, [this] { dismissAtOnce(); });
        }
    }
};

}  // namespace

NodePtr CreatePolishAttribute(AttrKind kind, double value, double barMax, bool lit, bool hidden) {
    auto row = makeNode<Layout>("PolishAttribute");
    // Returns before the value, the picture or the bar is set, so a sealed row gives away neither
    // kind nor size.
    if (hidden) {
        row->play("other");
        return row;
    }
    // Every kind shows its bare value, rates too.
    row->label("txtExp").setText(shortestNumber(value));
    // The number of the kind selects the picture file, so a new kind needs a picture of that
    // number.
    setPicture(row->node("nodeAtt"), format("ic_strengthen_attrib_text%d.png", kind));
    // Equal counts as full. A value and maximum of 0 also end here, which keeps the division below
    // from running with a zero maximum.
    const bool full = value >= barMax;
    row->play(full ? (lit ? "FullLight" : "Full") : (lit ? "NormalLight" : "Normal"));
    row->sprite("spriteBar").setVisible(full);
    Node& holder = row->node("nodeBar");
    holder.setVisible(!full);
    if (!full) {
        auto& bar = holder.setChild(makeNode<ProgressBar>());
        bar.setPicture("ic_polish_attrib_bar.png");
        bar.setSize(holder.size());
        bar.setPosition(holder.size().center());
        // A value of 30 with a maximum of 50 fills 60 percent.
        bar.setPercent(static_cast<float>(value / barMax * 100));
    }
    return row;
}

NodePtr CreateTeamEquipPolishAtt(EquipDbid piece, PolishAttMode mode) {
    auto panel = makeNode<Layout>("TeamEquipPolishAtt");
    // The tip is optional in this layout: find is checked for null, and the text is set only where
    // the label exists.
    if (Node* tip = panel->find("labelTip")) static_cast<Label&>(*tip).setText(language(5887));
    const std::vector<RandomAttrId> ids = attributeIds(piece, AttributeSet::Current, true);
    const int count = static_cast<int>(ids.size());
    panel->play(count % 2 == 1 ? "lock5" : "lock6");
    // Whether rows are hidden follows the state of the piece itself. The mode decides only which
    // lock is put below them.
    const bool sealed = kivDocInfo->GetEquipIdentify(piece) == 1;
    drawRows(*panel, centredIn(""), ids, PieceGrade(piece), {.hidden = sealed});

    Node& lock = panel->node("nodeLock");
    lock.removeChildren();
    if (mode == PolishAttMode::Sealed) lock.add(CreateTeamEquipPolishUnlock(PolishLockMode::Closed, true));
    if (mode == PolishAttMode::Revealed) lock.add(CreateTeamEquipPolishUnlock(PolishLockMode::Opening));
    return panel;
}

NodePtr CreateTeamEquipPolishUnlock(PolishLockMode mode, bool lockEnabled) {
    auto lock = makeNode<Layout>("TeamEquipPolishUnlock");
    Button& button = lock->button("btnlock");
    // Off by default, and turned on again only for a closed lock with lockEnabled. An opening lock
    // stays disabled whatever lockEnabled says, so its bound handler cannot be reached by a tap.
    button.setEnabled(false);
    lock->play(mode == PolishLockMode::Opening ? "unlock" : "normal");
    if (mode == PolishLockMode::Closed && lockEnabled) button.setEnabled(true);
    lock->bind("pressedPolishLock", [] {
        playSound("UI_click_pop");
        showDialog(createPolishDetailsTips());
    });
    return lock;
}

NodePtr CreateTeamEquipPolishAttChange(EquipDbid piece, PolishChangeMode mode) {
    return makeNode<AttributeChange>(piece, mode);
}

NodePtr CreateTeamEquipPolishAttrATK(EquipDbid piece) {
    auto change = makeNode<Layout>("TeamEquipPolishAttrATK");
    const double now = kivDocInfo->GetEquipAbility(piece);
    const double offered = kivDocInfo->GetEquipOtherAbility(piece);
    // No change counts as a gain and shows a blue 0.
    const bool gain = now <= offered;
    change->play(gain ? "BlueLight" : "redLight");
    // The smaller power is taken from the larger, so the number has no sign and the colour alone
    // tells the direction. A change from 100.5 to 103.2 shows 2, as fractions are dropped.
    const auto difference = static_cast<std::int64_t>(std::floor(gain ? offered - now : now - offered));
    for (const char* outlet : gain ? std::array{"labelAbilityBlue1", "labelAbilityBlue2"}
                                   : std::array{"labelAbilityRed1", "labelAbilityRed2"}) {
        change->label(outlet).setText(difference);
    }
    return change;
}

NodePtr CreateTeamEquipPolishReplace(EquipDbid piece) {
    auto buttons = makeNode<Layout>("TeamEquipPolishReplace");
    buttons->node("nodeUp").setChild(CreateGeneralTipsLineOn());
    buttons->node("nodeDown").setChild(CreateGeneralTipsLineUnder());
    // The tag carries the id of the piece to the press handler, which gets nothing but the button.
    for (const char* outlet : {"btnCancel", "btnExchange"}) buttons->button(outlet).setTag(raw(piece));
    buttons->play("app");
    // Both stay enabled, but the press gate holds a second press until the reply: it would decide twice.
    const auto decide = [](const char* sound, PolishOp op) {
        // A tag of 0 stands for no piece: the sound still plays, but no request is sent.
        return [sound, op](Button& sender) {
            playSound(sound);
            if (sender.tag() != 0) kivSocket->SendEquipPolishInfo(EquipDbid(sender.tag()), op);
        };
    };
    buttons->bind("pressedPolishExchange", decide("UI_shengjijineng", PolishOp::Keep));
    buttons->bind("pressedPolishCancel", decide("UI_close", PolishOp::Cancel));
    return buttons;
}

NodePtr CreatTeamEquipPolishArrow() { return playing("TeamEquipPolishArrow", "normal"); }

NodePtr CreateTeamEquipPolishSucce(EquipDbid piece) { return makeNode<PolishSuccess>(piece); }

NodePtr CreateTeamEquipPolishSuccessAtt(EquipDbid piece) {
    auto rows = makeNode<Layout>("TeamEquipPolishSuccessAtt");
    const std::vector<RandomAttrId> ids = attributeIds(piece, AttributeSet::Current, false);
    const int count = static_cast<int>(ids.size());
    // Without a drawable count the bare layout is returned, so the caller always has a node to
    // attach.
    if (count < 1 || count > mostAttributes) return rows;
    // Unlike the centred sets, this layout has a timeline and holders of its own for each count:
    // the second of four rows goes to node42.
    rows->play(format("%d", count));
    drawRows(
        *rows, [](int count, int index) { return format("node%d%d", count, index + 1); }, ids, PieceGrade(piece));
    return rows;
}

NodePtr CreateTeamPolishLight() { return playing("TeamPolishLight", "Normal"); }

NodePtr CreateTeamPolishExchangeLayer(EquipDbid piece) { return makeNode<ExchangeLayer>(piece); }

}  // namespace kiv
