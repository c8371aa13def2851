#include "client/screen.h"
#include "support/game.h"
#include "support/text_boxes.h"

namespace kiv {
namespace {

TEST(PartnerLayouts, NoTwoTextsAreDrawnOneOverTheOther) {
    for (const char* screen : {"TeamPartnerUpTips", "TeamPartnerGoOutNew", "TeamPartnerGoOut"}) {
        Game game;
        game.open(screen);
        game.wait(1);
        EXPECT_THAT(overlappingTexts(game.node(screen)), ::testing::IsEmpty()) << screen;
    }
}

TEST(PartnerLayouts, TheTeamPagesGridShowsItsFirstRowAtTheTopOfItsPanel) {
    Game game;
    game.open("TeamPartnerGoOutNew");
    game.wait(1);
    const Node& list = game.node("nodeCardList");
    float firstTop = 0;
    for (const Node* tile : dynamic_cast<const ScrollView&>(*list.children().at(0)).container().children()) {
        firstTop = std::max(firstTop, tile->sceneBox().top());
    }
    const float shownTop = list.children().at(0)->sceneClip().top();
    EXPECT_LT(shownTop - firstTop, 12);
}

}  // namespace
}  // namespace kiv
