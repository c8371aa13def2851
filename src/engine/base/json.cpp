/*
 * Reads, writes and edits JSON values. Json::parse first tries the quick Reader and, if that gives
 * up, runs the library's event parser with a JsonBridge as its handler, which also supplies the
 * error message. Json::dump goes the other way: compact text is written directly where possible,
 * and otherwise the value is copied into the library's type and written from there. An object
 * keeps its keys and items in two parallel lists, so whatever adds or removes a key must do the
 * same to the item at that index. Lookups that find nothing return a shared null value.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kiv {

/// Builds values straight from the parser's events, and hands them back to the library for writing.
struct JsonBridge {
    // Containers may nest 64 deep. Reader and the event handlers test the same limit, so a text
    // that is too deep for one is not let in by the other.
    static constexpr std::size_t deepest = 64;
    class Reader;

    Json root;
    // The containers still being filled, outermost first. The pointers stay valid because a list
    // of items grows only through the innermost open container, and its own children are closed by
    // then.
    std::vector<Json*> open;
    std::string error;

    Json& place(Json value) {
        // With no container open the value is the document itself; otherwise it joins the
        // innermost one.
        return open.empty() ? root = std::move(value) : open.back()->items_.emplace_back(std::move(value));
    }
    bool put(Json value) {
        place(std::move(value));
        return true;
    }
    bool begin(Json value) {
        // The container is still added, but the false result stops the parser. The 65th level is
        // the first to fail.
        if (open.size() == deepest) error = "nested too deeply";
        open.push_back(&place(std::move(value)));
        return error.empty();
    }
    bool end() {
        open.pop_back();
        return true;
    }

    // The handlers from here to parse_error have the names and signatures that the library's
    // sax_parse calls. Returning false ends the parse.
    bool null() { return put({}); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(std::int64_t value) { return put(value); }
    // Goes straight to double, as the upper half of the unsigned range does not fit into a signed
    // integer.
    bool number_unsigned(std::uint64_t value) { return put(static_cast<double>(value)); }
    bool number_float(double value, const std::string&) { return put(value); }
    bool string(std::string& value) { return put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return begin(Json::object()); }
    bool end_object() { return end(); }
    bool start_array(std::size_t) { return begin(Json::array()); }
    bool end_array() { return end(); }
    bool key(std::string& name) {
        // The key comes before its value, so until the next event there is one key more than there
        // are items.
        open.back()->keys_.push_back(std::move(name));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception& cause) {
        error = cause.what();
        // The library's messages start with an identifier in square brackets; the text after it is
        // kept.
        error.erase(0, error.find("] ") + 2);
        return false;
    }

    static nlohmann::ordered_json written(const Json& value) {
        switch (value.kind_) {
            case Json::Kind::Null: return nullptr;
            case Json::Kind::Bool: return value.asBool();
            case Json::Kind::String: return value.string_;
            case Json::Kind::Number:
                // Whole numbers are written without a fraction, so 3.0 becomes 3. A number that
                // the conversion changes, such as 2.5, is written as a double.
                if (value.number_ == static_cast<double>(value.asInt64())) return value.asInt64();
                return value.number_;
            case Json::Kind::Array: {
                auto list = nlohmann::ordered_json::array();
                for (const Json& item : value.items_) list.push_back(written(item));
                return list;
            }
            case Json::Kind::Object: break;
        }
        auto object = nlohmann::ordered_json::object();
        // Assigning by key means that a repeated key is written once, at its first position and
        // with its last value.
        for (std::size_t i = 0; i < value.size(); ++i) object[value.keys_[i]] = written(value.items_[i]);
        return object;
    }

    /// Writes compact text straight from the values, as the library would write it, which spares a save the copy of
    /// the whole state in the library's values. The library still writes each fraction and each text that it would
    /// escape. False, with part written, for an object that has a key twice, which the library writes once.
    static bool writeCompact(const Json& value, std::string& out) {
        switch (value.kind_) {
            case Json::Kind::Null: out += "null"; return true;
            case Json::Kind::Bool: out += value.asBool() ? "true" : "false"; return true;
            case Json::Kind::String: writeText(value.string_, out); return true;
            case Json::Kind::Number:
                // asInt64 cuts fractions and clamps at 9e18, so 2.5 and 1e19 both differ from
                // their whole value and go to the library. The longest whole number needs 20
                // characters, which the buffer holds.
                if (const std::int64_t whole = value.asInt64(); value.number_ == static_cast<double>(whole)) {
                    char digits[24];
                    out.append(digits, std::to_chars(digits, std::end(digits), whole).ptr);
                } else {
                    out += nlohmann::ordered_json(value.number_).dump();
                }
                return true;
            case Json::Kind::Array:
                out += '[';
                for (std::size_t i = 0; i < value.items_.size(); ++i) {
                    if (i > 0) out += ',';
                    if (!writeCompact(value.items_[i], out)) return false;
                }
                out += ']';
                return true;
            case Json::Kind::Object: break;
        }
        if (value.keys_.size() > 1) {
            // Sorting views puts equal keys side by side without copying a string and leaves the
            // object's own order alone.
            std::vector<std::string_view> keys(value.keys_.begin(), value.keys_.end());
            std::ranges::sort(keys);
            if (std::ranges::adjacent_find(keys) != keys.end()) return false;
        }
        out += '{';
        for (std::size_t i = 0; i < value.keys_.size(); ++i) {
            if (i > 0) out += ',';
            writeText(value.keys_[i], out);
            out += ':';
            if (!writeCompact(value.items_[i], out)) return false;
        }
        out += '}';
        return true;
    }

    static void writeText(const std::string& text, std::string& out) {
        // Printable ASCII without quotes and backslashes needs no escaping and is copied as it is.
        const bool plain = std::ranges::all_of(
            text, [](char letter) { return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\'; });
        if (!plain) {
            // Bytes that are not valid UTF-8 are written as U+FFFD; the library's default would be
            // to throw.
            out += nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
        out += '"';
        out += text;
        out += '"';
    }
};

/// Reads text straight into values, which takes a third of the time of the general parser. It takes only what the
/// general parser takes, and gives up on the rest, which the general parser then reads again to say what is wrong.
class JsonBridge::Reader {
public:
    explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    std::optional<Json> document() {
        Json value;
        skipSpace();
        if (!anyValue(value, 0)) return std::nullopt;
        skipSpace();
        // Anything but blanks after the value makes the text invalid, as in "1 2".
        if (at_ != end_) return std::nullopt;
        return value;
    }

private:
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    bool take(char letter) {
        if (at_ == end_ || *at_ != letter) return false;
        ++at_;
        return true;
    }

    bool word(std::string_view expected) {
        if (static_cast<std::size_t>(end_ - at_) < expected.size() ||
            std::string_view(at_, expected.size()) != expected)
            return false;
        at_ += expected.size();
        return true;
    }

    bool anyValue(Json& value, std::size_t depth) {
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return object(value, depth);
            case '[': return array(value, depth);
            // The kind is set by hand because the text is read straight into the value's own
            // string, with no temporary.
            case '"': value.kind_ = Json::Kind::String; return string(value.string_);
            // The value is set before the word is checked, which does no harm: a failure anywhere
            // discards the whole document.
            case 't': value = true; return word("true");
            case 'f': value = false; return word("false");
            // A new value is null already, so just the word has to be checked.
            case 'n': return word("null");
            default: return number(value);
        }
    }

    bool object(Json& value, std::size_t depth) {
        // Tested before the bracket is consumed; the outermost container has depth 0, so depths 0
        // to 63 are taken.
        if (depth == deepest) return false;
        value.kind_ = Json::Kind::Object;
        ++at_;
        skipSpace();
        if (take('}')) return true;
        do {
            skipSpace();
            // A quote must follow the brace or a comma, so a trailing comma as in {"a":1,} fails
            // here. Key and item are appended in step, which keeps their indexes equal.
            if (at_ == end_ || *at_ != '"' || !string(value.keys_.emplace_back())) return false;
            skipSpace();
            if (!take(':')) return false;
            skipSpace();
            if (!anyValue(value.items_.emplace_back(), depth + 1)) return false;
            skipSpace();
        } while (take(','));
        return take('}');
    }

    bool array(Json& value, std::size_t depth) {
        if (depth == deepest) return false;
        value.kind_ = Json::Kind::Array;
        ++at_;
        skipSpace();
        if (take(']')) return true;
        do {
            skipSpace();
            // After a comma another value must come: in "[1,]" the closing bracket reaches number,
            // which finds no digit and fails.
            if (!anyValue(value.items_.emplace_back(), depth + 1)) return false;
            skipSpace();
        } while (take(','));
        return take(']');
    }

    static bool isDigit(char letter) { return letter >= '0' && letter <= '9'; }

    bool digits() {
        const char* start = at_;
        while (at_ != end_ && isDigit(*at_)) ++at_;
        return at_ != start;
    }

    bool number(Json& value) {
        const char* start = at_;
        take('-');
        // JSON allows no leading zeros, so "0" and "0.5" pass, but "01" does not.
        if (take('0')) {
            if (at_ != end_ && isDigit(*at_)) return false;
        } else if (!digits()) {
            return false;
        }
        bool whole = true;
        if (take('.')) {
            whole = false;
            if (!digits()) return false;
        }
        if (take('e') || take('E')) {
            whole = false;
            // At most one sign is taken; "1e+-5" then fails for want of a digit.
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        double number = 0;
        // The syntax has been checked by now, so the conversion must end exactly where the scan
        // did.
        const auto [end, problem] = std::from_chars(start, at_, number);
        // Out of range either way, which the general parser settles.
        if (problem != std::errc() || end != at_ || !std::isfinite(number)) return false;
        value.kind_ = Json::Kind::Number;
        // A whole number is read as an integer, so "-0" is zero.
        value.number_ = whole && number == 0 ? 0 : number;
        return true;
    }

    static int hexDigit(char letter) {
        if (letter >= '0' && letter <= '9') return letter - '0';
        if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
        if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
        return -1;
    }

    /// The four hex digits after "\\u".
    bool codeUnit(std::uint32_t& unit) {
        if (end_ - at_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            // Each digit moves the earlier ones up by four bits: "00e9" gives 0xe9.
            const int digit = hexDigit(*at_++);
            if (digit < 0) return false;
            unit = unit << 4 | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    static void appendUtf8(std::string& text, std::uint32_t code) {
        // The first byte holds the length and the top bits, and each later byte holds six more.
        // 0xe9 gives 0xc3 0xa9, and 0x20ac gives 0xe2 0x82 0xac.
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xc0 | code >> 6);
            text += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xe0 | code >> 12);
            text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            text += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            text += static_cast<char>(0xf0 | code >> 18);
            text += static_cast<char>(0x80 | (code >> 12 & 0x3f));
            text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            text += static_cast<char>(0x80 | (code & 0x3f));
        }
    }

    bool escape(std::string& text) {
        if (at_ == end_) return false;
        const char letter = *at_++;
        switch (letter) {
            case '"':
            case '\\':
            case '/': text += letter; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        std::uint32_t code = 0;
        // A low surrogate may not come first. A high one must be followed by an escaped low one,
        // as neither is a character alone.
        if (!codeUnit(code) || (code >= 0xdc00 && code <= 0xdfff)) return false;
        if (code >= 0xd800 && code <= 0xdbff) {
            std::uint32_t low = 0;
            if (!word("\\u") || !codeUnit(low) || low < 0xdc00 || low > 0xdfff) return false;
            // Each half carries ten bits: 0xd83d and 0xde00 give 0x10000 + 0xf400 + 0x200 =
            // 0x1f600.
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        appendUtf8(text, code);
        return true;
    }

    /// One character of two or more bytes, checked as the general parser checks it.
    bool wideCharacter() {
        const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(at_[i]); };
        // Tests the distance to the end before the byte is read, so a character cut off by the end
        // of the text fails.
        const auto follows = [&](std::ptrdiff_t i, unsigned low, unsigned high) {
            return i < end_ - at_ && byte(i) >= low && byte(i) <= high;
        };
        const unsigned first = byte(0);
        int length = 0;
        bool sound = false;
        if (first >= 0xc2 && first <= 0xdf) {
            length = 2, sound = follows(1, 0x80, 0xbf);
        } else if (first >= 0xe0 && first <= 0xef) {
            // The second byte has a narrower range after two first bytes: 0xe0 would allow codes
            // that fit into two bytes, and 0xed would allow surrogates.
            const unsigned low = first == 0xe0 ? 0xa0 : 0x80, high = first == 0xed ? 0x9f : 0xbf;
            length = 3, sound = follows(1, low, high) && follows(2, 0x80, 0xbf);
        } else if (first >= 0xf0 && first <= 0xf4) {
            // Likewise 0xf0 would allow codes that fit into three bytes, and 0xf4 would allow
            // codes above 0x10ffff.
            const unsigned low = first == 0xf0 ? 0x90 : 0x80, high = first == 0xf4 ? 0x8f : 0xbf;
            length = 4, sound = follows(1, low, high) && follows(2, 0x80, 0xbf) && follows(3, 0x80, 0xbf);
        }
        at_ += length;
        return sound;
    }

    bool string(std::string& text) {
        // Skips the opening quote, which the caller has seen.
        ++at_;
        for (;;) {
            const char* plain = at_;
            // Runs over plain ASCII so that it can be appended in one go. The loop stops at a
            // quote, a backslash, a control character or a byte of a longer character, and each is
            // handled below.
            while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20 &&
                   static_cast<unsigned char>(*at_) < 0x80)
                ++at_;
            text.append(plain, at_);
            if (at_ == end_) return false;
            const auto letter = static_cast<unsigned char>(*at_);
            if (letter == '"') {
                ++at_;
                return true;
            }
            // Raw control characters, line breaks among them, must be escaped inside a JSON
            // string.
            if (letter < 0x20) return false;
            if (letter == '\\') {
                ++at_;
                if (!escape(text)) return false;
                continue;
            }
            const char* start = at_;
            if (!wideCharacter()) return false;
            text.append(start, at_);
        }
    }

    const char* at_;
    const char* end_;
};

namespace {

// One null value for lookups that fail, so that they can return a reference and be chained: a
// missing key in a missing object is still null.
const Json nothing;

}  // namespace

Json Json::array() {
    Json value;
    value.kind_ = Kind::Array;
    return value;
}

Json Json::object() {
    Json value;
    value.kind_ = Kind::Object;
    return value;
}

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    // Rejected text is read a second time, and that second result decides. Some texts pass there
    // alone, such as one with a byte order mark in front.
    if (auto read = JsonBridge::Reader(text).document()) return read;
    JsonBridge bridge;
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &bridge)) return std::move(bridge.root);
    if (error) *error = bridge.error;
    return std::nullopt;
}

std::string Json::dump(int indent) const {
    // A failed attempt may have left part of the text in out, so that is dropped and the value is
    // written afresh through the library.
    if (std::string out; indent < 0 && JsonBridge::writeCompact(*this, out)) return out;
    return JsonBridge::written(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A bool is kept in the number field, as 0 or not 0. Numbers do not count as bools and give the
// fallback.
bool Json::asBool(bool fallback) const { return kind_ == Kind::Bool ? number_ != 0 : fallback; }
double Json::asNumber(double fallback) const { return isNumber() ? number_ : fallback; }

int Json::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamps before narrowing, so 3000000000 gives 2147483647 and does not wrap around.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    // Just below the largest 64-bit integer and exact as a double, so the cast below stays in
    // range. Infinities are clamped as well, while NaN gives the fallback.
    constexpr double limit = 9e18;
    if (!isNumber() || std::isnan(number_)) return fallback;
    return static_cast<std::int64_t>(std::clamp(number_, -limit, limit));
}

const Json& Json::at(std::size_t index) const { return index < items_.size() ? items_[index] : nothing; }

const Json& Json::operator[](std::string_view key) const {
    // For a missing key the index equals the number of keys and so of items, which at answers with
    // the null value.
    return isObject() ? at(std::ranges::find(keys_, key) - keys_.begin()) : nothing;
}

Json& Json::push(Json value) {
    // A value of another kind is replaced by an empty array, and its old content is lost.
    if (!isArray()) *this = array();
    items_.push_back(std::move(value));
    return *this;
}

Json& Json::set(std::string_view key, Json value) {
    if (!isObject()) *this = object();
    // An existing key keeps its position and gets the new value; a new one goes to the end, so the
    // order of insertion is the order of writing.
    if (const auto found = std::ranges::find(keys_, key); found != keys_.end()) {
        items_[found - keys_.begin()] = std::move(value);
    } else {
        keys_.emplace_back(key);
        items_.push_back(std::move(value));
    }
    return *this;
}

void Json::erase(std::string_view key) {
    const auto found = std::ranges::find(keys_, key);
    if (found == keys_.end()) return;
    // The item goes first, because its index is worked out from found, which erasing the key makes
    // invalid.
    items_.erase(items_.begin() + (found - keys_.begin()));
    keys_.erase(found);
}

bool Json::operator==(const Json& other) const {
    // The order of keys counts: objects with the same pairs in a different order are not equal.
    // Since bools live in the number field, comparing the numbers covers them too.
    return kind_ == other.kind_ && number_ == other.number_ && string_ == other.string_ && keys_ == other.keys_ &&
           items_ == other.items_;
}

}  // namespace kiv
