#pragma once

#include "client/frame/globals.h"
#include "engine/layout/layout.h"

namespace kiv {

/// One button of the tab bar. The bar takes the touches; a button only shows its state.
class TabButton : public Layout {
public:
    explicit TabButton(std::string_view layout, bool silent = false);

    void click();
    void normal() { play("normal"); }
    void cton() { play("cton"); }

private:
    bool silent_;
};

std::unique_ptr<TabButton> createTabButton(MainTab tab);
/// The shop's button, which no bar carries.
std::unique_ptr<TabButton> CreateMainUIBtnShopLayer();

/// Whether something can be done behind a tab.
bool tabHasNews(MainTab tab);

}  // namespace kiv
