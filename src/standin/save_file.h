#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/json.h"

namespace kiv::standin {

/// One profile's save and the one before it. It holds the data folder against other clients while it lives, and
/// writes on a thread of its own, so that no frame waits for the disk.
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

    /// Queues a state, in place of one that still waits.
    void write(Json state);
    /// Reports a write that has failed since the last call, and returns whether there was one.
    bool pollFailure();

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

    void writeQueued();
    std::error_code store(const std::string& text) const;

    FolderLock lock_;
    const std::filesystem::path current_;
    const std::filesystem::path previous_;
    const std::filesystem::path draft_;
    std::filesystem::path lastRead_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Json> queued_;
    std::error_code failure_;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace kiv::standin
