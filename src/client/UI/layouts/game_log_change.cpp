/*
 * Fills the server picker from the login model. The constructor's order matters: the number of
 * recommended servers decides which of two lists is used, `placeList` sets `listView_` before
 * `fillServerItems` writes to it, and the tabs exist before one is marked as current. Taps go to
 * the model's handlers, and `updateTabButton` and `fillServerItems` are public so that the tab can
 * be changed from outside.
 */
#include "client/UI/layouts/game_log_change.h"

#include "client/UI/layouts/game_log_server.h"
#include "client/screen.h"

namespace kiv {
namespace {

// Must stay even. With 51, the second tab would begin at an odd index, and `fillServerItems` would
// place a right-hand entry before any row exists.
constexpr int serversPerTab = 50;
constexpr int tabsInView = 4;
constexpr int fewestForScrollBar = 20;
constexpr float CellWidth = 250;
constexpr float CellHeight = 40;
/// The first recommended server alone, the next two in a row below it.
constexpr Vec2 recommendedPlaces[] = {{0, 0}, {-116, -50}, {0, -50}};
/// What a second row of recommended servers takes from the list.
constexpr float secondRowRoom = 35;
/// The thumb travels the bar's height less this.
constexpr float thumbShortfall = 15;

void lower(Node& node, float points) { node.setY(node.position().y - points); }

}  // namespace

// `moved` reads `drag_` without a test, so a picker built through the other constructor, which
// leaves it empty, has to override `moved`.
GameLogChange::GameLogChange(const loginModel& model) : GameLogChange(model, DetectorElsewhere{}) {
    drag_.emplace(*this);
}

GameLogChange::GameLogChange(const loginModel& model, DetectorElsewhere) : Dialog("GameLogChange") {
    label("lblStrRecomendSever").setText(language(5488));
    label("lblStrRecentLogin").setText(language(5490));
    label("lblStrChoose").setText(language(5489));
    bind("pressedClose", [this] { dismissAtOnce(); });

    const ServerRecord* last = model.getLastLoginServer();
    node("nodeRecentLoginItem").setVisible(last != nullptr);
    // Null when there is no last server, and then the holder stays hidden and empty. The entry is
    // never marked as recommended, even if the server is.
    if (last) node("nodeRecentLoginItem").emplace<GameLogServer>(*last, model.onClickChooseServer, false, false);

    // From two recommended servers on, the second row is in use and the list has to be the shorter
    // one.
    placeList(addRecommended(model) > 1, static_cast<int>(model.getAllServer().size()));
    addTabs(model);
    updateTabButton(1);
    fillServerItems(model, 1);
}

int GameLogChange::addRecommended(const loginModel& model) {
    const auto servers = model.getRecomendServers();
    // There are three places, so a fourth recommended server is left out.
    const std::size_t count = std::min(servers.size(), std::size(recommendedPlaces));
    Node& holder = node("nodeRecomend");
    holder.setVisible(count > 0);
    for (std::size_t i = 0; i < count; ++i) {
        holder.emplace<GameLogServer>(servers[i], model.onClickChooseServer, true, false)
            .setPosition(recommendedPlaces[i]);
    }
    return static_cast<int>(count);
}

void GameLogChange::placeList(bool shortened, int servers) {
    listView_ = &list(shortened ? "nodeListView2" : "nodeListView");
    listView_->show();
    node(shortened ? "spBg2" : "spBg1").show();

    Node& scrollBar = node("spBar");
    Node& thumb = node("spPoint");
    // These moves are relative to the layout's own places, so they may be made only once for each
    // picker.
    if (shortened) {
        lower(node("nodeTab"), secondRowRoom);
        lower(thumb, secondRowRoom);
        scrollBar.setSize({scrollBar.size().width, scrollBar.size().height - secondRowRoom});
    }
    scrollBar.setVisible(servers >= fewestForScrollBar);
    thumb.setVisible(servers >= fewestForScrollBar);
    // Comes after the shortening, so that the travel fits the bar: one 300 high gives 285, or 250
    // once it has lost the second row's 35.
    followScroll(*listView_, thumb, scrollBar.size().height - thumbShortfall);
}

void GameLogChange::addTabs(const loginModel& model) {
    ListView& tabListView = list("nodeTabList");
    const int servers = static_cast<int>(model.getAllServer().size());
    // For 120 servers this makes the tabs 1-50, 51-100 and 101-120; for none it makes no tab.
    for (int first = 1; first <= servers; first += serversPerTab) {
        const int last = std::min(first + serversPerTab - 1, servers);
        const int index = static_cast<int>(tabs_.size()) + 1;
        tabs_.push_back(&tabListView.append(makeNode<GameTabButton>(first, last, index, model.onClickTab)));
    }
    if (tabs_.size() <= tabsInView) return;

    node("nodeRightArrow").show();
    tabListView.onScroll([this, &tabListView] {
        node("nodeLeftArrow").setVisible(tabListView.progress() > 0);
        node("nodeRightArrow").setVisible(tabListView.progress() < 1);
    });
}

void GameLogChange::fillServerItems(const loginModel& model, int tab) {
    listView_->clearItems();
    const auto& servers = model.getAllServerVec();
    // Of 120 servers, tab 3 takes the indexes 100 to 119. The smaller bound cuts the last tab
    // short and leaves a tab past the end empty.
    const int end = std::min(tab * serversPerTab, static_cast<int>(servers.size()));
    Node* row = nullptr;
    for (int i = (tab - 1) * serversPerTab; i < end; ++i) {
        // Even indexes open a new row and odd ones join it on the right, so an odd number of
        // servers leaves the last row half filled.
        const bool left = i % 2 == 0;
        if (left) {
            auto cell = makeNode<Node>();
            cell->setSize({CellWidth, CellHeight});
            row = &listView_->append(std::move(cell));
        }
        row->emplace<GameLogServer>(servers[i], model.onClickChooseServer, true, true)
            .setPosition({CellWidth * (left ? 0.25f : 0.75f), CellHeight / 2});
    }
    // The engine's list keeps the offset of its empty state as rows are added: a tab starts at its first row.
    listView_->scrollTo(Edge::Top);
}

void GameLogChange::updateTabButton(int tab) {
    for (int i = 0; i < std::ssize(tabs_); ++i) tabs_[i]->setCurrent(i + 1 == tab);
}

}  // namespace kiv
