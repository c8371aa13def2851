#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/json.h"
#include "engine/platform/data_folder.h"

namespace kiv::standin {

/// One profile's save and the one before it. It holds the data folder against other clients while it lives, and
/// writes on a thread of its own, so that no frame waits for the disk.
///
/// A save is written whole as a draft and then renamed into place, the save before it going to "NAME.save.previous"
/// or, where something that cannot be replaced stands there, to "NAME.save.previous.1" and on. Each save is numbered,
/// so that the newest whole one is found again wherever a write was cut off. Nothing in the folder is reached through
/// a link: a link or a folder in the save's place is set aside like a damaged save.
class SaveFile {
public:
    static constexpr int version = 1;

    /// Throws `Error` if the folder cannot be made, or another client holds it.
    SaveFile(const std::filesystem::path& folder, const std::string& name);
    /// Finishes the last write.
    ~SaveFile();

    /// The newest save that is whole; damaged ones are set aside on the way. Throws `Error`, before anything is
    /// moved, for a save of a newer version in any of the save's places, and for a file there that cannot be read,
    /// as for want of permission or a failing disk.
    std::optional<Json> read();
    /// Sets aside the save that `read` gave last, so that the next `read` gives the one before it.
    void reject(const std::string& reason);
    /// How many damaged saves `read` and `reject` have set aside.
    int damagedCount() const { return damaged_; }
    /// Whether `read` found no last save where one before it stood: it was deleted, or lost with its disk.
    bool lastMissing() const { return missing_; }
    /// When the save that `read` gave last was written, on the director's wall clock; 0 if it does not say.
    std::int64_t lastReadWritten() const { return lastReadWritten_; }

    /// Queues a state, in place of one that still waits.
    void write(Json state);
    /// Reports a write that has failed since the last call: why, or empty if none has.
    std::string pollFailure();

private:
    /// An exclusive hold on a folder, which the system gives up when the process dies. The folder itself is held, so
    /// that deleting the lock file lets no second client in; the file keeps out clients that hold only that.
    class FolderLock {
    public:
        explicit FolderLock(const DataFolder& folder);
        ~FolderLock();
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;

    private:
        int file_ = -1;
    };

    struct Queued {
        Json state;
        std::int64_t written = 0;
    };

    void writeQueued();
    std::string store(const std::string& text) const;
    std::string keepPrevious() const;
    void finishInterruptedWrite();
    void refuseWhatCannotBeRead() const;
    /// Where the save before the current one may lie, in the order in which they are tried.
    std::vector<std::string> previousPlaces() const;

    DataFolder folder_;
    FolderLock lock_;
    const std::string current_;
    const std::string previous_;
    const std::string draft_;
    std::string lastRead_;
    std::int64_t lastReadWritten_ = 0;
    int damaged_ = 0;
    bool missing_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Queued> queued_;
    std::int64_t serial_ = 0;  ///< The number of the newest save that is known.
    std::string failure_;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace kiv::standin
