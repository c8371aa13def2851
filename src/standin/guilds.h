#pragma once

#include "core/guilds.h"
#include "standin/topic.h"

namespace kiv::standin {

class Guilds : public Topic, public virtual GuildData, public virtual GuildRequests {
public:
    explicit Guilds(World& world) : Topic(world, "guilds") {}
};

}  // namespace kiv::standin
