/*
 * Builds two scenes around the factions: one in which the player confirms a faction, and one that
 * shows two champions in 3D before a castle. In the first, the choice is held in the layout and
 * reaches the core only when the button is pressed. In the second, the layout fills both sides
 * through one helper and assigns camera masks to its nodes, and the scene function then adds the
 * cameras and the main controls around it.
 */
#include "client/home/home.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

constexpr int firstFaction = 1;
constexpr int secondFaction = 2;

/// Confirms the faction and starts the opening battle. No touch selects the first faction.
class FactionChoice final : public Layout {
public:
    FactionChoice() : Layout("ChooseCampUI") {
        // The layout lights the second faction; a player of the first would otherwise see the wrong one lit.
        if (chosen_ == firstFaction) play("First");
        everyFrame([] { kivDocInfo->SoundEngineUpdate(); });
        onTouch({.began = [this](const Touch& touch) { return beginTouch(touch.position); }});
        bind("pressedNext", [this] {
            // Faction and role are set before the request for the opening battle goes out. The
            // role is the warrior for either faction.
            kivPlayerInfo->SetFaction(chosen_);
            kivPlayerInfo->setPlayerRole(RoleId::Warrior);
            kivSocket->SendGameFightStageInfo(castle::opening, 0);
        });
    }

private:
    // A player who already has faction 1 or 2 passes every touch on, so the choice stays as it
    // was. For others the sprite's box is split along the diagonal from its origin: an offset of
    // (40, 120) counts as the second faction and is swallowed, while (120, 40) passes as long as
    // the second faction is chosen.
    Claim beginTouch(Vec2 point) {
        const Rect area = node("spriteBound").sceneBox();
        if (faction_ == firstFaction || faction_ == secondFaction || !area.contains(point)) return Claim::Pass;
        if (point.x - area.x > point.y - area.y) return chosen_ == firstFaction ? Claim::Swallow : Claim::Pass;
        if (std::exchange(chosen_, secondFaction) != secondFaction) play("DM");
        return Claim::Swallow;
    }

    // Must stay declared before chosen_, whose initializer reads it. Any value but the first
    // faction, including none yet, starts with the second.
    const int faction_ = kivPlayerInfo->GetFaction();
    int chosen_ = faction_ == firstFaction ? firstFaction : secondFaction;
};

NodePtr CreateCampCastle() { return makeNode<Layout>("CampCastle"); }

constexpr float figureDepth = -530;
constexpr float radiansPerDegree = 3.14159265f / 180;
constexpr float spotInnerRadians = 0.26f;
constexpr float spotOuterRadians = 0.45f;
/// Where the core keeps the two champions among the other characters.
constexpr int rightChampion = 100;
constexpr int leftChampion = 101;

/// A champion of each faction before the castle. A drag turns the one on its side.
class Camp final : public Layout {
public:
    Camp() : Layout("CampMainUI") {
        everyFrame(answerMemoryWarning);
        addStageLights(*this, userCameraMask(camera::character),
                       {.ambient = {200, 200, 200},
                        .spot = {7, 5, 30},
                        .spotCone = spotOuterRadians / radiansPerDegree,
                        .spotInnerCone = spotInnerRadians / radiansPerDegree});
        node("nodeCastle").add(CreateCampCastle());
        // The castle stands behind the champions, so it is drawn with the backdrop, before the figures' camera.
        for (const char* backdrop : {"spriteBg1", "spriteBg2", "nodeCastle"})
            node(backdrop).setCameraMask(userCameraMask(camera::backdrop));
        showChampion("Right", rightChampion, 1, LoopPattern::ShowSecond);
        showChampion("Left", leftChampion, -1, LoopPattern::ShowThird);

        bind("pressedGuild", [] { showDialog(CreateDlgGeneralLayer()); });
        bind("pressedManager", [] { showDialog(CreateDlgGeneralLayer()); });

        TouchListener turning;
        turning.began = [](const Touch&) { return Claim::Swallow; };
        turning.moved = [this](const Touch& touch) {
            // The side is decided by where the touch started, so a drag that crosses the middle
            // keeps turning the same champion.
            Node& figure = node(touch.start.x < canvasCenter.x ? "nodeModelLeft" : "nodeModelRight");
            figure.setRotation3D(figure.rotation3D() + Vec3{0, touch.delta().x, 0});
        };
        onTouch(std::move(turning));
    }

private:
    void showChampion(const std::string& side, int slot, float sign, LoopPattern pattern) {
        // Selects the character that the getters below report on, so it has to come before them.
        kivPlayerInfo->setOtherCharacter(slot);
        label("txt" + side + "Name").setText(kivPlayerInfo->getCharName());
        label("txt" + side + "Level").setText(kivPlayerInfo->getLevel() + 1);
        label("txt" + side + "Atk").setText(static_cast<int>(kivPlayerInfo->getBattleAbility()));

        Node& figure = node("nodeModel" + side);
        LoadPlayerModel(figure, {.scale = 8, .globalZ = figureDepth, .pattern = pattern});
        figure.setCameraMask(userCameraMask(camera::character));
        // The sign mirrors the pair: the right champion stands at x 100 turned by -45, the left
        // one at -100 turned by 45.
        figure.setPosition3D({100 * sign, 24, figureDepth});
        figure.setGlobalZ(figureDepth);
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

    // The castle and the background sprites carry the mask of this camera; changing the mask in
    // Camp means changing it here too.
    addCamera(*scene, camera::backdrop, -120);
    addCharacterCamera(*scene).setPosition3D({0, 230, 0});

    kivDocInfo->SetSceneType(SceneType::Camp);
    return scene;
}

}  // namespace kiv
