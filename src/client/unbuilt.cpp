// The creators of features that have no screen yet. Building one removes its line.

#include "client/frame/unbuilt.h"

#include "client/equipment/equipment.h"
#include "client/frame/screen_events.h"
#include "client/mvc/config/events.h"
#include "client/mvc/modules/modules.h"
#include "client/mvc/modules/task/task.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/dialog.h"
#include "engine/scene/director.h"

namespace kiv {

// Team

// Equipment


}  // namespace kiv
