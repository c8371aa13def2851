/*
 * Shows a card for an equipment template, before any actual piece exists, so it works from the
 * template id alone. The constructor fills in the pictures, main attribute and stars, adds the
 * suit section for pieces that belong to one, and then lays the card out again around what is
 * hidden. A tap anywhere closes it and dispatches show3D.
 */
#include "client/equipment/equipment.h"
#include "client/map/map.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int maxStars = 7;
constexpr int slotRows = 5;
constexpr int suitTiers = 3;
constexpr int linesPerTier = 3;
constexpr int mainAttributeKinds = 7;

constexpr std::array<const char*, 6> partPictures{"ic_bp_part_show_weapon_1.png", "ic_bp_part_show_head_1.png",
                                                  "ic_bp_part_show_body_1.png",   "ic_bp_part_show_treasure_1.png",
                                                  "ic_bp_part_show_ring_1.png",   "ic_bp_part_show_neckless_1.png"};

// Any role other than mage or archer gets the warrior's badge.
const char* classBadge(RoleId role) {
    return role == RoleId::Mage     ? "ic_backpack_role_master.png"
           : role == RoleId::Archer ? "ic_backpack_role_archer.png"
                                    : "ic_backpack_role_warrior.png";
}

/// What a piece of this template would be like. Any touch closes it.
class EquipDropCard final : public Dialog {
public:
    explicit EquipDropCard(EquipId id) : Dialog("MapOutMainEquip") {
        setPicture(node("nodeRole"), classBadge(kivDocInfo->GetEquipRoleLimit(id)));
        setPicture(node("nodeIcon"), "l_" + kivDocInfo->GetEquipIcon(id));
        setPicture(node("nodeUPEBg"), "icon_backpack_bg_1.png");
        setPicture(node("nodeSuitBg"), "ic_backpack_suit_plus_1.png");

        const AttrValue main = kivDocInfo->GetEquipMainAttributeByUid(id);
        // Pictures exist for kinds 1 to 7; for another kind the node keeps what the layout gave
        // it.
        if (raw(main.kind) >= 1 && raw(main.kind) <= mainAttributeKinds) {
            setPicture(node("nodeMainAttribute"), format("ic_equip_main_attrib_text%d.png", main.kind));
        }
        // Rounded down, so 12.9 reads 12.
        label("labelMainAttribute").setText(static_cast<std::int64_t>(std::floor(main.value)));
        showStars(kivDocInfo->GetLocalEquipStar(id));

        const SuitId suit = kivDocInfo->GetEquipSuitId(id);
        // Suit ids start at 1, and anything lower means no suit. The name has a different label in
        // each case.
        node("NodeSuitNode").setVisible(suit >= 1);
        label(suit >= 1 ? "labelUpNameSuit" : "labelUPEName").setText(kivDocInfo->GetEquipName(id));
        if (suit >= 1) showSuit(id, suit);
        // Follows the changes of visibility, so that the room of hidden parts is closed up.
        reflow();

        onTapAnywhere([this] {
            dispatch(event::show3D);
            dismissAtOnce();
        });
    }

private:
    void showStars(int stars) {
        // A count outside 0 to 7 is shown as 7.
        if (stars < 0 || stars > maxStars) stars = maxStars;
        for (int i = 1; i <= maxStars; ++i) node(format("star%d", i)).setVisible(i <= stars);
        // A piece has one random row fewer than its stars: 4 stars show 3 rows, 1 star shows none.
        // Zero stars show all five. Seven would give 6, but the loop stops at the five rows there
        // are.
        const int slots = stars == 0 ? slotRows : stars - 1;
        for (int i = 1; i <= slotRows; ++i) {
            for (const char* outlet : {"slot%d", "mark%d", "random%d"}) node(format(outlet, i)).setVisible(i <= slots);
        }
        // Shown for 0 stars and 1 star, the two cases outside the ordinary row count.
        node("labelAttAtt").setVisible(stars <= 1);
    }

    void showSuit(EquipId id, SuitId suit) {
        const std::string suitName = language(kivDocInfo->GetEquipGroupAttName(suit));
        label("labelSuitName").setText(suitName);
        label("labelEquipSuitName").setText(suitName);
        const bool blue = kivDocInfo->GetEquipSuitColor(id) == SuitColour::Blue;
        // The two labels exclude each other: every colour but blue takes the red one.
        node("labelSuitBlue").setVisible(blue);
        node("labelSuitRed").setVisible(!blue);
        setEquipBadge(node("nodeSuitIcon"), id);

        for (int tier = 1; tier <= suitTiers; ++tier) {
            // The layout has three lines a tier, so further attributes are left out.
            for (int i = 0; i < std::min(kivDocInfo->GetSuitAttAmount(suit, tier), linesPerTier); ++i) {
                const RandomAttrId attribute = kivDocInfo->GetSuitAttDetail(suit, tier, i);
                // An empty attribute leaves its line blank; later ones do not move up. Tier 2,
                // index 0 goes to nodeSuitAtt21, since the node names count from 1.
                if (attribute == 0) continue;
                node(format("nodeSuitAtt%d%d", tier, i + 1))
                    .setChild(CreateEquipAttribute(attribute, 0, AttributeLine::SuitInactive));
            }
        }
        // The pictures are fixed and go by position: the first to nodeSuit1, the sixth to
        // nodeSuit6.
        int slot = 0;
        for (const char* picture : partPictures) setPicture(node(format("nodeSuit%d", ++slot)), picture);
    }
};

}  // namespace

NodePtr createDropEquipLayer(EquipId equipment) { return makeNode<EquipDropCard>(equipment); }

}  // namespace kiv
