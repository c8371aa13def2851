#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Partner kinds and owned partners.
class PartnerData {
public:
protected:
    ~PartnerData() = default;
};

class PartnerRequests {
public:
protected:
    ~PartnerRequests() = default;
};

}  // namespace kiv
