#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

/// A folder of the client's own files, such as the settings and the saves, held open while this lives. Its files are
/// named within it, and never reached through a link: whatever stands at a file's name and is not a regular file (a
/// folder, a link, a device) is set aside under a free name rather than read, written or followed.
///
/// A failure comes back as a line that names the file it concerns and says why; empty means done.
class DataFolder {
public:
    enum class Found { Nothing, File, Other };

    /// Makes the folder if need be. Throws `Error` if it cannot be made or opened.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string pathOf(std::string_view name) const { return (path_ / name).string(); }

    /// What stands at the name; a link is `Other`, wherever it leads.
    Found find(std::string_view name) const;
    /// The content of the regular file at the name, or nothing with `problem` saying why.
    std::optional<std::string> read(std::string_view name, std::string* problem = nullptr) const;

    /// Moves whatever stands at `name` to the first free name of "BASE.ENDING-1", "BASE.ENDING-2" and on, BASE being
    /// `name` unless given, and gives that name; nothing if it could not be moved, with `problem` saying why.
    std::optional<std::string> setAside(std::string_view name, std::string_view ending, std::string* problem,
                                        std::string_view base = {}) const;
    /// Writes a new file at the name, made exclusively once what stood there is gone, and returns once the content has
    /// reached the disk. A regular file in its place is replaced; anything else is set aside as "NAME.aside-N".
    std::string writeFresh(std::string_view name, std::string_view content, int mode = 0644) const;
    /// Replaces the file at the name whole or not at all, through a fresh draft "NAME.new" beside it.
    std::string replace(std::string_view name, std::string_view content, int mode = 0644) const;
    /// Opens the regular file at the name to read and write, making it if need be; anything else in its place is set
    /// aside first. Gives -1 with `problem` saying why.
    int openKept(std::string_view name, std::string* problem) const;

    std::string rename(std::string_view from, std::string_view to) const;
    /// Removes a file or a link; a folder is left.
    void remove(std::string_view name) const;
    /// Makes the renames in the folder outlast a power cut, where the file system allows it.
    void sync() const;
    /// An exclusive hold on the folder itself, which the system gives up when the process dies and which no one can
    /// delete from under it. False if another holds it.
    bool lock() const;

private:
    /// Sets aside what stands at the name if it is no regular file. False, with `problem` set, if it cannot be.
    bool clear(std::string_view name, std::string* problem) const;
    std::string failure(std::string_view name, std::string_view what) const;

    std::filesystem::path path_;
    int folder_ = -1;
};

}  // namespace kiv
