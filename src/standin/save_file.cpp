#include "standin/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/base/log.h"
#include "standin/hash.h"

namespace kiv::standin {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() { return {errno, std::generic_category()}; }

/// Returns only once the text has reached the disk.
std::error_code writeDurably(const fs::path& path, std::string_view text) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return lastError();
    std::error_code error;
    while (!text.empty() && !error) {
        const auto written = ::write(file, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            error = lastError();
        }
    }
    if (!error && ::fsync(file) != 0) error = lastError();
    if (::close(file) != 0 && !error) error = lastError();
    return error;
}

/// Makes the renames in a folder outlast a power cut, where the file system allows it.
void syncFolder(const fs::path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    ::fsync(file);
    ::close(file);
}

// A save ends in a checksum of all the text before it, so that damage is noticed even where the rest still parses.
constexpr std::string_view sealStart = R"(,"checksum":")";

std::string sealed(std::string_view body) {
    return format(R"(%s%s%s"})", body, sealStart, std::to_string(hashOf(body)));
}

bool isSealed(std::string_view text) {
    const std::size_t end = text.rfind(sealStart);
    return end != std::string_view::npos && text == sealed(text.substr(0, end));
}

}  // namespace

SaveFile::FolderLock::FolderLock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) file_ = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file_ < 0) {
        const std::string reason = (error ? error : lastError()).message();
        throw Error(format("The data folder %s cannot be used: %s.", folder.string(), reason));
    }
    if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        ::close(file_);
        throw Error(
            format("Another Kiv is using %s. Close it, or choose another folder with --data.", folder.string()));
    }
}

SaveFile::FolderLock::~FolderLock() { ::close(file_); }

SaveFile::SaveFile(const fs::path& folder, const std::string& name)
    : lock_(folder),
      current_(folder / (name + ".save")),
      previous_(folder / (name + ".save.previous")),
      draft_(folder / (name + ".save.draft")),
      writer_([this] { writeQueued(); }) {}

SaveFile::~SaveFile() {
    {
        const std::lock_guard guard(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    writer_.join();
    pollFailure();
}

std::optional<Json> SaveFile::read() {
    for (const fs::path& path : {current_, previous_}) {
        std::error_code error;
        if (fs::status(path, error).type() == fs::file_type::not_found) continue;
        std::ifstream file(path, std::ios::binary);
        if (!file || !fs::is_regular_file(path, error)) {
            throw Error(format("The save %s cannot be opened.", path.string()));
        }
        lastRead_ = path;

        std::string problem = "its checksum is wrong";
        const std::string text(std::istreambuf_iterator<char>(file), {});
        const auto save = Json::parse(text, &problem);
        const int savedVersion = save ? (*save)["version"].asInt() : 0;
        if (savedVersion > version) {
            throw Error(format("The save %s was written by a newer Kiv, and is left as it is.", path.string()));
        }
        if (save && isSealed(text)) return (*save)["state"];
        reject(problem);
    }
    return std::nullopt;
}

void SaveFile::reject(const std::string& reason) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = format("%s.damaged-%d", current_.string(), ++number);
    } while (fs::exists(aside, error));
    fs::rename(lastRead_, aside, error);
    if (error)
        throw Error(format("The save %s is damaged and cannot be moved: %s.", lastRead_.string(), error.message()));
    logInfo("The save %s is damaged (%s) and is kept as %s. %s", lastRead_.string(), reason, aside.filename().string(),
            fs::exists(previous_, error) ? "The one before it is used." : "A new game begins.");
}

void SaveFile::write(Json state) {
    {
        const std::lock_guard guard(mutex_);
        queued_ = std::move(state);
    }
    wake_.notify_one();
}

bool SaveFile::pollFailure() {
    std::unique_lock guard(mutex_);
    const std::error_code error = std::exchange(failure_, {});
    guard.unlock();
    if (error)
        logWarning("The game could not be saved to %s: %s. The last save is kept.", current_.string(), error.message());
    return static_cast<bool>(error);
}

void SaveFile::writeQueued() {
    std::unique_lock guard(mutex_);
    while (true) {
        wake_.wait(guard, [this] { return queued_ || closing_; });
        if (!queued_) return;
        const Json state = *std::exchange(queued_, std::nullopt);
        guard.unlock();
        const std::error_code error = store(sealed(format(R"({"version":%d,"state":%s)", version, state.dump())));
        guard.lock();
        failure_ = error;
    }
}

// Wherever this is cut off, `read` finds a whole save: between the two renames it is the previous one.
std::error_code SaveFile::store(const std::string& text) const {
    std::error_code error = writeDurably(draft_, text);
    if (!error && fs::exists(current_, error)) fs::rename(current_, previous_, error);
    if (!error) fs::rename(draft_, current_, error);
    if (error) {
        ::unlink(draft_.c_str());
    } else {
        syncFolder(current_.parent_path());
    }
    return error;
}

}  // namespace kiv::standin
