#pragma once

#include "core/items.h"
#include "standin/topic.h"

namespace kiv::standin {

class Items : public Topic, public virtual ItemData, public virtual ItemRequests {
public:
    explicit Items(World& world) : Topic(world, "items") {}
};

}  // namespace kiv::standin
