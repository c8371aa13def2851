#pragma once

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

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
    /// Every file of that name on the search paths, in their order: a downloaded copy first, the shipped one last.
    std::vector<std::string> locateAll(std::string_view name) const;
    /// What `parse` makes of the content of the first copy of the file that it takes without throwing `Error`: a copy
    /// that fails, such as a damaged download, gives way to the next, and so to the shipped one. Throws the first
    /// copy's error if none is taken; without a copy, `parse` is given nothing.
    template <class Parse>
    auto load(std::string_view name, Parse parse) const -> decltype(parse(std::string()));
    /// The names of the files with that ending under a folder, at any depth and on any search path, sorted.
    std::vector<std::string> list(std::string_view folder, std::string_view ending) const;
    /// Where the only copy of the file is the shipped one, its path, number, size and time of writing; otherwise
    /// nothing.
    /// What is made of such a file alone may be kept by it across clients (`ShippedKeeping`).
    std::optional<std::string> shippedStamp(std::string_view name) const;

private:
    std::string assetDir_;
    std::string writableDir_;
    std::vector<std::string> searchPaths_;
};

Files& files();

/// Whether what is made of shipped files alone is kept for the next client of this process. A test program starts
/// hundreds of clients, one after another, that each read the same shipped files; a player's program starts one, which
/// keeps nothing past a purge, so it is off there.
void keepShippedParses(bool kept);
bool shippedParsesKept();

/// What has been made of shipped files, by their stamps, while `keepShippedParses` is on. Only what depends on nothing
/// else and was made without a log line is kept, so that a later client sees and says the same as if it had made it.
template <class Made>
class ShippedKeeping {
public:
    std::shared_ptr<const Made> find(const std::string& stamp) {
        const std::lock_guard lock(mutex_);
        const auto kept = kept_.find(stamp);
        return kept == kept_.end() ? nullptr : kept->second;
    }
    void keep(const std::string& stamp, std::shared_ptr<const Made> made) {
        const std::lock_guard lock(mutex_);
        kept_.insert_or_assign(stamp, std::move(made));
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const Made>> kept_;
};

/// Reads a whole file, or nothing.
std::optional<std::string> readFile(const std::string& path);
/// Reads what is left of an open file. Where a read fails, what came before it is given, and `problem` says why.
std::string readAll(int file, std::string* problem = nullptr);
/// Says that a copy of a resource failed, and which is tried instead.
void reportFailedCopy(const std::string& path, const std::string& problem, const std::string& next);

template <class Parse>
auto Files::load(std::string_view name, Parse parse) const -> decltype(parse(std::string())) {
    const std::vector<std::string> copies = locateAll(name);
    if (copies.empty()) return parse(std::string());
    std::exception_ptr first;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        try {
            return parse(readFile(copies[i]).value_or(""));
        } catch (const Error& error) {
            if (!first) first = std::current_exception();
            if (i + 1 < copies.size()) reportFailedCopy(copies[i], error.what(), copies[i + 1]);
        }
    }
    std::rethrow_exception(first);
}

/// Replaces the file whole or not at all, and makes its folder if need be; a folder or link in its place is set aside.
/// On failure `error` says why.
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
