#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Shops, exchanges and store purchases.
class ShopData {
public:
protected:
    ~ShopData() = default;
};

class ShopRequests {
public:
protected:
    ~ShopRequests() = default;
};

}  // namespace kiv
