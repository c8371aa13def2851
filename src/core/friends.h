#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Friends and co-op invitations.
class FriendData {
public:
protected:
    ~FriendData() = default;
};

class FriendRequests {
public:
protected:
    ~FriendRequests() = default;
};

}  // namespace kiv
