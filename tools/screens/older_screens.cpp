// Screens of the earlier layouts that no page opens any more, with sample arguments.

#include "client/partners/older_partners.h"
#include "client/screen.h"
#include "client/team/older_widgets.h"
#include "driver/registry.h"

namespace kiv {
namespace {

/// A row for each slotted skill, redrawn by a level-up as a listing page would.
void showSkillRows(Driver&) {
    for (const SkillSlot slot : allSkillSlots) {
        const SkillDbid skill = lineup().GetBattleSkillDbid(slot);
        // A slot without a skill gives an empty id and gets no row, so a lineup with two skills
        // shows two rows.
        if (!skill) continue;
        NodePtr row = CreateTeamSkill(slot, skill, kivDocInfo->GetSkillUid(skill));
        // Taken before the row is moved away below. Moving the pointer leaves the node itself
        // where it is, so this reference stays good for as long as the screen keeps the row.
        auto& shown = static_cast<Layout&>(*row);
        // skill and slot are copied because they end with this turn of the loop, while the
        // listener runs later. The row can be held by reference, as the listener is registered on
        // that same row.
        shown.listen(event::skillLevelUp, [&shown, skill, slot] {
            // Each row hears each level-up and compares the levelled skill with its own. If the
            // first of two skills is levelled, its row passes 2 and the other row passes 1.
            SetTeamSkillLevel(shown, skill, kivDocInfo->GetSkillLevelUpDbid() == skill ? 2 : 1, slot);
        });
        showWidget(std::move(row));
    }
}

PartnerDbid ownedOfKind(int kind) {
    // Goes from the kind to its piece item and from there to the owned partner. The result can be
    // empty for a kind the player lacks, so showPartnerCells tests it before use.
    return kivDocInfo->GetPartnerDbidByItemId(kivDocInfo->GetPartnerPieceId(PartnerId(kind)));
}

void showClassTiles(Driver&) {
    // kind picks the icon and also becomes the button tag, so each tile carries a tag of its own.
    // The owned flag is sample data and is not read from the profile.
    const auto look = [](int kind, bool owned, int stars, int advance) {
        return ClassTileLook{.owned = owned,
                             .icon = kivDocInfo->GetCardIcon(PartnerId(kind)),
                             .stars = stars,
                             .advance = advance,
                             .buttonTag = kind};
    };
    // Kinds 1 to 3 are drawn as owned and 4 to 6 as not owned, with warrior, mage and archer in
    // turn. The class comes from the creator that is called and not from the look.
    showWidgets(CreateKivCardWarrior(look(1, true, 5, 3)), CreateKivCardMage(look(2, true, 2, 0)),
                CreateKivCardArcher(look(3, true, 4, 5)), CreateKivCardWarrior(look(4, false, 3, 1)),
                CreateKivCardMage(look(5, false, 1, 0)), CreateKivCardArcher(look(6, false, 2, 0)));
}

void showPartnerCells(Driver& game) {
    game.set("partner 2 60 3");
    for (int kind = 1; kind <= 8; ++kind) {
        const PartnerDbid owned = ownedOfKind(kind);
        // An owned kind uses its current card, any other its initial one. Name and stars follow
        // from that card, while level and advance come from the partner, or are 1 and 0 when there
        // is none.
        const CardKeyUid card = owned ? kivDocInfo->GetCardKeyUid(owned) : initialCard(PartnerId(kind));
        showWidget(CreateTeamPartnerCell({.card = PartnerId(kind),
                                          .owned = static_cast<bool>(owned),
                                          .name = kivDocInfo->GetCardName(card),
                                          .level = owned ? kivDocInfo->GetCardLevel(owned) : 1,
                                          .stars = kivDocInfo->GetCardStar(card),
                                          .advance = owned ? kivDocInfo->GetCardIntensify(owned) : 0,
                                          .tag = kind}));
    }
}

/// The owned partners, in the order of the core's list, the deployed ones greyed.
void showPartnerRows(Driver&) {
    const int owned = kivDocInfo->GetCardAmount(PartnerType::None);
    // The ids are gathered before any row is made, because GetCardDbid goes by position in the
    // core's list. After that the rows depend on this copy alone.
    std::vector<PartnerDbid> partners;
    for (int index = 0; index < owned; ++index) partners.push_back(kivDocInfo->GetCardDbid(index));
    // Shows at most five rows: three partners give three, eight give five, and none leaves the
    // screen empty. std::ssize gives a signed count, so the comparison with int holds no surprise.
    for (int shown = 0; shown < std::min<int>(5, std::ssize(partners)); ++shown)
        showWidget(CreateTeamPartnerAtt(partners[shown], AttSelect::Selectable));
}

/// The sheet of the first partner of the full list, for the class played.
Layout& showCardSheet() {
    // Called for its effect on the core's list and not for its count: it asks for partners of
    // every type, so that index 0 in the next line refers to the full list.
    kivDocInfo->GetCardAmount(PartnerType::None);
    NodePtr sheet = CreateCardAttribute(0, kivPlayerInfo->getCurrentPlayerRole());
    // The reference is taken before the move, since sheet is empty afterwards. What the caller
    // receives is good only while the screen holds the sheet.
    auto& shown = static_cast<Layout&>(*sheet);
    showWidget(std::move(sheet));
    return shown;
}

const ScreenSamples teamSamples(
    "team",
    {
        {"TeamOccSwitch", [](Driver&) { showWidget(CreateTeamOccSwitch(kivPlayerInfo->getCurrentPlayerRole())); }},
        {"TeamOccSwitchTurning",
         [](Driver& game) {
             NodePtr wheel = CreateTeamOccSwitch(RoleId::Warrior);
             Layout& shown = static_cast<Layout&>(*wheel);
             showWidget(std::move(wheel));
             game.wait(0.5);
             // The turn starts only after the wheel has been on the screen for a moment. It goes
             // through shown, because wheel was given away above.
             MoveOccSwitch(shown, 3);
         }},
        {"TeamPanelShadow", [](Driver&) { showWidget(CreateTeamPanelShadow()); }},
        {"TeamSkill", showSkillRows},
        {"TeamSkillPoor",
         [](Driver& game) {
             // The gold is taken away before the rows are made, so that they are drawn for a
             // player who cannot pay.
             game.set("gold 0");
             showSkillRows(game);
         }},
    });

// The group name is also used by the table in tools/screens/partners.cpp. The two tables have no
// entry name in common, and a new entry should keep it that way.
const ScreenSamples partnerSamples("partners",
                                   {
                                       {"KivCardClasses", showClassTiles},
                                       {"TeamPartnerCell", showPartnerCells},
                                       {"TeamPartnerAtt", showPartnerRows},
                                       {"CardAttribute", [](Driver&) { showCardSheet(); }},
                                       {"TeamPartnerDetails",
                                        [](Driver&) {
                                            director().replaceScene(
                                                CreateTeamPartnerDetailsScene(lineup().partner(PartnerType::Attack)));
                                        }},
                                       {"TeamPartnerDetailsTopStar",
                                        [](Driver& game) {
                                            // Changes partner 2 before ownedOfKind(2) looks it up,
                                            // so the scene opens on the changed partner.
                                            game.set("partner 2 60 4 5");
                                            director().replaceScene(CreateTeamPartnerDetailsScene(ownedOfKind(2)));
                                        }},
                                       {"CardAttributeUnfolded",
                                        [](Driver& game) {
                                            showCardSheet();
                                            game.wait(0.3);
                                            game.tap("btnUp");
                                        }},
                                   });

}  // namespace
}  // namespace kiv
