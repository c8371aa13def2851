#pragma once

#include "core/shops.h"
#include "standin/topic.h"

namespace kiv::standin {

class Shops : public Topic, public virtual ShopData, public virtual ShopRequests {
public:
    explicit Shops(World& world) : Topic(world, "shops") {}
};

}  // namespace kiv::standin
