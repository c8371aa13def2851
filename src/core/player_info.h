#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// The selected character: the player's own of one class, or another player's while a view shows it.
class PlayerInfo {
public:
protected:
    ~PlayerInfo() = default;
};

}  // namespace kiv
