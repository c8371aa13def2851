#pragma once

#include "client/brik/brik.h"

/// The feature modules. Each folder defines its own function, as `return brik::partsOf<Controller, Model>();`.
namespace kiv {

brik::ModuleParts shopModule();
brik::ModuleParts taskModule();
brik::ModuleParts shopMainModule();
brik::ModuleParts giftModule();
brik::ModuleParts chatModule();
brik::ModuleParts shopExchangeModule();
brik::ModuleParts guildModule();
brik::ModuleParts rechargeModule();
brik::ModuleParts loginModule();

/// Ties every module to its events of `g_Event`.
void registerModules(brik::Facade& facade);

}  // namespace kiv
