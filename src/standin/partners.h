#pragma once

#include "core/partners.h"
#include "standin/topic.h"

namespace kiv::standin {

class Partners : public Topic, public virtual PartnerData, public virtual PartnerRequests {
public:
    explicit Partners(World& world) : Topic(world, "partners") {}
};

}  // namespace kiv::standin
