/*
 * Opens and closes the shop page on module events. Opening adds a shopView for the requested table
 * to the parent given in the note, tagged by kind of shop, and the handle kept from that is what
 * closing removes.
 */
#include "client/mvc/modules/modules.h"
#include "client/mvc/modules/shop/view/shopView.h"
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/screen.h"

namespace kiv {
namespace {

int pageTag(ShopTableId table) {
    if (shopTable::isVersus(table)) return g_shopViewTag::pvp;
    return table == shopTable::vip ? g_shopViewTag::vip : g_shopViewTag::buy;
}

class ShopController final : public brik::Controller {
public:
    ShopController() {
        action(g_Event.shop.open, &ShopController::action_shop_open_);
        action(g_Event.shop.close, &ShopController::action_shop_close_);
    }

private:
    // A note without a type opens the normal shop; one whose parent is null opens nothing and
    // leaves page_ as it was.
    void action_shop_open_(const brik::ModuleNote& note) {
        const Handle<Node> parent = note.bodyAs<ShopPageBody>().parent;
        if (!parent) return;
        const ShopTableId table = note.type.valueOr(shopTable::normal);
        page_ = parent->add(makeNode<shopView>(table), shopPageZ, pageTag(table));
        cleanUp_(*page_);
    }

    void action_shop_close_(const brik::ModuleNote&) { page_.remove(); }

    Handle<Node> page_;
    FirstPageCleanUp cleanUp_;
};

}  // namespace

brik::ModuleParts shopModule() { return brik::partsOf<ShopController>(); }

}  // namespace kiv
