#include "client/screen.h"

namespace kiv {
namespace {

/// A build switch: whether the mask carries the button that skips the tutorial.
constexpr bool maskOffersSkip = false;
constexpr int guideCameraDepth = 100;
/// How far the guide with her bubble reaches below and above the middle of her art, as laid out.
constexpr float dialogBelow = 46;
constexpr float dialogAbove = 30;

struct DialogPlace {
    float across;  ///< A share of the canvas's width.
    float y;       ///< Above the target, or above the canvas's bottom if `fixed`.
    bool fixed = false;
};

constexpr std::optional<DialogPlace> silent;
constexpr DialogPlace centred(float above) { return {0.5f, above}; }

/// Where the pieces of the mask stand on a run of steps. Hand and ring are placed from the target.
struct Placement {
    GuideStep first;
    GuideStep last;
    std::optional<DialogPlace> dialog;
    Vec2 hand;
    Vec2 ring;
    float ringScale;
    float holeScale;
};

// clang-format off
constexpr Placement placements[] = {
    {2, 2, centred(250), {0, 60}, {0, 0}, 1, 0.8f},
    {3, 3, centred(-250), {0, -70}, {0, 0}, 1, 0.6f},
    {4, 4, centred(250), {-16, 60}, {-16, 0}, 1, 0.6f},
    {5, 5, centred(250), {10, -80}, {10, 0}, 1.2f, 0.72f},
    {6, 6, DialogPlace{0.4f, 350}, {0, 80}, {15, 0}, 1, 0.6f},
    {7, 7, DialogPlace{0.4f, canvasSize.height / 3, true}, {0, 80}, {0, 0}, 1, 0.6f},
    {8, 8, centred(250), {0, 80}, {0, 0}, 1.2f, 0.96f},
    {9, 9, centred(250), {0, -80}, {0, 0}, 1.2f, 0.96f},
    {10, 10, centred(250), {0, 80}, {0, 0}, 1.2f, 0.96f},
    {11, 11, centred(-200), {0, -80}, {0, 0}, 1.2f, 0.48f},
    {12, 12, centred(250), {0, 80}, {0, 0}, 1.5f, 1.2f},
    {13, 13, silent, {0, -80}, {0, 0}, 1, 0.8f},
    {14, 15, silent, {0, -80}, {0, 0}, 1.2f, 0.8f},
    {16, 16, centred(250), {0, 80}, {0, 0}, 1.5f, 1.2f},
    {17, 17, centred(-150), {0, 80}, {0, 0}, 1.5f, 1.2f},
    {18, 18, centred(-350), {0, -80}, {0, 0}, 1.5f, 1.2f},
    {19, 19, centred(250), {-10, 80}, {-10, 0}, 1.2f, 0.96f},
    {20, 20, centred(-250), {10, -80}, {10, 0}, 1.5f, 1.2f},
    {21, 21, centred(-250), {0, -200}, {0, -120}, 1.5f, 1.2f},
    {22, 22, centred(250), {0, -80}, {0, 0}, 1.5f, 1.2f},
    {23, 23, centred(250), {0, -80}, {0, 0}, 1.2f, 0.96f},
    {24, 24, centred(200), {16, 80}, {16, 0}, 1, 0.8f},
    {25, 25, centred(-250), {0, -80}, {0, 0}, 1, 0.8f},
    {26, 26, centred(150), {0, -80}, {0, 0}, 1, 0.8f},
    {27, 27, silent, {0, -50}, {0, 70}, 2, 1.6f},
    {28, 28, centred(250), {0, 120}, {0, 50}, 1, 0.6f},
    {29, 29, centred(-250), {0, -80}, {0, 0}, 1, 0.8f},
    {30, 30, centred(150), {0, -80}, {0, 0}, 1.2f, 0.96f},
    {31, 31, silent, {0, 100}, {0, 0}, 1.5f, 1.2f},
    {32, 32, centred(250), {0, -80}, {0, 0}, 1, 0.8f},
    {33, 33, centred(250), {0, -80}, {0, 0}, 1.5f, 1.2f},
    {34, 34, silent, {0, -80}, {0, 0}, 1.5f, 1.2f},
    {35, 35, centred(250), {0, -80}, {0, 0}, 1, 0.8f},
    {36, 36, silent, {0, -80}, {0, 0}, 1.5f, 1.2f},
    {37, 37, centred(150), {0, -70}, {0, 0}, 1, 0.6f},
    {38, 38, silent, {0, -80}, {0, 0}, 1.2f, 0.48f},
    {39, 39, silent, {0, 120}, {0, 50}, 1.5f, 1.2f},
    {40, 40, silent, {0, 80}, {0, 0}, 1.5f, 1.2f},
    {41, 41, silent, {0, 80}, {0, 0}, 1.2f, 0.96f},
    {42, 42, silent, {0, -80}, {0, 0}, 1.5f, 1.2f},
    {43, 43, centred(-350), {0, -80}, {0, 0}, 1.5f, 1.2f},
    {44, 44, silent, {0, 80}, {0, 0}, 1, 0.6f},
    {45, 45, centred(350), {0, 80}, {0, 0}, 1.5f, 1.2f},
    {46, 46, centred(-250), {0, -80}, {0, 0}, 1, 0.8f},
    {47, 47, silent, {0, 80}, {0, 0}, 0.8f, 0.64f},
    {48, 48, centred(250), {0, 80}, {0, 0}, 1.5f, 1.2f},
    {49, 49, silent, {0, -80}, {0, 0}, 1.2f, 0.96f},
    {50, 50, centred(250), {0, 80}, {0, 0}, 1.2f, 0.96f},
    {51, 51, centred(250), {0, 80}, {0, 0}, 1, 0.8f},
    {52, 52, centred(-250), {0, -80}, {0, 0}, 1.5f, 1.2f},
    {53, 53, centred(250), {-16, 60}, {-16, 0}, 1, 0.5f},
    {54, 58, centred(-250), {0, -80}, {0, 0}, 1.2f, 0.96f},
    {59, 59, centred(250), {0, 80}, {0, 0}, 1.2f, 0.96f},
    {60, 60, centred(-250), {0, -80}, {0, 0}, 1.5f, 1.2f},
    {61, 61, silent, {0, -80}, {0, 0}, 1, 0.8f},
    {62, 62, silent, {0, 80}, {0, 0}, 1.5f, 1.2f},
    {63, 63, silent, {0, -80}, {0, 0}, 1.5f, 1.2f},
    {64, 64, silent, {0, 80}, {0, 0}, 1, 0.8f},
    {65, 65, silent, {0, -80}, {0, 0}, 1.5f, 1.2f},
    {66, 66, silent, {0, 120}, {0, 50}, 1.5f, 1.2f},
    {67, 67, silent, {0, 80}, {0, 0}, 1.5f, 1.2f},
    {68, 68, centred(250), {-10, 80}, {-10, 0}, 1.2f, 0.96f},
    {69, 69, centred(-250), {0, -80}, {0, 0}, 1, 0.8f},
    {70, 70, centred(-100), {0, 80}, {0, 0}, 1.5f, 1.2f},
    {71, 71, centred(250), {-10, 80}, {-10, 0}, 1.2f, 0.96f},
    {72, 72, centred(-100), {0, 80}, {0, 0}, 1.5f, 1.2f},
    {73, 73, centred(250), {0, 80}, {0, 0}, 1.2f, 0.96f},
    {74, 74, centred(-100), {0, 80}, {0, 0}, 1, 0.8f},
    {75, 76, centred(250), {-10, 80}, {-10, 0}, 1.2f, 0.96f},
    {77, 77, centred(-250), {0, -80}, {0, 0}, 1, 0.8f},
    {78, 79, centred(-100), {0, 80}, {0, 0}, 1.5f, 1.2f},
    {80, 80, centred(-100), {0, 80}, {0, 0}, 1, 0.8f},
    {81, 81, centred(250), {0, 80}, {0, 0}, 1.2f, 0.96f},
    {82, 83, centred(250), {-10, 80}, {-10, 0}, 1.2f, 0.96f},
    {84, 84, silent, {0, -80}, {0, 0}, 1, 0.8f},
    {85, 86, silent, {0, 80}, {0, 0}, 1.5f, 1.2f},
    {87, 87, centred(250), {0, 80}, {0, 0}, 1.2f, 0.96f},
    {88, 88, centred(250), {-10, 80}, {-10, 0}, 1.2f, 0.96f},
    {89, 89, centred(-250), {0, -80}, {0, 0}, 1, 0.8f},
    {90, 90, centred(250), {0, 80}, {0, 0}, 1.2f, 0.96f},
    {91, 91, silent, {0, 80}, {0, 0}, 1, 0.8f},
};
// clang-format on

const Placement* placementOf(GuideStep step) {
    for (const Placement& placement : placements) {
        if (step >= placement.first && step <= placement.last) return &placement;
    }
    return nullptr;
}

std::unique_ptr<Sprite> createHole() {
    auto hole = makeNode<Sprite>("ic_Guide_Cycle.png");
    hole->setOpacity(0);
    hole->hide();
    return hole;
}

/// Points at one control and keeps every touch but those on it from the screen below. It darkens nothing.
class GuideMask final : public StencilClip {
public:
    GuideMask(Node& guided, GuideStep step, Vec2 target) : StencilClip(createHole(), true) {
        setName("GuideMask");
        borrowCamera(*this, guided, camera::guide, guideCameraDepth);
        arrange(step, target);
        onTouch({.began = [this](const Touch& touch) { return claim(touch.position); },
                 .ended = [this](const Touch& touch) { lift(touch.position); },
                 .wheel = [](Vec2, Vec2) { return true; }});
        onExit([] {
            globals.GlobalGuideLayer.reset();
            globals.GuideIsValid = false;
        });
    }

private:
    void arrange(GuideStep step, Vec2 target) {
        // A clear layer over the canvas: a shade drawn at no opacity would fade the guide's model with it.
        Node& shade = emplace<Node>();
        shade.setSize(canvasSize);
        Node& hand = shade.add(CreateGuideHand(GuideHandKind::Click));
        Node& ring = shade.add(CreateGuideLight());
        const Placement* placement = placementOf(step);
        if (!placement || placement->dialog) {
            auto& dialog = dynamic_cast<Layout&>(shade.add(CreateGuideNPC(step)));
            if (placement) placeDialog(dialog, *placement->dialog, target);
        }
        if (maskOffersSkip) shade.add(CreatSkipGuideInfo()).setPosition(canvasCenter + Vec2{120, 267});

        if (placement) {
            const bool above = placement->hand.y > 0;
            hand.setPosition(handPosition(target + placement->hand, above));
            hand.setRotation(above ? 180 : 0);
            ring.setPosition(target + placement->ring);
            ring.setScale(placement->ringScale);
            fitInsideCanvas(ring);
            stencil().setScale(placement->holeScale);
        }
        stencil().setPosition(ring.position());
    }

    /// The place that the step asks for, as far as the canvas allows the whole hand, which reaches from its place
    /// to the fingertip and back over the wrist; turned round above the target.
    static Vec2 handPosition(Vec2 wanted, bool turned) {
        constexpr Rect reach{-17, -21, 42, 54};  // The hand, through the whole of its tap, as laid out.
        const Rect art =
            turned ? Rect{-reach.x - reach.width, -reach.y - reach.height, reach.width, reach.height} : reach;
        return {std::clamp(wanted.x, -art.x, canvasSize.width - art.x - art.width),
                std::clamp(wanted.y, -art.y, canvasSize.height - art.y - art.height)};
    }

    /// Near an edge the ring's art draws smaller, so that neither the ring nor its wave runs off the canvas; its place
    /// and scale stay those of the step, and with them the hole.
    static void fitInsideCanvas(Node& ring) {
        const Vec2 at = ring.position();
        const float room =
            std::max(std::min({at.x, canvasSize.width - at.x, at.y, canvasSize.height - at.y}), 0.0f) / ring.scale();
        // The most that the ring's timeline grows each picture.
        for (const auto& [name, grown] : {std::pair{"ring", 1.06f}, std::pair{"wave", 1.7f}}) {
            Node* art = ring.childByName(name);
            const float most = 2 * room / grown;
            if (art && art->size().width > most) art->setSize({most, most});
        }
    }

    /// The dialog stands where the step asks, as far as the canvas allows. Its art lies wholly on the far side of that
    /// place from the target, so that it covers neither the control nor what the guide speaks of next to it; where the
    /// canvas leaves no room for it on that side of the target, it stands as far off on the other side.
    static void placeDialog(Layout& dialog, DialogPlace place, Vec2 target) {
        const float wanted = place.fixed ? place.y : target.y + place.y;
        bool above = wanted >= target.y;
        float y = clampedDialogY(wanted, above);
        if (!place.fixed && coversTarget(y, above, target.y)) {
            const float mirrored = clampedDialogY(2 * target.y - wanted, !above);
            if (!coversTarget(mirrored, !above, target.y)) {
                above = !above;
                y = mirrored;
            }
        }
        dialog.setPosition({place.across * canvasSize.width, y});
        dialog.node("art").setPosition({0, above ? dialogBelow : -dialogAbove});
    }

    static float clampedDialogY(float wanted, bool above) {
        constexpr float tall = dialogBelow + dialogAbove;
        return above ? std::clamp(wanted, 0.0f, canvasSize.height - tall) : std::clamp(wanted, tall, canvasSize.height);
    }

    /// Whether the art, standing on that side of `y`, comes within reach of the target.
    static bool coversTarget(float y, bool above, float targetY) {
        constexpr float tall = dialogBelow + dialogAbove;
        constexpr float targetReach = 20;  // Half a button, which the guide should not hide.
        const float low = above ? y : y - tall;
        return targetY + targetReach > low && targetY - targetReach < low + tall;
    }

    bool inHole(Vec2 point) const { return stencil().transform().bounds(Rect::of(stencil().size())).contains(point); }

    Claim claim(Vec2 point) {
        startedInHole_ = inHole(point);
        return startedInHole_ ? Claim::Watch : Claim::Swallow;
    }

    void lift(Vec2 point) {
        if (!startedInHole_ || !inHole(point) || !globals.GuideIsValid) return;
        startedInHole_ = false;
        globals.GuideIsValid = false;
    }

    bool startedInHole_ = false;
};

}  // namespace

NodePtr createGuideLayer(Node& node, GuideStep step, float x, float y) {
    if (globals.GlobalGuideLayer && globals.GlobalGuideLayer->parent()) globals.GlobalGuideLayer.remove();
    globals.GuideIsValid = false;
    if (Scene* running = director().runningScene()) {
        if (Node* invitation = running->childByName("InvitedPopUp")) invitation->remove();
    }
    auto mask = makeNode<GuideMask>(node, step, Vec2{x, y});
    globals.GlobalGuideLayer = *mask;
    return mask;
}

}  // namespace kiv
