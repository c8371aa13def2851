#pragma once

#include <functional>
#include <string_view>

#include "client/widgets/dialog.h"

namespace kiv {

/// Asks one question. Each box keeps its own action, so any number may be open.
class GeneralTipsYesNo final : public Dialog {
public:
    enum class OnYes { ActThenClose, CloseThenAct };

    /// Puts a box on the scene. Without an action, Yes only closes it.
    static void open(std::string_view question, std::function<void()> onYes = {}, bool hideNo = false,
                     OnYes order = OnYes::ActThenClose);

    GeneralTipsYesNo(std::string_view question, std::function<void()> onYes, bool hideNo, OnYes order);
};

/// A box that is gone before its action runs.
void createGeneralTipsYesNo(std::string_view question, std::function<void()> onYes = {}, bool hideNo = false);

}  // namespace kiv
