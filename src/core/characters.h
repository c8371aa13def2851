#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// Characters, careers, levels and their models.
class CharacterData {
public:
protected:
    ~CharacterData() = default;
};

class CharacterRequests {
public:
protected:
    ~CharacterRequests() = default;
};

}  // namespace kiv
