#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Battle skills.
class SkillData {
public:
protected:
    ~SkillData() = default;
};

class SkillRequests {
public:
protected:
    ~SkillRequests() = default;
};

}  // namespace kiv
