#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// VIP levels, rights and prices.
class VipData {
public:
protected:
    ~VipData() = default;
};

}  // namespace kiv
