#include "standin/save_file.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "standin/hash.h"

namespace kiv::standin {
namespace {

namespace fs = std::filesystem;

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

Opened open(const DataFolder& folder, const std::string& name) {
    Opened opened;
    if (folder.find(name) == DataFolder::Found::Nothing) return opened;
    opened.exists = true;
    const std::optional<std::string> text = folder.read(name, &opened.problem);
    opened.regular = text.has_value();
    if (!opened.regular) return opened;
    opened.save = Json::parse(*text, &opened.problem);
    opened.sealed = isSealed(*text);
    if (opened.save) {
        opened.version = (*opened.save)["version"].asInt();
        opened.serial = (*opened.save)["serial"].asInt64();
    }
    return opened;
}

}  // namespace

SaveFile::FolderLock::FolderLock(const DataFolder& folder) {
    const auto taken = [&] {
        return Error(
            format("Another Kiv is using %s. Close it, or choose another folder with --data.", folder.path().string()));
    };
    if (!folder.lock()) throw taken();
    // Where the file cannot be made, as in a folder that cannot be written, the hold on the folder is enough.
    std::string problem;
    file_ = folder.openKept("lock", &problem);
    if (file_ < 0) logInfo("The lock file cannot be made: %s.", problem);
    if (file_ >= 0 && ::flock(file_, LOCK_EX | LOCK_NB) != 0) {
        ::close(file_);
        throw taken();
    }
}

SaveFile::FolderLock::~FolderLock() {
    if (file_ >= 0) ::close(file_);
}

SaveFile::SaveFile(const fs::path& folder, const std::string& name)
    : folder_(folder),
      lock_(folder_),
      current_(name + ".save"),
      previous_(name + ".save.previous"),
      draft_(name + ".save.draft"),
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

std::vector<std::string> SaveFile::previousPlaces() const {
    std::vector places{previous_};
    for (int number = 1; number <= sparePreviousPlaces; ++number) places.push_back(format("%s.%d", previous_, number));
    return places;
}

// A draft that is whole was cut off before it took the current save's place: the renames are finished for it.
void SaveFile::finishInterruptedWrite() {
    if (folder_.find(draft_) != DataFolder::Found::File) return;
    const Opened draft = open(folder_, draft_);
    const Opened current = open(folder_, current_);
    if (!draft.whole() || (current.whole() && current.serial >= draft.serial)) {
        folder_.remove(draft_);
        return;
    }
    if (current.exists && !keepPrevious().empty())
        logInfo("The save %s cannot be kept as the one before.", folder_.pathOf(current_));
    if (folder_.rename(draft_, current_).empty())
        logInfo("The save %s was finished from its draft.", folder_.pathOf(current_));
}

// Such a file may well be whole: taken for a damaged one, it would be set aside, passed over or renamed over by a new
// game or by the next save. A save of a newer version, wherever it lies, is the newer game's to read.
void SaveFile::refuseWhatCannotBeRead() const {
    std::vector places{current_, draft_};
    std::ranges::copy(previousPlaces(), std::back_inserter(places));
    for (const std::string& place : places) {
        std::string problem;
        if (folder_.find(place) == DataFolder::Found::File && !folder_.read(place, &problem)) {
            throw Error(
                format("The save %s cannot be read: %s. Nothing in the data folder was changed; let Kiv read "
                       "the file, or move it away, and start again.",
                       folder_.pathOf(place), problem));
        }
    }
    for (const std::string& place : places) {
        if (folder_.find(place) == DataFolder::Found::File && open(folder_, place).version > version)
            throw Error(format("The save %s was written by a newer Kiv, and is left as it is.", folder_.pathOf(place)));
    }
}

std::optional<Json> SaveFile::read() {
    refuseWhatCannotBeRead();
    finishInterruptedWrite();
    std::vector<std::pair<std::string, Opened>> found;
    for (const std::string& name : previousPlaces()) {
        Opened opened = open(folder_, name);
        if (opened.exists && opened.regular) found.emplace_back(name, std::move(opened));
    }
    // The newest of the saves before comes first; a save that is not whole sorts last, to be set aside.
    std::ranges::stable_sort(found, std::greater{}, [](const auto& entry) { return entry.second.rank(); });
    if (Opened current = open(folder_, current_); current.exists) {
        found.emplace(found.begin(), current_, std::move(current));
    } else if (!found.empty() && damaged_ == 0 && !std::exchange(missing_, true)) {
        logInfo("The save %s is missing. The one before it is used.", folder_.pathOf(current_));
    }

    for (auto& [name, opened] : found) {
        serial_ = std::max(serial_, opened.serial);
        lastRead_ = name;
        if (opened.whole()) {
            lastReadWritten_ = (*opened.save)["written"].asInt64();
            return (*opened.save)["state"];
        }
        reject(opened.problem);
    }
    return std::nullopt;
}

void SaveFile::reject(const std::string& reason) {
    std::string problem;
    const auto aside = folder_.setAside(lastRead_, "damaged", &problem, current_);
    if (!aside) {
        throw Error(format("The save %s is damaged and cannot be moved: %s.", folder_.pathOf(lastRead_), problem));
    }
    ++damaged_;
    const bool before = std::ranges::any_of(
        previousPlaces(), [this](const std::string& place) { return folder_.find(place) == DataFolder::Found::File; });
    logInfo("The save %s is damaged (%s) and is kept as %s. %s", folder_.pathOf(lastRead_), reason, *aside,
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
    if (!reason.empty()) {
        logWarning("The game could not be saved to %s: %s. The last save is kept.", folder_.pathOf(current_), reason);
    }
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
        std::string problem = store(text);
        guard.lock();
        if (problem.empty()) serial_ = serial;
        failure_ = std::move(problem);
    }
}

// Wherever this is cut off, `read` finds a whole save: between the two renames it is the draft.
std::string SaveFile::store(const std::string& text) const {
    std::string problem = folder_.writeFresh(draft_, text, 0600);
    if (problem.empty() && folder_.find(current_) != DataFolder::Found::Nothing) {
        // The new save does not wait on the old one: where no place will take it, it is only replaced.
        if (const std::string kept = keepPrevious(); !kept.empty())
            logInfo("The save before the last cannot be kept beside %s: %s.", folder_.pathOf(current_), kept);
    }
    if (problem.empty()) problem = folder_.rename(draft_, current_);
    if (problem.empty()) {
        folder_.sync();
    } else {
        folder_.remove(draft_);
    }
    return problem;
}

// The first place that takes it; a place that holds a folder or a file that cannot be replaced is passed over.
std::string SaveFile::keepPrevious() const {
    std::string first;
    for (const std::string& place : previousPlaces()) {
        const std::string problem = folder_.rename(current_, place);
        if (problem.empty()) return {};
        if (first.empty()) first = problem;
    }
    return first;
}

}  // namespace kiv::standin
