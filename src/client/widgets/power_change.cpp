/*
 * Compares the character's figures with a stored snapshot and shows the differences in a popup
 * that removes itself. A screen stores the snapshot before its request; on the reply
 * showPowerChange checks for a change, builds the popup from old and new figures, and then stores
 * the new ones. Snapshots, the attribute table and the entries share one order, with battle power
 * last. The popup and the functions behind it rely on that last place.
 */
#include "client/widgets/power_change.h"

#include "client/equipment/equipment.h"
#include "client/screen.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

// The getter is a template argument, not a captured value, so the lambda captures nothing and can
// convert to the plain function pointer that PlayerAttribute holds.
template <double (PlayerInfo::*getter)()>
constexpr PlayerAttribute whole(LanguageId caption) {
    return {[](PlayerInfo& player) { return (player.*getter)(); }, caption, false};
}

// Scales a fraction to per cent before anything is rounded: 0.125 reads as 12.5, and later
// comparisons see the whole part 12.
template <double (PlayerInfo::*getter)()>
constexpr PlayerAttribute rate(LanguageId caption) {
    return {[](PlayerInfo& player) { return (player.*getter)() * 100; }, caption, true};
}

constexpr double popupSeconds = 20;
// Battle power has no line of its own, which leaves 26 lines for the other attributes.
constexpr int maxLines = playerAttributeCount - 1;
constexpr Color fallColour{255, 0, 0};

// Drops the sign and the fraction, so -3.7 gives 3; callers show the direction by a sign or a
// colour.
std::int64_t magnitude(double value) { return static_cast<std::int64_t>(std::abs(value)); }

void removeInTime(Node& node) { node.run(act::sequence({act::delay(popupSeconds), act::removeSelf()})); }

/// More lines take longer to read.
double readingSeconds(int lines) { return 2 + (lines - 1) * 8 / 60.0; }

// Expects entries as abilityChanges makes them: attribute lines first, battle power at the end.
// The sign of that last entry alone chooses between the blue and the red variant, even if single
// attributes moved the other way.
class PowerChangePopup final : public Layout {
public:
    explicit PowerChangePopup(const std::vector<AbilityChangeEntry>& entries) : Layout("GeneralAtkUp") {
        const double power = entries.empty() ? 0 : entries.back().Value;
        // The last entry is the power, so four entries make three lines and play "blue3" or
        // "red3". An empty list would give -1, which the clamp turns into 0.
        const int lines = std::clamp(static_cast<int>(entries.size()) - 1, 0, maxLines);
        const bool rose = power >= 0;

        label(rose ? "labelAbilityBlue" : "labelAbilityRed").setText(magnitude(power));
        if (rose) playSound("UI_zhanlitisheng");
        for (int line = 0; line < lines; ++line) showLine(line, entries[line]);
        node("attributes").setVisible(lines > 0);
        node(rose ? "rise" : "fall").show();
        // Has to follow the showing and hiding above, as the layout is arranged by what is
        // visible.
        reflow();

        play(format("%s%d", rose ? "blue" : "red", lines));
        node("nodeAbility").setChild(CreateGeneralAtkUpNumber(rose ? PowerColour::Blue : PowerColour::Red, lines));
        Node& sparks = add(makeNode<Particles>(rose ? "duang_uishengxing_01.plist" : "duang_uishengxing_02.plist"), 10);
        sparks.setY(node("nodeAbility").position().y - node("plate").size().height / 2);
        // Four lines are given 2 + 3 * 8 / 60 = 2.4 seconds, and the plate starts to leave at the
        // same moment.
        sparks.run(act::sequence({act::delay(readingSeconds(lines)), act::removeSelf()}));
        // Fades once read: a plate left for the whole 20 seconds would hide the page that the player goes on with.
        after(readingSeconds(lines), [this] { play("leave"); });
        removeInTime(*this);
    }

private:
    void showLine(int line, const AbilityChangeEntry& entry) {
        // Entry positions count from 1 and the table from 0. A position of 0 or beyond the table
        // makes at() throw.
        const PlayerAttribute& attribute = playerAttributes.at(entry.I - 1);
        node(format("pair%d", line / 2 + 1)).show();
        Label& text = label(format("labelAtt%d", line + 1));
        text.show();
        text.setText(format("%s %s%d%s", language(attribute.caption), entry.Value < 0 ? "-" : "+",
                            magnitude(entry.Value), attribute.percent ? "%" : ""));
        if (entry.Value < 0) text.setColor(fallColour);
    }
};

}  // namespace

const std::array<PlayerAttribute, playerAttributeCount> playerAttributes{
    whole<&PlayerInfo::GetPDamage>(5231),        whole<&PlayerInfo::GetMDamage>(5232),
    whole<&PlayerInfo::GetDespDamage>(5233),     whole<&PlayerInfo::GetDesmDamage>(5234),
    whole<&PlayerInfo::GetTenacityDamage>(5235), whole<&PlayerInfo::GetHp>(5236),
    whole<&PlayerInfo::GetFatalDamage>(5237),    whole<&PlayerInfo::GetStrength>(5238),
    whole<&PlayerInfo::GetIntelligence>(5239),   whole<&PlayerInfo::GetDexterity>(5240),
    whole<&PlayerInfo::GetStamina>(5241),        rate<&PlayerInfo::GetCrit>(5242),
    rate<&PlayerInfo::GetPerfect>(5244),         rate<&PlayerInfo::GetExcellent>(5243),
    whole<&PlayerInfo::GetBolt>(5277),           whole<&PlayerInfo::GetResBolt>(5278),
    whole<&PlayerInfo::GetDark>(5279),           whole<&PlayerInfo::GetResDark>(5280),
    whole<&PlayerInfo::GetThunder>(5281),        whole<&PlayerInfo::GetResThunder>(5282),
    whole<&PlayerInfo::GetFreezeRate>(5283),     whole<&PlayerInfo::GetResFreezeRate>(5284),
    whole<&PlayerInfo::GetFire>(5285),           whole<&PlayerInfo::GetResFire>(5286),
    whole<&PlayerInfo::GetWind>(5287),           whole<&PlayerInfo::GetResWind>(5288),
    whole<&PlayerInfo::getBattleAbility>(0),
};

PlayerAttributeSnapshot storedAttributes() {
    PlayerAttributeSnapshot values{};
    for (int i = 0; i < std::ssize(values); ++i) values[i] = kivPlayerInfo->getPlayerAttribute(i);
    return values;
}

PlayerAttributeSnapshot currentAttributes() {
    PlayerAttributeSnapshot values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = playerAttributes[i].read(*kivPlayerInfo);
    return values;
}

std::vector<AbilityChangeEntry> abilityChanges(const PlayerAttributeSnapshot& before,
                                               const PlayerAttributeSnapshot& now) {
    std::vector<AbilityChangeEntry> entries;
    for (int i = 0; i < maxLines; ++i) {
        // Whole parts are compared, as the popup shows whole numbers: 10.9 to 11.1 counts as 1,
        // while 10.1 to 10.9 is no change.
        const double change = std::floor(now[i]) - std::floor(before[i]);
        if (change != 0) entries.push_back({i + 1, change});
    }
    // Added even when it is 0, and not rounded, because the popup takes its last entry for the
    // power.
    entries.push_back({maxLines + 1, now.back() - before.back()});
    return entries;
}

bool CheckPlayAttandAbility() {
    const PlayerAttributeSnapshot before = storedAttributes();
    const PlayerAttributeSnapshot now = currentAttributes();
    // Covers battle power too, so a change there alone is enough to open a popup, which then has
    // no attribute lines.
    return !std::equal(before.begin(), before.end(), now.begin(),
                       [](double a, double b) { return std::floor(a) == std::floor(b); });
}

bool showPowerChange(const PowerChangeOptions& options) {
    if (!CheckPlayAttandAbility()) return false;
    // The set bonuses are looked up only on request. If there are some, their banners open in
    // place of the popup, and this function does not store a snapshot itself.
    const auto bonuses = options.setBonusBanners ? CheckIsAttAddInfo() : std::vector<SetBonusChange>{};
    if (bonuses.empty()) {
        showPowerChangePopup(options);
    } else {
        showCentred(CreateAttAddOpenTips(bonuses), DlgLayerZ);
    }
    return true;
}

void showPowerChangePopup(const PowerChangeOptions& options) {
    Node& popup = showCentred(CreatAbilityChange(storedAttributes()), DlgLayerZ);
    if (options.cameraMask != 0) popup.setCameraMask(options.cameraMask);
    // Comes after the popup is built: stored earlier, the new figures would replace the old ones
    // and every difference would be 0.
    if (!options.keepSnapshot) kivPlayerInfo->setPlayerAttribute();
}

NodePtr CreatAbilityChange(const PlayerAttributeSnapshot& before) {
    // The current figures are those of the selected character, so the selection has to come before
    // they are read.
    selectOwnCharacter();
    auto holder = makeNode<Node>();
    holder->add(CreateGeneralAtkUp(abilityChanges(before, currentAttributes())));
    // Goes with its popup, or empty holders would pile up on the root scene, which lasts the whole session.
    removeInTime(*holder);
    return holder;
}

NodePtr CreateGeneralAtkUp(const std::vector<AbilityChangeEntry>& entries) {
    return makeNode<PowerChangePopup>(entries);
}

NodePtr CreateGeneralAtkUpNumber(PowerColour colour, int lines) {
    constexpr int digitNodes = 6;
    constexpr float digitWidth = 19;
    auto number = makeNode<Layout>("GeneralAtkUpNumber");
    // Set before the check below, so that a number returned without digits is removed in time as
    // well.
    removeInTime(*number);
    const bool blue = colour == PowerColour::Blue;
    if (lines < 0 || lines > maxLines || (!blue && colour != PowerColour::Red)) return number;

    selectOwnCharacter();
    // This is the total power now, not the change that the popup's own label shows.
    const std::string power = std::to_string(magnitude(kivPlayerInfo->getBattleAbility()));
    const int digits = std::min(static_cast<int>(power.size()), digitNodes);
    const char* name = blue ? "Blue" : "Red";
    number->play(blue ? "normal1" : "normal2");
    for (const int copy : {1, 2}) number->label(format("labelNowAbility%s%d", name, copy)).setText(power);
    for (int i = 1; i <= digitNodes; ++i) number->node(format("node%s%d", name, i)).setVisible(i <= digits);
    Node& group = number->node(blue ? "nodeBLUE" : "nodeRED");
    // Hidden digit nodes would leave the number off centre, so the group moves left by half a
    // digit for each: four digits out of six shift it by 19.
    group.setX(group.position().x - digitWidth / 2 * static_cast<float>(digitNodes - digits));
    return number;
}

}  // namespace kiv
