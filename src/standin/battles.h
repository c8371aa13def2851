#pragma once

#include "core/battles.h"
#include "standin/topic.h"

namespace kiv::standin {

class Battles : public Topic, public virtual BattleData, public virtual BattleRequests {
public:
    explicit Battles(World& world) : Topic(world, "battles") {}
};

}  // namespace kiv::standin
