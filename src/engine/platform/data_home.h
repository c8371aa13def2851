#pragma once

#include <string>
#include <string_view>

namespace kiv {

/// Where the desktop's convention keeps the data of the program called `name`: under XDG_DATA_HOME where that is an
/// absolute path (a relative one is passed over, as the convention says), else under ".local/share" in the home
/// folder, which is HOME where that is an absolute path, else the account's own. Empty if no home is known.
std::string defaultDataFolder(std::string_view name);

}  // namespace kiv
