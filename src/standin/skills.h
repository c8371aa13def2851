#pragma once

#include "core/skills.h"
#include "standin/topic.h"

namespace kiv::standin {

class Skills : public Topic, public virtual SkillData, public virtual SkillRequests {
public:
    explicit Skills(World& world) : Topic(world, "skills") {}
};

}  // namespace kiv::standin
