#pragma once

#include <vector>

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

/// The strengthen, level-up and polish pages, opened on the piece worn in `part`.
NodePtr CreateTeamEquipStrScene(EquipPart part);
NodePtr CreateTeamEquipUpScene(EquipPart part);
NodePtr CreateTeamEquipPolishScene(EquipPart part);

/// The one-key planners of the worn pieces.
NodePtr CreateTeamEquipAkeyStrTip();
NodePtr CreateTeamEquipAkeyUpTip();

/// The help popups of the strengthen and level-up pages; the polish page's is in polish_widgets.h.
NodePtr CreateTeamEquipStrTips();
NodePtr CreateTeamEquipUpTips();

enum class OneKeyResultKind { EquipLevel = 1, Strengthen = 2, Skill = 3, Partner = 4 };

/// One thing that a one-key plan raised.
struct OneKeyLevelChange {
    /// A piece, a skill or a partner, by the kind of the result.
    int dbid = 0;
    /// The level, or strengthen level, before and after, and its cap.
    int olevel = 0;
    int nlevel = 0;
    int sumlevel = 0;
};

/// Leaves a scene of its own for the stage in `ReturnBackIndex`, with its popup open on a new map, or for the
/// partner collection page.
void returnFromPartnerScene();

/// The result of a one-key plan. A touch closes it and dispatches "Close_Equip_StrUp".
NodePtr CreateEquipStrAkeyUpSucce(OneKeyResultKind kind, const std::vector<OneKeyLevelChange>& rows);

}  // namespace kiv
