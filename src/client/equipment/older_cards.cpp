/*
 * Builds the cards of the older equipment list and a small attribute panel, and defines helpers
 * that other equipment screens share. A card reads its piece once, in the constructor, keeps
 * level, star, strengthening and class in fields, and draws itself from those and from kivDocInfo;
 * it does not refresh itself afterwards. Worn and bag cards are one class, told apart by a kind
 * that decides on the button, the star fallback and the bonus. Control leaves a bag card through
 * its equip button, whose tag carries the piece to wear() and on to the team page.
 */
#include <cmath>

#include "client/equipment/older_parts.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int randomLines = 4;

/// The colour plate of a main attribute: its background, its mark and the colour of its number.
struct Plate {
    const char* background;
    const char* mark;
    Color number;
};

constexpr Color redNumber{42, 0, 0};
constexpr Color blueNumber{0, 0, 60};
constexpr Color purpleNumber{38, 0, 48};
constexpr Color greenNumber{8, 25, 0};

/// In the order of `AttrKind`.
constexpr Plate plates[] = {
    {"spriteRedBg", "spritePdRed", redNumber},
    {"spriteBlueBg", "spriteMdBlue", blueNumber},
    {"spriteRedBg", "spriteDesPdRed", redNumber},
    {"spriteBlueBg", "spriteDesMdBlue", blueNumber},
    {"spriteGreenBg", "spriteToughGreen", greenNumber},
    {"spriteGreenBg", "spriteHPGreen", greenNumber},
    {"spritePurpleBg", "spriteFataPurple", purpleNumber},
};

/// The main attribute of every slot but the weapon's, which has two to choose from.
AttrKind mainKindOf(EquipPart part) {
    // A weapon would fall to the default and get None, so drawBonus() and drawPlate() test for the
    // weapon slot before they ask here.
    switch (part) {
        case EquipPart::Head: return AttrKind::MagicDefence;
        case EquipPart::Body: return AttrKind::PhysicalDefence;
        case EquipPart::OffHand: return AttrKind::Fatal;
        case EquipPart::Ring: return AttrKind::Hp;
        case EquipPart::Necklace: return AttrKind::Tenacity;
        default: return AttrKind::None;
    }
}

/// The weapon's attribute as its gains per level decide it: the larger, physical on a tie; none if both are 0.
AttrKind weaponKindByGrowth(EquipId id) {
    // Growth decides the kind of the bonus and the base value decides the kind of the plate, so
    // one weapon can get two answers: with growths of 1 physical and 2 magic but base values of 50
    // and 40, the bonus follows magic and the plate physical.
    const double physical = kivDocInfo->GetEquipPDamageAdd(id);
    const double magic = kivDocInfo->GetEquipMDamageAdd(id);
    if (physical == 0 && magic == 0) return AttrKind::None;
    return magic > physical ? AttrKind::MagicAttack : AttrKind::PhysicalAttack;
}

/// The same by the base values: magic only where it is larger.
AttrKind weaponKindByBase(EquipId id) {
    const double physical = kivDocInfo->GetEquipPDamage(id);
    const double magic = kivDocInfo->GetEquipMDamage(id);
    if (physical == 0 && magic == 0) return AttrKind::None;
    return magic > physical ? AttrKind::MagicAttack : AttrKind::PhysicalAttack;
}

enum class CardKind { Worn, Bag };

/// A row of the older equipment list.
class OlderCard final : public Layout {
public:
    // The level is raised to at least 1 because drawBonus() counts level_ - 1 steps of growth; a
    // level of 0 would take one step away.
    OlderCard(EquipId id, EquipDbid dbid, CardKind kind)
        : Layout("Equipment"),
          id_(id),
          dbid_(dbid),
          kind_(kind),
          role_(orWarrior(kivPlayerInfo->getCurrentPlayerRole())),
          part_(kivDocInfo->GetEquipPart(id)),
          level_(std::max(kivDocInfo->GetEquipLevel(dbid), 1)),
          star_(kivDocInfo->GetEquipStar(dbid)),
          strengthen_(kivDocInfo->GetEquipIntensify(dbid)),
          suit_(kivDocInfo->GetEquipSuitId(id) > 0) {
        drawRandomAttributes();
        drawClass();
        label("EquipedName").setText(kivDocInfo->GetEquipName(id));
        label("EquipedLevel").setText(format("LV%d", level_));
        label(worn() ? "AttackValue" : "AttackValue1").setText(floored(kivDocInfo->GetEquipAbility(dbid)));
        // The two power labels share one place in the layout; only the card's own is seen.
        node(worn() ? "AttackValue1" : "AttackValue").hide();
        setPicture(node("EquipPicture"), kivDocInfo->GetEquipIcon(id));
        drawBonus();
        drawPlate();
        showFirst(*this, "star", olderTopStar, starsShown());
        node("spriteIntensify").setVisible(strengthen_ != 0);
        if (strengthen_ != 0) label("labelIntensify").setText(strengthen_);
        if (worn()) setBadge(node("nodeRedDot"), canImprove());
        // The handler captures nothing. The piece travels in the button's tag, which drawClass()
        // sets where it shows the button.
        bind("pressedEquipButton", [](Button& sender) { wear(EquipDbid(sender.tag())); });
    }

private:
    static RoleId orWarrior(RoleId role) { return role == RoleId::None ? RoleId::Warrior : role; }

    bool worn() const { return kind_ == CardKind::Worn; }

    void drawRandomAttributes() {
        for (int index = 0; index < randomLines; ++index) {
            // The data counts from 0 and the layout from 1, so index 0 fills spriteBG1, nodeAtt1
            // and txtAtt1. An empty place, attribute 0, hides its background and skips the lookups
            // below.
            const RandomAttrId attribute = kivDocInfo->GetEquipRandomAttribute(dbid_, index);
            node(format("spriteBG%d", index + 1)).setVisible(attribute != 0);
            if (attribute == 0) continue;
            const AttrValue details = kivDocInfo->GetRandomAttributeDetails(attribute);
            const std::string picture = format("ic_equip_extra_text_%d.png", details.kind);
            if (kivDocInfo->LoadSpritePlist(picture)) setAttributeName(node(format("nodeAtt%d", index + 1)), picture);
            // A value of 3.7 reads 3% for a rate and 3 for a plain number.
            label(format("txtAtt%d", index + 1))
                .setText(format("%d%s", floored(details.value), isRate(details.kind) ? "%" : ""));
        }
    }

    // A worn card shows its class picture and no equip button. A bag card gets the button only
    // when its piece belongs to the class being played; another class's piece plays Noequip and
    // returns before the tag and the power comparison.
    void drawClass() {
        static constexpr std::array pictures{"WPicSS", "MPicSS", "APicSS"};
        static constexpr std::array timelines{"Worrior", "Master", "Archer"};
        const auto showPicture = [this](RoleId role) {
            // Class 2 shows the second picture and hides the other two; a class outside 1 to 3
            // hides all three.
            for (int i = 0; i < std::ssize(pictures); ++i) node(pictures[i]).setVisible(raw(role) == i + 1);
        };
        if (worn()) {
            if (raw(role_) >= 1 && raw(role_) <= 3) play(timelines[raw(role_) - 1]);
            showPicture(role_);
            node("btnEquip").hide();
            return;
        }
        if (kivDocInfo->GetEquipRole(dbid_) != role_) {
            play("Noequip");
            return;
        }
        showPicture(role_);
        play("Equip");
        node("btnEquip").show();
        button("btnEquip").setTag(raw(dbid_));
        drawCompareMark();
    }

    void drawBonus() {
        Label& text = label("txtAdd");
        text.setVisible(level_ > 1 || strengthen_ != 0);
        if (!text.visible()) return;
        const AttrKind kind = part_ == EquipPart::Weapon ? weaponKindByGrowth(id_) : mainKindOf(part_);
        const double growth = mainAttributeGrowth(id_, kind);
        if (kind == AttrKind::None || (part_ != EquipPart::Weapon && growth == 0)) return;
        const double percent = kivDocInfo->GetEquipIntensifyAddValue(role_, suit_, part_, star_, strengthen_);
        // Growth counts from level 1, and percent is a share of the base value. Growth 2.5 at
        // level 4 with base 120 and 10 percent gives 2.5 * 3 + 120 * 0.01 * 10 = 19.5, shown as
        // +19.
        double bonus = growth * (level_ - 1) + mainAttributeBase(id_, kind) * 0.01 * percent;
        // A bag card shows at least one point for each strengthen grade and each level past the
        // first: grade 3 at level 4 reads +6 even where the formula gives 4.2.
        if (!worn()) bonus = std::max(bonus, static_cast<double>(strengthen_ + level_ - 1));
        text.setText(format("+%d", floored(bonus)));
    }

    void drawPlate() {
        for (const Plate& plate : plates) {
            // Some rows share a background, so all are hidden before one plate is shown. Hiding
            // the rest afterwards could take away the background just shown.
            node(plate.background).hide();
            node(plate.mark).hide();
        }
        const AttrKind kind = part_ == EquipPart::Weapon ? weaponKindByBase(id_) : mainKindOf(part_);
        if (kind == AttrKind::None) return;
        const double base = mainAttributeBase(id_, kind);
        // A worn card with a base value of 0 stays without a plate, while a bag card goes on and
        // shows its plate with 0.
        if (worn() && base == 0) return;
        // Kinds count from 1 and rows from 0. The rows must keep the order of the kinds, or a card
        // takes another attribute's mark and colour.
        const Plate& plate = plates[raw(kind) - 1];
        node(plate.background).show();
        node(plate.mark).show();
        label("txtDamage").setText(floored(base));
        label("txtDamage").setColor(plate.number);
    }

    /// The worn card shows five stars for a grade outside 1 to 5, the bag card one for a grade below 1.
    int starsShown() const {
        if (worn()) return star_ >= 1 && star_ <= olderTopStar ? star_ : olderTopStar;
        return std::clamp(star_, 1, olderTopStar);
    }

    bool canImprove() const {
        // One possible improvement is enough for the dot: a level, a strengthen grade or a star.
        // The star needs its rules met and also a y other than 0 from GetStarUpId().
        if (CheckEquipLevelUp(dbid_) || CheckEquipStrengthen(dbid_) == StrengthenCheck::Ready) return true;
        return meetsStarUpRules(dbid_) && kivDocInfo->GetStarUpId(id_).y != 0;
    }

    void drawCompareMark() {
        // The own character is selected before wornPiece() looks up the piece to compare with.
        // Equal power hides both triangles.
        selectOwnCharacter();
        const double difference = kivDocInfo->GetEquipAbility(dbid_) - kivDocInfo->GetEquipAbility(wornPiece(part_));
        node("spriteTriangleAdd").setVisible(difference > 0);
        node("spriteTriangleDec").setVisible(difference < 0);
        if (difference > 0) label("addNum").setText(floored(difference));
        // The sign is dropped before rounding, so a loss of 50.5 reads 50; rounding first would
        // give 51.
        if (difference < 0) label("decNum").setText(floored(-difference));
    }

    /// Wears the piece of the tag, whatever it is, and goes to the role page.
    static void wear(EquipDbid dbid) {
        const RoleId role = orWarrior(kivPlayerInfo->getCurrentPlayerRole());
        kivPlayerInfo->setPlayerRole(role);
        // The tag holds only the dbid, so the owned pieces are searched for the entry that gives
        // the slot. If none matches, nothing is worn and the page still changes.
        const int count = kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0);
        for (int i = 0; i < count; ++i) {
            if (kivDocInfo->GetEquipDbid(i) != dbid) continue;
            wearPiece(kivDocInfo->GetEquipPart(kivDocInfo->GetEquipId(i)), dbid);
            break;
        }
        goToPage(PageId::Team);
    }

    EquipId id_;
    EquipDbid dbid_;
    CardKind kind_;
    RoleId role_;
    EquipPart part_;
    int level_;
    int star_;
    int strengthen_;
    bool suit_;
};

class AttributePanel final : public Layout {
public:
    AttributePanel() : Layout("EquipmentAttribute") {
        // The getters answer for the character selected last, which may be another class's.
        selectOwnCharacter();
        label("critNum").setText(kivPlayerInfo->GetCrit());
        label("excNum").setText(kivPlayerInfo->GetExcellent());
        label("pickNum").setText(kivPlayerInfo->GetPickRange());
        label("boltNum").setText(kivPlayerInfo->GetBolt());
    }
};

}  // namespace

bool meetsStarUpRules(EquipDbid dbid) {
    // The level is checked against the present star and the strengthening against the next one: a
    // piece of 2 stars needs the level listed for 2 and the grade listed for 3. The top star fails
    // first, so the tables are not asked about a star beyond it.
    const EquipPart part = kivDocInfo->GetEquipPart(kivDocInfo->GetEquipIdByDbid(dbid));
    const int star = kivDocInfo->GetEquipStar(dbid);
    return star < olderTopStar && kivDocInfo->GetEquipLevel(dbid) >= kivDocInfo->GetEquipStarUpLevel(part, star) &&
           kivDocInfo->GetEquipIntensify(dbid) >= kivDocInfo->GetEquipStarUpIntensify(part, star + 1);
}

void showFirst(const Layout& screen, std::string_view prefix, int size, int count) {
    // Sizes 5 and count 3 show places 1 to 3 and hide 4 and 5. Every place is set, so a later call
    // with a smaller count also clears the surplus.
    for (int i = 1; i <= size; ++i) screen.node(format("%s%d", prefix, i)).setVisible(i <= count);
}

// Rounds down, not towards zero: 7.9 gives 7 and -0.5 gives -1.
int floored(double value) { return static_cast<int>(std::floor(value)); }

ProgressBar& placeBar(Node& holder, const std::string& picture, float percent) {
    // The bar is moved into the holder and the caller gets a plain reference, which must not
    // outlive the bar's place there.
    auto bar = makeNode<ProgressBar>();
    bar->setPicture(picture);
    bar->setSize(holder.size());
    bar->setAnchor({0, 0});
    bar->setPercent(percent);
    return holder.setChild(std::move(bar));
}

void openEnhancementOnRoot(NodePtr (*create)(EquipPart), EquipPart part) {
    globals.ReturnBackIndex = 0;
    // A different running scene is left first; the page is created and mounted after that change,
    // not before it.
    if (!globals.GameScene || globals.GameScene.get() != director().runningScene()) goToPage(PageId::None);
    mountPage(create(part));
    ShowMainUiButtonControls(MainTab::None);
}

NodePtr CreateEquipment(EquipId id, EquipDbid dbid) { return makeNode<OlderCard>(id, dbid, CardKind::Worn); }
NodePtr CreateUnEquipment(EquipId id, EquipDbid dbid) { return makeNode<OlderCard>(id, dbid, CardKind::Bag); }
NodePtr CreatEquipmentAttribute() { return makeNode<AttributePanel>(); }

}  // namespace kiv
