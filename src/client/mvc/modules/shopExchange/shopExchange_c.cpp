/*
 * Opens an exchange page when the open note arrives and puts it under the parent node that the
 * note carries. A note without a parent, or of a kind that has no tables, opens nothing. The row
 * reading and the page state behind it belong to the exchange functions and the page's model.
 */
#include "client/mvc/modules/base/base.h"
#include "client/mvc/modules/modules.h"
#include "client/mvc/modules/shopExchange/shopExchange_m.h"
#include "client/mvc/modules/shopExchange/view/shopExchangeView.h"
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/screen.h"
#include "client/shop/shop.h"

namespace kiv {
namespace {

class ShopExchangeController final : public BaseController {
public:
    ShopExchangeController() { action(g_Event.shopExchange.open, &ShopExchangeController::action_shopExchange_open_); }

private:
    void action_shopExchange_open_(const brik::ModuleNote& note) {
        const ShopPageBody& body = note.bodyAs<ShopPageBody>();
        if (!body.parent) return;
        // A note that names no kind opens the normal one, so the tables below are then 21, 22 and
        // 23.
        const auto kind = note.type.valueOr(g_exchangeType::normal);
        const std::vector<ShopTableId> tables = exchange::tablesOf(kind);
        if (tables.empty()) return;
        // A table of another kind would leave the page without a selected button.
        const ShopTableId table = std::ranges::count(tables, body.itemType) > 0 ? body.itemType : tables.front();
        Node& page =
            body.parent->add(makeNode<shopExchangeView>(kind, table, body.isInit), shopPageZ, g_shopViewTag::exchange);
        cleanUp_(page);
    }

    FirstPageCleanUp cleanUp_;
};

}  // namespace

brik::ModuleParts shopExchangeModule() { return brik::partsOf<ShopExchangeController>(); }

int CouldExchangeMaxEquip() { return exchange::CouldExchangeMaxEquip(); }

}  // namespace kiv
