#include "client/brik/ioutil.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace kiv::brik {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& path) {
    auto lines = split(replaceAll(fread(path).value_or(""), "\r\n", "\n"), "\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

void appendPath(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) files().addSearchPath(folder);
}

std::vector<std::string> scandir(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_directory(ignored)) names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> fread(const std::string& path) {
    if (!fexists(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool fwirte(const std::string& path, std::string_view text) { return writeFileAtomically(path, text); }

bool fexists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) && std::ifstream(path).is_open();
}

std::optional<std::uintmax_t> filesize(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

PathInfo pathinfo(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string filename(path.substr(nameStart));
    const std::size_t point = std::min(filename.find('.'), filename.size());
    return {std::string(path.substr(0, nameStart)), filename, filename.substr(0, point), filename.substr(point)};
}

std::string loadfile(const std::string& folder, const std::string& name) {
    auto content = fread(folder + name);
    if (!content) throw Error(format("%s%s cannot be read", folder, name));
    return std::move(*content);
}

std::string loadlines(const std::string& path, int first, int last) {
    const auto lines = linesOf(path);
    std::string text;
    for (int number = std::max(first, 1); number <= last && number <= std::ssize(lines); ++number) {
        text += format("%s%04d: %s", text.empty() ? "" : "\n", number, lines[number - 1]);
    }
    return text;
}

Csv loadcsv(const std::string& path) {
    Csv csv;
    for (const std::string& line : linesOf(path))
        (++csv.count == 0 ? csv.header : csv.rows.emplace_back()) = split(line, ",");
    return csv;
}

}  // namespace kiv::brik
