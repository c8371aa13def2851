#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Texts, sounds, the scene type, selector queries and the clock.
class SystemData {
public:
protected:
    ~SystemData() = default;
};

class SystemRequests {
public:
protected:
    ~SystemRequests() = default;
};

}  // namespace kiv
