#pragma once

#include <memory>
#include <string>

#include "client/frame/loaders.h"

namespace kiv {

/// "Warrior", "Master" or "Archer", as timelines name the classes; empty for any other value.
std::string classTimeline(RoleId role);

/// A badge of the wheel; a question mark for a value that is no class.
std::unique_ptr<Layout> CreateChoiceRoleNode(RoleId role);

/// The page of a class: its banner, demonstration and voice, and the button that chooses it.
NodePtr CreateChoiceRoleWarrior();
NodePtr CreateChoiceRoleMaster();
NodePtr CreateChoiceRoleArcher();

/// Dresses a warrior in a fixed outfit under `parent`.
void LoadWarriorModel(Node& parent, ModelStyle style);

}  // namespace kiv
