#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Equipment templates and owned pieces.
class EquipmentData {
public:
protected:
    ~EquipmentData() = default;
};

class EquipmentRequests {
public:
protected:
    ~EquipmentRequests() = default;
};

}  // namespace kiv
