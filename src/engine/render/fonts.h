#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"

struct _TTF_Font;

namespace kiv {

/// The type faces, with their fallbacks. Measuring needs no display.
class Fonts {
public:
    enum class Face { Regular, Bold, Wide, Emoji, Hebrew, Arabic };
    static constexpr std::size_t faceCount = 6;

    struct Metrics {
        /// U+FFFD where no face has the character. A cluster has a number of its own beyond the last character.
        char32_t code;
        Face face;
        /// In ems.
        float advance;
        /// What draws as one picture, in UTF-8: an emoji sequence, or a word of a script written from right to left,
        /// shaped whole. Empty for a single character.
        std::string cluster = {};
    };
    /// White, with its upper left corner at `left` and `top` pixels from the pen on the baseline.
    struct Glyph {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
    };

    /// A line's height, and the baseline's distance from its top, in ems.
    static constexpr float lineHeight = 1.28f;
    static constexpr float baseline = 1.0f;

    /// Throws `Error` if a font is not installed.
    Fonts();
    ~Fonts();

    const Metrics& metrics(char32_t code, bool bold);
    /// For an emoji sequence (`Face::Emoji`) or a word of Hebrew or Arabic letters.
    const Metrics& cluster(const std::string& text, Face face, bool bold);
    /// The face of a letter written from right to left; `Face::Regular` for any other character.
    static Face rightToLeftFace(char32_t code);
    /// With an outline, the glyph grown by that many pixels.
    Glyph glyph(const Metrics& character, int pixelSize, int outline);
    /// A square of that many pixels at most; empty when the font has no such emoji.
    Bitmap emoji(const std::string& text, int pixels);
    bool hasEmoji(const std::string& text);
    /// Names the font files that glyphs are drawn from, as they stand: it changes when one does.
    static std::string filesSignature();

private:
    _TTF_Font* open(Face face, int pixelSize);

    std::array<_TTF_Font*, faceCount> faces_{};
    std::array<int, faceCount> sizes_{};
    std::unordered_map<char32_t, Metrics> metrics_;
    std::unordered_map<std::string, Metrics> clusters_;
};

}  // namespace kiv
