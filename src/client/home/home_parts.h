#pragma once

#include "client/frame/globals.h"
#include "engine/layout/layout.h"

/// What the home page is put together from.
namespace kiv {

/// Marks the tutorial steps that go on from the home page, and ends the tutorial after its last one.
void CheckHomeGuideTriggers();

enum class ClusterState { Folded = 1, FoldedLit = 2, Open = 3 };
/// The side buttons, which hang down from their origin.
NodePtr CreateMainHomeButton(ClusterState state);

NodePtr CreateMainHomeBgLight();

/// The layout of the settings dialog in an edition.
std::string_view settingsLayoutFor(ChannelCode channel);
NodePtr createSettingsDialog(ChannelCode channel);

}  // namespace kiv
