#pragma once

#include <string>

#include "core/ids.h"
#include "engine/layout/layout.h"

/// What both partner detail screens draw alike, on their own layouts with the same outlets.
namespace kiv {

/// A partner not owned (none) counts as level 1 and advance level 0.
int sheetLevel(PartnerDbid partner);
int sheetAdvance(PartnerDbid partner);

/// Hangs a text from the top left corner of its holder, at that width.
void showSheetMarkup(Node& holder, const std::string& markup, float width);

/// The name, the stars and the advance badge.
void drawSheetTitle(Layout& sheet, PartnerDbid partner, CardKeyUid card);
/// The level against its cap, with the experience bar, or the full bar at the cap.
void drawSheetLevel(Layout& sheet, PartnerDbid partner, CardKeyUid card);
/// The materials of the next advance step against what is held, or the top-level caption.
void drawSheetAdvanceCosts(Layout& sheet, PartnerDbid partner, CardKeyUid card);

/// Takes the attribute snapshot for the power change, then deploys the partner.
void deployFromDetails(PartnerDbid partner);
/// Stands the partner in its slot, locally, and hands over to the skill demonstration; the screen takes no more
/// presses meanwhile.
void demonstratePartnerSkill(Layout& screen, PartnerDbid partner);

}  // namespace kiv
