#pragma once

#include "core/friends.h"
#include "standin/topic.h"

namespace kiv::standin {

class Friends : public Topic, public virtual FriendData, public virtual FriendRequests {
public:
    explicit Friends(World& world) : Topic(world, "friends") {}
};

}  // namespace kiv::standin
