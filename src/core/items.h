#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// The item table, currencies and the bag.
class ItemData {
public:
protected:
    ~ItemData() = default;
};

class ItemRequests {
public:
protected:
    ~ItemRequests() = default;
};

}  // namespace kiv
