#pragma once

#include "client/frame/globals.h"
#include "engine/layout/layout.h"

/// What the home page is put together from.
namespace kiv {

/// The tag of the tutorial's mask that points at the home tab.
inline constexpr int homeTabMask = 3;

/// Marks the tutorial steps that go on from the home page, and ends the tutorial after its last one.
void CheckHomeGuideTriggers();

enum class ClusterState { Folded = 1, FoldedLit = 2, Open = 3 };
/// The side buttons, which hang down from their origin.
NodePtr CreateMainHomeButton(ClusterState state);
/// Unread mail, a guild award or an event's reward waits behind them.
bool sideButtonsHaveNews();

NodePtr CreateMainHomeBgLight();

/// What the exchange button says when the player can afford gear of that many stars; nothing for poor gear.
std::optional<LanguageId> exchangeHint(int star);

/// The layout of the settings dialog in an edition.
std::string_view settingsLayoutFor(ChannelCode channel);
NodePtr createSettingsDialog(ChannelCode channel);

}  // namespace kiv
