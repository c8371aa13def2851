#pragma once

#include "core/vip.h"
#include "standin/topic.h"

namespace kiv::standin {

class Vip : public Topic, public virtual VipData {
public:
    explicit Vip(World& world) : Topic(world, "vip") {}
};

}  // namespace kiv::standin
