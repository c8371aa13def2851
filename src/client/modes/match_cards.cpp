/*
 * Builds the cards of the match scenes: the player's own, the other side's slot in its several
 * states, and the marquee and word banners. Both player cards go through `fillCard`, which reads
 * whichever character the global player getters currently answer for. The order of calls therefore
 * matters: the getters must be switched before a card is filled, and they stay switched
 * afterwards. Depth is set by global Z, and cameras are assigned once a card's parts are in place.
 */
#include "client/modes/match_cards.h"

#include <algorithm>

#include "client/modes/modes.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr std::array titleOutlets{"labelWarrior1", "labelMaster1", "labelArcher1"};

/// Writes the title of the career into the class's title label, and returns that label.
Label& writeTitle(Layout& card, RoleId role, CareerId career) {
    // Any role other than mage or archer falls to the warrior's label, matching the red default in
    // `showClassColour`.
    Label& title = card.label(role == RoleId::Mage     ? "labelMaster1"
                              : role == RoleId::Archer ? "labelArcher1"
                                                       : "labelWarrior1");
    title.setText(kivDocInfo->getCurrentTitle(career));
    return title;
}

struct CardOutlets {
    const char* name;
    const char* level;
    const char* power;
    const char* figure;
};

/// The game core's figures stand far back; a card raises its figure and emblem among its own parts.
constexpr float figureGlobalZ = -300;
// Raised figures sit between a card's backing, at -1 or 0, and its texts at 100, so they cover the
// one and never the other.
constexpr float raisedGlobalZ = 10;
constexpr float baseGlobalZ = -1;
constexpr float textGlobalZ = 100;

/// Fills a card for whoever the player getters answer for; the figure, where the card has a place for it, fades in
/// after a delay.
void fillCard(Layout& card, const CardOutlets& outlets, const std::string& name, bool altShow, double figureDelay,
              bool raised) {
    card.label(outlets.name).setText(name);
    card.label(outlets.level).setText(kivPlayerInfo->getLevel());
    card.label(outlets.power).setText(kivPlayerInfo->getBattleAbility());

    // The texts are already written by now; a card without this outlet merely goes without a
    // figure.
    Node* place = card.find(outlets.figure);
    if (!place) return;
    Node& figure = *place;
    LoadPlayerModel(figure, {.scale = 7, .globalZ = figureGlobalZ, .alt = altShow});
    if (raised) {
        // Raises the direct children, so it has to come after `LoadPlayerModel` has put the model
        // in place.
        for (Node* piece : figure.children()) piece->setGlobalZ(raisedGlobalZ);
    }
    figure.setRotation3D({0, -11, 0});
    // Made transparent at once, or the figure would be visible during the delay that precedes the
    // fade.
    figure.setOpacity(0);
    figure.run(act::sequence({act::delay(figureDelay), act::fadeIn(1)}));
}

void assignCameras(Layout& card) {
    // The whole card goes to the foreground first and two pieces are then moved to the background.
    // In the reverse order the first call would take them back.
    card.setCameraMask(userCameraMask(matchForegroundCamera));
    card.node("spriteTai").setCameraMask(userCameraMask(matchBackgroundCamera));
    card.node("spriteShape").setCameraMask(userCameraMask(matchBackgroundCamera));
}

void setGlobalZ(Layout& card, float order, std::initializer_list<const char*> outlets) {
    for (const char* outlet : outlets) card.node(outlet).setGlobalZ(order);
}

void addRaisedEmblem(Layout& card, CareerId career) {
    // `addCareerEmblem` can return null, in which case there is nothing to raise.
    if (Model* emblem = addCareerEmblem(card.node("nodePvpLevel"), career)) emblem->setGlobalZ(raisedGlobalZ);
}

void showPartner(Layout& slot) {
    setGlobalZ(slot, 0, {"spriteTai", "spriteShape", "spriteBlack"});
    setGlobalZ(slot, textGlobalZ,
               {"spriteRedBar", "spriteBlueBar", "spriteYellowBar", "labelWarrior1", "playerOtherName", "OtherLevel",
                "OtherValue", "labelLevelTip"});
    // Argument 0 gives the partner's class and 1 the career, which picks the title and the emblem.
    const auto role = RoleId(kivDocInfo->GetFriendRole(0));
    const CareerId career = kivDocInfo->GetFriendRole(1);
    showClassColour(slot, role, "Bar");
    writeTitle(slot, role, career);
    slot.label("labelLevelTip").setText(language(5499));
    // Without a place for the partner's figure the card stays as laid out, and the getters stay the player's.
    if (!slot.find("node3DOtherModel")) return;
    fillOtherCard(slot, OtherName::Expanded, true);
    addRaisedEmblem(slot, career);
}

void showInviting(Layout& slot) {
    for (const auto& [outlet, frame] : {std::pair{"searchImage", "ic_match_txt_inviting.png"},
                                        std::pair{"matchFailure", "ic_match_txt_inviting2.png"}}) {
        // The picture is replaced only if its frame loads; otherwise the laid-out one stays.
        if (kivDocInfo->LoadSpritePlist(frame)) slot.sprite(outlet).setPicture(frame);
    }
}

}  // namespace

void fillOtherCard(Layout& card, OtherName naming, bool raised) {
    for (const int n : {1, 2}) {
        const std::string prefix = format("duang_ui_a_zhaohuanhuoban_%d_", n);
        const FrameAnimationPtr summoning = GetCacheAnimation(prefix + ".plist", prefix, 21);
        summoning->delay = 1.0 / 24;
        Node& effect = card.node(format("spriteEffect%d", n));
        // Stops what the effect node was running, so that filling a card again does not stack two
        // animations on it.
        effect.stopActions();
        effect.run(act::animate(*summoning));
    }
    // Switches the getters to the other character. It must precede the name below and `fillCard`,
    // which would otherwise show the player's own data.
    kivPlayerInfo->setOtherCharacter(0);
    const std::string name = kivPlayerInfo->getCharName();
    fillCard(card, {"playerOtherName", "OtherLevel", "OtherValue", "node3DOtherModel"},
             naming == OtherName::Expanded ? matchedPlayerName(name) : name, true, 0, raised);
}

bool isInvitingMatch() {
    const CastleCatalog catalog = kivDocInfo->GetCastleCatlog(globals.DefaultCastleId);
    // Elite and double challenge stages qualify by catalogue alone; a normal stage also needs
    // invitations unlocked. Even then, an empty invited list gives false.
    const bool invitable = catalog == CastleCatalog::Elite || catalog == CastleCatalog::DoubleChallenge ||
                           (catalog == CastleCatalog::Normal && kivDocInfo->isUnLockInvited(-1));
    return invitable && kivDocInfo->getInvitedFriendListSize() > 0;
}

void showClassColour(Layout& layout, RoleId role, std::string_view ending) {
    // Red is defined as neither mage nor archer, so exactly one of the three colours is visible
    // for any role value.
    layout.node(format("spriteRed%s", ending)).setVisible(role != RoleId::Mage && role != RoleId::Archer);
    layout.node(format("spriteBlue%s", ending)).setVisible(role == RoleId::Mage);
    layout.node(format("spriteYellow%s", ending)).setVisible(role == RoleId::Archer);
}

std::string matchedPlayerName(const std::string& name) {
    const std::size_t mark = name.find(g_languageIdTag);
    // The tag may stand anywhere in the name; when a valid id follows, the text before it is
    // dropped with the tag.
    if (mark == std::string::npos) return name;
    // Names come from other players too: only digits after the tag make a reference.
    const std::string_view digits = std::string_view(name).substr(mark + g_languageIdTag.size());
    // With 5499 after the tag the name becomes `language(5499)`. With nothing, or with 54a9, it is
    // shown as received. The emptiness test is needed because `all_of` is true for an empty range.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return name;
    const auto id = parseWhole(digits);
    // A number that cannot be parsed, or that does not fit `LanguageId`, also falls back to the
    // raw name instead of being cut to some other id.
    return id && std::in_range<LanguageId>(*id) ? language(static_cast<LanguageId>(*id)) : name;
}

NodePtr CreateMapBattleMatchOwn() {
    auto card = makeNode<Layout>("MapBattleMatchOwn");
    card->play("normal");
    setGlobalZ(*card, baseGlobalZ, {"spriteBlack", "spriteTai", "spriteShape"});
    setGlobalZ(*card, textGlobalZ,
               {"spriteRed", "spriteBlue", "spriteYellow", "labelWarrior1", "labelMaster1", "labelArcher1",
                "playerName", "playLevel", "labelPlayAbility", "labelLevelTip"});
    const RoleId role = kivPlayerInfo->getCurrentPlayerRole();
    // The role is set before the career, the name and the figure are read from the getters.
    kivPlayerInfo->setPlayerRole(role);
    const CareerId career = kivPlayerInfo->getCurrentCareer();
    // All three titles are hidden first, then the one that `writeTitle` returns is shown.
    for (const char* title : titleOutlets) card->node(title).hide();
    showClassColour(*card, role);
    writeTitle(*card, role, career).show();
    card->label("labelLevelTip").setText(language(5499));
    fillCard(*card, {"playerName", "playLevel", "labelPlayAbility", "node3DModel"}, kivPlayerInfo->getCharName(), false,
             1, true);
    addRaisedEmblem(*card, career);
    assignCameras(*card);
    return card;
}

NodePtr CreateMapBattleMatchRein(PartnerSlot state) {
    auto slot = makeNode<Layout>("MapBattleMatchRein");
    switch (state) {
        case PartnerSlot::Searching:
        case PartnerSlot::NoPartner:
            // The inviting pictures are put in before the animation starts, and serve both the
            // searching and the no-partner state.
            if (isInvitingMatch()) showInviting(*slot);
            slot->play(state == PartnerSlot::Searching ? "Search" : "No");
            break;
        case PartnerSlot::Found:
            slot->play("Match");
            showPartner(*slot);
            break;
        default: break;  // another state shows the slot as laid out
    }
    // Comes after the switch so that a partner's figure and emblem, added by `showPartner`, are
    // covered by the masks too.
    assignCameras(*slot);
    return slot;
}

NodePtr createMapBattleMatchMarquee() {
    auto marquee = makeNode<Layout>("MapBattleMatchMarquee");
    marquee->play("normal");
    return marquee;
}

NodePtr createMapBattleMatchWord(int kind) {
    auto banner = makeNode<Layout>("MapBattleMatchWord");
    banner->play(kind == 2 ? "VsIn" : "playIn");
    // Only the word itself moves to the foreground camera; the rest of the banner keeps its mask.
    banner->node("nodeWord").setCameraMask(userCameraMask(matchForegroundCamera));
    return banner;
}

}  // namespace kiv
