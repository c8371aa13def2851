#include "client/screen.h"
#include "client/widgets/power_change.h"

namespace kiv {
namespace {

void addEmblem(Node& holder, CareerId career) {
    constexpr int motionSet = 80;
    constexpr int showMotion = 5;
    constexpr int idleMotion = 1;
    holder.setRotation3D({90, 0, 0});
    holder.setGlobalZ(-120);
    auto emblem = Model::create(kivDocInfo->getChangeJobIconModel(career - 1));
    if (!emblem) return;
    emblem->setScale(4);
    emblem->setCameraMask(userCameraMask(camera::popupModel));
    emblem->run(act::forever(act::sequence({Load3DAction(kivDocInfo->GetMotionAction(motionSet, showMotion), false),
                                            Load3DAction(kivDocInfo->GetMotionAction(motionSet, idleMotion), false)})));
    holder.add(std::move(emblem));
}

}  // namespace

NodePtr CreateGeneralAtk(CardSide side, RoleId role) {
    auto card = makeNode<Layout>("GeneralAtk");
    // The card lies behind its emblem.
    card->setCameraMask(userCameraMask(camera::backdrop));
    const CareerId career = kivPlayerInfo->getCurrentCareer();
    const bool left = side == CardSide::Left;
    const char* suffix = left ? "" : "1";
    addEmblem(card->node(format("nodePvPLevel%s", suffix)), career);
    if (!left && side != CardSide::Right) return card;

    const char* kind = role == RoleId::Mage ? "Master" : role == RoleId::Archer ? "Archer" : "Warrior";
    card->play(format("%s%s", left ? "Left" : "Right", kind));
    card->label(format("label%s%s", kind, suffix)).setText(kivDocInfo->getCurrentTitle(career));
    card->label(format("playerName%s", suffix)).setText(kivPlayerInfo->getCharName());
    card->label(format("mineLevel%s", suffix)).setText(kivPlayerInfo->getLevel());
    return card;
}

}  // namespace kiv
