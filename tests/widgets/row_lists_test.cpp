/*
 * Opens each screen that holds a list of rows and compares where its rows stand with the figures
 * stated for that list. The lists differ slightly from one another, so each has its own figures.
 */
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

/// Where a list's rows stand: the first row's place across and below the content's top, and the step down.
struct RowPlaces {
    float x, top, step;
};

// The holder's first child must be the scroll list. Positions count upwards from the content's
// bottom, so the top distance is the height minus the row's y. The step needs two rows, and fewer
// raise an error.
RowPlaces placesIn(const Node& holder) {
    const auto& list = static_cast<const ScrollView&>(*holder.children().front());
    const std::vector<Node*> rows = list.container().children();
    if (rows.size() < 2) throw Error("the list has fewer than two rows");
    const float height = list.contentSize().height;
    return {rows[0]->position().x, height - rows[0]->position().y, rows[0]->position().y - rows[1]->position().y};
}

TEST(RowLists, EachListPlacesItsRowsByItsOwnFigures) {
    struct Case {
        const char* screen;
        const char* holder;
        RowPlaces stated;
    };
    for (const Case& c : {
             Case{"GeneralTipNoAtk", "nodeList", {110, 30, 55}},
             Case{"TeamPartnerGetWay", "nodeList", {100, 30, 60}},
             Case{"GeneralGetNew", "nodeSweepList", {125, 60, 60}},
             Case{"MapAtkGetwayTips", "nodeList", {100, 30, 60}},
         }) {
        // A new game for each screen keeps one case from affecting the next.
        Game game;
        game.open(c.screen);
        const RowPlaces places = placesIn(game.node(c.holder));
        EXPECT_EQ(std::tuple(places.x, places.top, places.step), std::tuple(c.stated.x, c.stated.top, c.stated.step))
            << c.screen;
    }
}

}  // namespace
}  // namespace kiv
