#pragma once

#include "core/account.h"
#include "standin/topic.h"

namespace kiv::standin {

class Account : public Topic, public virtual AccountData, public virtual AccountRequests {
public:
    explicit Account(World& world) : Topic(world, "account") {}
};

}  // namespace kiv::standin
