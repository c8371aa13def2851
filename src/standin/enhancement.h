#pragma once

#include "core/enhancement.h"
#include "standin/topic.h"

namespace kiv::standin {

class Enhancement : public Topic, public virtual EnhancementData, public virtual EnhancementRequests {
public:
    explicit Enhancement(World& world) : Topic(world, "enhancement") {}
};

}  // namespace kiv::standin
