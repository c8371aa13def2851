#pragma once

#include "client/UI/layouts/game_log_change.h"
#include "client/UI/layouts/game_log_server.h"
#include "client/UI/layouts/game_login.h"
#include "client/brik/view.h"

/// The module's older views, for `app::view`. The login builds none of them; each is a shell over the class that
/// took its place.
namespace kiv {

/// The login screen without the resource update.
class loginView final : public GameLogin {
public:
    void init() override { furnish(); }
    void setBtnStartStatus(bool enabled) override { button("btnStart").setEnabled(enabled); }
    void addStart() override { node("nodeStart").add(makeNode<GameLoginGameStart>()); }
};

/// The progress panel with the core's own download figure. Every step but 1 unpacks.
class uncompress final : public GameLoginUpdate {
public:
    explicit uncompress(int step) : GameLoginUpdate(step == 1 ? UpdateStep::Download : UpdateStep::Unpack, false) {}
};

/// The picker, whose drag detector is the module's: the picker built last holds it, and a picker that leaves removes
/// it.
class gameLogChange final : public GameLogChange {
public:
    explicit gameLogChange(const loginModel& model);

    bool moved() const override { return moved_; }
    void onLayerExit();

private:
    bool moved_ = false;
};

// The pieces of the picker behave just as their successors do.
using loginServer = GameLogServer;
using loginServer2 = GameLogServer2;
using gameTabButton = GameTabButton;

}  // namespace kiv
