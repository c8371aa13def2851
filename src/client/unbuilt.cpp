// The creators of features that have no screen yet. Building one removes its line.

#include "client/frame/unbuilt.h"

#include "client/enhance/enhance.h"
#include "client/guild/guild.h"
#include "client/modes/modes.h"
#include "client/mvc/config/events.h"
#include "client/mvc/modules/modules.h"
#include "client/partners/partners.h"
#include "client/shop/shop.h"
#include "client/social/social.h"
#include "client/tasks/tasks.h"

namespace kiv {

// Battle modes

// Team

// Equipment

// Enhancement

// Partners

// Shops

brik::ModuleParts shopExchangeModule() { return unbuiltModule({g_Event.shopExchange.open}); }

// Rankings

// Social

// Guild

brik::ModuleParts guildModule() { return unbuiltModule({g_Event.guild.open}); }

// Tasks and activities

}  // namespace kiv
