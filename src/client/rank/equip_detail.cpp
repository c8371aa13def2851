/*
 * Shows a ranked piece of equipment in a popup, either alone or below the player's own piece of
 * the same slot. The constructor creates the cards first, because their heights decide where the
 * header and then the cards themselves go. The player's role is read before any card is made, and
 * is selected again when the popup is touched or closed.
 */
#include "client/equipment/equipment.h"
#include "client/rank/parts.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr float cardGap = 8;

/// A ranked piece, alone or under the piece that the player wears in its slot. Whatever a touch left the player
/// service answering for, the player's own character is selected again.
class RankedPiecePopup final : public Dialog {
public:
    RankedPiecePopup(EquipDbid dbid, RankEquipPopup mode, RankListType list)
        : Dialog("PlayerRankEquipLayer"), role_(kivPlayerInfo->getCurrentPlayerRole()) {
        const EquipId id = kivDocInfo->GetEquipIdByDbid(dbid);
        const RoleId wearer = kivDocInfo->GetEquipRoleLimit(id);
        if (mode == RankEquipPopup::Compare) {
            play("appCompare");
            const float lower = place("nodeEquip", CreatePlayerRankEquipment(id, dbid, wearer, RankedCardMode::Ranked));
            // The equipment lists follow the order of the slots from `Weapon` on: `Weapon` gives
            // part 1 and the list after it part 2. Comparing therefore needs an equipment list,
            // while the other mode ignores `list`.
            const auto part = EquipPart(raw(list) - raw(RankListType::Weapon) + 1);
            const EquipDbid own = kivPlayerInfo->getEquipDbidByUid(part);
            kivPlayerInfo->setPlayerRole(role_);
            // With nothing worn there, the card for the empty slot gets the part number in place
            // of an equipment id, and no dbid.
            const float upper = place(
                "nodeNowEquip",
                own ? CreatePlayerRankEquipment(kivDocInfo->GetEquipIdByDbid(own), own, role_, RankedCardMode::Worn)
                    : CreatePlayerRankEquipment(EquipId(raw(part)), {}, role_, RankedCardMode::EmptySlot));
            // Cards are placed by their centres, downwards from `top`. With heights 100 and 80 the
            // header is placed for 188; if `top` is then 90, the upper centre is 40 and the lower
            // -58, so the edges at -10 and -18 leave the gap of 8.
            const float top = placeHeader(upper + cardGap + lower);
            node("nodeNowEquip").setY(top - upper / 2);
            node("nodeEquip").setY(top - upper - cardGap - lower / 2);
        } else {
            play("app");
            logInfo("dbid = %dequipid = %d", dbid, id);
            const float height =
                place("nodeNoEquip", CreatePlayerRankEquipment(id, dbid, wearer, RankedCardMode::Alone));
            node("nodeNoEquip").setY(placeHeader(height) - height / 2);
        }
        onTapAnywhere([this] { kivPlayerInfo->setPlayerRole(role_); });
        bind("pressedUpTEChangeBack", [this] {
            playSound("UI_close");
            kivPlayerInfo->setPlayerRole(kivPlayerInfo->getCurrentPlayerRole());
            dismissAtOnce();
        });
    }

private:
    float place(const char* holder, std::unique_ptr<Layout> card) {
        return placeEquipCard(*this, holder, std::move(card));
    }
    float placeHeader(float cards) { return placeCardHeader(*this, cards); }

    RoleId role_;
};

}  // namespace

NodePtr CreatePlayerRankEquipDetail(EquipDbid dbid, RankEquipPopup mode, RankListType list) {
    return makeNode<RankedPiecePopup>(dbid, mode, list);
}

}  // namespace kiv
