/*
 * Words one VIP privilege and lays it out as a line of two labels. CreateVipTipTape fetches the
 * pattern, privilegeWords splits it at its last "%" and shownValue supplies the figure for the
 * gap. Only an improved right fills the second label, which starts where the first one ends.
 */
#include "client/home/privilege_line.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int headingNumber = 101;
constexpr Color headingColor{235, 20, 217};
constexpr Color newRightColor{18, 255, 0};

bool isAnyOf(VipRightKind kind, std::initializer_list<VipRightKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool isPerMille(VipRightKind kind) {
    using enum VipRightKind;
    return isAnyOf(kind, {DecomposeBonus, GoldBonus, ExpBonus, PartnerExpBonus, VersusRewardBonus});
}

bool addsToAllowance(VipRightKind kind) {
    using enum VipRightKind;
    return isAnyOf(kind,
                   {EliteResets, WorldBossResets, ExtraEndless, ExtraTrial, VipShopRefreshes, DoubleChallengeResets});
}

// Rates are stored in tenths of a percent: 150 reads "15" and 125 reads "12.5". The versus bonus
// is counted on top of the full 1000, so 200 reads "120".
std::string shownValue(VipRightKind kind, int value) {
    if (kind == VipRightKind::PickRange) return std::to_string(kivDocInfo->GetPickRangebyGameStatsId(value));
    if (!isPerMille(kind)) return std::to_string(value);
    const int perMille = kind == VipRightKind::VersusRewardBonus ? value + 1000 : value;
    return perMille % 10 == 0 ? std::to_string(perMille / 10) : format("%.1f", perMille / 10.0);
}

}  // namespace

PrivilegeWords privilegeWords(PrivilegeStyle style, int number, int value, const std::string& pattern) {
    // Privilege numbers run one ahead of the kinds, so number 1 is kind 0.
    const auto kind = VipRightKind(number - 1);
    const std::size_t place = pattern.rfind('%');
    if (place == std::string::npos) return {pattern, {}};
    const std::string before = pattern.substr(0, place);
    const std::string after = pattern.substr(place + 1);
    const std::string figure = shownValue(kind, value);
    const std::string unit = isPerMille(kind) ? "%" : "";

    // Plain lines leave out the unit: a gold bonus of 150 gives "15" here, "15%" for a new right
    // and "+15%" as a gain.
    if (style == PrivilegeStyle::Plain) return {before + figure + after, {}};
    if (style != PrivilegeStyle::NewRight) return {before, "+" + figure + unit + after};
    if (kind == VipRightKind::ExtraWorldChallenge) return {pattern, {}};
    return {before + (addsToAllowance(kind) ? "+" : "") + figure + unit + after, {}};
}

NodePtr CreateVipTipTape(PrivilegeStyle style, int number, int value, LanguageId text) {
    auto line = makeNode<Layout>("VipTipTape");
    line->play("Normal");
    const PrivilegeWords words = privilegeWords(style, number, value, language(text));
    Label& first = line->label("label1");
    Label& second = line->label("label2");
    first.setText(words.text);
    if (style == PrivilegeStyle::NewRight) first.setColor(number == headingNumber ? headingColor : newRightColor);
    second.setText(words.gain);
    // The first label must have its text by now, since its width places the second.
    second.setX(first.position().x + first.textSize().width);
    return line;
}

}  // namespace kiv
