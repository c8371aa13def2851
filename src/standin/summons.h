#pragma once

#include "core/summons.h"
#include "standin/topic.h"

namespace kiv::standin {

class Summons : public Topic, public virtual SummonData, public virtual SummonRequests {
public:
    explicit Summons(World& world) : Topic(world, "summons") {}
};

}  // namespace kiv::standin
