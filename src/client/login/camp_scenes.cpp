#include "client/home/home.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

/// Confirms the faction and starts the opening battle. No touch selects the first faction.
class FactionChoice final : public Layout {
public:
    FactionChoice() : Layout("ChooseCampUI") {
        if (chosen_ == 1) play("First");
        everyFrame([] { kivDocInfo->SoundEngineUpdate(); });
        onTouch({.began = [this](const Touch& touch) { return beginTouch(touch.position); }});
        bind("pressedNext", [this] {
            kivPlayerInfo->SetFaction(chosen_);
            kivPlayerInfo->setPlayerRole(RoleId::Warrior);
            kivSocket->SendGameFightStageInfo(castle::opening, 0);
        });
    }

private:
    Claim beginTouch(Vec2 point) {
        const Rect area = node("spriteBound").sceneBox();
        if (faction_ == 1 || faction_ == 2 || !area.contains(point)) return Claim::Pass;
        if (point.x - area.x > point.y - area.y) return chosen_ == 1 ? Claim::Swallow : Claim::Pass;
        if (std::exchange(chosen_, 2) != 2) play("DM");
        return Claim::Swallow;
    }

    const int faction_ = kivPlayerInfo->GetFaction();
    int chosen_ = faction_ == 1 ? 1 : 2;
};

NodePtr CreateCampCastle() { return makeNode<Layout>("CampCastle"); }

constexpr float figureDepth = -530;

/// A champion of each faction before the castle. A drag turns the one on its side.
class Camp final : public Page {
public:
    Camp() : Page("CampMainUI") {
        addStageLights(*this, userCameraMask(camera::character), {.ambient = {200, 200, 200}, .spot = {7, 5, 30}});
        node("nodeCastle").add(CreateCampCastle());
        for (const char* backdrop : {"spriteBg1", "spriteBg2"})
            node(backdrop).setCameraMask(userCameraMask(camera::backdrop));
        showChampion("Right", 100, 1, LoopPattern::ShowSecond);
        showChampion("Left", 101, -1, LoopPattern::ShowThird);

        bind("pressedGuild", [] { showDialog(CreateDlgGeneralLayer()); });
        bind("pressedManager", [] { showDialog(CreateDlgGeneralLayer()); });

        TouchListener turning;
        turning.began = [](const Touch&) { return Claim::Swallow; };
        turning.moved = [this](const Touch& touch) {
            Node& figure = node(touch.start.x < canvasCenter.x ? "nodeModelLeft" : "nodeModelRight");
            figure.setRotation3D(figure.rotation3D() + Vec3{0, touch.delta().x, 0});
        };
        onTouch(std::move(turning));
    }

private:
    void showChampion(const std::string& side, int slot, float sign, LoopPattern pattern) {
        kivPlayerInfo->setOtherCharacter(slot);
        label("txt" + side + "Name").setText(kivPlayerInfo->getCharName());
        label("txt" + side + "Level").setText(kivPlayerInfo->getLevel() + 1);
        label("txt" + side + "Atk").setText(grouped(static_cast<int>(kivPlayerInfo->getBattleAbility())));

        Node& figure = node("nodeModel" + side);
        LoadPlayerModel(figure, {.scale = 8, .pattern = pattern});
        figure.setCameraMask(userCameraMask(camera::character));
        figure.setPosition3D({100 * sign, 24, figureDepth});
        figure.setRotation3D({0, -45 * sign, 0});
    }
};

}  // namespace

ScenePtr CreateChooseCampUIScene() {
    ScenePtr scene = sceneAround(makeNode<FactionChoice>());
    kivDocInfo->SoundEnginePlayMusicById(MusicIdCamp);
    kivDocInfo->SetSceneType(SceneType::FactionChoice);
    return scene;
}

ScenePtr CreateCampMainScene() {
    ScenePtr scene = sceneAround(makeNode<Camp>());
    globals.DefaultMainSceneId = globals.ActiveMainUIBtn = MainTab::None;
    scene->add(CreateMainUIControlsLayer(MainTab::None, true), ControlLayerZ);

    addCamera(*scene, camera::backdrop, -120);
    addCharacterCamera(*scene).setPosition3D({0, 230, 0});

    kivDocInfo->SetSceneType(SceneType::Camp);
    return scene;
}

}  // namespace kiv
