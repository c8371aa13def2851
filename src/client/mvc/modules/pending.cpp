#include "client/frame/unbuilt.h"
#include "client/mvc/config/events.h"
#include "client/mvc/modules/modules.h"

namespace kiv {

// shop

brik::ModuleParts shopModule() { return unbuiltModule({g_Event.shop.open}); }

// task

brik::ModuleParts taskModule() { return unbuiltModule({g_Event.task.open}); }

// shopMain

brik::ModuleParts shopMainModule() { return unbuiltModule({g_Event.shopMain.open}); }

// gift

// chat

// recharge

brik::ModuleParts rechargeModule() { return unbuiltModule({g_Event.recharge.open}); }

}  // namespace kiv
