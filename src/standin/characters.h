#pragma once

#include "core/characters.h"
#include "standin/topic.h"

namespace kiv::standin {

class Characters : public Topic, public virtual CharacterData, public virtual CharacterRequests {
public:
    explicit Characters(World& world) : Topic(world, "characters") {}
};

}  // namespace kiv::standin
