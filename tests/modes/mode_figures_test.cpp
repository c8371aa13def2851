#include "modes/mode_game.h"

#include "support/figures.h"

namespace kiv {
namespace {

void check(ModeGame& game, std::string_view layout, std::initializer_list<Figure> figures) {
    checkFigures(game.layout(layout), layout, figures);
}

const auto popupCamera = static_cast<float>(userCameraMask(camera::popupModel));

TEST(ModeFigures, TheBossesAndBordersStandAsStated) {
    ModeGame game({"clock 2026-12-30 13:00"});
    const std::initializer_list<Figure> camerawise{{"borderLeft", "globalZ", 10000},
                                                   {"borderRight", "globalZ", 10000},
                                                   {"bossModel", "model.globalZ", -300},
                                                   {"bossModel", "model.cameraMask", popupCamera},
                                                   {"bossModel", "model.turnX", 0}};

    globals.DefaultCastleId = castle::endless;
    showDialog(CreateMapEndlessLayer(director().currentScene()));
    game.frames(2);
    check(game, "MapEndless", camerawise);
    game.page(raw(PageId::Map));

    showDialog(CreateMapDoubeElitePOPUPLayer(director().currentScene()));
    game.frames(2);
    check(game, "MapDoubeElitePOPUP", camerawise);
    game.page(raw(PageId::Map));

    showDialog(CreateMapVSPOPUPLayer(director().currentScene()));
    game.frames(2);
    check(game, "MapVSPOPUP", camerawise);
    game.page(raw(PageId::Map));

    showDialog(CreateMapWorldBossPOPUPLayer());
    game.frames(2);
    check(game, "MapWorldBossPOPUP",
          {{"borderLeft", "globalZ", 10000},
           {"bossModel1", "turnX", 180},
           {"bossModel1", "model.globalZ", 0},
           {"bossModel1", "model.cameraMask", static_cast<float>(defaultCameraMask)}});
}

TEST(ModeFigures, TheArenaRulesListStartsAtItsFirstPage) {
    ModeGame game;
    showDialog(CreateMapVSQuestionTips());
    game.frames(2);
    auto& list = dynamic_cast<ScrollView&>(*game.layout("MapVSQuestionTips").node("nodelist").children().at(0));
    EXPECT_EQ(list.contentSize().height, 500);
    EXPECT_EQ(list.offset().y, -140);
    const std::vector<Node*> pages = list.container().children();
    ASSERT_EQ(pages.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(pages[page]->position(), (Vec2{110, std::array{475.f, 365.f, 245.f}[page]})) << page;
    }
}

}  // namespace
}  // namespace kiv
