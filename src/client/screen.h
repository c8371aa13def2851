#pragma once

// What every screen builds on: the engine, the game core's contract, the events, the globals and the shared helpers.

#include "client/brik/brik.h"
#include "client/frame/cameras.h"
#include "client/frame/commons.h"
#include "client/frame/globals.h"
#include "client/frame/page.h"
#include "client/frame/root_scene.h"
#include "client/frame/screen_events.h"
#include "client/guide/guide.h"
#include "client/mvc/config/events.h"
#include "client/mvc/helper/global_func.h"
#include "client/widgets/dialog.h"
#include "client/widgets/palette.h"
#include "core/events.h"
#include "engine/engine.h"
