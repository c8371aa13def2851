/*
 * Builds the "team" table for the role, bag, skill and career change screens. Most entries come
 * from one helper that returns a callable for a page, a list of taps and a list of state lines.
 * Entries that need a socket request, a held press or a scene change are written as lambdas, and
 * some of those call the helper's result first and carry on from the page it leaves open.
 */
#include "client/team/team.h"

#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

/// Opens a root page and taps its way on.
std::function<void(Driver&)> from(PageId page, std::vector<std::string> taps = {},
                                  std::vector<std::string> knobs = {}) {
    // Captures by value because the callable outlives this call and its parameters; references
    // would dangle once the table is built. from itself runs while the table is being constructed,
    // but client state is touched only when the returned callable is invoked.
    return [=](Driver& game) {
        // State goes in before the page opens, in list order, so the page comes up with it.
        for (const std::string& knob : knobs) game.set(knob);
        game.page(raw(page));
        game.wait(0.4);
        // Each tap may open what the next one needs, so a wait follows every tap, the last
        // included. With "btnRing" and then "TeamMainReplace/EquipIcon#3" the waits add up to 0.4
        // + 0.3 + 0.3 = 1.0. An empty list stops at the opened page.
        for (const std::string& name : taps) {
            game.tap(name);
            game.wait(0.3);
        }
    };
}

const ScreenSamples samples(
    "team",
    {
        {"RolePage", from(PageId::Team)},
        {"RolePageBeginner", from(PageId::Team, {}, {"character 3", "frontier 601"})},
        {"RolePageAtCap", from(PageId::Team, {}, {"character 2", "level 20", "item 43 9", "item 30 9"})},
        {"RolePageMighty",
         from(PageId::Team, {},
              {"level 99 50000", "wear 1 7 1", "worn 1 70 30", "wear 3 7", "worn 3 70 30", "power 123456789"}),
         Profile::Veteran, 2},
        {"RolePageExpanded", from(PageId::Team, {"btnUp"})},
        {"ReplaceList", from(PageId::Team, {"btnWeapon"})},
        {"ReplaceListLong", from(PageId::Team, {"btnRing", "TeamMainReplace/EquipIcon#3"}, {"full-bag"})},
        {"ReplaceListPreview", from(PageId::Team, {"btnWeapon", "TeamMainReplace/EquipIcon#2"}), Profile::Veteran, 2},
        {"OutfitBonuses", from(PageId::Team, {"btnHide"})},
        {"Bag", from(PageId::BagEquipment), Profile::Veteran, 1},
        {"BagFull", from(PageId::BagEquipment, {}, {"full-bag"}), Profile::Veteran, 1},
        {"BagClassFilter", from(PageId::BagEquipment, {"pressedTeamEquipChoose"})},
        {"BagEmpty", from(PageId::BagEquipment, {"pressedTeamEquipChoose", "onClickedTeamEquipArcher"}, {"pieces 10"})},
        {"BagGoods", from(PageId::BagGoods)},
        {"BagGoodsFull", from(PageId::BagGoods, {}, {"full-bag"})},
        {"BagKindFilter", from(PageId::BagGoods, {"pressedTeamItemChoose"})},
        {"BagNotice", from(PageId::BagEquipment, {}, {"item 25 2"}), Profile::Veteran, 1},
        {"BagSale",
         [](Driver& game) {
             // Builds the callable and invokes it at once, so the goods page is open before the
             // sale is sent.
             from(PageId::BagGoods)(game);
             // The sale goes straight to the socket instead of through taps. It takes the item's
             // database id, hence the lookup from the item id.
             kivSocket->sendSellItem(kivDocInfo->GetItemDbidById(item::candies.first), 1, SellMode::Stack);
         }},
        {"SkillPage", from(PageId::Skills)},
        {"SkillPageOtherSkill", from(PageId::Skills, {"pressedSkillThreeButton", "nodeMiddleSkill2"})},
        {"SkillPageShort", from(PageId::Skills, {}, {"level 100", "skill 2 99", "gold 900"})},
        {"LevelUpExp", from(PageId::Team, {"pressedRoleExpAdd"}, {"item 65 3", "item 66 0"})},
        {"LevelUpExpFed",
         [](Driver& game) {
             for (const char* knob : {"level 30", "item 65 40", "item 66 2"}) game.set(knob);
             from(PageId::Team, {"pressedRoleExpAdd"})(game);
             // from can only tap, so the hold is done here, after its last wait. The longer wait
             // lets the result of the hold play on.
             game.hold("spriteCandy3", 0.25);
             game.wait(1.5);
         }},
        {"LevelUpExpAtCap", from(PageId::Team, {"pressedRoleExpAdd"}, {"level 60"})},
        {"LevelUpExpTips", from(PageId::Team, {"pressedRoleExpAdd", "pressedLevelUpExpQuestion"})},
        {"TeamTransfer",
         from(PageId::Team, {"pressedCahngeJob"}, {"level 60", "item 41 9", "item 42 4", "diamonds 900"})},
        {"TeamTransferShort", from(PageId::Team, {"pressedCahngeJob"}, {"item 42 0"})},
        {"TeamTransferFinal", from(PageId::Team, {"pressedCahngeJob"}, {"career 5"})},
        {"TeamTransferFromPage", from(PageId::JobChange)},
        {"TeamTransferSucce",
         [](Driver& game) {
             from(PageId::Team)(game);
             // Runs while the old career is still in place; after the next line it would work with
             // the new one.
             kivPlayerInfo->setPlayerAttribute();
             game.set("career 4");
             // getCurrentCareer is read after "career 4" has been set, so the scene is created for
             // the new career.
             director().replaceScene(CreateTeamTransferSucceScene(kivPlayerInfo->getCurrentCareer()));
             game.wait(1.5);
         },
         Profile::Veteran, 2},
        {"TeamSkillAkeyUpTip", from(PageId::Skills, {"btnAKey"}, {"gold 900000", "item 87 20"})},
        {"TeamSkillAkeyUpTipOne",
         [](Driver& game) {
             // These lines must precede the page and the tip, whose factory takes no arguments.
             // The tip is created directly here, where the entry above reaches it by tapping
             // "btnAKey".
             for (const char* knob : {"skill 2 40", "skill 3 45", "skill 4 45", "gold 900000"}) game.set(knob);
             game.page(raw(PageId::Skills));
             game.wait(0.4);
             showDialog(CreateTeamSkillAkeyUpTip());
         }},
        {"SkillPopup", [](Driver&) { showDialog(CreateTeamSkillGoOutLayer()); }},
        {"Widgets",
         [](Driver&) {
             showWidgets(CreateSkillUi(kivDocInfo->GetBattleSkillDbid(2)), CreateTeamMainGeneralLight(),
                         CreateTeamSkillArrow(SkillPageArrow::Previous), CreateTeamSkillArrow(SkillPageArrow::Next),
                         CreateTeamReturnButton(TeamTabKind::Item, true, true));
         }},
    });

}  // namespace
}  // namespace kiv
