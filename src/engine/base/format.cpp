/*
 * Fills percent patterns with arguments, reads numbers out of text, and trims, splits and converts
 * strings. formatArgs walks the pattern once: readPlace describes the place at a percent sign, and
 * fill turns the next argument into the text for it. Both number parsers share one template, which
 * trims first and then insists that the whole rest is a number. The functions that count or cut
 * characters go through UTF-32, so they work on code points and not on bytes.
 */
#include "engine/base/format.h"

#include <fmt/core.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kiv {
namespace {

struct Place {
    std::size_t length = 0;
    char kind = 0;
    bool zeros = false;
    bool plus = false;
    int width = 0;
    // -1 means that no precision was given. A dot without digits, as in "%.f", gives 0 instead.
    int precision = -1;
};

/// The place that starts with the "%" at the front of the text. Widths have two digits at most.
std::optional<Place> readPlace(std::string_view text) {
    Place place;
    std::size_t at = 1;
    const auto take = [&](char wanted) { return at < text.size() && text[at] == wanted && ++at; };
    const auto number = [&] {
        int value = 0;
        for (int digits = 0; digits < 2 && at < text.size() && text[at] >= '0' && text[at] <= '9'; ++digits) {
            value = value * 10 + (text[at++] - '0');
        }
        return value;
    };
    // The order is fixed: plus, zero, width, precision, letter. "%+05.1f" gives plus, zeros, width
    // 5, precision 1, kind 'f' and length 7. In "%123d" the width stops at 12, and the 3 is no
    // known letter, so there is no place.
    place.plus = take('+');
    place.zeros = take('0');
    place.width = number();
    if (take('.')) place.precision = number();
    if (at >= text.size() || std::string_view("dsf").find(text[at]) == std::string_view::npos) return std::nullopt;
    place.kind = text[at];
    place.length = at + 1;
    return place;
}

std::string fill(const Place& place, const FormatArg& arg) {
    std::string text;
    const bool number = arg.kind != FormatArg::Kind::Text;
    const double value = arg.kind == FormatArg::Kind::Whole ? static_cast<double>(arg.whole) : arg.fraction;
    if (number && place.kind == 'f') {
        text = fmt::format("{:.{}f}", value, place.precision < 0 ? 6 : place.precision);
    } else if (arg.kind == FormatArg::Kind::Fraction && place.kind == 'd') {
        // Cuts toward zero, so 2.9 gives "2". Adding 0.0 turns a negative zero into a plain one;
        // without it -0.5 would print as "-0".
        text = fmt::format("{:.0f}", std::trunc(value) + 0.0);
    } else {
        text = arg.str();
    }
    if (number && place.plus && value >= 0) text.insert(0, "+");
    const int missing = place.width - static_cast<int>(text.size());
    if (missing <= 0) return text;
    const bool zeros = place.zeros && number;
    // Zeros go between the sign and the digits: -42 in "%05d" lacks two characters and becomes
    // "-0042". Blanks go in front of the sign, and a text argument gets blanks even if the place
    // asks for zeros.
    return text.insert(zeros && (text[0] == '-' || text[0] == '+') ? 1 : 0, missing, zeros ? '0' : ' ');
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The number must reach the end of the text, so "12 " passes but "12px" does not. An empty
    // text and a value out of the type's range give nothing too.
    if (text.empty() || error != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatArg::str() const {
    switch (kind) {
        case Kind::Whole: return std::to_string(whole);
        // Seven significant digits hide the noise of a float widened to double: 0.1f prints as
        // "0.1".
        case Kind::Fraction: return fmt::format("{:.7g}", fraction);
        case Kind::Text: break;
    }
    return std::string(text);
}

std::string formatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    std::size_t used = 0;
    while (!pattern.empty()) {
        const std::size_t percent = std::min(pattern.find('%'), pattern.size());
        result += pattern.substr(0, percent);
        pattern.remove_prefix(percent);
        if (pattern.empty()) break;

        const auto place = readPlace(pattern);
        // An argument is used up only by a place that was read, so "%%" takes none: "%d%% of %s"
        // with 50 and "x" gives "50% of x".
        if (place && used < args.size()) {
            result += fill(*place, args[used++]);
            pattern.remove_prefix(place->length);
        } else {
            result += '%';
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

std::optional<std::int64_t> parseWhole(std::string_view text) { return parse<std::int64_t>(text); }

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parse<double>(text);
    // from_chars also reads "inf" and "nan" as doubles, which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again, so it ends the loop at once and the
    // text stays one piece. "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        // The search goes on behind the match, so replacements are not searched: "aaa" with "aa"
        // replaced by "a" gives "aa".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (auto at = text.begin(); at != text.end();) {
        // The stretch before the first broken byte is valid, which the unchecked conversion relies
        // on. Then one byte is skipped and the search starts anew, so a three-byte character cut
        // after two bytes gives two U+FFFD.
        const auto broken = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, broken, std::back_inserter(result));
        if (broken == text.end()) break;
        result += U'\uFFFD';
        at = broken + 1;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        // The unchecked append tests nothing itself, so surrogates and codes above 0x10FFFF are
        // replaced first.
        const bool valid = code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
        utf8::unchecked::append(valid ? code : U'\uFFFD', std::back_inserter(result));
    }
    return result;
}

int characterCount(std::string_view text) { return static_cast<int>(decodeUtf8(text).size()); }

std::string firstCharacters(std::string_view text, int count) {
    // A negative count would turn into a huge unsigned length and return the whole text; here it
    // gives an empty one.
    return encodeUtf8(decodeUtf8(text).substr(0, std::max(count, 0)));
}

}  // namespace kiv
