/*
 * Builds the elite difficulty selector and its arrows, and names the difficulties on it. Creating
 * a selector plays the timeline for the requested state and also writes the difficulty it ends on
 * to globals.EliteChooseIndex, which callers read back. The newest selector is remembered, so that
 * the label function can reach it without being handed a node.
 */
#include "client/map/map.h"
#include "client/screen.h"

namespace kiv {
namespace {

struct SelectorLook {
    std::string_view timeline;
    CastleDifficulty endsOn;
};

/// By `SelectorState`, from 1.
constexpr std::array<SelectorLook, 9> looks{{{"One", 0},
                                             {"Two", 1},
                                             {"Three", 2},
                                             {"OneToTwo", 1},
                                             {"OneToThree", 2},
                                             {"TwoToOne", 0},
                                             {"TwoToThree", 2},
                                             {"ThreeToTwo", 1},
                                             {"ThreeToOne", 0}}};

// A type of its own, so that shared() keeps this handle apart from other shared handles to a
// Layout.
struct LatestSelector : Handle<Layout> {};

}  // namespace

NodePtr CreateMapPopupStarButtonArrow(SelectorArrows kind) {
    auto arrows = makeNode<Layout>("MapPopupStarButtonArrow");
    switch (kind) {
        case SelectorArrows::Both: arrows->play("normal"); break;
        case SelectorArrows::Right: arrows->play("right"); break;
        case SelectorArrows::Left: arrows->play("left"); break;
        default: break;  // another kind shows the arrows as laid out
    }
    return arrows;
}

NodePtr CreateMapPopupStarButton(SelectorState state) {
    const bool known = raw(state) >= 1 && raw(state) <= std::ssize(looks);
    // States count from 1 and the table from 0: state 4 takes entry 3, OneToTwo, and ends on
    // difficulty 1. A state outside the table falls back to One.
    const SelectorLook& look = looks[known ? raw(state) - 1 : 0];
    auto selector = makeNode<Layout>("MapPopupStarButton");
    selector->node("nodeArrow").setChild(CreateMapPopupStarButtonArrow(SelectorArrows::Both));
    selector->play(look.timeline);
    // A moving state stores its destination at once, without waiting for the timeline to play out.
    globals.EliteChooseIndex = look.endsOn;
    shared<LatestSelector>() = {*selector};
    return selector;
}

// Does nothing once the latest selector is gone. The first name keeps its laid-out colour; the
// tint goes to the second and third, and without one they keep theirs too.
void InitMapPopupStarLabelInfo(LanguageId first, LanguageId second, LanguageId third, std::optional<Color> colour) {
    const auto& selector = shared<LatestSelector>();
    if (!selector) return;
    const auto name = [&](std::string_view outlet, LanguageId id, std::optional<Color> tint) {
        // An id of 0 or less blanks the label, so no old name is left standing.
        selector->label(outlet).setText(id > 0 ? language(id) : "");
        if (tint) selector->label(outlet).setColor(*tint);
    };
    for (const char* outlet : {"LabelOne1", "LabelOne2"}) name(outlet, first, {});
    for (const char* outlet : {"LabelButtonInfo1", "LabelButtonInfo2"}) name(outlet, second, colour);
    for (const char* outlet : {"LabelButtonInfo3", "LabelButtonInfo4"}) name(outlet, third, colour);
}

}  // namespace kiv
