/*
 * Turns touches and keys into presses, taps, slider values and edited text. Each control sets up
 * its touch listener in its constructor and lets `takes` decide whether a new touch is its own;
 * button presses and tap endings then go through `pass`, where a gate from the runtime may come
 * between touch and handler. Dragging a surrounding list cancels a button and withholds a tap. The
 * text field keeps no editing flag but asks the director who has the focus, so its layout must be
 * refreshed whenever focus, text, style or size changes.
 */
#include "engine/ui/controls.h"

#include "engine/render/canvas.h"
#include "engine/runtime.h"
#include "engine/scene/director.h"
#include "engine/ui/scroll_view.h"

namespace kiv {
namespace {

constexpr float titleMargin = 4;
// Inset at the left and right of an edit box; wrapped text uses half of it at the top and bottom.
constexpr float fieldMargin = 9;

bool listIsDragged(const Node& node) {
    // Goes all the way up, so dragging an outer list counts even when an inner one is still.
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(above); view && view->dragging()) return true;
    }
    return false;
}

/// Calls a copy, since a handler may replace itself.
template <class Handler, class... Args>
void report(Handler handler, const Args&... args) {
    if (handler) handler(args...);
}

}  // namespace

bool Control::takes(const Touch& touch) {
    const bool mine = enabled_ && hit(touch.position);
    // Adds 1 only for a touch that is taken; refused ones are not counted.
    touchCount_ += mine;
    return mine;
}

void Control::pass(const std::function<void()>& press) {
    // The gate is made at the first press and then kept. With neither a gate nor a maker, the
    // press runs directly.
    if (!gate_ && runtime().makePressGate) gate_ = runtime().makePressGate();
    if (!gate_) return press();
    const PressGate gate = gate_;  // The press may replace it.
    gate(press);
}

Button::Button() {
    setCascadeOpacity(true);
    const auto finish = [this](ControlEvent event) {
        pressed_ = false;
        // `tracking_` makes the end of a touch reported once: after a list drag has cancelled the
        // press, lifting the finger reports nothing more.
        if (std::exchange(tracking_, false)) notify(event);
    };
    onTouch({.began =
                 [this](const Touch& touch) {
                     if (!takes(touch)) return Claim::Pass;
                     // Set before the sound and the handlers, so these already find the button
                     // pressed.
                     tracking_ = pressed_ = true;
                     if (!downSound_.empty()) report(runtime().playSound, downSound_);
                     notify(ControlEvent::Down);
                     return Claim::Swallow;
                 },
             .moved =
                 [this, finish](const Touch& touch) {
                     if (listIsDragged(*this)) finish(ControlEvent::Cancel);
                     if (!tracking_) return;
                     const bool inside = hit(touch.position);
                     // Crossing the edge is reported once and further moves as plain drags: in,
                     // out, out, in gives DragInside, DragExit, DragOutside, DragEnter.
                     if (std::exchange(pressed_, inside) != inside)
                         return notify(inside ? ControlEvent::DragEnter : ControlEvent::DragExit);
                     notify(inside ? ControlEvent::DragInside : ControlEvent::DragOutside);
                 },
             .ended =
                 [this, finish](const Touch&) {
                     // A button disabled while the finger is down cancels instead of pressing.
                     if (listIsDragged(*this) || !enabled()) return finish(ControlEvent::Cancel);
                     // `pressed_` holds the result of the last move, and is read here before
                     // `finish` clears it.
                     finish(pressed_ ? ControlEvent::UpInside : ControlEvent::UpOutside);
                 },
             .cancelled = [finish](const Touch&) { finish(ControlEvent::Cancel); }});
}

void Button::onPress(std::function<void()> handler) {
    onEvent([handler = std::move(handler)](ControlEvent event) {
        if (event == ControlEvent::UpInside) handler();
    });
}

void Button::onEvent(std::function<void(ControlEvent)> handler) { handlers_.push_back(std::move(handler)); }

void Button::notify(ControlEvent event) {
    const auto run = [this, event] {
        // Loops over a copy, since a handler may add another and reallocate the list.
        for (const auto& handler : std::vector(handlers_)) handler(event);
    };
    // Only a completed press passes the gate; the other events reach the handlers directly.
    event == ControlEvent::UpInside ? pass(run) : run();
}

Label& Button::title() {
    if (!title_) {
        title_ = add(makeNode<Label>("", 13), 1);
        title_->setBold(true);
        // A camera mask reaches only the children present when it is set, so a title made later
        // has to copy it.
        title_->setCameraMask(cameraMask());
        // Setting the same size again lays out the new title. A button without a size does this
        // when it gets one.
        if (!size().empty()) setSize(size());
        applyLook();
    }
    return *title_;
}

void Button::setSize(Size size) {
    Sprite::setSize(size);
    if (!title_) return;
    // A button 100 wide leaves the title 92; one narrower than both margins leaves 0, not a
    // negative width.
    title_->setSize({std::max(size.width - 2 * titleMargin, 0.0f), size.height});
    title_->setPosition(size.center());
}

void Button::setEnabled(bool enabled) {
    if (enabled == this->enabled()) return;
    Control::setEnabled(enabled);
    // Without a picture the disabled look is not used, and `adjust` greys the button instead.
    if (disabledLook_.picture) applyLook();
}

void Button::setSelected(bool selected) {
    if (std::exchange(selected_, selected) != selected && selectedLook_.picture) applyLook();
}

void Button::setLooks(Look normal, Look selected, Look disabled) {
    normal_ = std::move(normal);
    selectedLook_ = std::move(selected);
    disabledLook_ = std::move(disabled);
    applyLook();
}

void Button::applyLook() {
    // Selected wins over disabled, and a look without a picture falls through to the next.
    const Look& look = selected_ && selectedLook_.picture    ? selectedLook_
                       : !enabled() && disabledLook_.picture ? disabledLook_
                                                             : normal_;
    if (look.picture) setPicture(look.picture);
    if (title_) title_->setColor(look.title);
}

void Button::adjust(DrawState& state) const {
    Sprite::adjust(state);
    // Mirrors the choice in `applyLook`: only a disabled button that shows its normal look is
    // greyed.
    if (!enabled() && !disabledLook_.picture && !(selected_ && selectedLook_.picture)) {
        state.grey = true;
        state.brightness *= 0.8f;
    }
    if (!pressed_) return;
    constexpr float dip = 0.96f;
    // Scaling works from the corner, so the shift keeps the centre still: a width of 100 shrinks
    // to 96 and starts at 2.
    const Vec2 shift = size().center() * (1 - dip);
    state.transform = state.transform * Transform{{dip, 0, 0}, {0, dip, 0}, {0, 0, dip}, {shift.x, shift.y, 0}};
    state.brightness *= 0.8f;
}

TapArea::TapArea(Size size) {
    if (!size.empty()) Sprite::setSize(size);
    onTouch({.began =
                 [this](const Touch& touch) {
                     if (!takes(touch)) return Claim::Pass;
                     report(began, touch);
                     // Read at each touch, so `swallows` may be changed at any time.
                     return swallows ? Claim::Swallow : Claim::Watch;
                 },
             .moved = [this](const Touch& touch) { report(moved, touch); },
             .ended =
                 [this](const Touch& touch) {
                     // Lifting the finger outside the area counts as a cancel and does not go
                     // through the gate.
                     if (!hit(touch.position)) return report(cancelled, touch);
                     pass([this, &touch] {
                         report(ended, touch);
                         // A tap follows `ended` and allows two moves at most; with a third, only
                         // `ended` is reported.
                         if (touch.moves <= 2 && !listIsDragged(*this)) report(tapped);
                     });
                 },
             .cancelled = [this](const Touch& touch) { report(cancelled, touch); }});
}

Slider::Slider() {
    onTouch({.began =
                 [this](const Touch& touch) {
                     if (!takes(touch)) return Claim::Pass;
                     // The value jumps to the finger at once, without waiting for a move.
                     follow(touch);
                     return Claim::Swallow;
                 },
             .moved = [this](const Touch& touch) { follow(touch); },
             .ended = [this](const Touch&) { report(released, value_); }});
}

void Slider::setParts(PicturePtr fill, PicturePtr thumb) {
    fill_ = std::move(fill);
    thumb_ = std::move(thumb);
}

void Slider::follow(const Touch& touch) {
    const float before = value_;
    // Maps the finger to a share of the width, so x = 50 on a slider 200 wide asks for 0.25. The
    // stored value is compared afterwards, so `changed` is reported only when it really differs.
    setValue(fromScene(touch.position).x / size().width);
    if (value_ != before) report(changed, value_);
}

void Slider::draw(Canvas& canvas) const {
    const Rect groove = Rect::around(size().center(), {size().width, 6});
    // At value 0.25 and width 200 the fill ends at 50, where the thumb is centred; at 0 half the
    // thumb lies outside the box.
    const float reach = groove.width * value_;
    if (picture()) canvas.drawPicture(*picture(), groove, tint());
    if (fill_) canvas.drawPicturePart(*fill_, groove, {0, groove.y, reach, groove.height}, tint());
    if (thumb_) canvas.drawPicture(*thumb_, Rect::around({reach, groove.center().y}, thumb_->size), tint());
}

EditBox::EditBox() : view_(emplace<Clip>()), label_(view_.emplace<Label>()), caret_(view_.emplace<Label>("|")) {
    setCascadeOpacity(true);
    label_.setAnchor({0, 0.5});
    caret_.hide();
    // Swaps the opacity between 255 and 0, a blink of one second in all. Whether the caret shows
    // at all is left to `refresh`.
    caret_.every(0.5, [this] { caret_.setOpacity(255 - caret_.opacity()); });
    onTouch({.began = [this](const Touch& touch) { return takes(touch) ? Claim::Swallow : Claim::Pass; },
             .ended =
                 [this](const Touch& touch) {
                     // Touching a field that is being edited changes nothing, so `began` is
                     // reported once per edit.
                     if (!hit(touch.position) || editing()) return;
                     // The focus must be set first, because `refresh` lays out the text according
                     // to `editing()`.
                     director().setFocus(this);
                     refresh();
                     report(began);
                 }});
    // Seen before any button can swallow the touch.
    blur_ = director().onTouch({.began =
                                    [this](const Touch& touch) {
                                        if (editing() && !hit(touch.position)) director().setFocus(nullptr);
                                        // Passes even after ending the edit, so the same touch
                                        // still works on what it landed on.
                                        return Claim::Pass;
                                    }},
                               -2);
    onExit([this] {
        // Gives up the focus on leaving the scene, so that the director does not go on holding a
        // field that may be destroyed.
        if (editing()) director().setFocus(nullptr);
    });
}

bool EditBox::editing() const { return director().focus() == this; }

void EditBox::setText(std::string_view text) {
    // Text set from code is neither cut to the maximum length nor reported as a change;
    // `insertText` does both for typing.
    text_ = text;
    refresh();
}

void EditBox::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    refresh();
}

void EditBox::setTextStyle(const TextStyle& style, Color placeholder) {
    label_.setStyle(style);
    caret_.setStyle(style);
    // Kept apart from the label's style because the label alternates between this colour and the
    // placeholder's.
    textColor_ = style.color;
    placeholderColor_ = placeholder;
    refresh();
}

void EditBox::setSize(Size size) {
    Sprite::setSize(size);
    view_.setPosition({fieldMargin, 0});
    view_.setSize({size.width - 2 * fieldMargin, size.height});
    refresh();
}

void EditBox::setWrappedAtRest(bool wrapped) {
    wrappedAtRest_ = wrapped;
    refresh();
}

void EditBox::insertText(std::string_view text) {
    // Decoded first, so that cutting to length cannot split a character's bytes. Control
    // characters go before the count and use up no room.
    std::u32string typed = decodeUtf8(text);
    std::erase_if(typed, isControl);
    // With a limit of 10 and 8 characters present, 5 typed ones are cut to 2. Text already over
    // the limit leaves room for 0, and a limit of 0 or less means none.
    if (maxLength_ > 0)
        typed.resize(std::min<std::size_t>(typed.size(), std::max(maxLength_ - characterCount(text_), 0)));
    if (typed.empty()) return;
    setText(text_ + encodeUtf8(typed));
    report(changed);
}

void EditBox::pressKey(Key key) {
    if (key == Key::Return) {
        // The focus goes first, so a `returned` handler finds the editing over and may set a new
        // focus.
        director().setFocus(nullptr);
        report(returned);
    } else if (!text_.empty()) {
        // Takes off one whole character, however many bytes it has.
        setText(firstCharacters(text_, characterCount(text_) - 1));
        report(changed);
    }
}

void EditBox::lostFocus() {
    refresh();
    // `Node::exit` clears the running flag before its handlers, so a field that loses focus by
    // leaving the scene does not report `ended`.
    if (running()) report(ended);
}

void EditBox::refresh() {
    label_.setText(text_.empty() ? placeholder_ : text_);
    label_.setColor(text_.empty() ? placeholderColor_ : textColor_);
    // At rest the text may wrap, hung from the top of the box; while editing it falls through to
    // the single line below.
    if (wrappedAtRest_ && !editing()) {
        const float inset = fieldMargin / 2;
        label_.setAlign(Align::Left);
        label_.setTopAligned(true);
        label_.setAnchor({0, 1});
        label_.setSize({view_.size().width, std::max(size().height - 2 * inset, 0.0f)});
        label_.setPosition({0, size().height - inset});
        caret_.hide();
        return;
    }
    label_.setAnchor({0, 0.5});
    // Drops the box set for wrapped text, so that the width read next is that of the line itself.
    label_.setSize({});
    // An empty field shows the placeholder, whose width must not push the caret from the start.
    const float length = text_.empty() ? 0 : label_.size().width;
    // Slides long text left to keep the caret in view: a view of 182 and text of 200 give a shift
    // of -21 and the caret at 180. Text that fits, or is not being edited, stays at 0.
    const float shift = editing() ? std::min(view_.size().width - length - 3, 0.0f) : 0;
    label_.setPosition({shift, size().height / 2});
    caret_.setPosition({shift + length + 1, size().height / 2 + 0.5f});
    caret_.setVisible(editing());
}

}  // namespace kiv
