#include "client/brik/strings.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/base/format.h"

namespace kiv::brik::strings {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    while (!(text = ltrim(text, separators)).empty()) {
        text.remove_prefix(pieces.emplace_back(text.substr(0, text.find_first_of(separators))).size());
    }
    return pieces;
}

std::vector<std::string> explode(std::string_view text, std::string_view separator) {
    return kiv::split(text, separator);
}

Replaced replace(const std::vector<std::string>& searches, std::string_view replacement, std::string_view subject) {
    Replaced result{std::string(subject)};
    for (const std::string& search : searches) {
        if (search.empty()) continue;
        result.count += static_cast<int>(explode(result.text, search).size()) - 1;
        result.text = replaceAll(result.text, search, replacement);
    }
    return result;
}

Replaced strtr(const std::string& text, const std::string& pattern, const std::string& replacement) {
    const std::regex expression(pattern);
    const auto matches = std::distance(std::sregex_iterator(text.begin(), text.end(), expression), {});
    return {std::regex_replace(text, expression, replacement), static_cast<int>(matches)};
}

std::string strtr(std::string text, const std::vector<std::pair<std::string, std::string>>& rules) {
    for (const auto& [pattern, replacement] : rules) text = strtr(text, pattern, replacement).text;
    return text;
}

std::optional<int> strpos(const std::string& text, const std::string& pattern, int start) {
    const int skipped = std::max(start, 1) - 1;
    std::smatch match;
    if (skipped > std::ssize(text)) return std::nullopt;
    if (!std::regex_search(text.begin() + skipped, text.end(), match, std::regex(pattern))) return std::nullopt;
    return skipped + static_cast<int>(match.position());
}

int indexOf(const std::string& text, const std::string& pattern, int start) {
    return strpos(text, pattern, start).value_or(-1);
}

std::string strip_(const std::string& text, const std::string& pattern) {
    constexpr auto once = std::regex_constants::format_first_only;
    const std::string rest = std::regex_replace(text, std::regex("^(?:" + pattern + ")"), "", once);
    return std::regex_replace(rest, std::regex("(?:" + pattern + ")$"), "", once);
}

std::string strip(std::string text, const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) text = strip_(text, pattern);
    return text;
}

std::string_view ltrim(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view rtrim(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trim(std::string_view text, std::string_view characters) {
    return rtrim(ltrim(text, characters), characters);
}

std::optional<std::string> camelCase(std::string_view text) {
    std::string joined;
    for (std::string word : split(text, "_-")) {
        if (!joined.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        joined += word;
    }
    return joined.empty() ? std::nullopt : std::optional(joined);
}

std::string caseInsensitive(std::string_view text) {
    std::string pattern;
    for (const unsigned char c : text) {
        if (std::isalpha(c)) {
            pattern += {'[', static_cast<char>(std::tolower(c)), static_cast<char>(std::toupper(c)), ']'};
        } else {
            pattern += static_cast<char>(c);
        }
    }
    return pattern;
}

}  // namespace kiv::brik::strings
