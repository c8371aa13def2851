#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace kiv {

/// Something that the player works by touch. Disabled or hidden, it lets touches through.
class Control : public Sprite {
public:
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The layout callback that it calls, if any.
    const std::string& callbackName() const { return callback_; }
    void setCallbackName(std::string_view name) { callback_ = name; }
    /// How many touches it has taken.
    int touchCount() const { return touchCount_; }
    /// Takes this gate in place of the game's, for a control whose press tells a bounce from a new request itself.
    void setGate(PressGate gate) { gate_ = std::move(gate); }

protected:
    /// Whether a touch that begins here is this control's.
    bool takes(const Touch& touch);
    /// Runs a press through the gate: the game's, made at the first press, if it has one.
    void pass(const std::function<void()>& press);

private:
    PressGate gate_;
    std::string callback_;
    bool enabled_ = true;
    int touchCount_ = 0;
};

enum class ControlEvent { Down, DragInside, DragOutside, DragEnter, DragExit, UpInside, UpOutside, Cancel };

/// Swallows its touches, shows that it is pressed or disabled, and gives way when the list around it scrolls.
class Button : public Control {
public:
    /// How the button looks in one state; a state without a picture borrows the normal one's.
    struct Look {
        PicturePtr picture;
        Color title;
    };

    Button();

    /// The same as `ControlEvent::UpInside`.
    void onPress(std::function<void()> handler);
    void onEvent(std::function<void(ControlEvent)> handler);
    bool hasHandler() const { return !handlers_.empty(); }

    /// The caption, made on first use.
    Label& title();
    void setTitle(FormatArg text) { title().setText(text); }
    void setSize(Size size) override;
    void setEnabled(bool enabled) override;
    /// The lit state of a tab or toggle.
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    bool pressed() const { return pressed_; }
    /// Without a disabled look of its own, a disabled button is grey.
    void setLooks(Look normal, Look selected = {}, Look disabled = {});
    void setDownSound(std::string_view sound) { downSound_ = sound; }

protected:
    void adjust(DrawState& state) const override;

private:
    void notify(ControlEvent event);
    void applyLook();

    std::vector<std::function<void(ControlEvent)>> handlers_;
    Handle<Label> title_;
    Look normal_;
    Look selectedLook_;
    Look disabledLook_;
    std::string downSound_;
    bool selected_ = false;
    bool tracking_ = false;
    bool pressed_ = false;
};

/// An unseen box that reports the touches that begin on it and lets them through, so that a list around it still
/// scrolls. A touch that is lifted outside the box is reported as cancelled.
class TapArea : public Control {
public:
    explicit TapArea(Size size = {});

    std::function<void(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// After `ended`, unless the finger moved more than twice or dragged the list.
    std::function<void()> tapped;
    bool swallows = false;
};

class Slider : public Control {
public:
    Slider();

    /// 0 to 1. Setting it reports nothing.
    float value() const { return value_; }
    void setValue(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }
    void setParts(PicturePtr fill, PicturePtr thumb);
    const PicturePtr& fill() const { return fill_; }
    const PicturePtr& thumb() const { return thumb_; }

    std::function<void(float)> changed;
    std::function<void(float)> released;

protected:
    void draw(Canvas& canvas) const override;

private:
    void follow(const Touch& touch);

    PicturePtr fill_;
    PicturePtr thumb_;
    float value_ = 0;
};

/// One line of typed text. A tap gives it the keyboard; Return or a tap elsewhere takes it away.
class EditBox : public Control, public TextTarget {
public:
    EditBox();

    const std::string& text() const { return text_; }
    /// Reports nothing, and is not cut to the limit.
    void setText(std::string_view text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view text);
    /// In characters; 0 for none.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setTextStyle(const TextStyle& style, Color placeholder);
    void setSize(Size size) override;
    /// At rest, a box of several lines shows its whole text wrapped from its top; it is still typed on one line.
    void setWrappedAtRest(bool wrapped);
    bool editing() const;

    std::function<void()> began;
    std::function<void()> changed;
    /// Whenever it loses the keyboard; after that `returned`, if Return was the cause.
    std::function<void()> ended;
    std::function<void()> returned;

    void insertText(std::string_view text) override;
    void pressKey(Key key) override;
    void lostFocus() override;

private:
    void refresh();

    std::string text_;
    std::string placeholder_;
    Clip& view_;
    Label& label_;
    Label& caret_;
    Color textColor_;
    Color placeholderColor_;
    ScopedTicket blur_;
    int maxLength_ = 0;
    bool wrappedAtRest_ = false;
};

}  // namespace kiv
