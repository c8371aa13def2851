#pragma once

#include "core/campaign.h"
#include "standin/topic.h"

namespace kiv::standin {

class Campaign : public Topic, public virtual CampaignData, public virtual CampaignRequests {
public:
    explicit Campaign(World& world) : Topic(world, "campaign") {}
};

}  // namespace kiv::standin
