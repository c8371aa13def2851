#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Summoning.
class SummonData {
public:
protected:
    ~SummonData() = default;
};

class SummonRequests {
public:
protected:
    ~SummonRequests() = default;
};

}  // namespace kiv
