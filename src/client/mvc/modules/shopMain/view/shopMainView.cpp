/*
 * Draws the frame around a hub page: title, tab bar, sale text, shopkeeper and the tabs' red
 * points. The constructor builds what stays the same for one main page and ends with updateView,
 * which runs again at each tab switch to change the selected tab, the text and the keeper. A
 * pressed tab only reports the wanted page through the callback; the owner decides and calls
 * updateView. Red points arrive separately, through updateRedPoints.
 */
#include "client/mvc/modules/shopMain/view/shopMainView.h"

#include "client/home/home.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/controls.h"
#include "client/widgets/running_line.h"

namespace kiv {
namespace {

constexpr int modelCamera = 3;
constexpr int backgroundCamera = 4;
constexpr int backdropCamera = 5;
constexpr int guideMaskTag = 6;
constexpr float shopkeeperScale = 4.5;
constexpr Vec3 shopkeeperTurn{90, 0, 0};

constexpr int saleWindowTag = 199999;
/// The widest window; a narrower one keeps its left edge.
constexpr float saleBandWidth = 320;

constexpr int tablesPerRedPoint = 3;
/// The first of the exchange tables behind each tab's red point.
constexpr std::array redPointTables{g_shopExchangeType::warrior, g_shopExchangeType::warrior2,
                                    g_shopExchangeType::stone1, g_shopExchangeType::warrior3,
                                    g_shopExchangeType::warrior_skill};

/// The sale text, running through a window that starts at the left edge of the screen.
class shopSaleMarqueeView final : public Layout {
public:
    shopSaleMarqueeView(LanguageId text, float windowWidth) : Layout("ShopSaleMarquee") {
        node("lblNotice").hide();
        Node& window = node("nodeWindow");
        window.setTag(saleWindowTag);
        window.setSize({windowWidth, window.size().height});
        window.setAnchor({0.5, 0});
        // The window is anchored at its middle, so it moves left by half of what it lacks. At
        // width 225, x is -47.5 and the left edge -47.5 - 112.5 = -160, the same as for the full
        // 320 at x 0.
        window.setX(-(saleBandWidth - windowWidth) / 2);
        RichText& line = window.emplace<RichTextUI>();
        // The system font is the bold one.
        line.addText(language(text), {.size = 12, .bold = true, .color = Color{102, 148, 197}});
        line.setY(window.size().height / 2);
        runLine(line, windowWidth, windowWidth);
    }
};

}  // namespace

// The tab bar's layout is chosen by mainPage_, so mainPage_ must be declared before tabBar_ in the
// class.
shopMainView::shopMainView(const shopMainModel& page, Node& scene, const TabPressed& tabPressed)
    : baseView("ShopMain", Place::AsLaidOut),
      mainPage_(page.buyMainType),
      tabBar_(node("nodeShopButton").add(makeNode<Layout>(tabBarOf(mainPage_).layout))) {
    node(format("spTitle%d", mainPage_)).show();
    int number = 0;
    for (const HubTab& tab : tabBarOf(mainPage_).tabs) {
        // The running number becomes the tab's secType, from 1. The callback is captured by value
        // because the parameter is only a reference.
        tabBar_.bind(tab.handler, [tabPressed, to = shopMainModel{mainPage_, ++number, tab.table}] { tabPressed(to); });
    }
    // The skill books have no tab of their own yet: their button stays hidden and does nothing.
    if (mainPage_ == g_buyMainType::exchange) tabBar_.bind("pressedSkill", [] {});
    node("nodeShopMainTop").add(CreateTopAttribute());
    node("nodeTopChat").add(CreateMainHomeChat(2), DlgLayerZ);

    addCamera(scene, backgroundCamera, -30);
    addCamera(scene, backdropCamera, -11);
    addCamera(scene, modelCamera, -10);
    node("spBg").setCameraMask(userCameraMask(backgroundCamera));

    bind("pressedBack", [] {
        removeGuideMask(guideMaskTag);
        goToPage(PageId::HomeAgain);
    });
    // The heights are recorded before the first updateView, because showShopkeeper moves the
    // holders.
    for (const Shopkeeper& keeper : allShopkeepers()) {
        holderY_.at(keeper.number - 1) = node(format("nodeModel%d", keeper.number)).position().y;
    }
    updateView(page);
}

void shopMainView::updateView(const shopMainModel& page) {
    std::vector<std::string_view> buttons;
    for (const HubTab& tab : tabBarOf(mainPage_).tabs) buttons.push_back(tab.button);
    selectTab(tabBar_, buttons, page.secType);

    const HubDressing dressing = dressingOf(page);
    node("nodeMarquee").setChild(makeNode<shopSaleMarqueeView>(dressing.saleText, dressing.saleWindow));
    for (const Shopkeeper& keeper : allShopkeepers()) node(keeper.panel).hide();
    // Without a keeper, all the panels stay hidden.
    if (dressing.keeper) showShopkeeper(*dressing.keeper);
}

void shopMainView::showShopkeeper(const Shopkeeper& keeper) {
    node(keeper.panel).show();
    node(format("spModelBg%d", keeper.number)).setCameraMask(userCameraMask(backdropCamera));
    Node& holder = node(format("nodeModel%d", keeper.number));
    // The model is rebuilt at each call, so the previous one has to go or they would pile up in
    // the holder.
    holder.removeChildren();
    holder.setRotation3D(shopkeeperTurn);
    // Computed from the recorded height, not the current one: a holder at 200 lowered by 50 stays
    // at 150 however often it is shown, instead of sinking further.
    holder.setY(holderY_.at(keeper.number - 1) - keeper.lowered);
    holder.show();
    std::unique_ptr<KivSprite3D> model = KivSprite3D::create(keeper.model);
    // If the model can't be created, the panel and its backdrop still show, without a figure.
    if (!model) return;

    model->setCameraMask(userCameraMask(modelCamera));
    model->setScale(shopkeeperScale);
    const Action loop = act::sequence({Load3DAction(keeper.firstLoop, false), Load3DAction(keeper.secondLoop, false)});
    // The greeting stands outside the endless part, so it plays once per showing: frames 1 to 135
    // for the first keeper, then 136 to 176 and 177 to 307 in turn.
    model->run(act::sequence({Load3DAction(keeper.greeting, false), act::forever(loop)}));
    holder.add(std::move(model));
}

void shopMainView::updateRedPoints(const ShopRedPointsBody& report) {
    if (mainPage_ != g_buyMainType::exchange) return;
    int number = 0;
    for (const g_shopExchangeType first : redPointTables) {
        // The number advances even when the tab bar lacks that point, which keeps the names in
        // step with redPointTables.
        Node* point = tabBar_.find(format("spRedPoint%d", ++number));
        if (!point) continue;
        // Cancels a delayed show left from an earlier report, which could otherwise bring back a
        // point that this report hides.
        point->stopActions();
        point->hide();
        // Finds the lowest payable table from `first` on and tests whether it is one of the tab's
        // three, which must have consecutive ids. With `first` 4, the set {2, 6} finds 6, below 7,
        // and shows the point; {2, 7} finds 7 and leaves it hidden.
        const auto payable = report.tb.lower_bound(raw(first));
        if (payable != report.tb.end() && *payable < raw(first) + tablesPerRedPoint) {
            point->run(act::sequence({act::delay(report.isInit ? 0.4 : 0.05), act::show()}));
        }
    }
}

}  // namespace kiv
