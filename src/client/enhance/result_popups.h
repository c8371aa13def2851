#pragma once

#include "client/frame/equip_checks.h"
#include "engine/scene/node.h"

namespace kiv {

/// Announces that one piece has risen from the level, or strengthen level, `before` to its present one. A touch
/// closes it and dispatches "Close_Equip_StrUp".
NodePtr CreateEquipStrUpSucce(EnhanceKind kind, EquipDbid piece, int before);

enum class RowSize { Full, Slim };
/// A piece's row of a one-key result or preview. Rows alternate between `side` 1 and 2. A slim row is 34 points
/// high, for a scrolling preview.
NodePtr CreatEquipStrAkeyUpAtt(EnhanceKind kind, int side, EquipDbid piece, int before, int after, int cap,
                               RowSize size = RowSize::Full);

}  // namespace kiv
