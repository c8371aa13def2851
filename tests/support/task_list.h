#pragma once

#include "client/screen.h"
#include "support/game.h"

namespace kiv {

/// From the home page, opens a tab of the task list and taps Go on the task of that name.
inline void goToTask(Game& game, std::string_view tab, std::string_view task) {
    brik::send(g_Event.task.open);
    game.wait(1);
    game.tap(tab);
    game.wait(1);
    Node* row = &game.node(format("TeamMissionCell/%s", task));
    while (!dynamic_cast<Layout*>(row)) row = row->parent();
    game.tap(static_cast<Layout*>(row)->node("btnGo"));
}

}  // namespace kiv
