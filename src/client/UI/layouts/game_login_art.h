#pragma once

#include "engine/layout/layout.h"

namespace kiv {

/// The game's logo, which some editions replace.
class GameLoginLogo final : public Layout {
public:
    GameLoginLogo();
};

/// The face of the Start button.
class GameLoginGameStart final : public Layout {
public:
    GameLoginGameStart() : Layout("GameLoginGameStart") {}
};

/// A fighter whose blade gleams, once `init` has run.
class GameLoginLayer1 final : public Layout {
public:
    GameLoginLayer1() : Layout("GameLoginLayer1") {}
    void init();
};

/// A mage whose fireball burns, once `init` has run.
class GameLoginLayer4 final : public Layout {
public:
    GameLoginLayer4() : Layout("GameLoginLayer4") {}
    void init();
};

NodePtr CreateGameLoginLayer1();
NodePtr CreateGameLoginLayer4();
NodePtr CreateGameLoginLayer6();

}  // namespace kiv
