#pragma once

#include "core/tutorial.h"
#include "standin/topic.h"

namespace kiv::standin {

class Tutorial : public Topic, public virtual TutorialData {
public:
    explicit Tutorial(World& world) : Topic(world, "tutorial") {}
};

}  // namespace kiv::standin
