#include "engine/render/text_flow.h"

#include "engine/base/format.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

constexpr Fonts::Metrics lineBreak{U'\n', Fonts::Face::Regular, 0};
constexpr float slack = 0.01f;

char32_t codeOf(const TextFlow::Glyph& glyph) { return glyph.metrics ? glyph.metrics->code : U'\uFFFC'; }

/// Control characters, joiners and variation selectors, which take no room.
bool unseen(char32_t code) {
    return code < U' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F);
}

bool mayBreakAfter(char32_t code) { return code == U' ' || code == U'-' || code >= 0x2E80; }

}  // namespace

void TextFlow::shape() {
    Fonts& fonts = runtime().fonts();
    glyphs_.clear();
    for (int index = 0; index < std::ssize(runs); ++index) {
        const Run& run = runs[index];
        if (run.picture) glyphs_.push_back({nullptr, {}, run.pictureSize.width, index});
        for (char32_t code : decodeUtf8(run.text)) {
            if (code == U'\t') code = U' ';
            if (code != U'\n' && unseen(code)) continue;
            const Fonts::Metrics& metrics = code == U'\n' ? lineBreak : fonts.metrics(code, run.style.bold);
            glyphs_.push_back({&metrics, {}, metrics.advance * run.style.size, index});
        }
    }
}

std::size_t TextFlow::lineEnd(std::size_t first, float width) {
    float used = 0;
    std::size_t lastBreak = first;
    for (std::size_t i = first; i < glyphs_.size(); ++i) {
        const char32_t code = codeOf(glyphs_[i]);
        if (code == U'\n') return i + 1;
        used += glyphs_[i].advance;
        if (width > 0 && used > width + slack && code != U' ' && i > first) {
            if (lastBreak > first) return lastBreak;
            brokeWord_ = true;
            return i;
        }
        if (mayBreakAfter(code)) lastBreak = i + 1;
    }
    return glyphs_.size();
}

std::size_t TextFlow::ellipsize(std::size_t first, float width) {
    const int run = glyphs_[first].run;
    const Fonts::Metrics& dots = runtime().fonts().metrics(U'…', runs[run].style.bold);
    const float advance = dots.advance * runs[run].style.size;
    std::size_t end = first;
    for (float used = advance; end < glyphs_.size() && codeOf(glyphs_[end]) != U'\n'; ++end) {
        if ((used += glyphs_[end].advance) > width) break;
    }
    glyphs_.resize(end);
    glyphs_.push_back({&dots, {}, advance, run});
    return glyphs_.size();
}

void TextFlow::placeLine(std::size_t first, std::size_t end, float width, Align align) {
    float em = 0, length = 0, pen = 0;
    for (std::size_t i = first; i < end; ++i) {
        Glyph& glyph = glyphs_[i];
        const Run& run = runs[glyph.run];
        em = std::max(em, glyph.metrics ? run.style.size : run.pictureSize.height / Fonts::lineHeight);
        glyph.pen.x = pen;
        pen += glyph.advance;
        // Blanks at which a line wraps do not count.
        if (codeOf(glyph) != U' ' || (end == glyphs_.size() && (width <= 0 || pen <= width))) length = pen;
    }
    const float shift = align == Align::Left ? 0 : (width - length) / (align == Align::Center ? 2 : 1);
    for (std::size_t i = first; i < end; ++i) {
        glyphs_[i].pen = {glyphs_[i].pen.x + shift, -size_.height - em * Fonts::baseline};
    }
    size_ = {std::max(size_.width, length), size_.height + em * Fonts::lineHeight};
    ++lines_;
}

bool TextFlow::typeset(float width, Align align, int mostLines) {
    shape();
    size_ = {};
    lines_ = 0;
    brokeWord_ = false;
    bool truncated = false;
    for (std::size_t first = 0, end; first < glyphs_.size(); first = end) {
        end = lineEnd(first, width);
        truncated = lines_ + 1 >= mostLines && end < glyphs_.size();
        if (truncated) end = ellipsize(first, width);
        placeLine(first, end, width, align);
    }
    if (width <= 0 && align != Align::Left) {
        for (Glyph& glyph : glyphs_) glyph.pen.x += size_.width / (align == Align::Center ? 2 : 1);
    }
    return truncated;
}

Rect TextFlow::boxOf(const Glyph& glyph) const {
    const Run& run = runs[glyph.run];
    const float em = glyph.metrics ? run.style.size : run.pictureSize.height / Fonts::lineHeight;
    return {glyph.pen.x, glyph.pen.y - em * (Fonts::lineHeight - Fonts::baseline), glyph.advance,
            em * Fonts::lineHeight};
}

}  // namespace kiv
