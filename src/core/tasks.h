#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Tasks, the sign-in calendar and activities.
class TaskData {
public:
protected:
    ~TaskData() = default;
};

class TaskRequests {
public:
protected:
    ~TaskRequests() = default;
};

}  // namespace kiv
