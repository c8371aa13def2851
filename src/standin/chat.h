#pragma once

#include "core/chat.h"
#include "standin/topic.h"

namespace kiv::standin {

class Chat : public Topic, public virtual ChatData, public virtual ChatRequests {
public:
    explicit Chat(World& world) : Topic(world, "chat") {}
};

}  // namespace kiv::standin
