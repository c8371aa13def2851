/*
 * Binds the name of each feature module to the events that reach it and to the parts that handle
 * them, all in one table.
 */
#include "client/mvc/modules/modules.h"

#include "client/mvc/config/events.h"

namespace kiv {

void registerModules(brik::Facade& facade) {
    const auto& task = g_Event.task;
    // Each row holds a name, its events and its parts. The module functions are called while the
    // table is built, before the facade receives it.
    facade.registerModules({
        {"shop", {g_Event.shop.open, g_Event.shop.close}, shopModule()},
        {"task", {task.open, task.openQuick, task.go, task.update, task.download}, taskModule()},
        {"shopMain", {g_Event.shopMain.open, g_Event.shopMain.updateRedPoints}, shopMainModule()},
        {"shopMainGroup", {g_Event.shopMainGroup.open}, {}},  // A name only: it has no parts.
        {"gift", {g_Event.gift.open}, giftModule()},
        {"chat", {g_Event.chat.open, g_Event.chat.onClickFriendName}, chatModule()},
        {"shopExchange", {g_Event.shopExchange.open}, shopExchangeModule()},
        {"guild", {g_Event.guild.open, g_Event.guild.atk_close_chooseRole}, guildModule()},
        {"recharge", {g_Event.recharge.open, g_Event.recharge.openLimit}, rechargeModule()},
        {"login", {g_Event.login.open}, loginModule()},
    });
}

}  // namespace kiv
