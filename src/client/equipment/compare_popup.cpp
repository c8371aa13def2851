/*
 * Builds the popup that shows an equipment piece alone or beneath the card of what it would
 * replace. Candidate mode goes through compare; the other modes pass through cardModeOf and get a
 * single card, or just the header when there is no match. Cards are placed first to learn their
 * heights, then placeCardHeader centres and scales the stack, and only then are the cards given
 * their y. A battleEquipChange event closes the popup and rebuilds the team page, while a
 * decompose success only closes it.
 */
#include <optional>

#include "client/equipment/parts.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/power_change.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr float headerHeight = 38;
constexpr float cardGap = 8;
constexpr float plainWornDrop = 44;

NodePtr CreatUpTeamEquipArrow() {
    auto arrow = makeNode<Layout>("UpTeamEquipArrow");
    arrow->play("normal");
    return arrow;
}

/// The single card's mode; none for a mode that has no card.
std::optional<EquipCardMode> cardModeOf(EquipCompareMode mode) {
    switch (mode) {
        case EquipCompareMode::OtherClass: return EquipCardMode::OtherClass;
        case EquipCompareMode::Worn: return EquipCardMode::Worn;
        case EquipCompareMode::ViewOnly: return EquipCardMode::ViewOnly;
        case EquipCompareMode::ChatLink: return EquipCardMode::ChatLink;
        default: return std::nullopt;
    }
}

/// A piece's card and, if it could be worn, above it the card of what it would replace.
class ComparePopup final : public Dialog {
public:
    ComparePopup(EquipDbid dbid, EquipCompareMode mode) : Dialog("UpTeamEquipChange") {
        const EquipId id = kivDocInfo->GetEquipIdByDbid(dbid);
        if (mode == EquipCompareMode::Candidate) {
            play("normal");
            compare(id, dbid);
        } else {
            play("norole");
            if (const auto cardMode = cardModeOf(mode)) {
                // The card must be in place before the header, because its height decides where
                // the header goes. placeHeader returns the top edge of the cards, so half a height
                // below that is the card's centre.
                const float height = place(
                    "nodeNoEquip", CreateUPEquipment(id, dbid, kivDocInfo->GetEquipRoleLimit(id), *cardMode, true));
                node("nodeNoEquip").setY(placeHeader(height) - height / 2);
            } else {
                placeHeader(0);
            }
        }

        bind("pressedUpTEChangeQuestion", [this] {
            playSound("UI_error");
            // A card opened from a chat link lies above the usual dialogs.
            showDialog(createIconDetails(), std::max(zOrder(), DlgLayerZ));
        });
        bind("pressedUpTEChangeBack", [this] {
            playSound("UI_close");
            dismissAtOnce();
        });
        listen(event::battleEquipChange, [this] { showNewOutfit(); });
        listen(event::equipDecomposeSuccess, [this] { dismissAtOnce(); });
        // Tied to leaving rather than to a button, so every way of closing the popup resets the
        // guide layer.
        onExit([] { globals.guideLayer.reset(); });
    }

private:
    void compare(EquipId id, EquipDbid dbid) {
        selectOwnCharacter();
        const EquipPart part = kivDocInfo->GetEquipPart(id);
        const EquipDbid worn = wornPiece(part);
        // An empty slot still gets a card, so there is an upper height to lay out in both cases.
        const float upper =
            place("nodeNowEquip", worn ? CreateUPEquipment(kivDocInfo->GetEquipIdByDbid(worn), worn,
                                                           kivDocInfo->GetEquipRole(worn), EquipCardMode::Worn, false)
                                       : createEmptySlotCard(part));
        const float lower = place(
            "nodeEquip", CreateUPEquipment(id, dbid, kivDocInfo->GetEquipRole(dbid), EquipCardMode::Candidate, true));
        node("nodeArrow").setChild(CreatUpTeamEquipArrow());

        // A worn piece without a set sits lower than one with a set, and what follows it moves down with it.
        const float drop =
            worn && kivDocInfo->GetEquipSuitId(kivDocInfo->GetEquipIdByDbid(worn)) <= 0 ? plainWornDrop : 0;
        // The y values below are centres, counted down from top. With a drop of 44, an upper card
        // of 200 and a lower one of 180, the cards take 432; the worn card sits at top - 144, the
        // arrow at top - 248 in the middle of the gap, and the candidate at top - 342.
        const float top = placeHeader(drop + upper + cardGap + lower);
        node("nodeNowEquip").setY(top - drop - upper / 2);
        node("nodeArrow").setY(top - drop - upper - cardGap / 2);
        node("nodeEquip").setY(top - drop - upper - cardGap - lower / 2);
    }

    float place(const char* holder, std::unique_ptr<Layout> card) {
        return placeEquipCard(*this, holder, std::move(card));
    }
    float placeHeader(float cards) { return placeCardHeader(*this, cards); }

    void showNewOutfit() {
        // Found out while the popup is still part of its scene, because the dismissal on the next
        // line takes it out.
        const bool onRootScene = globals.GameScene && globals.GameScene.get() == scene();
        dismissAtOnce();
        // The role page may store a snapshot of its own as it is built.
        const bool changed = CheckPlayAttandAbility();
        const PlayerAttributeSnapshot before = storedAttributes();
        if (onRootScene) {
            mountPage(CreateTeamMainScene());
            ShowMainUiButtonControls(MainTab::Team, false);
        } else {
            goToPage(PageId::Team);
        }
        // The page is rebuilt in either case; the popup and the attribute update follow only when
        // the abilities changed.
        if (!changed) return;
        showCentred(CreatAbilityChange(before), DlgLayerZ);
        kivPlayerInfo->setPlayerAttribute();
    }
};

}  // namespace

float placeEquipCard(Layout& popup, const char* holder, std::unique_ptr<Layout> card) {
    // The holder takes ownership of the card. The height returned is that of the inner node named
    // card, not of the layout around it.
    return popup.node(holder).setChild(std::move(card)).node("card").size().height;
}

float placeCardHeader(Layout& popup, float cards) {
    // Centres header and cards as one block. On a canvas 640 high with cards of 400, the block is
    // 438 high and its top lies at 539, leaving 101 free above and below. The header's centre is
    // then at 520 and the cards start at 501, the value returned. The scale shrinks the stack only
    // when the block is higher than the canvas.
    const float top = (canvasSize.height + headerHeight + cards) / 2;
    popup.node("header").setY(top - headerHeight / 2);
    // Two suit pieces with every line filled are a little taller than the canvas.
    popup.node("stack").setScale(std::min(1.0f, canvasSize.height / (headerHeight + cards)));
    return top - headerHeight;
}

NodePtr CreateUpTeamEquipChange(EquipDbid dbid, EquipCompareMode mode) { return makeNode<ComparePopup>(dbid, mode); }

NodePtr CreateEquipArrowNew2(ListArrow direction) {
    auto arrow = makeNode<Layout>("EquipArrowNew2");
    // A direction other than Right or Left returns the arrow with no animation started.
    if (direction == ListArrow::Right) arrow->play("right");
    if (direction == ListArrow::Left) arrow->play("left");
    return arrow;
}

}  // namespace kiv
