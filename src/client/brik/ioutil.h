#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plain files, by their own paths rather than the search paths.
namespace kiv::brik {

/// Makes resources in these folders findable.
void appendPath(const std::vector<std::string>& folders);

/// The names of the sub-folders, sorted.
std::vector<std::string> scandir(const std::string& folder);
std::optional<std::string> fread(const std::string& path);
/// Writes the text as the file's whole content.
bool fwirte(const std::string& path, std::string_view text);
bool fexists(const std::string& path);
std::optional<std::uintmax_t> filesize(const std::string& path);

struct PathInfo {
    std::string dirname;  ///< With its closing slash.
    std::string filename;
    std::string basename;  ///< Up to the first point.
    std::string extname;   ///< From that point on.
    bool operator==(const PathInfo&) const = default;
};

PathInfo pathinfo(std::string_view path);

/// Throws `Error` if the file cannot be read.
std::string loadfile(const std::string& folder, const std::string& name);
/// The lines `first` to `last`, counted from 1, each behind its number.
std::string loadlines(const std::string& path, int first, int last);

struct Csv {
    int count = -1;  ///< Of the rows under the header; -1 for an empty file.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header;
};

/// Splits at every comma; there is no quoting.
Csv loadcsv(const std::string& path);

}  // namespace kiv::brik
