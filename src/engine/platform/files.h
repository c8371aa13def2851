#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

/// Where resources are looked for, and where the client may write.
class Files {
public:
    Files(std::string assetDir, std::string writableDir);

    /// The shipped resources, and the folder for settings, saves and downloads. Neither ends in a slash.
    const std::string& assetDir() const { return assetDir_; }
    const std::string& writablePath() const { return writableDir_; }

    /// A relative folder lies in the shipped resources. Adding one again only moves it.
    void addSearchPath(const std::string& folder, bool first = false);
    void removeSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    /// The first file of that name on the search paths; an absolute name stands for itself.
    std::optional<std::string> locate(std::string_view name) const;
    bool exists(std::string_view name) const { return locate(name).has_value(); }
    std::optional<std::string> read(std::string_view name) const;
    /// The names of the files with that ending under a folder, at any depth and on any search path, sorted.
    std::vector<std::string> list(std::string_view folder, std::string_view ending) const;

private:
    std::string assetDir_;
    std::string writableDir_;
    std::vector<std::string> searchPaths_;
};

Files& files();

/// Replaces the file whole or not at all, and makes its folder if need be. On failure `error` says why.
bool writeFileAtomically(const std::string& path, std::string_view content, std::string* error = nullptr);

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace kiv
