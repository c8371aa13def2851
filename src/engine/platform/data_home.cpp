#include "engine/platform/data_home.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "engine/base/format.h"

namespace kiv {
namespace {

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

/// Without HOME, as under some service managers and `env -i`, the folder that the client was started from would
/// stand in for it, and a start from elsewhere would begin a new game.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); isAbsolute(home)) return home;
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    return found && isAbsolute(found->pw_dir) ? found->pw_dir : "";
}

}  // namespace

std::string defaultDataFolder(std::string_view name) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); isAbsolute(data)) return format("%s/%s", data, name);
    const std::string home = homeFolder();
    return home.empty() ? "" : format("%s/.local/share/%s", home, name);
}

}  // namespace kiv
