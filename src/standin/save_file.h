#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/json.h"

namespace kiv::standin {

/// One profile's save and the one before it. It holds the data folder against other clients while it lives, and
/// writes on a thread of its own, so that no frame waits for the disk.
///
/// A save is written whole as a draft and then renamed into place, the save before it going to "NAME.save.previous"
/// or, where something that cannot be replaced stands there, to "NAME.save.previous.1" and on. Each save is numbered,
/// so that the newest whole one is found again wherever a write was cut off.
class SaveFile {
public:
    static constexpr int version = 1;

    /// Throws `Error` if the folder cannot be made, or another client holds it.
    SaveFile(const std::filesystem::path& folder, const std::string& name);
    /// Finishes the last write.
    ~SaveFile();

    /// The newest save that is whole; damaged ones are set aside on the way. Throws `Error` for a save that is
    /// of a newer version or cannot be opened, and leaves it alone.
    std::optional<Json> read();
    /// Sets aside the save that `read` gave last, so that the next `read` gives the one before it.
    void reject(const std::string& reason);
    /// How many damaged saves `read` and `reject` have set aside.
    int damagedCount() const { return damaged_; }
    /// When the save that `read` gave last was written, on the director's wall clock; 0 if it does not say.
    std::int64_t lastReadWritten() const { return lastReadWritten_; }

    /// Queues a state, in place of one that still waits.
    void write(Json state);
    /// Reports a write that has failed since the last call: why, or empty if none has.
    std::string pollFailure();

private:
    /// An exclusive hold on a folder, which the system gives up when the process dies.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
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
    std::error_code store(const std::string& text) const;
    std::error_code keepPrevious() const;
    void finishInterruptedWrite();
    /// Where the save before the current one may lie, in the order in which they are tried.
    std::vector<std::filesystem::path> previousPlaces() const;

    FolderLock lock_;
    const std::filesystem::path current_;
    const std::filesystem::path previous_;
    const std::filesystem::path draft_;
    std::filesystem::path lastRead_;
    std::int64_t lastReadWritten_ = 0;
    int damaged_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Queued> queued_;
    std::int64_t serial_ = 0;  ///< The number of the newest save that is known.
    std::string failure_;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace kiv::standin
