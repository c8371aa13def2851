#include "standin/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/director.h"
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

/// Beside "NAME.save.previous", for when something that cannot be replaced stands there.
constexpr int sparePreviousPlaces = 3;

/// What a file in a save's place holds.
struct Opened {
    bool exists = false;
    bool regular = false;
    std::optional<Json> save;
    bool sealed = false;
    std::string problem = "its checksum is wrong";
    int version = 0;
    std::int64_t serial = 0;

    bool whole() const { return save && sealed; }
    /// Whole ones by number, before those that are not.
    std::pair<bool, std::int64_t> rank() const { return {whole(), serial}; }
};

Opened open(const fs::path& path) {
    Opened opened;
    std::error_code error;
    if (fs::status(path, error).type() == fs::file_type::not_found) return opened;
    opened.exists = true;
    std::ifstream file(path, std::ios::binary);
    opened.regular = file && fs::is_regular_file(path, error);
    if (!opened.regular) return opened;
    const std::string text(std::istreambuf_iterator<char>(file), {});
    opened.save = Json::parse(text, &opened.problem);
    opened.sealed = isSealed(text);
    if (opened.save) {
        opened.version = (*opened.save)["version"].asInt();
        opened.serial = (*opened.save)["serial"].asInt64();
    }
    return opened;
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

std::vector<fs::path> SaveFile::previousPlaces() const {
    std::vector places{previous_};
    for (int number = 1; number <= sparePreviousPlaces; ++number)
        places.push_back(format("%s.%d", previous_.string(), number));
    return places;
}

// A draft that is whole was cut off before it took the current save's place: the renames are finished for it.
void SaveFile::finishInterruptedWrite() {
    std::error_code error;
    if (!fs::is_regular_file(draft_, error)) return;
    const Opened draft = open(draft_);
    if (draft.version > version) return;
    if (!draft.whole()) {
        fs::remove(draft_, error);
        return;
    }
    const Opened current = open(current_);
    if (current.whole() && current.serial >= draft.serial) {
        fs::remove(draft_, error);
        return;
    }
    if (current.exists && keepPrevious()) logInfo("The save %s cannot be kept as the one before.", current_.string());
    fs::rename(draft_, current_, error);
    if (!error) logInfo("The save %s was finished from its draft.", current_.string());
}

std::optional<Json> SaveFile::read() {
    finishInterruptedWrite();
    std::vector<std::pair<fs::path, Opened>> found;
    for (const fs::path& path : previousPlaces()) {
        Opened opened = open(path);
        if (opened.exists && opened.regular) found.emplace_back(path, std::move(opened));
    }
    // The newest of the saves before comes first; a save that is not whole sorts last, to be set aside.
    std::ranges::stable_sort(found, std::greater{}, [](const auto& entry) { return entry.second.rank(); });
    if (Opened current = open(current_); current.exists) found.emplace(found.begin(), current_, std::move(current));

    for (auto& [path, opened] : found) {
        if (!opened.regular) throw Error(format("The save %s cannot be opened.", path.string()));
        if (opened.version > version) {
            throw Error(format("The save %s was written by a newer Kiv, and is left as it is.", path.string()));
        }
        serial_ = std::max(serial_, opened.serial);
        lastRead_ = path;
        if (opened.whole()) {
            lastReadWritten_ = (*opened.save)["written"].asInt64();
            return (*opened.save)["state"];
        }
        reject(opened.problem);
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
    ++damaged_;
    const bool before = std::ranges::any_of(previousPlaces(), [](const fs::path& place) {
        std::error_code absent;
        return fs::is_regular_file(place, absent);
    });
    logInfo("The save %s is damaged (%s) and is kept as %s. %s", lastRead_.string(), reason, aside.filename().string(),
            before ? "The one before it is used." : "A new game begins.");
}

void SaveFile::write(Json state) {
    {
        const std::lock_guard guard(mutex_);
        queued_ = Queued{std::move(state), director().wallClock()};
    }
    wake_.notify_one();
}

std::string SaveFile::pollFailure() {
    std::unique_lock guard(mutex_);
    std::string reason = std::exchange(failure_, {});
    guard.unlock();
    if (!reason.empty())
        logWarning("The game could not be saved to %s: %s. The last save is kept.", current_.string(), reason);
    return reason;
}

void SaveFile::writeQueued() {
    std::unique_lock guard(mutex_);
    while (true) {
        wake_.wait(guard, [this] { return queued_ || closing_; });
        if (!queued_) return;
        const Queued queued = *std::exchange(queued_, std::nullopt);
        const std::int64_t serial = serial_ + 1;
        guard.unlock();
        const std::string text = sealed(format(R"({"version":%d,"serial":%d,"written":%d,"state":%s)", version, serial,
                                               queued.written, queued.state.dump()));
        const std::error_code error = store(text);
        guard.lock();
        if (!error) serial_ = serial;
        failure_ = error ? error.message() : std::string();
    }
}

// Wherever this is cut off, `read` finds a whole save: between the two renames it is the draft.
std::error_code SaveFile::store(const std::string& text) const {
    std::error_code error = writeDurably(draft_, text);
    if (!error && fs::exists(current_, error)) {
        // The new save does not wait on the old one: where no place will take it, it is only replaced.
        if (const std::error_code kept = keepPrevious())
            logInfo("The save before the last cannot be kept beside %s: %s.", current_.string(), kept.message());
    }
    if (!error) fs::rename(draft_, current_, error);
    if (error) {
        ::unlink(draft_.c_str());
    } else {
        syncFolder(current_.parent_path());
    }
    return error;
}

// The first place that takes it; a place that holds a folder or a file that cannot be replaced is passed over.
std::error_code SaveFile::keepPrevious() const {
    std::error_code first;
    for (const fs::path& place : previousPlaces()) {
        std::error_code error;
        fs::rename(current_, place, error);
        if (!error) return {};
        if (!first) first = error;
    }
    return first;
}

}  // namespace kiv::standin
