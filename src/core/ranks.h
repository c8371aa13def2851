#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Ranking lists.
class RankData {
public:
protected:
    ~RankData() = default;
};

class RankRequests {
public:
protected:
    ~RankRequests() = default;
};

}  // namespace kiv
