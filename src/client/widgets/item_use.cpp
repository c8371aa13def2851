/*
 * Decides what using an item means and carries it out. itemUseOf finds the item's route in a table
 * of item ranges, and useItem switches on that route to send a use message, open a page or shop,
 * or show a dialog. The result of useItem tells the caller whether to close its tips, so each
 * branch must choose it to suit what it opened. Item tips also call itemUseOf beforehand, to learn
 * whether a reply is to be awaited.
 */
#include "client/widgets/item_use.h"

#include "client/enhance/enhance.h"
#include "client/home/home.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

constexpr ItemRange polishMaterials{75, 83};
constexpr ItemRange classSeals{84, 86};
constexpr ItemRange skillBooks{87, 89};
constexpr ItemRange championSeal{94, 94};
constexpr ItemRange rarePolishMaterials{95, 97};
constexpr ItemRange sovereignSeal{98, 98};
constexpr ItemRange vouchers{101, 105};
constexpr ItemRange rechargeCoupon{196, 196};

// Searched from the top, and the first range that contains the item wins, so an overlapping range
// must stand after the one that should take precedence. Several ranges may share a use, as 75 to
// 83 and 95 to 97 do for Polish.
constexpr std::pair<ItemRange, ItemUse> routes[] = {
    {item::staminaItems, ItemUse::Consume},
    {item::strengthenMaterials, ItemUse::Strengthen},
    {item::roleExp, ItemUse::RoleLevelUp},
    {item::candies, ItemUse::PartnerTeam},
    {polishMaterials, ItemUse::Polish},
    {classSeals, ItemUse::Exchange},
    {skillBooks, ItemUse::Skills},
    {item::vipExp, ItemUse::VipExperience},
    {championSeal, ItemUse::Exchange},
    {rarePolishMaterials, ItemUse::Polish},
    {sovereignSeal, ItemUse::Exchange},
    {vouchers, ItemUse::TicketExchange},
    {{item::vipCurrency, item::vipCurrency}, ItemUse::VipShop},
    {rechargeCoupon, ItemUse::Recharge},
    {{item::monthCard, item::foreverCard}, ItemUse::Consume},
};

// Takes the page's factory rather than a page, so nothing is built while the feature is locked. In
// that case the player gets the refusal and the result is false, which keeps the tips open.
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
    // Level and experience are read before the message goes out, because the popup needs the state
    // from which the gain starts.
    const int level = kivDocInfo->GetVipLevel();
    const int experience = kivDocInfo->GetVipExp();
    const int count = kivDocInfo->GetItemAmountByType(item);
    // The product is formed in 64 bits and capped only when shown: 300 items worth 10,000,000 each
    // give 3,000,000,000, and the popup receives 999,999,999.
    const std::int64_t gain = std::int64_t{count} * kivDocInfo->GetItemEffectTypeandValue(item).y;
    kivSocket->sendUseItemMessage(item, count, UseMode::Counted);
    // A large stack's gain would overflow the number that the level-up popup takes.
    showDialog(CreateVipLevelUp(level, experience, static_cast<int>(std::min<std::int64_t>(gain, 999'999'999))));
}

}  // namespace

ItemUse itemUseOf(ItemId item) {
    for (const auto& [items, use] : routes) {
        if (items.contains(item)) return use;
    }
    return ItemUse::Nothing;
}

// The offset from the first stamina item picks the gain: 6 for the first, 50 for the next, 100 for
// the third. An item outside the range counts as the first. The range must not grow beyond three
// items without a new entry here, or the index would run past the array.
int staminaIn(ItemId item) {
    constexpr std::array gains{6, 50, 100};
    return gains[item::staminaItems.contains(item) ? item - item::staminaItems.first : 0];
}

bool useItem(ItemId item) {
    switch (itemUseOf(item)) {
        // Returns false because the tips wait for the reply and then refresh their count.
        case ItemUse::Consume: kivSocket->sendUseItemMessage(item, 0, UseMode::One); return false;
        case ItemUse::Strengthen:
            return goEnhancing(isStrengthenOpen(), CreateTeamEquipStrScene, NoCompletedCode::StrengthenLocked);
        case ItemUse::Polish:
            return goEnhancing(isPolishOpen(), CreateTeamEquipPolishScene, NoCompletedCode::PolishLocked);
        case ItemUse::RoleLevelUp:
            playSound("UI_click_pop");
            // The page is mounted first and its dialog shown afterwards, here as for the skills.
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
        // Leaves the switch for the shared ending, which shows the placeholder dialog; every other
        // case returns by itself.
        case ItemUse::Nothing: break;
    }
    playSound("UI_click_pop");
    showDialog(CreateDlgGeneralLayer());
    return false;
}

}  // namespace kiv
