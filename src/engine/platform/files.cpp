/*
 * Finds assets by name through an ordered list of folders, in which a copy in an earlier folder
 * hides those in later ones, and reads files whole. The search folders are kept as normalised
 * strings, and adding, removing, listing and stamping all rely on that form. Writing does not use
 * the search list: it goes through a short-lived `DataFolder`, which replaces the file in one
 * move.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Gives each folder one spelling without asking the disk, so that equal folders compare equal as
// strings. With base "/game", "mods/../maps/" becomes "/game/maps"; an absolute `folder` ignores
// the base. The root keeps its only slash.
std::string folderUnder(const std::string& base, const std::string& folder) {
    std::string path = (fs::path(base) / folder).lexically_normal();
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

}  // namespace

// Relative folders are fixed against the working folder at this moment, so a later change of it
// has no effect. `assetDir_` must be declared before `searchPaths_`, which is built from it.
Files::Files(std::string assetDir, std::string writableDir)
    : assetDir_(folderUnder(fs::current_path(), assetDir)),
      writableDir_(folderUnder(fs::current_path(), writableDir)),
      searchPaths_{assetDir_} {}

void Files::addSearchPath(const std::string& folder, bool first) {
    // Taking the folder out first means that adding it again moves it to the wanted end instead of
    // listing it twice.
    removeSearchPath(folder);
    searchPaths_.insert(first ? searchPaths_.begin() : searchPaths_.end(), folderUnder(assetDir_, folder));
}

void Files::removeSearchPath(const std::string& folder) { std::erase(searchPaths_, folderUnder(assetDir_, folder)); }

std::optional<std::string> Files::locate(std::string_view name) const {
    for (const std::string& folder : searchPaths_) {
        // With an error code, a folder that is missing or cannot be read counts as having no such
        // file, where the other overload would throw.
        std::error_code unreadable;
        if (const fs::path path = fs::path(folder) / name; fs::is_regular_file(path, unreadable)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = locate(name);
    return path ? readFile(*path) : std::nullopt;
}

// The copies come in search order, so the first is the one that `locate` gives and the rest are
// what it hides.
std::vector<std::string> Files::locateAll(std::string_view name) const {
    std::vector<std::string> copies;
    for (const std::string& folder : searchPaths_) {
        std::error_code unreadable;
        if (const fs::path path = fs::path(folder) / name; fs::is_regular_file(path, unreadable))
            copies.push_back(path);
    }
    return copies;
}

// Nothing means that the file could not be opened; an empty file gives an empty text.
std::optional<std::string> readFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string content = readAll(file);
    ::close(file);
    return content;
}

std::string readAll(int file, std::string* problem) {
    // Straight into the text, which a spare byte lets see the end in the second call: a start reads a hundred files.
    struct stat status {};
    // A file of 100 bytes gets a buffer of 101: the first read fills 100, and the second has one
    // byte of room in which to learn of the end. Pipes and some system files report size 0, so
    // they start at 4096 and grow.
    const bool sized = ::fstat(file, &status) == 0 && status.st_size > 0;
    std::string content(sized ? static_cast<std::size_t>(status.st_size) + 1 : 4096, '\0');
    std::size_t used = 0;
    for (;;) {
        // Room must be left before each read, since a read of zero bytes returns 0 and would pass
        // for the end of the file.
        if (used == content.size()) content.resize(content.size() * 2);
        const ssize_t count = ::read(file, content.data() + used, content.size() - used);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && problem) *problem = std::strerror(errno);
        if (count <= 0) break;  // What was read before a failure is given, as a stream would give it.
        used += static_cast<std::size_t>(count);
    }
    content.resize(used);
    return content;
}

std::optional<std::string> Files::shippedStamp(std::string_view name) const {
    const std::vector<std::string> copies = locateAll(name);
    // A stamp is given only if a single copy exists and it lies under the asset folder. The added
    // slash keeps "/game/assets-extra/a" from counting as inside "/game/assets".
    if (copies.size() != 1 || !copies.front().starts_with(assetDir_ + '/')) return std::nullopt;
    struct stat status {};
    if (::stat(copies.front().c_str(), &status) != 0) return std::nullopt;
    // The file number too, as a file replaced whole within the clock's tick may have the same size and time.
    return format("%s %d %d %d %d", copies.front(), status.st_ino, status.st_size, status.st_mtim.tv_sec,
                  status.st_mtim.tv_nsec);
}

namespace {
// Atomic, so that one thread may set it while others read it.
std::atomic<bool> keepingShipped{false};
}  // namespace

void keepShippedParses(bool kept) { keepingShipped = kept; }
bool shippedParsesKept() { return keepingShipped; }

void reportFailedCopy(const std::string& path, const std::string& problem, const std::string& next) {
    logInfo("%s cannot be used (%s); %s is used in its place.", path, problem, next);
}

std::vector<std::string> Files::list(std::string_view folder, std::string_view ending) const {
    // A set, so that a name found in several folders is listed once, and the result is sorted
    // whatever order the disk gives.
    std::set<std::string> names;
    for (const std::string& base : searchPaths_) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(base) / folder, absent)) {
            const std::string& path = entry.path().native();
            // Cuts off the search folder and its slash: with base "/game", "/game/maps/a.txt"
            // gives "maps/a.txt". This counts on `folderUnder` having removed any trailing slash.
            if (path.ends_with(ending)) names.insert(path.substr(base.size() + 1));
        }
    }
    return {names.begin(), names.end()};
}

bool writeFileAtomically(const std::string& path, std::string_view content, std::string* error) {
    try {
        const fs::path file(path);
        // The `DataFolder` makes the parent folder if it is missing, and throws `Error` if it
        // cannot, which the handler below turns into false. It lives until `replace` has returned.
        const std::string problem = DataFolder(file.parent_path()).replace(file.filename().string(), content);
        if (!problem.empty() && error) *error = problem;
        return problem.empty();
    } catch (const Error& failed) {
        if (error) *error = failed.what();
        return false;
    }
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "kiv-XXXXXX") {
    // `mkdtemp` writes the name it chose over the six X's in place, so `path_` holds the real
    // folder from here on.
    if (!::mkdtemp(path_.data())) throw Error(format("Cannot make %s: %s", path_, std::strerror(errno)));
}

TemporaryFolder::~TemporaryFolder() {
    // Errors are dropped, because an exception leaving a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace kiv
