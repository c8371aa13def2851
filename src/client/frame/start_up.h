#pragma once

#include <string>
#include <string_view>

namespace kiv {

/// An address of `assets/deployment.json`: "updatePrimary", "updateFallback" or "defaultServer".
std::string deploymentSetting(std::string_view key);

/// After an update that replaced files: drops the globals, the shared state, the resource caches and the module
/// framework. The login module, inside whose handler this runs, lives on with its model, so it keeps references to
/// both instead of asking again. Nothing else works until `LoadPre` has run.
void forgetLoadedModules();

/// The re-initialisation entry: loads whatever is not loaded, and binds the services.
void LoadPre();

}  // namespace kiv
