#pragma once

#include "core/tasks.h"
#include "standin/topic.h"

namespace kiv::standin {

class Tasks : public Topic, public virtual TaskData, public virtual TaskRequests {
public:
    explicit Tasks(World& world) : Topic(world, "tasks") {}
};

}  // namespace kiv::standin
