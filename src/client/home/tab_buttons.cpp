#include "client/home/tab_buttons.h"

#include "client/mvc/modules/gift/gift.h"
#include "client/screen.h"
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
           std::any_of(allPartnerTypes.begin(), allPartnerTypes.end(), partnerCanLevel);
}

}  // namespace

TabButton::TabButton(std::string_view layout, bool silent) : Layout(layout), silent_(silent) {
    if (Node* dot = find("nodeRedDot")) {
        dot->setChild(CreateIconNew(BadgeKind::RedDot));
        dot->hide();
    }
}

void TabButton::click() {
    if (!silent_) playSound("UI_click");
    play("click");
}

std::unique_ptr<TabButton> createTabButton(MainTab tab) {
    constexpr std::array layouts{"MainUIBtnHome", "MainUIBtnTeam", "MainUIBtnBattle", "MainUIBtnMission",
                                 "MainUIBtnBackPack"};
    return makeNode<TabButton>(layouts.at(raw(tab) - 1), tab == MainTab::Bag);
}

std::unique_ptr<TabButton> CreateMainUIBtnShopLayer() {
    auto button = makeNode<TabButton>("MainUIBtnShop");
    loopCacheAnimation(button->sprite("spriteAnimate"), "gem_", 19, 1.0 / 30);
    return button;
}

bool tabHasNews(MainTab tab) {
    if (globals.IsInGuide) return false;
    switch (tab) {
        case MainTab::Home:
            return CheckActivityFinish() || GiftNum() > 0 ||
                   kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "MailNum") > 0;
        case MainTab::Team: return teamHasNews();
        case MainTab::Summon: return CheckSummonHaveFree();
        case MainTab::Bag: return !CheckAllBadgeInfo().empty() || !CheckAllItemVipExp().empty();
        default: return false;
    }
}

}  // namespace kiv
