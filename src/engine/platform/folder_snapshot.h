#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace kiv {

/// What stands in a folder, by name and by file, so that what is added to it later can be taken away again and
/// nothing else: not a file that stood there before, under its name or another.
class FolderSnapshot {
public:
    explicit FolderSnapshot(std::filesystem::path folder);

    /// The whole folder, if there was none; else each entry whose name and file are both new. Links are removed, never
    /// followed.
    void removeAdded() const;

private:
    using FileId = std::pair<unsigned long, unsigned long>;

    std::filesystem::path folder_;
    bool existed_ = false;
    std::set<std::string> names_;
    std::set<FileId> files_;

    static bool idOf(const std::filesystem::path& path, FileId& id);
};

}  // namespace kiv
