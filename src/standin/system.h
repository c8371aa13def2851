#pragma once

#include "core/system.h"
#include "standin/topic.h"

namespace kiv::standin {

class System : public Topic, public virtual SystemData, public virtual SystemRequests {
public:
    explicit System(World& world) : Topic(world, "system") {}

    /// What `GetLastInfoMsg` answers from now on.
    void setLastMessage(std::string message) { lastMessage_ = std::move(message); }

private:
    std::string lastMessage_;
};

}  // namespace kiv::standin
