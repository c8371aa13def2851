/*
 * Converts text to and from percent encoding, HTML entities and Base64. The two percent encoders
 * share one helper and differ in the test that picks the bytes to encode. The decoders treat bad
 * input differently: percent and entity decoding leave it as it stands, while Base64 decoding
 * gives up with an empty optional.
 */
#include <cctype>
#include <charconv>
#include <map>

#include "client/brik/strings.h"
#include "engine/base/format.h"

namespace kiv::brik {
namespace {

constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <class Test>
std::string percentEncoded(std::string_view text, Test needsEncoding) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    // The bytes are taken as unsigned, because a negative value would break both the character
    // tests and the digit lookup. 0xE4 becomes %E4.
    for (const unsigned char c : text) {
        if (needsEncoding(c)) {
            encoded += {'%', hexDigits[c / 16], hexDigits[c % 16]};
        } else {
            encoded += static_cast<char>(c);
        }
    }
    return encoded;
}

std::optional<char32_t> entityNamed(std::string_view name) {
    static const std::map<std::string_view, char32_t> entities{
        {"acute", U'´'},  {"amp", U'&'},    {"apos", U'\''},  {"brvbar", U'¦'}, {"cedil", U'¸'},  {"cent", U'¢'},
        {"copy", U'©'},   {"curren", U'¤'}, {"deg", U'°'},    {"divide", U'÷'}, {"frac12", U'½'}, {"frac14", U'¼'},
        {"frac34", U'¾'}, {"gt", U'>'},     {"iexcl", U'¡'},  {"iquest", U'¿'}, {"laquo", U'«'},  {"lt", U'<'},
        {"macr", U'¯'},   {"micro", U'µ'},  {"middot", U'·'}, {"nbsp", U' '},   {"ordf", U'ª'},   {"ordm", U'º'},
        {"para", U'¶'},   {"plusmn", U'±'}, {"pound", U'£'},  {"quot", U'"'},   {"raquo", U'»'},  {"reg", U'®'},
        {"sect", U'§'},   {"shy", 0xAD},    {"sup1", U'¹'},   {"sup2", U'²'},   {"sup3", U'³'},   {"times", U'×'},
        {"uml", U'¨'},    {"yen", U'¥'},
    };
    const auto found = entities.find(name);
    return found == entities.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

// Spaces are turned into plus signs last, when a plus in the text is already %2B: "a b+c" gives
// "a+b%2Bc".
std::string strings::escape(std::string_view text) {
    return replaceAll(percentEncoded(text, [](int c) { return std::ispunct(c) || std::iscntrl(c); }), " ", "+");
}

std::string strings::unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be present and valid; otherwise the percent sign is kept, as in "100%"
        // or "%4G".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

// Each piece after the first began with an ampersand, which is put back if no known entity
// follows: "a&lt;b&foo;" gives "a<b&foo;". The result is not decoded again, so "&amp;lt;" ends as
// "&lt;".
std::string strings::decodeEntities(std::string_view text) {
    const auto pieces = explode(text, "&");
    std::string plain = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        const std::size_t end = piece.find(';');
        const auto character = end == std::string::npos ? std::nullopt : entityNamed(piece.substr(0, end));
        plain += character ? encodeUtf8(std::u32string(1, *character)) + piece.substr(end + 1) : "&" + piece;
    }
    return plain;
}

std::string escape(std::string_view text) {
    // The ampersand goes first, or those put in for the angle brackets would be replaced too.
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp"), "<", "&lt"), ">", "&gt");
}

// Line feeds become %0D%0A, and a space becomes %20 where `strings::escape` writes a plus.
std::string urlencode(std::string_view text) {
    return percentEncoded(replaceAll(text, "\n", "\r\n"),
                          [](int c) { return !std::isalnum(c) && c != '-' && c != '.' && c != '_' && c != '~'; });
}

std::string base64::encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        // `held` counts the bits not yet written, at most 4 here, so the mask loses none of them.
        // "M" is 77: 77 >> 2 gives 19, "T", and the 2 bits left over are padded to 16, "Q", for
        // "TQ==".
        bits = (bits & 0xff) << 8 | byte;
        for (held += 8; held >= 6; held -= 6) text += base64Digits[bits >> (held - 6) & 63];
    }
    if (held > 0) text += base64Digits[bits << (6 - held) & 63];
    // The outer remainder keeps a full group of four from getting four more signs.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> base64::decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char digit : strings::rtrim(text, "=")) {
        const std::size_t value = base64Digits.find(digit);
        // Line breaks and blanks are refused as well, since they are not among the digits.
        if (value == std::string_view::npos) return std::nullopt;
        bits = (bits & 0xff) << 6 | static_cast<unsigned>(value);
        if ((held += 6) >= 8) bytes += static_cast<char>(bits >> (held -= 8));
    }
    // Six bits left over mean a lone last digit, which cannot make a byte. Two or four left over
    // are padding and are dropped.
    return held == 6 ? std::nullopt : std::optional(bytes);
}

}  // namespace kiv::brik
