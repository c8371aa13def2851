#pragma once

#include <string>

#include "engine/scene/node.h"

namespace kiv {

/// A one-line hint strip, whose text `setGuildInfoLightTips` replaces. The guild's screens themselves open with the
/// module event "guild_open".
NodePtr createGuildInfoLightTips(const std::string& text);
void setGuildInfoLightTips(Node& strip, const std::string& text);

/// The guild-war lineup, over the running scene. While one is open, another opening gives an empty node.
NodePtr createGuildBattleATK();

}  // namespace kiv
