/*
 * Asks a yes-or-no question in a dialog and runs the caller's action on Yes, with `order` deciding
 * whether the box closes before or after it. Both opening functions lead to the constructor
 * through `open`.
 */
#include "client/widgets/yes_no_box.h"
#include "engine/engine.h"

namespace kiv {
namespace {

constexpr int yesNoLayerZ = 999;

}  // namespace

GeneralTipsYesNo::GeneralTipsYesNo(std::string_view question, std::function<void()> onYes, bool hideNo, OnYes order)
    : Dialog("GeneralTipsYesNo") {
    label("lblDes").setText(question);
    node("btnNo").setVisible(!hideNo);
    // With No hidden the box is a plain notice, so Yes is captioned as an OK button.
    if (hideNo) button("btnYes").setTitle(caption("ok"));
    reflow();

    bind("onClickNo", [this] { dismissAtOnce(); });
    bind("onClickYes", [this, order, onYes = std::move(onYes)] {
        if (order == OnYes::CloseThenAct) dismissAtOnce();
        // Calling an empty `std::function` would throw, and callers may leave the action out.
        if (onYes) onYes();
        dismissAtOnce();
    });
}

void GeneralTipsYesNo::open(std::string_view question, std::function<void()> onYes, bool hideNo, OnYes order) {
    showDialog(makeNode<GeneralTipsYesNo>(question, std::move(onYes), hideNo, order), yesNoLayerZ);
}

void createGeneralTipsYesNo(std::string_view question, std::function<void()> onYes, bool hideNo) {
    GeneralTipsYesNo::open(question, std::move(onYes), hideNo, GeneralTipsYesNo::OnYes::CloseThenAct);
}

}  // namespace kiv
