/*
 * Lays text out ahead of time and draws the stored result. A change to the text, the style or the
 * box of a `Label` or `RichText` goes through `typeset`, which fills the `TextFlow` and sets the
 * node's size from it; `draw` only hands that flow to the canvas. A `Label` rebuilds its single
 * run each time, while a `RichText` appends runs and keeps one handler entry beside each, so that
 * a tap can be traced from glyph to run to handler.
 */
#include "engine/ui/label.h"

#include "engine/render/canvas.h"
#include "engine/render/text_flow.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

constexpr float smallestFont = 9;
// A lift counts as a tap only when it is nearer than this to where the touch began.
constexpr float linkSlop = 6;

}  // namespace

Label::Label(std::string_view text, float fontSize)
    : text_(text), style_{.size = fontSize}, flow_(std::make_unique<TextFlow>()) {
    setAnchor({0.5, 0.5});
    typeset();
}

// Defined here because the header only declares `TextFlow`, and `unique_ptr` needs the whole type
// to delete it.
Label::~Label() = default;

void Label::setText(FormatArg text) {
    if (std::string fresh = text.str(); fresh != text_) {
        text_ = std::move(fresh);
        typeset();
    }
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    setColor(style.color);
    typeset();
}

void Label::setFontSize(float size) {
    style_.size = size;
    typeset();
}

void Label::setBold(bool bold) {
    style_.bold = bold;
    typeset();
}

void Label::setOutline(float width, Color color) {
    style_.outline = width;
    style_.outlineColor = color;
    typeset();
}

void Label::setAlign(Align align) {
    if (std::exchange(align_, align) != align) typeset();
}

void Label::setSize(Size box) {
    if (std::exchange(box_, box) != box) typeset();
}

Size Label::textSize() const { return flow_->size(); }

// Starts again from `style_` each time and shrinks only the run's copy, so a size reduced for a
// long text does not stick to the next one.
void Label::typeset() {
    flow_->runs.assign(1, {text_, style_});
    TextStyle& set = flow_->runs.front().style;
    // The colour comes from `tint()` when drawing, so it has no part in the layout.
    set.color = {};
    const bool boxed = !box_.empty();
    while (true) {
        // The 0.15 forgives a box that is slightly too low: a height of 1.9 lines allows two, one
        // of 1.8 only one.
        const int lines = boxed ? std::max(1, static_cast<int>(box_.height / lineHeight(set.size) + 0.15f)) : 1 << 30;
        truncated_ = flow_->typeset(box_.width, align_, lines);
        const bool fits = !truncated_ && !(boxed && flow_->brokeWord());
        // From 11.5 the tries are 11.5, 10.5, 9.5 and 9. A font that starts at 9 or below gets a
        // single try, as does a label that may truncate.
        if (fits || mayTruncate_ || set.size <= smallestFont) break;
        set.size = std::max(smallestFont, set.size - 1);
    }
    const Size text = flow_->size();
    // The label's own `setSize` would take the measured size for a box. Without a box, even an
    // empty text keeps the height of one line.
    Node::setSize(
        {box_.width > 0 ? box_.width : text.width, boxed ? box_.height : std::max(text.height, lineHeight(set.size))});
}

void Label::draw(Canvas& canvas) const {
    // The height given is that of the text's top edge: a text 20 high in a box of 40 starts at 30
    // when centred, at 40 when top aligned.
    canvas.drawText(*flow_, {0, top_ ? size().height : (size().height + flow_->size().height) / 2}, tint());
}

Size measureText(std::string_view text, const TextStyle& style) {
    TextFlow flow;
    flow.runs.push_back({std::string(text), style});
    flow.typeset(0, Align::Left);
    return flow.size();
}

float lineHeight(float fontSize) { return fontSize * Fonts::lineHeight; }

RichText::RichText(float width) : flow_(std::make_unique<TextFlow>()), width_(width) {
    setAnchor({0.5, 0.5});
    typeset();
}

RichText::~RichText() = default;

void RichText::addText(std::string_view text, const TextStyle& style, std::function<void()> onTap) {
    // Tested before the move below, after which `onTap` can no longer be relied on.
    if (onTap) watchTaps();
    flow_->runs.push_back({std::string(text), style});
    handlers_.push_back(std::move(onTap));
    typeset();
}

void RichText::addPicture(std::string_view picture, Size size) {
    flow_->runs.push_back({.picture = runtime().art().picture(picture), .pictureSize = size});
    // The empty entry keeps `handlers_` in step with the runs, since `handlerAt` uses one index
    // for both.
    handlers_.emplace_back();
    typeset();
}

void RichText::addLineBreak() { addText("\n", {.size = flow_->runs.empty() ? 11 : flow_->runs.back().style.size}); }

void RichText::clear() {
    flow_->runs.clear();
    handlers_.clear();
    typeset();
}

void RichText::setWidth(float width) {
    width_ = width;
    typeset();
}

void RichText::setAlign(Align align) {
    align_ = align;
    typeset();
}

void RichText::onLink(std::function<void()> handler) {
    onLink_ = std::move(handler);
    watchTaps();
}

std::string RichText::text() const {
    std::string joined;
    for (const TextFlow::Run& run : flow_->runs) joined += run.text;
    return joined;
}

int RichText::runCount() const { return static_cast<int>(flow_->runs.size()); }
const std::string& RichText::runText(int index) const { return flow_->runs.at(index).text; }
const TextStyle& RichText::runStyle(int index) const { return flow_->runs.at(index).style; }

// Covers the run's first line only: the first glyph sets the box and later ones at the same y
// widen it. Glyphs at x 10 and 16, each 6 wide, give 22 - 10 = 12.
Rect RichText::runBox(int index) const {
    Rect box;
    for (const TextFlow::Glyph& glyph : flow_->glyphs()) {
        if (glyph.run != index) continue;
        const Rect own = flow_->boxOf(glyph);
        if (box.height == 0) box = own;
        if (own.y == box.y) box.width = own.right() - box.x;
    }
    // The flow measures from the top of the text, the node from its bottom.
    box.y += size().height;
    return box;
}

void RichText::typeset() {
    if (held_ > 0) return;
    flow_->typeset(width_, align_);
    setSize({width_ > 0 ? width_ : flow_->size().width, flow_->size().height});
}

// The result points into `handlers_` or at `onLink_`, so it holds only until they change. A run's
// own handler goes before the common one.
const std::function<void()>* RichText::handlerAt(Vec2 point) const {
    if (!hit(point)) return nullptr;
    const Vec2 local = fromScene(point) - Vec2(0, size().height);
    for (const TextFlow::Glyph& glyph : flow_->glyphs()) {
        if (!flow_->boxOf(glyph).contains(local)) continue;
        if (handlers_[glyph.run]) return &handlers_[glyph.run];
        if (onLink_ && flow_->runs[glyph.run].style.underline) return &onLink_;
    }
    return nullptr;
}

void RichText::watchTaps() {
    if (takesTouches()) return;
    onTouch({.began = [this](const Touch& touch) { return handlerAt(touch.position) ? Claim::Swallow : Claim::Pass; },
             .ended =
                 [this](const Touch& touch) {
                     // Looked up anew at the lift, since the text may have changed under the
                     // finger.
                     const auto* handler =
                         (touch.position - touch.start).length() < linkSlop ? handlerAt(touch.position) : nullptr;
                     // A copy, since the handler may clear the text.
                     if (handler) std::function<void()>{*handler}();
                 }});
}

void RichText::draw(Canvas& canvas) const { canvas.drawText(*flow_, {0, size().height}, tint()); }

}  // namespace kiv
