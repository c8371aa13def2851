#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"

namespace kiv {

/// The root of a fresh tree built from `assets/layouts/*/<name>.xml`, with its outlets, callbacks and timelines.
/// A screen derives from it; see docs/layouts.md.
class Layout : public Node {
public:
    /// Throws `Error`, naming file and line, for a layout that is missing or bad.
    explicit Layout(std::string_view name);
    ~Layout() override;

    const std::string& layoutName() const;

    /// An outlet that is missing, or of another kind, throws `Error`.
    Node& node(std::string_view outlet) const;
    Label& label(std::string_view outlet) const;
    Sprite& sprite(std::string_view outlet) const;
    Button& button(std::string_view outlet) const;
    TapArea& tapArea(std::string_view outlet) const;
    ProgressBar& bar(std::string_view outlet) const;
    Slider& slider(std::string_view outlet) const;
    EditBox& editBox(std::string_view outlet) const;
    ScrollView& scroll(std::string_view outlet) const;
    ListView& list(std::string_view outlet) const;
    TableView& table(std::string_view outlet) const;
    Layout& nested(std::string_view outlet) const;
    /// For an outlet that may be absent.
    Node* find(std::string_view outlet) const;
    /// Every outlet's name; a node may have several.
    std::vector<std::string_view> outlets() const;

    /// Says what a button's `press` or a timeline's callback does. Binding a name again replaces the handler.
    void bind(std::string_view callback, std::function<void()> handler);
    void bind(std::string_view callback, std::function<void(Button& sender)> handler);
    /// Makes a control call the callback, as `press` does in the layout.
    void connect(Button& button, const std::string& callback);
    void connect(TapArea& area, const std::string& callback);
    /// While set, presses of this layout's buttons call nothing.
    void ignorePresses(bool ignore);

    /// Stops the running timeline and shows this one's first frame at once; its last frame stays. A timeline that is
    /// missing throws `Error`.
    void play(std::string_view timeline, std::function<void()> finished = {});
    void stopTimeline();
    bool hasTimeline(std::string_view timeline) const;
    double timelineLength(std::string_view timeline) const;
    /// The timeline played last, running or over; empty before the first.
    const std::string& lastTimeline() const;

    /// Settles all rows and columns anew for the present texts and visibility. It undoes moves made by code.
    void reflow();

private:
    struct State;

    template <class T>
    T& outletAs(std::string_view outlet, const char* kind) const;
    void call(const std::string& callback, Button* sender);
    void advanceTimeline();

    std::unique_ptr<State> state_;
};

}  // namespace kiv
