#pragma once

#include <initializer_list>
#include <string_view>

#include "client/brik/brik.h"

/// What stands in for a feature that has no screen yet.
namespace kiv {

/// A plain notice that closes.
NodePtr unbuiltNotice();
/// The same as a page or a scene; closing it leads home.
NodePtr unbuiltPage();
ScenePtr unbuiltScene();
/// A module that answers each of these events with the notice.
brik::ModuleParts unbuiltModule(std::vector<std::string_view> events);

}  // namespace kiv
