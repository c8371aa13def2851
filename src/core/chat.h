#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Chat channels.
class ChatData {
public:
protected:
    ~ChatData() = default;
};

class ChatRequests {
public:
protected:
    ~ChatRequests() = default;
};

}  // namespace kiv
