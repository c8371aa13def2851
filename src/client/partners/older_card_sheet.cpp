/*
 * Shows the attributes of one card and lets a class banner be unfolded and folded on the same
 * sheet. The constructor fills in level, battle ability and the table of figures once; nothing
 * reads them again later. Each table entry joins a layout outlet, the getter that supplies its
 * value and the way to write it, so another figure takes only another entry. The role reaches the
 * banner code through the buttons' tags.
 */
#include <cmath>

#include "client/login/login.h"
#include "client/partners/older_partners.h"
#include "client/screen.h"

namespace kiv {
namespace {

/// How a figure is written.
enum class Written { Whole, Rate, WholePercent };

using EquipFigure = double (EquipmentData::*)(EquipId);

// The getter is a pointer to a member of `EquipmentData`, which lets one loop read all the
// figures. Entries that name no way of writing are written whole.
struct Figure {
    const char* outlet;
    EquipFigure getter;
    Written written = Written::Whole;
};

/// In the order in which they are filled.
constexpr std::array figures{
    Figure{"txtHP", &EquipmentData::GetEquipHp},
    Figure{"txtPDamage", &EquipmentData::GetEquipPDamage},
    Figure{"txtDespDamage", &EquipmentData::GetEquipDespDamage},
    Figure{"txtMDamage", &EquipmentData::GetEquipMDamage},
    Figure{"txtDesmDamage", &EquipmentData::GetEquipDesmDamage},
    Figure{"txtFatalDamage", &EquipmentData::GetEquipFatalDamage},
    Figure{"txtTenacityDamage", &EquipmentData::GetEquipTenacityDamage},
    Figure{"txtStrength", &EquipmentData::GetEquipStrength},
    Figure{"txtDexterity", &EquipmentData::GetEquipDexterity},
    Figure{"txtIntelligence", &EquipmentData::GetEquipIntelligence},
    Figure{"txtStamina", &EquipmentData::GetEquipStamina},
    Figure{"txtCrit", &EquipmentData::GetEquipCrit, Written::Rate},
    Figure{"txtExcellent", &EquipmentData::GetEquipExcellent, Written::Rate},
    Figure{"txtPerfect", &EquipmentData::GetEquipPerfect, Written::Rate},
    Figure{"txtHpRecover", &EquipmentData::GetEquipHpRecover, Written::WholePercent},
    Figure{"txtPickRange", &EquipmentData::GetEquipPickRange},
    Figure{"txtBolt", &EquipmentData::GetEquipBolt},
    Figure{"txtResBolt", &EquipmentData::GetEquipResBolt},
    Figure{"txtDark", &EquipmentData::GetEquipDark},
    Figure{"txtResDark", &EquipmentData::GetEquipResDark},
    Figure{"txtPoison", &EquipmentData::GetEquipPoison},
    Figure{"txtResPoison", &EquipmentData::GetEquipResPoison},
    Figure{"txtResChaosRate", &EquipmentData::GetEquipResChaosRate},
    Figure{"txtRescSealRate", &EquipmentData::GetEquipRescSealRate},
    Figure{"txtResFreezeRate", &EquipmentData::GetEquipResFreezeRate},
};

// Values are rounded down, never to the nearest: 12.9 as `Whole` gives "12", 0.257 as `Rate` gives
// "25%" and 7.8 as `WholePercent` gives "7%". A negative fraction goes down too, so -0.5 becomes
// -1. The value must be finite, because converting an infinity or NaN to an integer is undefined;
// the constructor checks this first.
std::string written(double value, Written how) {
    switch (how) {
        case Written::Whole: return format("%d", static_cast<long long>(std::floor(value)));
        case Written::Rate: return format("%d%%", static_cast<long long>(std::floor(value * 100)));
        case Written::WholePercent: return format("%d%%", static_cast<long long>(std::floor(value)));
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// The outlet that receives the banner, and the timelines the sheet plays when it unfolds and
// folds.
struct ClassBanner {
    const char* holder;
    const char* unfold;
    const char* fold;
};

/// By `RoleId`; none for another value.
const ClassBanner* bannerOf(int role) {
    // Static, so that the pointer handed out stays valid after the call.
    static constexpr std::array banners{
        ClassBanner{"nodeWarroirMarquee", "WarriorEjectUp", "WarriorEjectDown"},
        ClassBanner{"nodeMasterMarquee", "MasterEjectUp", "MasterEjectDown"},
        ClassBanner{"nodeArcherMarquee", "ArcherEjectUp", "ArcherEjectDown"},
    };
    // Roles count from 1: role 1 takes the first banner and role 3 the last, while 0, 4 and
    // negative values give null.
    return role >= 1 && role <= std::ssize(banners) ? &banners[role - 1] : nullptr;
}

/// The sheet reads the card by its kind, as the older partner screens did, for the level and the attributes alike.
class CardSheet final : public Layout {
public:
    CardSheet(int index, RoleId role) : Layout("CardAttribute") {
        play("Appear");
        button("btnDown").hide();
        const PartnerId card = kivDocInfo->GetCardUid(kivDocInfo->GetCardDbid(index));
        // The handlers learn the role only from the tag of the pressed button. It starts on
        // `btnUp`, and `unfold` copies it to `btnDown` for `fold` to read.
        button("btnUp").setTag(raw(role));
        button("btnLeft").setTag(index);
        button("btnRight").setTag(index);
        // The sheet starts folded, with the up arrow and `btnUp` showing, which is also how `fold`
        // leaves them.
        showArrow(true);

        if (Label* level = figureLabel("txtCurrentLevel"))
            level->setText(kivDocInfo->GetCardLevel(PartnerDbid(raw(card))));
        if (Label* power = figureLabel("txtBattleAblity")) power->setText(kivDocInfo->GetCardBattleAbility(card));
        // Seen as its `EquipmentData` base, so that the table's member pointers can be called on
        // it.
        EquipmentData& figuresOf = *kivDocInfo;
        for (const Figure& figure : figures) {
            Label* shown = figureLabel(figure.outlet);
            // The card's kind is passed as an `EquipId` because the getters take that type; it is
            // the same number that was used for the level above.
            const double value = (figuresOf.*figure.getter)(EquipId(raw(card)));
            // A figure the core has no number for keeps what the layout shows.
            if (shown && std::isfinite(value)) shown->setText(written(value, figure.written));
        }

        bind("pressedUp", [this](Button& sender) { unfold(sender.tag()); });
        bind("pressedDown", [this](Button& sender) { fold(sender.tag()); });
        bind("pressedLeft", [] {});
        bind("pressedRight", [] {});
    }

private:
    /// A figure whose outlet the layout lacks is left out.
    Label* figureLabel(const char* outlet) const { return dynamic_cast<Label*>(find(outlet)); }

    void unfold(int role) {
        showHolders(true);
        button("btnUp").hide();
        button("btnDown").show();
        // A role without a banner still switches buttons, arrows and holders; only the timeline
        // and the banner are left out.
        if (const ClassBanner* banner = bannerOf(role)) addBanner(*banner, banner->unfold, role);
        showArrow(false);
        // Without this tag `fold` would not know which class to fold.
        button("btnDown").setTag(role);
    }

    void fold(int role) {
        button("btnDown").hide();
        button("btnUp").show();
        if (const ClassBanner* banner = bannerOf(role)) addBanner(*banner, banner->fold, role);
        showArrow(true);
        showHolders(false);
    }

    /// Earlier banners stay in their holder under the new one.
    void addBanner(const ClassBanner& banner, const char* timeline, int role) {
        // The timeline belongs to the sheet's own layout, while the banner is a separate node put
        // into the holder.
        play(timeline);
        node(banner.holder).add(CreateChoiceRoleMarquee(RoleId(role)));
    }

    void showArrow(bool up) {
        node("spriteUp").setVisible(up);
        node("spriteDown").setVisible(!up);
    }

    // The holders are switched together whatever the role, so neither caller needs to know which
    // of them is filled.
    void showHolders(bool shown) {
        for (const char* holder : {"nodeWarroirMarquee", "nodeMasterMarquee", "nodeArcherMarquee"})
            node(holder).setVisible(shown);
    }
};

}  // namespace

NodePtr CreateCardAttribute(int index, RoleId role) { return makeNode<CardSheet>(index, role); }

}  // namespace kiv
