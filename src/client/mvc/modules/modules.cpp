#include "client/mvc/modules/modules.h"

#include "client/mvc/config/events.h"

namespace kiv {

void registerModules(brik::Facade& facade) {
    const auto& task = g_Event.task;
    facade.registerModule({"shop", {g_Event.shop.open, g_Event.shop.close}, shopModule()});
    facade.registerModule({"task", {task.open, task.openQuick, task.go, task.update, task.download}, taskModule()});
    facade.registerModule({"shopMain", {g_Event.shopMain.open, g_Event.shopMain.updateRedPoints}, shopMainModule()});
    facade.registerModule({"shopMainGroup", {g_Event.shopMainGroup.open}, {}});  // A name only: it has no parts.
    facade.registerModule({"gift", {g_Event.gift.open}, giftModule()});
    facade.registerModule({"chat", {g_Event.chat.open, g_Event.chat.onClickFriendName}, chatModule()});
    facade.registerModule({"shopExchange", {g_Event.shopExchange.open}, shopExchangeModule()});
    facade.registerModule({"guild", {g_Event.guild.open, g_Event.guild.atk_close_chooseRole}, guildModule()});
    facade.registerModule({"recharge", {g_Event.recharge.open, g_Event.recharge.openLimit}, rechargeModule()});
    facade.registerModule({"login", {g_Event.login.open}, loginModule()});
}

}  // namespace kiv
