/*
 * Fills the attribute lines of an equipment card, each with a picture for the attribute's name and
 * a floored number that carries a percent sign for rates. CreateEquipAttribute chooses the data by
 * mode and passes one value to drawPlain or drawSuit, which stop after starting the animation when
 * the kind is None. showOutfitGain instead writes into a holder and label given by its caller, but
 * draws the name through the same setAttributeName.
 */
#include <cmath>

#include "client/equipment/parts.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int inactiveOpacity = 150;
constexpr Color inactiveGain{137, 137, 137};
constexpr Color lostGain{255, 0, 0};

std::string namePicture(AttrKind kind, bool grey = false) {
    return format("ic_strengthen_attrib_text%d%s.png", kind, grey ? "_g" : "");
}

std::string valueText(AttrValue attribute) {
    return format("%d%s", static_cast<int>(std::floor(attribute.value)), isRate(attribute.kind) ? "%" : "");
}

/// A prefix attribute in the terms of the others: its rates come as fractions.
AttrValue prefixAttribute(EquipDbid dbid, int index) {
    // A rate stored as 0.29 leaves here as 29, so valueText can floor it and append the sign as it
    // does for the other sources.
    const StatsValue stats = kivDocInfo->GetPreFixQuality(dbid, index);
    if (stats.value <= 0) return {};
    const AttrKind kind{ChangeAttandPicutre(stats.code)};
    return {kind, isRate(kind) ? wholePercent(stats.value) : stats.value};
}

void drawPlain(Layout& line, AttrValue attribute) {
    line.play("Attribute");
    if (attribute.kind == AttrKind::None) return;
    setAttributeName(line.node("nodeAtt"), namePicture(attribute.kind));
    line.label("txtAtt").setText(valueText(attribute));
}

void drawSuit(Layout& line, AttrValue attribute, bool active) {
    line.play("suit2");
    if (attribute.kind == AttrKind::None) return;
    setAttributeName(line.node("nodeAtt1"), namePicture(attribute.kind), active ? 255 : inactiveOpacity);
    // Both labels get the same text, and the active flag then decides which one is seen.
    for (const char* outlet : {"txtAtt1", "txtAtt2"}) line.label(outlet).setText(valueText(attribute));
    line.node("txtAtt1").setVisible(active);
    line.node("txtAtt2").setVisible(!active);
}

}  // namespace

int wholePercent(double fraction) {
    // 0.29 * 100 falls just short of 29.
    constexpr double slack = 1e-9;
    // In doubles 0.29 * 100 is about 28.999999999999996, which floor alone would make 28. The
    // slack lifts it to 29, while 0.295 still rounds down to 29.
    return static_cast<int>(std::floor(fraction * 100 + slack));
}

void setAttributeName(Node& holder, const std::string& picture, int opacity) {
    // The front child is read only after setPicture reports success, because an empty holder would
    // have no front.
    if (!setPicture(holder, picture)) return;
    Node& name = *holder.children().front();
    // Anchoring at the left middle makes names of different widths start at the same x.
    name.setAnchor({0, 0.5f});
    name.setOpacity(opacity);
}

NodePtr CreateEquipAttribute(int source, int index, AttributeLine mode) {
    auto line = makeNode<Layout>("EquipAttribute");
    switch (mode) {
        case AttributeLine::Unidentified: line->play("other"); break;
        case AttributeLine::Random:
            drawPlain(*line, kivDocInfo->GetRandomAttributeDetails(
                                 kivDocInfo->GetEquipRandomAttribute(EquipDbid(source), index)));
            break;
        case AttributeLine::Prefix: drawPlain(*line, prefixAttribute(EquipDbid(source), index)); break;
        case AttributeLine::SuitActive:
        case AttributeLine::SuitInactive:
            // For the suit modes source is itself the id of the attribute details and index is
            // unused; for Random and Prefix it is the dbid of a piece.
            drawSuit(*line, kivDocInfo->GetRandomAttributeDetails(source), mode == AttributeLine::SuitActive);
            break;
    }
    return line;
}

void showOutfitGain(Node& holder, Label& value, OutfitBonusId bonus, int index, GainLook look) {
    const Pair gain = kivDocInfo->GetStarStrAddInfo(bonus, index);
    // The x of the pair is the attribute code and y the percentage. Each is tested alone, so a
    // missing one leaves its node as it was.
    if (gain.x > 0)
        setAttributeName(holder, namePicture(AttrKind{ChangeAttandPicutre(gain.x)}, look != GainLook::Active));
    if (gain.y <= 0) return;
    // A y of 5 reads "+5%" when active or inactive and "-5%" when lost. An active gain keeps the
    // label's own colour.
    value.setText(format("%s%d%%", look == GainLook::Lost ? "-" : "+", gain.y));
    if (look == GainLook::Inactive) value.setColor(inactiveGain);
    if (look == GainLook::Lost) value.setColor(lostGain);
}

}  // namespace kiv
