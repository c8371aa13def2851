/*
 * Builds the popup that presents one item and the popup that sells it. The item's type and the
 * mode select a TipsLook, from which the ItemTips constructor shows or hides parts and tags the
 * buttons with the item or stack that their callbacks read back. Sale hands over to SellDialog,
 * while Use goes through useItem, whose result decides whether the tips close. After a consumed
 * item they stay open, and useUnanswered_ blocks a second use until a reply event arrives.
 */
#include "client/screen.h"
#include "client/widgets/controls.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/item_use.h"
#include "client/widgets/rewards.h"

namespace kiv {
namespace {

constexpr ItemRange framedItems{501, 599};
constexpr float pictureSize = 42;
/// Long enough to see the stamina gain rise.
constexpr double lingerSeconds = 0.8;

/// What the tips of one kind of item show.
struct TipsLook {
    // Empty plays no timeline.
    std::string_view timeline = {};
    bool identity = true;  ///< Icon, name and count.
    bool description = false;
    bool price = false;
    bool get = false;
    bool sale = false;
    bool use = false;
};

// The mode is tested before the type, so buttons are offered in the bag only. A Usable item, for
// example, gets a description and a price in Info mode, but a description and Use in Bag mode.
TipsLook lookOf(ItemType type, ItemTipsMode mode) {
    if (mode == ItemTipsMode::Result || mode == ItemTipsMode::Info) {
        if (type == ItemType::Equipment) return {.timeline = "Approach5", .identity = false};
        return {.timeline = "Approach4", .description = true, .price = true};
    }
    // Any mode besides Result, Info and Bag hides even the icon, name and count.
    if (mode != ItemTipsMode::Bag) return {.identity = false};
    switch (type) {
        case ItemType::Plain:
        case ItemType::Goods:
            return {.timeline = "Approach2", .description = true, .price = true, .get = true, .sale = true};
        case ItemType::UsableGoods:
            return {.timeline = "Approach6", .description = true, .price = true, .sale = true, .use = true};
        case ItemType::Usable: return {.timeline = "Approach3", .description = true, .use = true};
        case ItemType::Keepsake:
        case ItemType::PartnerPiece: return {.timeline = "Approach4", .description = true, .price = true, .get = true};
        // Other types in the bag, Equipment among them, show their icon, name and count without
        // description or buttons.
        default: return {};
    }
}

class ItemTips final : public Dialog {
public:
    ItemTips(ItemId item, ItemTipsMode mode, ItemDbid stack, bool hideButtons, bool hideCount)
        : Dialog("GeneralTips"), item_(item), stack_(stack) {
        const TipsLook look = lookOf(kivDocInfo->GetItemType(item), mode);
        if (look.identity) showIdentity();
        // A price of 0 doubles as "show no price", so an item without a sale value is laid out
        // like one whose look has no price.
        if (look.description) showDescription(look.price ? kivDocInfo->GetItemSaleValue(item) : 0);
        node("btnGet").setVisible(look.get && !hideButtons);
        node("btnSale").setVisible(look.sale && !hideButtons);
        node("btnUse").setVisible(look.use && !hideButtons);
        node("rowActions").setVisible((look.get || look.sale || look.use) && !hideButtons);
        for (const char* outlet : {"labelTipHave", "labelLocalNum"})
            node(outlet).setVisible(look.identity && !hideCount);
        // Runs once texts and visibilities are set, so that the layout is worked out from their
        // final state.
        reflow();
        if (!look.timeline.empty()) play(look.timeline);
        // The buttons carry what they act on.
        button("btnGet").setTag(item);
        if (look.sale && kivDocInfo->GetItemSaleValue(item) > 0) button("btnSale").setTag(item);
        // Use acts on a stack rather than an item number: the tag carries the raw stack id, which
        // the callback wraps in ItemDbid again.
        if (look.use) button("btnUse").setTag(raw(stack));

        bind("pressedButtonGet", [](Button& sender) {
            playSound("UI_click_pop");
            if (sender.tag() != 0) showDialog(CreateTeamPartnerGetWay(sender.tag()));
        });
        bind("pressedButtonSale", [this](Button& sender) { sell(sender.tag()); });
        bind("pressedButtonUse", [this](Button& sender) { use(ItemDbid(sender.tag())); });
        bind("pressedGeneralTipsClose", [this] {
            playSound("UI_close");
            dismissShowing3D(*this);
        });
        onTouchOutside([this] { dismissShowing3D(*this); }, "nodeGeneralTipsReck");
        listen(event::stamina, [this] { staminaChanged(); });
        // Failure must be heard too, or a refused use would leave useUnanswered_ set and block
        // every later tap.
        for (const auto reply : {event::itemUseSuccess, event::itemUseFailure})
            listen(reply, [this] { useAnswered(); });
    }

private:
    void showIdentity() {
        if (framedItems.contains(item_)) {
            node("nodePicture").setChild(CreateDropIcon(itemDescriptor(item_), {.touchable = false}));
        } else {
            setPicture(node("nodePicture"), kivDocInfo->GetItemIcon(item_), pictureSize);
        }
        label("labelName").setText(kivDocInfo->GetItemName(item_));
        showCount();
    }

    void showCount() { label("labelLocalNum").setText(kivDocInfo->GetItemAmountByType(item_)); }

    // With a price the text goes to the upper label and the coin row shows; with 0 it goes to the
    // centred label and the coin is hidden.
    void showDescription(int price) {
        Label& description = label(price != 0 ? "labelDescribleUp" : "labelDescribleCenter");
        description.show();
        node("description").show();
        description.setText(kivDocInfo->GetItemDescrible(item_));
        node("nodeCoin").setVisible(price != 0);
        label("labelCoinNum").setText(price);
    }

    void sell(ItemId item) {
        playSound("UI_click_pop");
        if (item == 0 || kivDocInfo->GetItemSaleValue(item) <= 0) return;
        showDialog(createGeneralSale(item));
        dismissAtOnce();
    }

    // Only the Consume route waits for a reply here. The flag is set before useItem sends the
    // message, so a quick second tap returns at the first line and sends nothing.
    void use(ItemDbid stack) {
        if (useUnanswered_) return;
        const ItemId item = kivDocInfo->GetItemIdByDbid(stack);
        useUnanswered_ = itemUseOf(item) == ItemUse::Consume;
        if (useItem(item)) dismissAtOnce();
    }

    // The tips stay open after a card is used, so the count follows the reply and an emptied stack is not used again.
    void useAnswered() {
        // Clears the flag and reads its old value in one step; a reply that arrives while these
        // tips await none is ignored.
        if (!std::exchange(useUnanswered_, false)) return;
        showCount();
        button("btnUse").setEnabled(kivDocInfo->GetItemAmountByType(item_) > 0);
    }

    // Any stamina event closes the tips after the delay, but the rising gain and the new count
    // appear only if the tips' stack holds a stamina item.
    void staminaChanged() {
        if (const ItemId used = kivDocInfo->GetItemIdByDbid(stack_); item::staminaItems.contains(used)) {
            node("nodeUseEffect").add(CreateGetVitality(staminaIn(used)));
            showCount();
        }
        dismissShowing3D(*this, lingerSeconds, "linger");
    }

    ItemId item_;
    ItemDbid stack_;
    bool useUnanswered_ = false;
};

// Lets the player pick how many of an item to sell. The held amount and the price are read once,
// on opening, and every change of the count passes through setCount.
class SellDialog final : public Dialog {
public:
    explicit SellDialog(ItemId item)
        : Dialog("GeneralSale"),
          held_(kivDocInfo->GetItemAmountByType(item)),
          price_(kivDocInfo->GetItemSaleValue(item)) {
        playSound("UI_reward_appear");
        // This caption has a place for the count, which here has a label of its own.
        label("labelSaleInfo1").setText(trimmed(replaceAll(language(5373), "%d", "")));
        label("labelName").setText(kivDocInfo->GetItemName(item));
        label("labelHaveNum").setText(held_);
        label("labelCoinNum").setText(price_);
        setPicture(node("nodePicture"), kivDocInfo->GetItemIcon(item), pictureSize);
        setCount(1);
        button("btnGSaleYes").setTag(item);

        addHoldToRepeat(node("nodeAdd"), [this] { setCount(count_ + 1); });
        addHoldToRepeat(node("nodeMinus"), [this] { setCount(count_ - 1); });
        bind("pressedGeneralSaleMax", [this] {
            playSound("UI_zanting");
            setCount(held_);
        });
        bind("pressedGeneralSaleYes", [this](Button& sender) { sell(sender.tag()); });
        for (const char* callback : {"pressedGeneralSaleNo", "pressedGeneralSaleClose"}) {
            bind(callback, [this] {
                playSound("UI_close");
                dismiss(0.2, "Disapproach");
            });
        }
    }

private:
    // Keeps the count between 1 and the held amount: with 5 held, 6 becomes 5 and 0 becomes 1. The
    // lower bound is applied last, so the count is 1 even if nothing is held, a case in which
    // std::clamp would be undefined.
    void setCount(int count) {
        count_ = std::max(1, std::min(count, held_));
        label("labelSaleNum").setText(count_);
        // Widened before multiplying, since 100,000 items at 30,000 coins make 3,000,000,000, more
        // than a 32-bit int holds.
        label("labelTotalCoinNum").setText(std::int64_t{count_} * price_);
    }

    // Looks the stack up at the time of the sale. If there is none, nothing is sent, yet the
    // dialog still closes.
    void sell(ItemId item) {
        playSound("UI_goumai");
        if (const ItemDbid stack = kivDocInfo->GetItemDbidById(item))
            kivSocket->sendSellItem(stack, count_, SellMode::Stack);
        dismissAtOnce();
    }

    int held_;
    int price_;
    int count_ = 1;
};

}  // namespace

NodePtr createGeneralTips(ItemId item, ItemTipsMode mode, ItemDbid stack, bool hideButtons, bool hideCount) {
    return makeNode<ItemTips>(item, mode, stack, hideButtons, hideCount);
}

NodePtr createGeneralSale(ItemId item) { return makeNode<SellDialog>(item); }

}  // namespace kiv
