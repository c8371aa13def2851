#pragma once

#include "core/player_info.h"
#include "standin/topic.h"

namespace kiv::standin {

class Player : public Topic, public virtual PlayerInfo {
public:
    explicit Player(World& world) : Topic(world, "player") {}
};

}  // namespace kiv::standin
