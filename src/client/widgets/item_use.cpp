#include "client/widgets/item_use.h"

#include "client/enhance/enhance.h"
#include "client/home/home.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

constexpr std::pair<ItemRange, ItemUse> routes[] = {
    {item::staminaItems, ItemUse::Consume},
    {item::strengthenMaterials, ItemUse::Strengthen},
    {item::roleExp, ItemUse::RoleLevelUp},
    {item::candies, ItemUse::PartnerTeam},
    {{75, 83}, ItemUse::Polish},
    {{84, 86}, ItemUse::Exchange},
    {{87, 89}, ItemUse::Skills},
    {item::vipExp, ItemUse::VipExperience},
    {{94, 94}, ItemUse::Exchange},
    {{95, 97}, ItemUse::Polish},
    {{98, 98}, ItemUse::Exchange},
    {{101, 105}, ItemUse::TicketExchange},
    {{item::vipCurrency, item::vipCurrency}, ItemUse::VipShop},
    {{196, 196}, ItemUse::Recharge},
    {{item::monthCard, item::foreverCard}, ItemUse::Consume},
};

bool goEnhancing(bool open, NodePtr (*createPage)(EquipPart), NoCompletedCode locked) {
    if (!open) {
        refuse(locked);
        return false;
    }
    playSound("UI_click_pop");
    globals.ReturnBackIndex = 0;
    mountPage(createPage(EquipPart::Weapon));
    ShowMainUiButtonControls(MainTab::None);
    return true;
}

void mountTeamPage(NodePtr page) {
    mountPage(std::move(page));
    ShowMainUiButtonControls(MainTab::Team, false);
}

/// Spends the whole stack, and shows the gain without waiting for the reply.
void useVipExperience(ItemId item) {
    const int level = kivDocInfo->GetVipLevel();
    const int experience = kivDocInfo->GetVipExp();
    const int count = kivDocInfo->GetItemAmountByType(item);
    const std::int64_t gain = std::int64_t{count} * kivDocInfo->GetItemEffectTypeandValue(item).y;
    kivSocket->sendUseItemMessage(item, count, UseMode::Counted);
    showDialog(CreateVipLevelUp(level, experience, static_cast<int>(std::min<std::int64_t>(gain, 999'999'999))));
}

}  // namespace

ItemUse itemUseOf(ItemId item) {
    for (const auto& [items, use] : routes) {
        if (items.contains(item)) return use;
    }
    return ItemUse::Nothing;
}

bool useItem(ItemId item) {
    switch (itemUseOf(item)) {
        case ItemUse::Consume: kivSocket->sendUseItemMessage(item, 0, UseMode::One); return false;
        case ItemUse::Strengthen:
            return goEnhancing(isStrengthenOpen(), CreateTeamEquipStrScene, NoCompletedCode::StrengthenLocked);
        case ItemUse::Polish:
            return goEnhancing(isPolishOpen(), CreateTeamEquipPolishScene, NoCompletedCode::PolishLocked);
        case ItemUse::RoleLevelUp:
            playSound("UI_click_pop");
            mountTeamPage(CreateTeamMainScene());
            showDialog(CreateLevelUpExp());
            return true;
        case ItemUse::PartnerTeam:
            playSound("UI_click_pop");
            playSound("UI_zhucaidanqiehuan");
            mountTeamPage(CreateTeamPartnerGoOutNewLayer());
            return true;
        case ItemUse::Skills:
            playSound("UI_click_pop");
            mountTeamPage(CreateTeamMainScene());
            showDialog(CreateTeamSkillGoOutLayer());
            return true;
        case ItemUse::VipExperience:
            playSound("UI_click_pop");
            useVipExperience(item);
            return true;
        case ItemUse::Exchange:
            playSound("UI_click_pop");
            openShopHub(g_buyMainType::exchange, raw(g_exchangeType::normal), raw(g_shopExchangeType::warrior));
            return true;
        case ItemUse::TicketExchange:
            openShopHub(g_buyMainType::exchange, raw(g_exchangeType::ticket), raw(g_shopExchangeType::warrior3));
            return false;
        case ItemUse::VipShop:
            if (kivDocInfo->GetVipLevel() < vipShopLevel) {
                showDialog(CreateGeneralVipTips(VipTipsKind::VipShop));
            } else {
                openShopHub(g_buyMainType::shop, raw(g_shopType::vip));
            }
            return false;
        case ItemUse::Recharge: openRecharge(); return false;
        case ItemUse::Nothing: break;
    }
    playSound("UI_click_pop");
    showDialog(CreateDlgGeneralLayer());
    return false;
}

}  // namespace kiv
