/*
 * Builds the wide row of one owned partner and the small cell of a partner kind. Both are layouts
 * filled once, in their constructors, from kivDocInfo and the arguments; they keep no fields and
 * listen to no event. A tap on a selectable row goes through deployPartner, which changes the
 * lineup and sends the request. A cell picks its head tile by class, and both leave the tile out
 * when none can be made.
 */
#include "client/partners/older_partners.h"
#include "client/partners/partner_rules.h"
#include "client/partners/partner_tile.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

/// The touch area over a selectable row.
constexpr float rowTapWidth = 140;
constexpr float rowTapHeight = 75;

// An empty slot holds a null id, so a null partner would match it; the row tests for null before
// it asks.
bool inAnySlot(PartnerDbid partner) {
    return std::ranges::any_of(allPartnerTypes, [&](PartnerType slot) { return lineup().partner(slot) == partner; });
}

/// Pieces held and, below the top star, the pieces that the next star takes.
std::string piecesLine(PartnerId kind, int star) {
    const int held = kivDocInfo->GetItemAmountByType(kivDocInfo->GetPartnerPieceId(kind));
    if (star >= topPartnerStar) return format("%d", held);
    return format("%d/%d", held, kivDocInfo->GetCardNextStarPiece(kind, star + 1));
}

class PartnerAttRow final : public Layout {
public:
    PartnerAttRow(PartnerDbid partner, AttSelect select) : Layout("TeamPartnerAtt") {
        const CardKeyUid card = kivDocInfo->GetCardKeyUid(partner);
        const PartnerType type = kivDocInfo->GetCardType(card);
        const PartnerId kind = kivDocInfo->GetPartnerId(card);
        play("normal");
        if (NodePtr tile = createTileOfType(type, PartnerTileMode::Owned, partner, kind, PartnerTileTouch::Inert))
            node("nodeHeadPic").add(std::move(tile));

        const bool deployed = partner && inAnySlot(partner);
        if (partner) node("spriteEquip").setVisible(deployed);
        label("labelFragmentNum").setText(piecesLine(kind, kivDocInfo->GetCardStar(card)));
        label("labelPartnerName").setText(kivDocInfo->GetCardName(card));
        const int level = kivDocInfo->GetCardLevel(partner);
        const int advance = kivDocInfo->GetCardIntensify(partner);
        label("nowLevel").setText(level);
        label("SumLevel").setText(format("/%d", kivDocInfo->GetPartnerIntensifyLvLimit(kind, advance)));
        label("labelSkillName").setText(kivDocInfo->GetCardSkillName(card));
        // The figure is the sum of three parts: the card's own stats, the share of its type at
        // this level, and that of its type at this advance.
        label("ValueAttack")
            .setText(kivDocInfo->GetPartnerStatsAbility(card) + kivDocInfo->GetPartnerLevelAbility(type, level) +
                     kivDocInfo->GetPartnerIntensifyAbility(type, advance));

        Button& row = button("btnCard");
        row.setEnabled(false);
        const bool choosable = select == AttSelect::Selectable && !deployed;
        for (const char* cover : {"spriteGray", "spriteHeadGray"}) node(cover).setVisible(!choosable);
        // A row that is fixed or already deployed ends here, with both gray covers on, its button
        // disabled and no tap area.
        if (!choosable) return;
        row.setTag(raw(partner));
        // The id is captured by value because the constructor has returned by the time of the tap.
        addTapArea(
            row, [partner] { TeamPartnerAttChange(partner); }, rowTapWidth, rowTapHeight);
    }

private:
    /// The row does not redraw itself: the list that holds it hears the deploy reply.
    static void TeamPartnerAttChange(PartnerDbid partner) {
        playSound("UI_choice");
        deployPartner(partner);
    }
};

NodePtr classTile(RoleId role, const ClassTileLook& look) {
    switch (role) {
        case RoleId::Warrior: return CreateKivCardWarrior(look);
        case RoleId::Mage: return CreateKivCardMage(look);
        case RoleId::Archer: return CreateKivCardArcher(look);
        case RoleId::None: break;
    }
    // Reached for None and for a value outside the enum, so the caller must test the result before
    // adding it.
    return nullptr;
}

class PartnerCell final : public Layout {
public:
    explicit PartnerCell(const PartnerCellLook& look) : Layout("TeamPartnerCell") {
        const std::string icon = kivDocInfo->GetCardIcon(look.card);
        // An empty icon would make the class tile show the layout's own head, so no tile is built
        // and the head stays empty.
        if (!icon.empty()) {
            NodePtr tile = classTile(kivDocInfo->GetCardRole(look.card), {.owned = look.owned,
                                                                          .icon = icon,
                                                                          .stars = look.stars,
                                                                          .advance = look.advance,
                                                                          .buttonTag = look.tag,
                                                                          .button = HeadButton::Shown});
            if (tile) node("nodeHead").add(std::move(tile));
        }
        // No name leaves the layout's text in place, whereas an empty one clears it.
        if (look.name) label("txtName").setText(*look.name);
        label("txtLevel").setText(look.level);
        if (!look.owned) play("Gray");
    }
};

}  // namespace

NodePtr CreateTeamPartnerAtt(PartnerDbid partner, AttSelect select) { return makeNode<PartnerAttRow>(partner, select); }

NodePtr CreateTeamPartnerCell(const PartnerCellLook& look) { return makeNode<PartnerCell>(look); }

}  // namespace kiv
