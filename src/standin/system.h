#pragma once

#include "core/system.h"
#include "standin/topic.h"

namespace kiv::standin {

class System : public Topic, public virtual SystemData, public virtual SystemRequests {
public:
    explicit System(World& world) : Topic(world, "system") {}
};

}  // namespace kiv::standin
