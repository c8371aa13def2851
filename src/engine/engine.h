#pragma once

// Everything of the engine that a screen uses.

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/layout/layout.h"
#include "engine/layout/texts.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/scene/camera.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/model.h"
#include "engine/ui/particles.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
