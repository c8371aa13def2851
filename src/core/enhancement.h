#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Strengthening, levelling and polishing, and the one-key plan.
class EnhancementData {
public:
protected:
    ~EnhancementData() = default;
};

class EnhancementRequests {
public:
protected:
    ~EnhancementRequests() = default;
};

}  // namespace kiv
