#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Starting battles, matching, the battle modes and results.
class BattleData {
public:
protected:
    ~BattleData() = default;
};

class BattleRequests {
public:
protected:
    ~BattleRequests() = default;
};

}  // namespace kiv
