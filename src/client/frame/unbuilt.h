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
/// A module whose event mounts the notice as a page of the shop hub, under that tag. The hub's tabs stay usable.
brik::ModuleParts unbuiltShopModule(std::string_view event, int pageTag);

}  // namespace kiv
