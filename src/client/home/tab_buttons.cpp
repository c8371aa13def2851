/*
 * Holds the table that describes each tab button and builds the buttons from it. A row supplies
 * the layout, the bar's holder, the page and the rule for the red dot, so the tab bar can ask
 * tabInfo for what differs between tabs. The newest button of each kind is remembered by handle,
 * so that a look can be played on it by kind alone.
 */
#include "client/home/tab_buttons.h"

#include "client/home/home.h"
#include "client/home/home_parts.h"
#include "client/map/map.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"

namespace kiv {
namespace {

bool teamHasNews() {
    const auto partnerCanLevel = [](PartnerType type) {
        const PartnerDbid partner = lineup().partner(type);
        return partner && CheckPartnerLevelUp(partner);
    };
    return CheckEquipingLevelUp() || CheckEquipingStrengthen() || CheckEquipingIdentify() || CheckRoleChangeJob() ||
           CheckRoleLevelUpInfo() || CheckAllPartnerStats() || CheckSkillLevelUp() ||
           std::ranges::any_of(allPartnerTypes, partnerCanLevel);
}

bool bagHasNews() { return !CheckAllBadgeInfo().empty() || !CheckAllItemVipExp().empty(); }

NodePtr createSummonPage() { return createSummonMain(); }
// TabInfo holds a plain function pointer without arguments, so the bag's starting tab is fixed in
// this wrapper.
NodePtr createBagPage() { return CreateTeamItemScene(BagTab::Equipment); }

// Rows stand in TabButton order from 1: Bag is 5 and reads row 4. Battle has no news rule and so
// gets no red dot.
constexpr std::array<TabInfo, 6> tabs{{
    {"MainUIBtnHome", "nodeHome", homeTabMask, PageId::Home, CreateMainHomeScene, sideButtonsHaveNews},
    {"MainUIBtnTeam", "nodeTeam", 8, PageId::Team, CreateTeamMainScene, teamHasNews},
    {"MainUIBtnBattle", "nodeBattle", 10, PageId::Map, CreateMapMainScene},
    {"MainUIBtnMission", "nodeMission", std::nullopt, PageId::Summon, createSummonPage, CheckSummonHaveFree},
    {"MainUIBtnBackPack", "nodeBackPack", 4, PageId::BagEquipment, createBagPage, bagHasNews, true},
    {"MainUIBtnShop"},
}};

struct NewestButtons {
    std::map<TabButton, Handle<Layout>> ofKind;
};

}  // namespace

// at() throws for a number outside 1 to 6, so a tab without a row must be ruled out first.
const TabInfo& tabInfo(TabButton button) { return tabs.at(raw(button) - 1); }

std::unique_ptr<Layout> createTabButton(TabButton button) {
    constexpr int lastGemFrame = 19;
    auto layout = makeNode<Layout>(tabInfo(button).layout);
    if (tabInfo(button).hasNews) {
        layout->node("nodeRedDot").setChild(CreateIconNew(BadgeKind::RedDot));
        layout->node("nodeRedDot").hide();
    }
    if (button == TabButton::Shop) loopCacheAnimation(layout->sprite("spriteAnimate"), "gem_", lastGemFrame, 1.0 / 30);
    shared<NewestButtons>().ofKind[button] = *layout;
    return layout;
}

void showTabLook(Layout& button, TabLook look) {
    constexpr std::array timelines{"normal", "click", "clicked", "cton"};
    button.play(timelines.at(raw(look) - 1));
}

void showTabLook(TabButton button, TabLook look) {
    Layout* newest = shared<NewestButtons>().ofKind[button].get();
    // Leaves before the click sound when no such button is alive.
    if (!newest) return;
    if (look == TabLook::Click && !tabInfo(button).clicksSilently) playSound("UI_click");
    showTabLook(*newest, look);
}

}  // namespace kiv
