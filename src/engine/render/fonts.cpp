/*
 * Measures characters and draws them as bitmaps, choosing among several font faces. A character or
 * a shaped cluster is first measured, once, at a large size and remembered as a share of the font
 * size; the resulting metrics carry the face and the code or text that drawing later needs.
 * Measuring and drawing share one open font per face, which is resized whenever another size is
 * asked for. Glyphs come out as white shapes trimmed to their ink and spread for an outline, while
 * emoji pictures take a separate path that keeps their colours.
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace kiv {
namespace {

/// Where each face is installed. A file of the same name under `assets/fonts/` wins.
constexpr std::array<std::string_view, Fonts::faceCount> fontFiles{
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"};
/// The script of each face that is shaped from right to left, as HarfBuzz names it.
constexpr std::array<const char*, Fonts::faceCount> rightToLeftScripts{nullptr, nullptr, nullptr,
                                                                       nullptr, "Hebr",  "Arab"};
/// The first number that a cluster may take: none is a character.
constexpr char32_t firstClusterCode = 0x110000;
// Advances are whole pixels, so measuring at a large size keeps the rounding small once they are
// divided by it.
constexpr int measuringSize = 512;
constexpr int emojiSize = 109;
constexpr float emojiAdvance = 1.25f;
constexpr SDL_Color white{255, 255, 255, 255};

std::string fontPath(std::string_view installed) {
    // The substring keeps its slash, so ".../Inter-Bold.otf" is looked for as
    // "fonts/Inter-Bold.otf".
    const auto own = files().locate(format("fonts%s", installed.substr(installed.rfind('/'))));
    return own.value_or(std::string(installed));
}

}  // namespace

std::string Fonts::filesSignature() {
    std::string signature;
    for (const std::string_view installed : fontFiles) {
        const std::string path = fontPath(installed);
        std::error_code error;
        // With an error code these calls report a missing file by special values instead of
        // throwing, so the signature can still be made and changes once the file appears.
        const auto bytes = std::filesystem::file_size(path, error);
        const auto written = std::filesystem::last_write_time(path, error);
        signature +=
            path + ' ' + std::to_string(bytes) + ' ' + std::to_string(written.time_since_epoch().count()) + '\n';
    }
    return signature;
}

namespace {

// `left` and `top` place the bitmap's first column and row against the pen and the baseline, with
// top counted upwards. Cutting 10 empty rows from a bitmap with top 40 therefore leaves top 30.
Fonts::Glyph withoutMargins(const Bitmap& bitmap, int left, int top) {
    int firstX = bitmap.width, lastX = -1, firstY = bitmap.height, lastY = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).a == 0) continue;
            firstX = std::min(firstX, x), lastX = std::max(lastX, x);
            firstY = std::min(firstY, y), lastY = y;
        }
    }
    // No pixel had any alpha, as with a space: the glyph is empty.
    if (lastX < 0) return {};
    return {bitmap.cropped(firstX, firstY, lastX - firstX + 1, lastY - firstY + 1), left + firstX, top - firstY};
}

/// The glyph spread by `radius`, inside one clear pixel so that it may stand between pixels.
Fonts::Glyph grown(const Fonts::Glyph& glyph, int radius) {
    const int margin = radius + 1;
    Bitmap result(glyph.bitmap.width + 2 * margin, glyph.bitmap.height + 2 * margin);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Full within the radius, then fading out over one pixel, for a smooth edge: with
            // radius 2 the offset (2, 1) is 2.24 away and counts 0.76.
            const float reach = std::clamp(radius + 1 - Vec2(dx, dy).length(), 0.0f, 1.0f);
            for (int y = 0; y < glyph.bitmap.height; ++y) {
                for (int x = 0; x < glyph.bitmap.width; ++x) {
                    Color& pixel = result.at(x + margin + dx, y + margin + dy);
                    // The strongest copy wins; adding them up would overflow and thicken soft
                    // edges. Only alpha is read and the level goes into all four channels, so the
                    // result is white with alpha multiplied in, whatever colours the source had.
                    const auto level = std::max(pixel.a, static_cast<std::uint8_t>(glyph.bitmap.at(x, y).a * reach));
                    pixel = {level, level, level, level};
                }
            }
        }
    }
    return {std::move(result), glyph.left - margin, glyph.top + margin};
}

}  // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0) throw Error(format("Cannot start the text renderer: %s", SDL_GetError()));
}

Fonts::~Fonts() {
    // Fonts must be closed while the library is still running, so this comes before TTF_Quit().
    for (TTF_Font* face : faces_) {
        if (face) TTF_CloseFont(face);
    }
    TTF_Quit();
}

// Opens a face on first use and later only resizes it. The font returned is shared: another call
// for the same face may change its size, so finish with one size before asking for the next. Emoji
// stay at their one size whatever is asked.
TTF_Font* Fonts::open(Face face, int pixelSize) {
    TTF_Font*& font = faces_[raw(face)];
    int& size = sizes_[raw(face)];
    if (face == Face::Emoji) pixelSize = emojiSize;
    if (!font) {
        const std::string path = fontPath(fontFiles[raw(face)]);
        font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) throw Error(format("Cannot open the font %s", path));
        // Hinting would fit shapes to the pixels of each size, and advances measured at one size
        // would then hold less well at another.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        if (const char* script = rightToLeftScripts[raw(face)]) {
            TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
            TTF_SetFontScriptName(font, script);
        }
    } else if (size != pixelSize) {
        TTF_SetFontSize(font, pixelSize);
    }
    size = pixelSize;
    return font;
}

const Fonts::Metrics& Fonts::metrics(char32_t code, bool bold) {
    // The lowest bit tells bold from regular: "A", 65, becomes 130 or 131.
    const char32_t key = code << 1 | bold;
    if (const auto known = metrics_.find(key); known != metrics_.end()) return known->second;

    // The first face that has the character wins, so digits, which emoji fonts hold too, come from
    // the text face if it has them.
    for (const Face face : {bold ? Face::Bold : Face::Regular, Face::Emoji, Face::Wide, Face::Hebrew, Face::Arabic}) {
        TTF_Font* font = open(face, measuringSize);
        if (!TTF_GlyphIsProvided32(font, code)) continue;
        if (face == Face::Emoji) return metrics_[key] = {code, face, emojiAdvance};
        int advance = 0;
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        return metrics_[key] = {code, face, static_cast<float>(advance) / measuringSize};
    }
    return metrics_[key] = metrics(code == U'\uFFFD' ? U'?' : U'\uFFFD', bold);
}

const Fonts::Metrics& Fonts::cluster(const std::string& text, Face face, bool bold) {
    const std::string key = format("%d %d %s", raw(face), bold, text);
    if (const auto known = clusters_.find(key); known != clusters_.end()) return known->second;
    // Codes run on from the number of clusters known, so each new cluster gets one of its own:
    // 0x110000, then 0x110001.
    const auto code = static_cast<char32_t>(firstClusterCode + clusters_.size());
    if (face == Face::Emoji) return clusters_[key] = {code, face, emojiAdvance, text};
    int width = 0;
    TTF_SizeUTF8(open(face, measuringSize), text.c_str(), &width, nullptr);
    // The stored text is what makes glyph() draw the whole string, since the code stands for no
    // character.
    return clusters_[key] = {code, face, static_cast<float>(width) / measuringSize, text};
}

Fonts::Face Fonts::rightToLeftFace(char32_t code) {
    if ((code >= 0x0591 && code <= 0x05F4) || (code >= 0xFB1D && code <= 0xFB4F)) return Face::Hebrew;
    // Digits of these scripts run from left to right even within such text. They lie inside the
    // Arabic range below, so they must be ruled out first.
    const bool arabicDigit = (code >= 0x0660 && code <= 0x0669) || (code >= 0x06F0 && code <= 0x06F9);
    if (arabicDigit) return Face::Regular;
    if ((code >= 0x0600 && code <= 0x06FF) || (code >= 0x0750 && code <= 0x077F) ||
        (code >= 0x08A0 && code <= 0x08FF) || (code >= 0xFB50 && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFC))
        return Face::Arabic;
    return Face::Regular;
}

Fonts::Glyph Fonts::glyph(const Metrics& character, int pixelSize, int outline) {
    TTF_Font* font = open(character.face, pixelSize);
    if (!character.cluster.empty()) {
        const Bitmap word = Bitmap::from(TTF_RenderUTF8_Blended(font, character.cluster.c_str(), white));
        // The top row of a rendered string lies one ascent above the baseline.
        const Glyph tight = withoutMargins(word, 0, TTF_FontAscent(font));
        return tight.bitmap.empty() ? tight : grown(tight, outline);
    }
    int leftmost = 0, topmost = 0;
    TTF_GlyphMetrics32(font, character.code, &leftmost, nullptr, nullptr, &topmost, nullptr);
    const Bitmap line = Bitmap::from(TTF_RenderGlyph32_Blended(font, character.code, white));
    // The bitmap is taken to begin at the pen, or further left for a glyph that reaches behind it,
    // and at the ascent, or higher for a glyph that rises above it.
    const Glyph tight = withoutMargins(line, std::min(leftmost, 0), std::max(TTF_FontAscent(font), topmost));
    return tight.bitmap.empty() ? tight : grown(tight, outline);
}

bool Fonts::hasEmoji(const std::string& text) {
    const std::u32string codes = decodeUtf8(text);
    // Only the first character is looked up, so a sequence counts as an emoji if its beginning is
    // one.
    return !codes.empty() && TTF_GlyphIsProvided32(open(Face::Emoji, emojiSize), codes.front());
}

Bitmap Fonts::emoji(const std::string& text, int pixels) {
    // U+FE0F merely asks for the coloured form, which this face draws anyway.
    const std::string plain = replaceAll(text, "\uFE0F", "");
    const Bitmap drawn = Bitmap::from(TTF_RenderUTF8_Blended(open(Face::Emoji, emojiSize), plain.c_str(), white));
    if (drawn.empty()) return {};
    const int side = std::max(drawn.width, drawn.height);
    Bitmap square(side, side);
    // Centred in a square so that shrinking keeps the proportions: a drawing of 120 by 100 starts
    // 10 rows down.
    square.paste(drawn, (side - drawn.width) / 2, (side - drawn.height) / 2);
    return square.shrunk(pixels, pixels);
}

}  // namespace kiv
