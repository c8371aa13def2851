/*
 * Lets the player pick a class by turning a wheel of badges, with the page of the active class
 * underneath. During a drag the wheel and its badges are posed directly; when the touch ends they
 * run to a stop, and the page is replaced if the class has changed. The active slot links the two
 * halves, since the class in it decides the page. The functions at the end offer the wheel by
 * itself, as a modal layer and as a scene.
 */
#include <array>

#include "client/login/class_pages.h"
#include "client/login/login.h"
#include "client/login/wheel_geometry.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int pageTag = 1101;
constexpr float wheelRadius = 150;
constexpr float radiansPerDegree = 3.14159265f / 180;
constexpr double turnSeconds = 0.2;
constexpr Rect rightArrowArea{150, 0, 65, 65};
constexpr Rect leftArrowArea{0, 120, 90, 90};

/// The classes as badges on a wheel in the lower left corner, over the page of the class under its pointer.
class RoleWheel final : public Layout {
public:
    explicit RoleWheel(RoleId role) : Layout("ChoiceRolePointer"), wheel_(node("nodeRoles")) {
        // The page comes first because showPage stores the class in CreateRoleType, from which
        // CreateRoleNodes fills the slots. Slot 0 therefore holds the starting class, in line with
        // the initial activeSlot_.
        showPage(role == RoleId::Mage || role == RoleId::Archer ? role : RoleId::Warrior);
        CreateRoleNodes();

        for (const RoleId each : allRoles) {
            bind("cb" + classTimeline(each) + "Open", [] {});
            bind("cb" + classTimeline(each) + "Close", [this] {
                playSound("UI_change_pc");
                // The class may have changed since the touch began: a turn from warrior to mage
                // plays "WarriorClose" and then "MasterLight".
                play(classTimeline(activeRole()) + "Light");
            });
        }

        TouchListener listener;
        listener.began = [this](const Touch& touch) { return beginTouch(touch); };
        listener.moved = [this](const Touch& touch) { drag(touch.delta()); };
        listener.ended = [this](const Touch& touch) { endTouch(touch); };
        // A cancelled drag ends as a drag would, or the wheel would be left between two slots.
        listener.cancelled = [this](const Touch& touch) {
            moved_ = true;
            endTouch(touch);
        };
        onTouch(std::move(listener));
    }

private:
    struct Slot {
        Node* node = nullptr;
        RoleId role = RoleId::None;
    };

    RoleId activeRole() const { return slots_[activeSlot_].role; }

    void showPage(RoleId role) {
        // The tag is how the previous page is found again; the first call, from the constructor,
        // has none to remove.
        removeChildByTag(pageTag);
        globals.CreateRoleType = role;
        add(role == RoleId::Mage     ? CreateChoiceRoleMaster()
            : role == RoleId::Archer ? CreateChoiceRoleArcher()
                                     : CreateChoiceRoleWarrior(),
            -1, pageTag);
    }

    void CreateRoleNodes() {
        for (int i = 0; i < wheel::slotCount; ++i) {
            // Starts the rim at the current class and repeats the list as often as the slots need.
            // With three classes and a raw value of 2, the indices run 1, 2, 0, 1 and so on. This
            // relies on raw values that count from 1 in the order of allRoles.
            const RoleId role = allRoles[(raw(globals.CreateRoleType) - 1 + i) % allRoles.size()];
            const float angle = static_cast<float>(i) * wheel::stepDegrees * radiansPerDegree;
            // The wheel owns the badge; the slot only points to it.
            slots_[i] = {&wheel_.add(CreateChoiceRoleNode(role)), role};
            slots_[i].node->setPosition(Vec2(std::cos(angle), std::sin(angle)) * wheelRadius);
        }
        pose(wheel::Stop{}.rotation);
    }

    Claim beginTouch(const Touch& touch) {
        if (!node("nodeTouchRect").sceneBox().contains(touch.position)) return Claim::Pass;
        // Kept for the whole touch, because the closing timeline must match the one opened here
        // even if another class is active by then.
        touchedRole_ = activeRole();
        play(classTimeline(touchedRole_) + "Open");
        moved_ = false;
        return Claim::Swallow;
    }

    /// Only a drag along the rim turns the wheel: toward the lower right or the upper left.
    void drag(Vec2 delta) {
        // Set before the direction is tested, so a movement that does not turn the wheel still
        // keeps the touch from counting as a tap.
        moved_ = true;
        if (delta.x * delta.y >= 0) return;
        draggedRight_ = delta.x > 0;
        // A delta of (4, -3) has length 5 and turns by 2.5; (-4, 3) turns by -2.5. (4, 3) was
        // dropped above.
        RotateRoleNodes((draggedRight_ ? delta.length() : -delta.length()) / 2);
    }

    void endTouch(const Touch& touch) {
        if (moved_) {
            turnTo(wheel::nearestStop(wheel_.rotation()));
        } else if (rightArrowArea.contains(touch.position)) {
            AutoRotateRoleNodes(true);
        } else if (leftArrowArea.contains(touch.position)) {
            AutoRotateRoleNodes(false);
        }
        play(classTimeline(touchedRole_) + "Close");
        node("spriteArrow")
            .run(act::sequence(
                {act::rotateTo(0.1, draggedRight_ ? 8 : -8), act::eased(Ease::BounceOut, act::rotateTo(0.1, 0))}));
        // turnTo has already set the new slot, although the wheel is still moving. Two slots can
        // hold the same class, and a turn between them keeps the page.
        if (activeRole() != globals.CreateRoleType) showPage(activeRole());
    }

    void RotateRoleNodes(float delta) {
        Node& ring = node("spriteBgArrows");
        ring.setRotation(ring.rotation() - delta);
        // Wrapping is done on the angle measured from the pointer, so the stored rotation stays
        // within one turn that begins at -pointerDegrees.
        pose(wheel::wrapped(wheel_.rotation() + wheel::pointerDegrees + delta) - wheel::pointerDegrees);
    }

    void AutoRotateRoleNodes(bool toRight) { turnTo(wheel::neighbourStop(wheel_.rotation(), toRight)); }

    // Sets everything at once and leaves activeSlot_ alone: during a drag the class does not
    // change until endTouch calls turnTo.
    void pose(float rotation) {
        // A turn still under way from the last touch would undo what the drag sets.
        wheel_.stopActions();
        wheel_.setRotation(rotation);
        for (int i = 0; i < wheel::slotCount; ++i) {
            slots_[i].node->stopActions();
            // Turning each badge against the wheel keeps its picture upright.
            slots_[i].node->setRotation(-rotation);
            slots_[i].node->setScale(wheel::badgeScale(i, rotation));
        }
    }

    void turnTo(wheel::Stop stop) {
        // Changed before the animation starts, since endTouch reads the active class straight
        // after this call.
        activeSlot_ = stop.slot;
        wheel_.stopActions();
        wheel_.run(act::rotateTo(turnSeconds, stop.rotation));
        for (int i = 0; i < wheel::slotCount; ++i) {
            slots_[i].node->stopActions();
            slots_[i].node->run(act::spawn({act::rotateTo(turnSeconds, -stop.rotation),
                                            act::scaleTo(turnSeconds, i == activeSlot_ ? 1 : wheel::restingScale)}));
        }
    }

    Node& wheel_;
    std::array<Slot, wheel::slotCount> slots_;
    int activeSlot_ = 0;
    RoleId touchedRole_ = RoleId::Warrior;
    bool moved_ = false;
    bool draggedRight_ = false;
};

}  // namespace

NodePtr createRoleWheel(RoleId role) { return makeNode<RoleWheel>(role); }

NodePtr CreateChoiceRoleLayer(RoleId role) {
    // Modal: whatever the wheel and its page do not take stops here.
    auto layer = makeNode<Node>();
    layer->setSize(canvasSize);
    layer->setName("ChoiceRoleLayer");
    layer->swallowTouches();
    layer->add(createRoleWheel(role));
    addSceneOverlays(*layer);
    runPageDuties(*layer);
    return layer;
}

ScenePtr CreateChoiceRoleScene(RoleId role) {
    NodePtr wheel = createRoleWheel(role);
    // Has to happen before the move below, which leaves this pointer empty.
    runPageDuties(*wheel);
    ScenePtr scene = sceneAround(std::move(wheel));
    kivDocInfo->SoundEnginePlayMusicById(MusicIdLogin);
    kivDocInfo->SetSceneType(SceneType::RoleChoice);
    return scene;
}

}  // namespace kiv
