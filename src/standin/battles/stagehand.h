#pragma once

#include "standin/battles.h"
#include "standin/battles/scenes.h"

namespace kiv::standin {

/// What the battle has on its scene, for as long as that stands.
struct Battles::Stagehand {
    /// Holds the loading screen, the arena and the result in turn. Dialogs beside it outlast those changes.
    Handle<Node> floor;
    Handle<ResultPanel> result;
};

}  // namespace kiv::standin
