/*
 * Gives popups their shared behaviour: blocking touches, opening, and closing once after a delay.
 * The closing_ flag ties this together: dismiss() sets it first and the touch handlers check it,
 * so they do not run during the closing timeline. showDialog() adds a dialog to the director's
 * current scene.
 */
#include "client/widgets/dialog.h"

#include "client/frame/globals.h"
#include "client/frame/screen_events.h"
#include "client/widgets/request_guard.h"
#include "engine/scene/director.h"

namespace kiv {
namespace {

constexpr double lineSeconds = 2;

NodePtr createLine(std::string_view layout) {
    auto line = makeNode<Layout>(layout);
    line->play("normal");
    line->run(act::sequence({act::delay(lineSeconds), act::removeSelf()}));
    return line;
}

}  // namespace

Dialog::Dialog(std::string_view layout) : Layout(layout), modal_(swallowTouches()) {
    guardPopup(*this);
    if (Node* above = find("nodeUp")) above->setChild(CreateGeneralTipsLineOn());
    if (Node* below = find("nodeDown")) below->setChild(CreateGeneralTipsLineUnder());
    if (hasTimeline("Approach")) play("Approach");
}

void Dialog::dismiss(double delay, std::string_view timeline) {
    // exchange() sets the flag and returns its old value, so a second call neither restarts the
    // timeline nor schedules another removal.
    if (std::exchange(closing_, true)) return;
    ignorePresses(true);
    if (hasTimeline(timeline)) play(timeline);
    after(delay, [this] { remove(); });
}

void Dialog::dismissAtOnce() {
    closing_ = true;
    remove();
}

void Dialog::onTouchOutside(std::function<void()> handler, std::string_view outlet) {
    onTouch({.began = [this, &panel = node(outlet), handler = std::move(handler)](const Touch& touch) {
        // A touch inside the panel, or one that comes while the dialog is closing, is left to
        // other listeners.
        if (closing_ || panel.sceneBox().contains(touch.position)) return Claim::Pass;
        handler();
        return Claim::Swallow;
    }});
}

void Dialog::onTapAnywhere(std::function<void()> handler) {
    onTouch({.ended = [this, handler = std::move(handler)](const Touch&) {
        if (!closing_) handler();
    }});
}

Node& showDialog(NodePtr dialog) { return showDialog(std::move(dialog), DlgLayerZ); }

Node& showDialog(NodePtr dialog, int zOrder, int tag) {
    return director().currentScene().add(std::move(dialog), zOrder, tag);
}

void dismissShowing3D(Dialog& dialog, double delay, std::string_view timeline) {
    // Without this check a second call would dispatch show3D again, as its timer is set before
    // dismiss() can refuse.
    if (dialog.closing()) return;
    dialog.after(delay, [] { dispatch(event::show3D); });
    dialog.dismiss(delay, timeline);
}

NodePtr CreateGeneralTipsLineOn() { return createLine("GeneralTipsLineOn"); }
NodePtr CreateGeneralTipsLineUnder() { return createLine("GeneralTipsLineUnder"); }

}  // namespace kiv
