/*
 * Assembles the character from the models of the worn pieces, plays its entrance and keeps it and
 * the scenery moving. LoadHomePlayerModel builds the figure only when its node is empty, so
 * redress clears that node first. buildFigure starts the motion, the fade, the drag lock and the
 * shadow's path together. After that update has to run once a frame: it turns a warrior in early
 * on and shifts the layers by the averaged tilt.
 */
#include "client/home/home_hero.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr float figureScale = 9.5f;
constexpr float figureOrder = -300;
// Each entrance spans 140 frames, for instance 1161 to 1301, which take 4.67 seconds at 30 frames
// a second. The drag lock in buildFigure lasts this long.
constexpr double entranceSeconds = 4.67;
constexpr int warriorTurnDegrees = 25;
constexpr int warriorTurnEnd = 55;
constexpr int idlesAfterShow = 5;
constexpr int idleRepeats = 90000;
/// The shadow comes in from the right, runs the class's path and settles where the layout put it.
constexpr Vec2 shadowStart{380, 150};
constexpr Vec2 warriorShadowStop{126, 82};
constexpr Vec2 mageShadowStop{167, 130};
constexpr Vec2 archerShadowStop{113, 145};

struct ParallaxLayer {
    std::string_view outlet;
    float sway;
};
constexpr ParallaxLayer parallaxLayers[]{
    {"nodeTBg3", -8}, {"nodeTBg2", -14}, {"nodeTBg1", 14}, {"nodeOtherModel", 20}, {"nodeMyModel", 22},
};

Pair entranceFrames(RoleId role) {
    switch (role) {
        case RoleId::Mage: return {1161, 1301};
        case RoleId::Archer: return {1168, 1308};
        default: return {1054, 1194};
    }
}

/// The entrance, then idling for good with a flourish now and then. Nothing for a set without motions.
std::optional<Action> figureMotion(int set, RoleId role) {
    const Pair idleFrames = kivDocInfo->GetMotionAction(set, motion::idle);
    const Pair showFrames = kivDocInfo->GetMotionAction(set, motion::show);
    const int motions = (idleFrames != Pair{}) + (showFrames != Pair{});
    if (motions == 0) return std::nullopt;
    const Action idle = Load3DAction(idleFrames, false);
    // With both motions found, the loop is one idle, one show and five more idles, so the show
    // takes one turn in seven.
    const Action loop =
        motions == 2 ? act::sequence({idle, Load3DAction(showFrames, false), act::repeat(idle, idlesAfterShow)}) : idle;
    return act::sequence({Load3DAction(entranceFrames(role), false), act::repeat(loop, idleRepeats)});
}

}  // namespace

// The shadow's resting place is read here because runShadow moves the node away; a later reading
// could catch it in the middle of its path.
HomeHero::HomeHero(Layout& page)
    : page_(page),
      turnsOnEntry_(kivPlayerInfo->getCurrentPlayerRole() == RoleId::Warrior),
      shadowRest_(page.node("spritePlayerShade").position()) {
    page.onTouch({.began = [](const Touch&) { return Claim::Swallow; },
                  .moved =
                      [this](const Touch& touch) {
                          Node* figure = page_.find("nodeMyModel");
                          if (figure && !dragLocked_) turnTo(figure->rotation3D().y + touch.delta().x);
                      }});
}

void HomeHero::LoadHomePlayerModel() {
    const RoleId current = kivPlayerInfo->getCurrentPlayerRole();
    // A page without a place for the figure shows the name plate alone.
    if (const Node* figure = page_.find("nodeMyModel"); figure && figure->childCount() == 0) {
        // A player without a class gets the warrior's entrance.
        buildFigure(*page_.find("nodeMyModel"), current == RoleId::None ? RoleId::Warrior : current);
    }

    constexpr int longestFullSizePower = 999999;
    const auto power = static_cast<std::int64_t>(kivPlayerInfo->getBattleAbility());
    page_.label("playerName").setText(kivPlayerInfo->getCharName());
    page_.label("labelLevelTip").setText(language(5499));
    page_.label("playerLevel").setText(kivPlayerInfo->getLevel());
    page_.label("MyAbility").setText(power);
    page_.label("MyAbility").setScale(power > longestFullSizePower ? 0.7f : 1);
    showEmblem();
}

void HomeHero::redress() {
    if (Node* figure = page_.find("nodeMyModel")) figure->removeChildren();
    LoadHomePlayerModel();
}

void HomeHero::buildFigure(Node& figure, RoleId role) {
    // Without a weapon no piece is added, but the fade, the lock and the shadow still run.
    if (const EquipId weapon = kivPlayerInfo->getWeaponId()) {
        const WeaponMotion moves = weaponMotion(weapon);
        const std::optional<Action> motion = figureMotion(moves.set, role);
        for (const EquipId piece : modelledPieces()) {
            // In motion set 0 the weapon itself is left out, while the other pieces are still
            // added.
            if (piece == weapon && moves.set == 0) continue;
            Model* part = addEquipModel(figure, moves.useSecondModel, piece, figureScale, figureOrder);
            if (part && motion) part->run(*motion);
        }
    }
    figure.setCameraMask(userCameraMask(camera::character));
    // Ends what an earlier build left running on this node, which includes the unlock timer when
    // there is no base.
    figure.stopActions();
    figure.setOpacity(0);
    figure.run(act::fadeIn(1));
    // The warrior starts 25 degrees off; update or the timer in runShadow brings it back to 0.
    if (role == RoleId::Warrior) turnTo(-warriorTurnDegrees);

    dragLocked_ = true;
    // Without its base the figure itself ends the lock, so that it can still be turned.
    Node& base = page_.find("nodeMyModelBase") ? *page_.find("nodeMyModelBase") : figure;
    // A base is stopped so that an earlier timer cannot lift the new lock too soon. When the
    // figure stands in for it, a second stop would cancel the fade just started.
    if (&base != &figure) base.stopActions();
    base.run(act::sequence({act::delay(entranceSeconds), act::call([this] { dragLocked_ = false; })}));
    runShadow(role);
}

void HomeHero::runShadow(RoleId role) {
    Node& shadow = page_.node("spritePlayerShade");
    shadow.stopActions();
    shadow.setScale(role == RoleId::Warrior ? 1.2f : 1);
    shadow.setPosition(shadowStart);
    if (role == RoleId::Warrior) {
        shadow.run(
            act::sequence({act::moveTo(0.8, warriorShadowStop), act::delay(1.2), act::moveTo(0.5, shadowRest_)}));
        // Runs beside the moves above. A redress after frame 55 gets no turn from update, so this
        // timer is what straightens the figure then.
        shadow.run(act::sequence({act::delay(2), act::call([this] { turnTo(0); })}));
    } else if (role == RoleId::Mage) {
        shadow.run(act::sequence(
            {act::moveTo(0.33, mageShadowStop), act::delay(1.4), act::scaleTo(1, 0.5f), act::scaleTo(0.75, 1)}));
        // Runs beside the scaling: the shadow shrinks from 1.73 to 2.73 seconds, is back to full
        // size at 3.48, and moves home between 3.4 and 3.7.
        shadow.run(act::sequence({act::delay(3.4), act::moveTo(0.3, shadowRest_)}));
    } else {
        shadow.run(act::sequence({act::moveTo(0.8, archerShadowStop), act::delay(1.2), act::moveTo(1.2, shadowRest_)}));
    }
}

void HomeHero::showEmblem() {
    Node* holder = page_.find("nodePvPLevel");
    if (!holder) return;
    // Each LoadHomePlayerModel comes through here, so the old emblem has to go or they would pile
    // up.
    holder->removeChildren();
    addCareerEmblem(*holder, kivPlayerInfo->getCurrentCareer());
    holder->setCameraMask(userCameraMask(camera::popupModel));
}

void HomeHero::update(int frame) {
    // One degree a frame: frame 30 gives -25 and frame 55 gives 0.
    if (turnsOnEntry_ && frame >= warriorTurnEnd - warriorTurnDegrees && frame <= warriorTurnEnd) {
        turnTo(static_cast<float>(frame - warriorTurnEnd));
    }
    // The engine keeps the latest reading of the tilt rather than telling of each one.
    followTilt(director().tilt());
}

void HomeHero::turnTo(float degrees) {
    if (Node* figure = page_.find("nodeMyModel")) figure->setRotation3D({0, degrees, 0});
}

void HomeHero::followTilt(Vec3 reading) {
    // Overwrites the oldest of the 60 readings. They all start at zero, so the sway eases in over
    // the first 60 frames.
    tilts_[nextTilt_] = {std::clamp(reading.x, -1.0f, 1.0f), std::clamp(reading.y, -1.0f, 1.0f)};
    nextTilt_ = (nextTilt_ + 1) % tiltReadings;
    Vec2 sum;
    for (const Vec2 tilt : tilts_) sum = sum + tilt;
    // The shift is the average tilt times the sway, with the vertical part halved. A steady 0.5 on
    // both axes sums to 30, which moves nodeMyModel, at sway 22, to 11 across and 5.5 up. The
    // position is set outright, so whatever the layout gave these nodes is replaced.
    for (const ParallaxLayer& layer : parallaxLayers) {
        if (Node* moved = page_.find(layer.outlet))
            moved->setPosition(Vec2{sum.x, sum.y / 2} * (layer.sway / tiltReadings));
    }
}

}  // namespace kiv
