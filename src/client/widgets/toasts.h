#pragma once

#include <string>

#include "client/widgets/refusals.h"
#include "engine/scene/node.h"

namespace kiv {

/// The toasts come unplaced, drawn around their origin, and remove themselves after two seconds.
NodePtr createGeneralNoCompleted(NoCompletedCode code, int argument = 0);
NodePtr createGeneralNoCompletedForStage(StageNoCompletedCode code);
/// Shows the toast above every dialog.
void createGeneralNoCompleted2(NoCompletedCode code);
/// A notice in the toast's words that stays until its holder is emptied.
NodePtr createGeneralCompleted(FixedNoticeKind kind);

/// Centres a node on the window and adds it to the scene that runs, or is about to.
Node& showCentred(NodePtr node, int zOrder);
/// The stage toast, centred, at `DlgLayerZ` unless said otherwise.
void showStageToast(StageNoCompletedCode code, int zOrder = 0);

/// Queues one line, shown literally, that rises from the middle of the window.
void createGeneralTextTips(std::string text);

}  // namespace kiv
