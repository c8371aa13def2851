#pragma once

#include <string>

#include "engine/scene/node.h"

namespace kiv {

/// A one-line hint strip. The guild's screens themselves open with the module event "guild_open".
NodePtr createGuildInfoLightTips(const std::string& text);

}  // namespace kiv
