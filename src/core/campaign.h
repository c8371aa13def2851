#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Stages, progress, sweeps and resets.
class CampaignData {
public:
protected:
    ~CampaignData() = default;
};

class CampaignRequests {
public:
protected:
    ~CampaignRequests() = default;
};

}  // namespace kiv
