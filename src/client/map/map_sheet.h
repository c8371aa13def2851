#pragma once

#include <functional>

#include "core/campaign.h"
#include "engine/scene/node.h"

/// One map as it scrolls on the map page: its picture, its roads and its stage dots.
namespace kiv {

struct MapSheet {
    NodePtr root;
    Size size;
    /// The scroll offset that brings the current stage into view.
    Vec2 startOffset;
};

/// Hears a tap on the stage at a position, 1 to 10.
using StageTap = std::function<void(int position)>;

// The sheets of maps 1 to 6; their numbers are one ahead. A catalogue without maps gives the normal campaign, and
// selects it.
MapSheet CreateNodeMap2(CastleCatalog catalog, const StageTap& tapped);
MapSheet CreateNodeMap3(CastleCatalog catalog, const StageTap& tapped);
MapSheet CreateNodeMap4(CastleCatalog catalog, const StageTap& tapped);
MapSheet CreateNodeMap5(CastleCatalog catalog, const StageTap& tapped);
MapSheet CreateNodeMap6(CastleCatalog catalog, const StageTap& tapped);
MapSheet CreateNodeMap7(CastleCatalog catalog, const StageTap& tapped);

enum class DotState { Settled = 0, Appearing = 1, JustPassed = 2, NewlyReached = 3 };
/// `delay` holds back a dot that is appearing.
NodePtr createDot(CastleUid castle, CastleCatalog catalog, int number, CastleDotDetail detail, DotState state,
                  double delay = 0);

enum class HeroMotion { Appear = 1, Stand = 2, Leave = 3 };
/// The player's figure on a stage. A tap on it opens the stage.
NodePtr CreateMapOutAreaOne(RoleId role, double delay, HeroMotion motion, CastleUid castle);

enum class StageLightKind { Appearing = 1, Steady = 2 };
enum class StageLightSize { Main = 1, Sub = 2 };
NodePtr CreateStageLight(StageLightKind kind, StageLightSize size);
NodePtr CreateMapOutNew();

}  // namespace kiv
