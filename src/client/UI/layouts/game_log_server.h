#pragma once

#include "client/mvc/modules/login/login.h"
#include "engine/layout/layout.h"

namespace kiv {

/// An entry of the server picker. It reports every touch lifted on it and leaves the judging to its handler.
class GameLogServer final : public Layout {
public:
    /// With `markRecommended` a recommended server stands out.
    GameLogServer(const ServerRecord& server, std::function<void(const ServerTap&)> handler, bool markRecommended,
                  bool inListView);
};

/// The line of the chosen server on the login screen.
class GameLogServer2 final : public Layout {
public:
    explicit GameLogServer2(const ServerRecord& server);
};

/// A tab of the picker, for the servers `first` to `last`.
class GameTabButton final : public Layout {
public:
    GameTabButton(int first, int last, int index, std::function<void(int index)> handler);

    void setCurrent(bool current);
};

}  // namespace kiv
