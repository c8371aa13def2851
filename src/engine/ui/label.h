#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/render/text_style.h"
#include "engine/scene/node.h"

namespace kiv {

class TextFlow;

/// Plain text: any bytes are shown safely, and nothing in them is interpreted but line breaks. Its size is known at
/// once. Without a box it grows with its text; in one it wraps, then shrinks, and at last ends in an ellipsis.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, float fontSize = 11);
    ~Label() override;

    const std::string& text() const { return text_; }
    /// A text, or a number in plain digits.
    void setText(FormatArg text);
    const TextStyle& style() const { return style_; }
    /// The colour is the node's: see `setColor`.
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    void setBold(bool bold);
    void setOutline(float width, Color color = rgb(0x000000));
    void setAlign(Align align);
    Align align() const { return align_; }
    /// The box. A height of 0 wraps to the width and grows downward; a width of 0 lifts the box.
    void setSize(Size box) override;
    /// Starts the text at the top of a taller box instead of centring it there.
    void setTopAligned(bool top) { top_ = top; }
    /// Says that an ellipsis is intended here, as in a one-line preview.
    void setMayTruncate(bool may) { mayTruncate_ = may; }

    /// The size of the text itself.
    Size textSize() const;
    /// The text lost its end although it should not.
    bool overflows() const { return truncated_ && !mayTruncate_; }

protected:
    void draw(Canvas& canvas) const override;

private:
    void typeset();

    std::string text_;
    TextStyle style_;
    Size box_;
    Align align_ = Align::Center;
    std::unique_ptr<TextFlow> flow_;
    bool top_ = false;
    bool truncated_ = false;
    bool mayTruncate_ = false;
};

/// The width and height of one unwrapped text.
Size measureText(std::string_view text, const TextStyle& style);
float lineHeight(float fontSize);

/// Runs of text in several styles, with pictures and links between them. It parses nothing; its size follows each
/// addition, and its anchor is its centre.
class RichText : public Node {
public:
    /// Holds the typesetting back while it lives, and typesets once at its end: each addition typesets all the runs
    /// again, which many runs added one by one make a slow square.
    class Batch {
    public:
        explicit Batch(RichText& text) : text_(text) { ++text_.held_; }
        ~Batch() {
            if (--text_.held_ == 0) text_.typeset();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        RichText& text_;
    };

    /// A width of 0 grows with the text.
    explicit RichText(float width = 0);
    ~RichText() override;

    /// A tap on a run with a handler calls it.
    void addText(std::string_view text, const TextStyle& style, std::function<void()> onTap = {});
    void addPicture(std::string_view picture, Size size);
    void addLineBreak();
    void clear();
    void setWidth(float width);
    void setAlign(Align align);
    /// Hears taps on the underlined runs that have no handler of their own.
    void onLink(std::function<void()> handler);

    /// All runs joined, with "\n" for a line break.
    std::string text() const;
    int runCount() const;
    const std::string& runText(int index) const;
    const TextStyle& runStyle(int index) const;
    /// Where a run starts, in the node's space.
    Rect runBox(int index) const;

protected:
    void draw(Canvas& canvas) const override;

private:
    void typeset();
    void watchTaps();
    const std::function<void()>* handlerAt(Vec2 point) const;

    std::unique_ptr<TextFlow> flow_;
    std::vector<std::function<void()>> handlers_;
    std::function<void()> onLink_;
    float width_;
    Align align_ = Align::Left;
    /// Batches alive.
    int held_ = 0;
};

}  // namespace kiv
