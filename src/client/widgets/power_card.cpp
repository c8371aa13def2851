/*
 * Fills a character card with the player's career emblem, title, name and level, all read from the
 * player now selected. The side picks the outlets and the animation, while the role picks the
 * title label.
 */
#include "client/screen.h"
#include "client/widgets/power_change.h"

namespace kiv {

NodePtr CreateGeneralAtk(CardSide side, RoleId role) {
    constexpr int emblemGlobalZ = -120;
    auto card = makeNode<Layout>("GeneralAtk");
    // The card lies behind its emblem.
    card->setCameraMask(userCameraMask(camera::backdrop));
    const CareerId career = kivPlayerInfo->getCurrentCareer();
    const bool left = side == CardSide::Left;
    const char* suffix = left ? "" : "1";
    Node& holder = card->node(format("nodePvPLevel%s", suffix));
    addCareerEmblem(holder, career);
    holder.setGlobalZ(emblemGlobalZ);
    holder.setCameraMask(userCameraMask(camera::popupModel));
    // The emblem is in place by now, so an unknown side still gets a card, without texts or
    // animation.
    if (!left && side != CardSide::Right) return card;

    const char* kind = role == RoleId::Mage ? "Master" : role == RoleId::Archer ? "Archer" : "Warrior";
    // A mage on the right plays "RightMaster" and fills "labelMaster1"; on the left, "LeftMaster"
    // and "labelMaster".
    card->play(format("%s%s", left ? "Left" : "Right", kind));
    card->label(format("label%s%s", kind, suffix)).setText(kivDocInfo->getCurrentTitle(career));
    card->label(format("playerName%s", suffix)).setText(kivPlayerInfo->getCharName());
    card->label(format("mineLevel%s", suffix)).setText(kivPlayerInfo->getLevel());
    return card;
}

}  // namespace kiv
