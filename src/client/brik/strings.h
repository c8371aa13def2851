#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Text tools. Texts are bytes, and a pattern is a regular expression of the standard library, written by the
/// program and never by a player.
namespace kiv::brik::strings {

/// The runs between any of the separator characters; empty ones are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ");
/// The pieces between occurrences of the separator, empty ones included.
std::vector<std::string> explode(std::string_view text, std::string_view separator);

struct Replaced {
    std::string text;
    int count = 0;
    bool operator==(const Replaced&) const = default;
};

/// Replaces every plain occurrence of each search text in turn.
Replaced replace(const std::vector<std::string>& searches, std::string_view replacement, std::string_view subject);
/// Replaces every match of the pattern.
Replaced strtr(const std::string& text, const std::string& pattern, const std::string& replacement);
/// Applies each {pattern, replacement} to the running text.
std::string strtr(std::string text, const std::vector<std::pair<std::string, std::string>>& rules);

/// Where the first match lies, counted from 0; the search starts at byte `start`, counted from 1.
std::optional<int> strpos(const std::string& text, const std::string& pattern, int start = 1);
/// The same, with -1 for none.
int indexOf(const std::string& text, const std::string& pattern, int start = 1);

/// Removes one match at the start and one at the end.
std::string strip_(const std::string& text, const std::string& pattern = "\\s+");
std::string strip(std::string text, const std::vector<std::string>& patterns);

inline constexpr std::string_view whiteSpace = " \t\n\v\f\r";
std::string_view ltrim(std::string_view text, std::string_view characters = whiteSpace);
std::string_view rtrim(std::string_view text, std::string_view characters = whiteSpace);
std::string_view trim(std::string_view text, std::string_view characters = whiteSpace);

/// "one_two-three" as "oneTwoThree"; nothing for a text without a word.
std::optional<std::string> camelCase(std::string_view text);
/// A pattern that matches the text in any case.
std::string caseInsensitive(std::string_view text);

/// The form encoding: punctuation and control characters as "%XX", a blank as "+".
std::string escape(std::string_view text);
std::string unescape(std::string_view text);
/// Turns the common named entities, such as "&copy;", into their characters.
std::string decodeEntities(std::string_view text);

}  // namespace kiv::brik::strings

namespace kiv::brik {

/// "&", "<" and ">" as "&amp", "&lt" and "&gt", written without semicolons.
std::string escape(std::string_view text);
/// Leaves only letters, digits and "-._~" as they are, and sends a line feed as CR LF.
std::string urlencode(std::string_view text);

namespace base64 {
std::string encode(std::string_view bytes);
/// Nothing for a text that is not Base64.
std::optional<std::string> decode(std::string_view text);
}  // namespace base64

}  // namespace kiv::brik
