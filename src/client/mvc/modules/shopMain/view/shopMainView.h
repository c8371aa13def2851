#pragma once

#include <array>
#include <functional>

#include "client/mvc/modules/base/base.h"
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/mvc/modules/shopMain/shopMain_m.h"
#include "engine/engine.h"

namespace kiv {

/// The frame around a shop page: title, tabs, currency bar, chat strip, sale text and shopkeeper.
class shopMainView final : public baseView {
public:
    using TabPressed = std::function<void(const shopMainModel& page)>;

    /// Gives `scene` the cameras that draw the background and the shopkeeper under everything else.
    shopMainView(const shopMainModel& page, Node& scene, const TabPressed& tabPressed);

    g_buyMainType mainPage() const { return mainPage_; }
    void updateView(const shopMainModel& page);
    void updateRedPoints(const ShopRedPointsBody& report);

private:
    void showShopkeeper(const Shopkeeper& keeper);

    g_buyMainType mainPage_;
    Layout& tabBar_;
    /// Where the model holders stand in the layout.
    std::array<float, 4> holderY_{};
};

}  // namespace kiv
