#pragma once

#include "engine/scene/node.h"

namespace kiv {

/// Which mode, if any, the panel shows in the act of unlocking.
enum class ModePanelKind { Gated = 1, Endless = 2, WorldChallenge = 3, SevenStage = 4, Trial = 5, WorldBoss = 6 };

/// The tab on which the world challenge opens: the first, or today's during the lesson about the daily ones.
int worldChallengeTab();
/// The tab on which the trials open: the furthest that is unlocked.
int trialTab();

/// The five mode buttons of the map page.
NodePtr CreateMapOutMainMode(ModePanelKind kind);
/// The badge of a timed mode that is open now.
NodePtr CreateMapOutMainModeOpen();

}  // namespace kiv
