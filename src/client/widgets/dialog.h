#pragma once

#include <functional>
#include <string_view>

#include "engine/layout/layout.h"

namespace kiv {

/// A modal screen. It keeps touches from what lies under it, plays "Approach" if its layout has that timeline, puts
/// the decorative lines into `nodeUp` and `nodeDown` if it has those outlets, and closes only once. It takes no touch
/// in the moment after the last touch before it opened, and as it goes it takes the rest of the press that closed it,
/// so that a bounce of the finger falls on nothing (`guardPopup`).
class Dialog : public Layout {
public:
    explicit Dialog(std::string_view layout);

    /// Plays the closing timeline, if the layout has it, and removes the dialog after the delay. From this call on
    /// its buttons and outside touches do nothing.
    void dismiss(double delay = 0.2, std::string_view timeline = "DisApproach");
    void dismissAtOnce();
    bool closing() const { return closing_; }

protected:
    /// Runs when a touch begins outside the box of the outlet.
    void onTouchOutside(std::function<void()> handler, std::string_view outlet = "panel");
    /// Runs when a touch that none of the dialog's controls took is lifted, anywhere.
    void onTapAnywhere(std::function<void()> handler);
    /// For the rare box that blocks nothing.
    void letTouchesThrough() { modal_.cancel(); }

private:
    Ticket modal_;
    bool closing_ = false;
};

/// Adds a dialog to the scene that the player sees next: at `DlgLayerZ`, or at another layer.
Node& showDialog(NodePtr dialog);
Node& showDialog(NodePtr dialog, int zOrder, int tag = noTag);

/// Dismisses a dialog that covers 3D models, and lets them show again as it goes.
void dismissShowing3D(Dialog& dialog, double delay = 0.2, std::string_view timeline = "DisApproach");

/// The opening flourish above and below a dialog's panel; each removes itself after two seconds.
NodePtr CreateGeneralTipsLineOn();
NodePtr CreateGeneralTipsLineUnder();

}  // namespace kiv
