/*
 * Shows the badges held and their total sale value, and sends a single request to sell them all.
 * The total is summed over the badge id range while the rows come from CheckAllBadgeInfo, and both
 * are worked out once, in the constructor. After a request the dialog stays open until
 * itemSellSuccess dismisses it, whereas No and Close dismiss it directly.
 */
#include "client/equipment/equipment.h"
#include "client/screen.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

constexpr float rowHeight = 30;

/// What selling every badge held brings, in gold.
std::int64_t badgeSaleValue() {
    std::int64_t value = 0;
    for (ItemId badge = item::badges.first; badge <= item::badges.last; ++badge) {
        const int count = kivDocInfo->GetItemAmountByType(badge);
        // The count is widened before the multiplication, so the product is 64 bits wide: 100000
        // badges at 50000 gold make 5000000000, more than a 32-bit int holds.
        if (count > 0) value += std::int64_t{count} * kivDocInfo->GetItemSaleValue(badge);
    }
    return value;
}

/// Offers to sell every badge held, for a player short of gold.
class BadgeSale final : public Dialog {
public:
    BadgeSale() : Dialog("EquipSellTips") {
        button("btnClose").setDownSound("UI_close");
        button("btnNo").setDownSound("UI_back");
        button("btnYes").setDownSound("UI_click_exciting");
        label("labelTipInfo1").setText(language(5881));
        label("labelTipInfo2").setText(language(5883));
        play("normal");
        listBadges();
        label("labelCoinNum").setText(badgeSaleValue());

        bind("pressedEquipSellTipsYes", [this] { sellAll(); });
        for (const char* press : {"pressedEquipSellTipsNo", "pressedEquipSellTipsClose"}) {
            bind(press, [this] { close(); });
        }
        listen(event::itemSellSuccess, [this] { dismiss(); });
    }

private:
    /// The highest badge is listed first and drawn lowest, so that they read upward from the plainest.
    void listBadges() {
        const std::vector<OwnedItemEntry> held = CheckAllBadgeInfo();
        if (held.empty()) return;
        std::vector<NodePtr> rows;
        // Walking backwards puts the highest badge first only as long as CheckAllBadgeInfo returns
        // its entries in ascending order.
        for (auto entry = held.rbegin(); entry != held.rend(); ++entry)
            rows.push_back(CreateAllBadgeSale(entry->ItemId));
        Node& list = node("nodeList");
        fillRowList(list, std::move(rows),
                    {.rowHeight = rowHeight, .rowX = list.size().width / 2, .top = rowHeight / 2});
    }

    void sellAll() {
        // The badges are looked up again because they may have changed since the dialog was built.
        // With none left, Yes behaves like Close and sends nothing.
        if (CheckAllBadgeInfo().empty()) return close();
        playSound("UI_click_pop");
        kivSocket->sendSellItem(ItemDbid(), 0, SellMode::AllBadges);
    }

    void close() {
        playSound("UI_close");
        dismiss();
    }
};

}  // namespace

NodePtr CreateEquipSellTips() { return makeNode<BadgeSale>(); }

}  // namespace kiv
