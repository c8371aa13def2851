#pragma once

#include "standin/battles.h"
#include "standin/battles/scenes.h"

namespace kiv::standin {

/// The battle's scene and its result panel, for as long as they stand.
struct Battles::Stagehand {
    Handle<Scene> scene;
    Handle<ResultPanel> result;
};

}  // namespace kiv::standin
