#pragma once

#include "core/ids.h"
#include "engine/layout/layout.h"

/// The small pieces of the enhancement pages. Each is drawn around its origin.
namespace kiv {

enum class CircleColour { Blue = 1, Green = 2 };
/// The ring of light around the piece being improved.
NodePtr CreateTeamEquipStrCircle(CircleColour colour);

/// The arrows between a value and its next: the strengthen page's, and the level-up page's.
NodePtr CreatEquipArrowNew();
NodePtr CreatEquipArrow3();
/// The level-up page's hint line.
NodePtr CreateUpEquipMarquee2();

enum class CostIconLook { Normal = 1, Dark = 2, Minus = 3 };
/// A material's icon. Its minus button sets `EquipUpIndex` to that stone and dispatches "cancel_up_item".
NodePtr CreateEquipUpCostIcon(ItemId item, CostIconLook look);

enum class CostRowLook { Normal = 0, Light = 1 };
/// The first three materials of the strengthen step up to `level`.
NodePtr CreateTeamEquipStrAdd(CostRowLook look, EquipPart part, int star, int level, bool suit);

/// Fills a layout's cost place, from 1, with a material {item, count}, or hides the place for none.
void drawMaterial(Layout& layout, int place, Pair material, CostIconLook look);
/// Makes the cost buttons of places 1 to `count` open the sources of their materials.
void bindMaterialButtons(Layout& layout, int count);

}  // namespace kiv
