#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Tutorial flags and checkpoints.
class TutorialData {
public:
protected:
    ~TutorialData() = default;
};

}  // namespace kiv
