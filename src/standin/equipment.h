#pragma once

#include "core/equipment.h"
#include "standin/topic.h"

namespace kiv::standin {

class Equipment : public Topic, public virtual EquipmentData, public virtual EquipmentRequests {
public:
    explicit Equipment(World& world) : Topic(world, "equipment") {}
};

}  // namespace kiv::standin
