/*
 * Takes stock of a folder's direct entries when constructed and later deletes the direct entries
 * that match neither a recorded name nor a recorded file.
 */
#include "engine/platform/folder_snapshot.h"

#include <sys/stat.h>

namespace kiv {

namespace fs = std::filesystem;

// Device and inode number together identify a file. lstat looks at a link itself, so a link is
// never taken for its target.
bool FolderSnapshot::idOf(const fs::path& path, FileId& id) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return false;
    id = {static_cast<unsigned long>(status.st_dev), static_cast<unsigned long>(status.st_ino)};
    return true;
}

FolderSnapshot::FolderSnapshot(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    existed_ = fs::symlink_status(folder_, error).type() != fs::file_type::not_found;
    if (!fs::is_directory(fs::symlink_status(folder_, error))) return;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        names_.insert(entry.path().filename().string());
        if (FileId id; idOf(entry.path(), id)) files_.insert(id);
    }
}

void FolderSnapshot::removeAdded() const {
    std::error_code error;
    if (!existed_) {
        fs::remove_all(folder_, error);
        return;
    }
    if (!fs::is_directory(fs::symlink_status(folder_, error))) return;
    std::set<fs::path> added;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        FileId id;
        // A file renamed from a.txt to b.txt has a new name but a known id, so it stays.
        if (names_.contains(entry.path().filename().string()) || !idOf(entry.path(), id) || files_.contains(id))
            continue;
        added.insert(entry.path());
    }
    // Deletion waits until the iteration is over, since removing entries during it may disturb
    // what the iterator yields.
    for (const fs::path& path : added) fs::remove_all(path, error);
}

}  // namespace kiv
