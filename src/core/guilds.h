#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Guilds.
class GuildData {
public:
protected:
    ~GuildData() = default;
};

class GuildRequests {
public:
protected:
    ~GuildRequests() = default;
};

}  // namespace kiv
