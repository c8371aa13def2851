#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Servers, logins, the edition, updates and the player's switches.
class AccountData {
public:
protected:
    ~AccountData() = default;
};

class AccountRequests {
public:
protected:
    ~AccountRequests() = default;
};

}  // namespace kiv
