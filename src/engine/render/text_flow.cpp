#include "engine/render/text_flow.h"

#include <algorithm>
#include <atomic>
#include <numeric>

#include "engine/base/format.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

const Fonts::Metrics lineBreak{U'\n', Fonts::Face::Regular, 0};
constexpr float slack = 0.01f;

char32_t codeOf(const TextFlow::Glyph& glyph) { return glyph.metrics ? glyph.metrics->code : U'\uFFFC'; }

/// Control characters (DEL among them), joiners, marks of direction, variation selectors and the byte order mark,
/// which take no room.
bool unseen(char32_t code) {
    return isControl(code) || (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x206F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

bool isRegionalIndicator(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }
bool isKeycapBase(char32_t code) { return (code >= U'0' && code <= U'9') || code == U'#' || code == U'*'; }

/// What may follow a character within one emoji: variation selectors, skin tones, the keycap's frame and the tags of a
/// flag.
bool extendsEmoji(char32_t code) {
    return code == 0xFE0F || code == 0xFE0E || (code >= 0x1F3FB && code <= 0x1F3FF) || code == 0x20E3 ||
           (code >= 0xE0020 && code <= 0xE007F);
}

/// Marks and joiners that belong to the letter before them in Hebrew and Arabic.
bool joinsRightToLeftLetter(char32_t code) { return code == 0x200C || code == 0x200D; }

bool isDigit(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= 0x0660 && code <= 0x0669) || (code >= 0x06F0 && code <= 0x06F9);
}

/// How a glyph takes part in ordering a line that mixes directions.
enum class Strength { Left, Right, Number, Neutral };

Strength strengthOf(const TextFlow::Glyph& glyph) {
    if (!glyph.metrics) return Strength::Neutral;
    const Fonts::Metrics& metrics = *glyph.metrics;
    if (metrics.face == Fonts::Face::Hebrew || metrics.face == Fonts::Face::Arabic)
        return isDigit(metrics.code) ? Strength::Number : Strength::Right;
    if (metrics.face == Fonts::Face::Emoji || !metrics.cluster.empty()) return Strength::Neutral;
    const char32_t code = metrics.code;
    if (isDigit(code)) return Strength::Number;
    const bool neutral = code <= U'@' || (code >= U'[' && code <= U'`') || (code >= U'{' && code <= 0xBF) ||
                         code == 0xD7 || code == 0xF7 || (code >= 0x2000 && code <= 0x2BFF) ||
                         (code >= 0x3000 && code <= 0x303F) || code == U'\uFFFD';
    return neutral ? Strength::Neutral : Strength::Left;
}

/// A bracket's mirror, which a line read from right to left shows in its place.
char32_t mirrored(char32_t code) {
    constexpr std::u32string_view pairs = U"()[]{}<>«»‹›";
    const std::size_t at = pairs.find(code);
    return at == std::u32string_view::npos ? code : pairs[at ^ 1];
}

bool mayBreakAfter(char32_t code) { return code == U' ' || code == U'-' || code >= 0x2E80; }

/// Flows are typeset on the thread that builds the game as well as on the game's own.
std::atomic<std::int64_t> placed{0};

}  // namespace

std::int64_t TextFlow::glyphsPlaced() { return placed.load(std::memory_order_relaxed); }

void TextFlow::shape() {
    Fonts& fonts = runtime().fonts();
    glyphs_.clear();
    rightToLeft_ = false;
    bool directionKnown = false;
    for (int index = 0; index < std::ssize(runs); ++index) {
        const Run& run = runs[index];
        if (run.picture) glyphs_.push_back({nullptr, {}, run.pictureSize.width, index});
        const std::u32string codes = decodeUtf8(run.text);
        for (std::size_t i = 0; i < codes.size();) {
            char32_t code = codes[i];
            if (code == U'\t') code = U' ';
            if (code != U'\n' && unseen(code)) {
                ++i;
                continue;
            }
            const std::size_t end = clusterEnd(codes, i);
            const Fonts::Metrics* metrics = &lineBreak;
            if (end > i + 1) {
                const Fonts::Face face = Fonts::rightToLeftFace(code);
                const std::u32string_view cluster(codes.data() + i, end - i);
                metrics = &fonts.cluster(encodeUtf8(cluster), face == Fonts::Face::Regular ? Fonts::Face::Emoji : face,
                                         run.style.bold);
            } else if (code != U'\n') {
                metrics = &fonts.metrics(code, run.style.bold);
            }
            glyphs_.push_back({metrics, {}, metrics->advance * run.style.size, index});
            // The first letter that has a direction sets the direction of the whole text.
            if (const Strength strength = strengthOf(glyphs_.back());
                !directionKnown && (strength == Strength::Left || strength == Strength::Right)) {
                directionKnown = true;
                rightToLeft_ = strength == Strength::Right;
            }
            i = end;
        }
    }
}

// An emoji sequence (a family, a flag, a skin tone, a keycap) is one picture, and a word of Hebrew or Arabic is shaped
// whole, so that its letters join.
std::size_t TextFlow::clusterEnd(const std::u32string& codes, std::size_t first) const {
    Fonts& fonts = runtime().fonts();
    const auto isEmoji = [&](char32_t code) { return fonts.metrics(code, false).face == Fonts::Face::Emoji; };
    const char32_t code = codes[first];
    std::size_t end = first + 1;
    if (const Fonts::Face face = Fonts::rightToLeftFace(code); face != Fonts::Face::Regular) {
        while (end < codes.size() && (Fonts::rightToLeftFace(codes[end]) == face || joinsRightToLeftLetter(codes[end])))
            ++end;
        return end;
    }
    const bool keycap =
        isKeycapBase(code) && end < codes.size() &&
        (codes[end] == 0x20E3 || (codes[end] == 0xFE0F && end + 1 < codes.size() && codes[end + 1] == 0x20E3));
    if (!keycap && !isEmoji(code)) return end;
    if (isRegionalIndicator(code)) return end < codes.size() && isRegionalIndicator(codes[end]) ? end + 1 : end;
    bool joined = keycap;
    while (end < codes.size()) {
        if (extendsEmoji(codes[end])) {
            joined |= codes[end] != 0xFE0F && codes[end] != 0xFE0E;
            ++end;
        } else if (codes[end] == 0x200D && end + 1 < codes.size() && isEmoji(codes[end + 1])) {
            joined = true;
            end += 2;
        } else {
            break;
        }
    }
    // A lone emoji with a variation selector is the emoji itself.
    return joined ? end : first + 1;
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

// Levels as the bidirectional algorithm gives them in the main, without embeddings: letters of Hebrew and Arabic are
// odd, other letters even, numbers keep the order of their digits, and neutrals take the side of their neighbours.
std::vector<std::size_t> TextFlow::visualOrder(std::size_t first, std::size_t end) {
    std::vector<std::size_t> order(end - first);
    std::iota(order.begin(), order.end(), first);
    std::vector<Strength> strengths;
    bool mixed = rightToLeft_;
    for (std::size_t i = first; i < end; ++i) {
        strengths.push_back(strengthOf(glyphs_[i]));
        mixed |= strengths.back() == Strength::Right;
    }
    if (!mixed) return order;

    // Numbers read as the letters before them; neutrals between two sides of one direction take it.
    const int base = rightToLeft_ ? 1 : 0;
    const int left = base == 0 ? 0 : 2;
    std::vector<int> levels(strengths.size(), base);
    std::vector<bool> readsRight(strengths.size(), false);
    bool afterRight = rightToLeft_;
    for (std::size_t i = 0; i < strengths.size(); ++i) {
        if (strengths[i] == Strength::Left || strengths[i] == Strength::Right)
            afterRight = strengths[i] == Strength::Right;
        readsRight[i] = strengths[i] == Strength::Right || (strengths[i] == Strength::Number && afterRight);
        if (strengths[i] == Strength::Right) levels[i] = 1;
        if (strengths[i] == Strength::Left) levels[i] = left;
        if (strengths[i] == Strength::Number) levels[i] = afterRight ? 2 : left;
    }
    for (std::size_t i = 0; i < strengths.size();) {
        std::size_t next = i;
        while (next < strengths.size() && strengths[next] == Strength::Neutral) ++next;
        if (next > i) {
            const bool before = i > 0 ? readsRight[i - 1] : rightToLeft_;
            const bool after = next < strengths.size() ? readsRight[next] : rightToLeft_;
            const int level = before != after ? base : before ? 1 : left;
            std::fill(levels.begin() + static_cast<std::ptrdiff_t>(i),
                      levels.begin() + static_cast<std::ptrdiff_t>(next), level);
        }
        i = std::max(next, i + 1);
    }
    // Each run at or above a level turns round, from the highest level down to the lowest odd one.
    const int highest = *std::ranges::max_element(levels);
    for (int level = highest; level >= 1; --level) {
        for (std::size_t i = 0; i < levels.size();) {
            if (levels[i] < level) {
                ++i;
                continue;
            }
            std::size_t next = i;
            while (next < levels.size() && levels[next] >= level) ++next;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(next));
            std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(i),
                         levels.begin() + static_cast<std::ptrdiff_t>(next));
            i = next;
        }
    }
    Fonts& fonts = runtime().fonts();
    for (std::size_t at = 0; at < order.size(); ++at) {
        Glyph& glyph = glyphs_[order[at]];
        if (levels[at] % 2 == 0 || !glyph.metrics || !glyph.metrics->cluster.empty()) continue;
        if (const char32_t mirror = mirrored(glyph.metrics->code); mirror != glyph.metrics->code)
            glyph.metrics = &fonts.metrics(mirror, runs[glyph.run].style.bold);
    }
    return order;
}

void TextFlow::placeLine(std::size_t first, std::size_t end, float width, Align align) {
    float em = 0, length = 0, pen = 0;
    for (const std::size_t i : visualOrder(first, end)) {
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
    placed.fetch_add(static_cast<std::int64_t>(glyphs_.size()), std::memory_order_relaxed);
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
