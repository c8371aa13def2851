/*
 * Keeps one descriptor open on a folder and does all its file work by name relative to that
 * descriptor, so a folder moved after opening is still the one used. Whole-file writes run from
 * `replace` through `writeFresh` into a draft, then `clear` on the real name, a rename over it and
 * a sync of the folder. `clear` stands before each step that makes or replaces a file, and moves
 * links, folders and devices away instead of touching what they lead to. The same descriptor
 * carries the lock, so closing it in the destructor ends both.
 */
#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

/// Past that many, the names of things set aside are taken to be used up, rather than searched for ever.
constexpr int mostAsideNames = 10000;
/// How often a file is made again when something takes its name in the moment between clearing it and making it.
constexpr int tries = 3;

// Must be asked straight after the call that failed, since a later system call may overwrite
// `errno`.
std::string lastError() { return std::strerror(errno); }

// Asks the open descriptor and not the name, so the answer holds for the very file in hand even if
// the name has since been given to something else.
bool isRegular(int file) {
    struct stat status {};
    return ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(path) {
    std::error_code error;
    fs::create_directories(path_, error);
    // Skipped if the folder could not be made, which leaves `folder_` at -1, so the one test below
    // covers both failures. Programs started from here do not inherit the descriptor; one that did
    // would keep the lock held after this process is gone.
    if (!error) folder_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        const std::string reason = error ? error.message() : lastError();
        throw Error(format("The data folder %s cannot be used: %s.", path_.string(), reason));
    }
}

DataFolder::~DataFolder() { ::close(folder_); }

DataFolder::Found DataFolder::find(std::string_view name) const {
    struct stat status {};
    // Only a plain "no such file" counts as nothing there. Any other failure gives `Other`, so
    // that a name which cannot be looked at is never taken to be free.
    if (::fstatat(folder_, std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Found::Nothing : Found::Other;
    return S_ISREG(status.st_mode) ? Found::File : Found::Other;
}

std::optional<std::string> DataFolder::read(std::string_view name, std::string* problem) const {
    // Not blocking, so that a pipe in a file's place is only refused.
    const int file = ::openat(folder_, std::string(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        if (problem) *problem = errno == ELOOP ? "it is a link" : lastError();
        return std::nullopt;
    }
    std::optional<std::string> content;
    // The type is checked after opening, so nothing can be swapped in between the check and the
    // reading.
    if (isRegular(file)) {
        // A file that fails part way, as on a failing disk, is not given cut short as if that were all it held.
        std::string failed;
        content = readAll(file, &failed);
        if (!failed.empty()) {
            content.reset();
            if (problem) *problem = failed;
        }
    } else if (problem) {
        *problem = "it is no file";
    }
    ::close(file);
    return content;
}

std::optional<std::string> DataFolder::setAside(std::string_view name, std::string_view ending, std::string* problem,
                                                std::string_view base) const {
    const std::string from(name);
    for (int number = 1; number <= mostAsideNames; ++number) {
        const std::string to = format("%s.%s-%d", base.empty() ? name : base, ending, number);
        // Testing for a free name and taking it are one step here, so nothing that already stands
        // is overwritten. With "save.aside-1" present, the first try gives EEXIST and the second
        // moves "save" to "save.aside-2".
        if (::renameat2(folder_, from.c_str(), folder_, to.c_str(), RENAME_NOREPLACE) == 0) return to;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) break;
        // A file system without renames that keep what stands: the name is looked at first.
        if (find(to) != Found::Nothing) continue;
        if (::renameat(folder_, from.c_str(), folder_, to.c_str()) == 0) return to;
        break;
    }
    if (problem) *problem = lastError();
    return std::nullopt;
}

bool DataFolder::clear(std::string_view name, std::string* problem) const {
    // A regular file passes as well as an empty place: the callers overwrite, unlink or open it
    // themselves.
    if (find(name) != Found::Other) return true;
    std::string reason;
    if (const auto aside = setAside(name, "aside", &reason)) {
        logInfo("%s was in the way and is kept as %s.", pathOf(name), *aside);
        return true;
    }
    if (problem) *problem = failure(name, format("is in the way and cannot be moved: %s", reason));
    return false;
}

std::string DataFolder::failure(std::string_view name, std::string_view what) const {
    return format("%s %s", pathOf(name), what);
}

std::string DataFolder::writeFresh(std::string_view name, std::string_view content, int mode) const {
    const std::string path(name);
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (std::string problem; !clear(name, &problem)) return problem;
        if (::unlinkat(folder_, path.c_str(), 0) != 0 && errno != ENOENT) return lastError();
        // Exclusive creation fails if anything at all has appeared at the name since the unlink.
        // That is the EEXIST case, which starts over with `clear`; no content has been used up by
        // then, so the next attempt still writes all of it.
        const int file = ::openat(folder_, path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (file < 0 && errno == EEXIST) continue;
        if (file < 0) return lastError();
        std::string problem;
        while (!content.empty() && problem.empty()) {
            // A write may take fewer bytes than offered: of 10 bytes, 4 may go first, and the next
            // round offers the other 6. An interrupted call is simply repeated.
            const ssize_t written = ::write(file, content.data(), content.size());
            if (written >= 0) {
                content.remove_prefix(static_cast<std::size_t>(written));
            } else if (errno != EINTR) {
                problem = lastError();
            }
        }
        // Has to come before the rename in `replace`, or a power cut could leave the final name on
        // a file whose content never reached the disk.
        if (problem.empty() && ::fsync(file) != 0) problem = lastError();
        // Closing can still report a late write error, but the first problem found is the one
        // kept.
        if (::close(file) != 0 && problem.empty()) problem = lastError();
        if (!problem.empty()) ::unlinkat(folder_, path.c_str(), 0);
        return problem;
    }
    return failure(name, "is taken by something else each time it is made");
}

std::string DataFolder::replace(std::string_view name, std::string_view content, int mode) const {
    const std::string draft = std::string(name) + ".new";
    std::string problem = writeFresh(draft, content, mode);
    // The old file stands untouched until the rename, which runs only after the draft is complete.
    // `clear` comes first because a rename would fail on a folder and would destroy a link rather
    // than keep it.
    if (problem.empty() && clear(name, &problem)) problem = rename(draft, name);
    if (problem.empty()) {
        sync();
    } else {
        remove(draft);
    }
    return problem;
}

int DataFolder::openKept(std::string_view name, std::string* problem) const {
    const std::string path(name);
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (!clear(name, problem)) return -1;
        // Neither exclusive nor truncating, so an existing file keeps its content. The mode
        // applies only when the file is made here.
        const int file = ::openat(folder_, path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        // The caller owns the descriptor and must close it. A link, folder or device that slipped
        // in after `clear` shows up as an irregular file or as one of the three errors below, and
        // the next attempt sets it aside.
        if (file >= 0 && isRegular(file)) return file;
        if (file >= 0) {
            ::close(file);
        } else if (errno != ELOOP && errno != EISDIR && errno != ENXIO) {
            if (problem) *problem = failure(name, format("cannot be opened: %s", lastError()));
            return -1;
        }
    }
    if (problem) *problem = failure(name, "is taken by something else each time it is made");
    return -1;
}

std::string DataFolder::rename(std::string_view from, std::string_view to) const {
    if (::renameat(folder_, std::string(from).c_str(), folder_, std::string(to).c_str()) == 0) return {};
    return lastError();
}

void DataFolder::remove(std::string_view name) const { ::unlinkat(folder_, std::string(name).c_str(), 0); }

void DataFolder::sync() const { ::fsync(folder_); }

// Returns at once instead of waiting. The hold belongs to this opening of the folder, so a second
// `DataFolder` on the same path is refused even within one process.
bool DataFolder::lock() const { return ::flock(folder_, LOCK_EX | LOCK_NB) == 0; }

}  // namespace kiv
