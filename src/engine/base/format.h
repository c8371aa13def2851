#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/id.h"

namespace kiv {

/// One argument of `format`: a whole number, a fraction or a text. It does not own its text.
struct FormatArg {
    enum class Kind { Whole, Fraction, Text };

    template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    FormatArg(T value) : whole(static_cast<std::int64_t>(value)) {}
    template <class Tag>
    FormatArg(Id<Tag> id) : whole(id.value) {}
    FormatArg(double value) : kind(Kind::Fraction), fraction(value) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value) {}

    std::string str() const;

    Kind kind = Kind::Whole;
    std::int64_t whole = 0;
    double fraction = 0;
    std::string_view text;
};

/// Fills "%d", "%s" and "%f" places (with width and precision: "%02d", "%.1f") in order; "%%" is one percent sign.
/// Any pattern is safe: a place without an argument and a stray "%" stay as they are, surplus arguments are
/// ignored, and what was inserted is never scanned again.
std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return formatArgs(pattern, {list.begin(), list.size()});
}

/// The number that the whole text spells, blanks around it aside.
std::optional<std::int64_t> parseWhole(std::string_view text);
std::optional<double> parseNumber(std::string_view text);

std::string_view trimmed(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// UTF-8. A broken byte reads as one U+FFFD.
std::u32string decodeUtf8(std::string_view text);
/// C0 and C1 control characters and DEL, which are no part of a text that a player reads.
constexpr bool isControl(char32_t code) { return code < U' ' || (code >= 0x7F && code <= 0x9F); }
std::string encodeUtf8(std::u32string_view text);
int characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, int count);

}  // namespace kiv
