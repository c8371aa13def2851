#pragma once

#include "core/ranks.h"
#include "standin/topic.h"

namespace kiv::standin {

class Ranks : public Topic, public virtual RankData, public virtual RankRequests {
public:
    explicit Ranks(World& world) : Topic(world, "ranks") {}
};

}  // namespace kiv::standin
