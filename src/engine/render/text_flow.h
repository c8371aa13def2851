#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/text_style.h"

namespace kiv {

struct Picture;

/// Runs of text and pictures, broken into lines. Places count from the upper left corner, so y is negative.
class TextFlow {
public:
    struct Run {
        std::string text;
        TextStyle style;
        std::shared_ptr<const Picture> picture;
        Size pictureSize;
    };
    struct Glyph {
        /// Null for a run's picture.
        const Fonts::Metrics* metrics;
        /// On the baseline.
        Vec2 pen;
        float advance;
        int run;
    };

    /// A width of 0 wraps nothing. Lines beyond `mostLines` give way to an ellipsis; the result says whether any did.
    bool typeset(float width, Align align, int mostLines = 1 << 30);

    Size size() const { return size_; }
    int lineCount() const { return lines_; }
    /// Some word was too long for a line of its own.
    bool brokeWord() const { return brokeWord_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    Rect boxOf(const Glyph& glyph) const;

    std::vector<Run> runs;

    /// Glyphs placed by every typesetting of every flow so far: the work that typesetting has done.
    static std::int64_t glyphsPlaced();

private:
    void shape();
    std::size_t clusterEnd(const std::u32string& codes, std::size_t first) const;
    /// The glyphs of a line in the order in which they are drawn from left to right.
    std::vector<std::size_t> visualOrder(std::size_t first, std::size_t end);
    std::size_t lineEnd(std::size_t first, float width);
    std::size_t ellipsize(std::size_t first, float width);
    void placeLine(std::size_t first, std::size_t end, float width, Align align);

    std::vector<Glyph> glyphs_;
    Size size_;
    int lines_ = 0;
    bool brokeWord_ = false;
    /// The text begins, in its first letter that has a direction, with Hebrew or Arabic.
    bool rightToLeft_ = false;
};

}  // namespace kiv
