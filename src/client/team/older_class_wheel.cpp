#include "client/screen.h"
#include "client/team/older_widgets.h"

namespace kiv {
namespace {

/// How far a drag must go for the wheel to turn, and the smallest emblem's scale.
constexpr float turnOffset = 5;
constexpr float backScale = 0.7f;
/// Draw orders during a drag.
constexpr int leavingFront = 0;
constexpr int comingFront = 1;
constexpr int behind = -100;

/// Every class other than the mage and the archer shows as the warrior.
RoleId wheelClass(RoleId role) { return role == RoleId::Mage || role == RoleId::Archer ? role : RoleId::Warrior; }

RoleId played() { return wheelClass(kivPlayerInfo->getCurrentPlayerRole()); }

/// Down the wheel: warrior, mage, archer, warrior.
RoleId below(RoleId role) { return RoleId(raw(wheelClass(role)) % 3 + 1); }
RoleId above(RoleId role) { return RoleId((raw(wheelClass(role)) + 1) % 3 + 1); }

struct ClassLook {
    const char* emblem;
    const char* title;
    const char* opening;
    const char* rest;
};

const ClassLook& look(RoleId role) {
    static constexpr std::array looks{ClassLook{"Warrior", "labelWarroir", "Warrior", "WarriorMain"},
                                      ClassLook{"Master", "labelMaster", "Master", "MasterMain"},
                                      ClassLook{"Archer", "labelArcher", "Archer", "ArcherMain"}};
    return looks[raw(wheelClass(role)) - 1];
}

class ClassWheel final : public Layout {
public:
    explicit ClassWheel(RoleId role) : Layout("TeamOccSwitch") {
        for (const RoleId front : allRoles) bind(format("front%s", look(front).emblem), [this, front] { face(front); });
        // The title is the played character's, whichever class picks the label.
        kivPlayerInfo->setPlayerRole(kivPlayerInfo->getCurrentPlayerRole());
        const ClassLook& shown = look(role);
        play(shown.opening);
        label(shown.title).setText(kivDocInfo->getCurrentTitle(kivPlayerInfo->getCurrentCareer()));
    }

private:
    /// The rest timelines end with the class in front drawn over the others.
    void face(RoleId front) {
        for (const RoleId role : allRoles) node(look(role).emblem).setZOrder(role == front ? comingFront : behind);
    }
};

void shift(Node& emblem, float dy, float scale, int order) {
    emblem.setY(emblem.position().y + dy);
    emblem.setScale(scale);
    emblem.setZOrder(order);
}

void turn(Layout& wheel, bool down) {
    const RoleId next = down ? below(played()) : above(played());
    wheel.play(look(next).rest);
    dispatch(down ? event::changeRoleDown : event::changeRoleUp);
}

}  // namespace

NodePtr CreateTeamOccSwitch(RoleId role) { return makeNode<ClassWheel>(role); }

void setOccSwitchState(Layout& wheel) { wheel.play(look(played()).rest); }

void MoveOccSwitch(Layout& wheel, float offset) {
    if (offset == 0) return;
    const float share = std::abs(offset) / turnOffset;
    const RoleId front = played();
    const RoleId coming = offset > 0 ? below(front) : above(front);
    const RoleId going = offset > 0 ? above(front) : below(front);
    shift(wheel.node(look(front).emblem), -offset, 1 - (1 - backScale) * share, leavingFront);
    shift(wheel.node(look(coming).emblem), -offset, backScale + (1 - backScale) * share, comingFront);
    shift(wheel.node(look(going).emblem), offset, backScale, behind);
}

void EndOccSwitch(Layout& wheel, float offset) {
    if (std::abs(offset) < turnOffset) return setOccSwitchState(wheel);
    turn(wheel, offset > 0);
}

void FastMoveOccSwitch(Layout& wheel, float offset) {
    if (offset != 0) turn(wheel, offset > 0);
}

NodePtr CreateTeamPanelShadow() { return std::make_unique<Layout>("TeamPanelShadow"); }

}  // namespace kiv
