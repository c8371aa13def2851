/*
 * Builds the pieces that point the player through the tutorial: ring, hand, speaking guide and
 * skip buttons. What the guide says comes from two tables, one choosing side, text and pose for a
 * step and the other giving the pose's frames. The skip buttons write their outcome to kivDocInfo
 * and the globals before they touch the game scene.
 */
#include "client/screen.h"

namespace kiv {
namespace {

enum class Side { Left, Right };

/// What the guide says on a run of steps. The text ids rise with the steps unless all share one.
struct Speech {
    GuideStep first;
    GuideStep last;
    Side side;
    LanguageId text;
    int pose;
    bool sameText = false;
};

constexpr Side L = Side::Left;
constexpr Side R = Side::Right;

// The runs must not overlap: CreateGuideNPC doesn't stop at the first match, so a second one would
// set a text again and add another figure. A step in a gap, such as 6, gets the bare layout with
// neither speech nor figure.
constexpr Speech speeches[] = {
    {2, 2, L, 600020, 1},       {3, 3, L, 600021, 2},   {4, 4, R, 600022, 3},   {5, 5, L, 600023, 4},
    {8, 9, R, 600040, 4},       {10, 10, L, 600024, 5}, {11, 11, L, 600025, 1}, {12, 12, L, 600029, 1},
    {16, 17, R, 600030, 4},     {18, 18, L, 600050, 4}, {19, 19, R, 600032, 3}, {20, 20, L, 600033, 1},
    {21, 21, R, 600051, 3},     {22, 22, R, 600034, 3}, {23, 23, L, 600035, 2}, {24, 24, L, 600038, 1},
    {25, 25, R, 600039, 3},     {26, 26, L, 600043, 1}, {28, 28, L, 600026, 2}, {29, 29, L, 600036, 6},
    {30, 30, R, 600045, 4},     {31, 31, R, 600046, 2}, {32, 32, L, 21106, 1},  {33, 33, R, 600049, 2},
    {43, 43, R, 21104, 2},      {45, 45, R, 21107, 2},  {46, 46, R, 600039, 3}, {48, 48, R, 21103, 3},
    {50, 50, R, 600053, 4},     {51, 51, L, 600026, 2}, {52, 52, L, 600054, 2}, {53, 53, R, 600055, 3},
    {54, 58, R, 21098, 4},      {59, 59, R, 21105, 4},  {60, 60, R, 21108, 2},  {68, 70, R, 5740, 3},
    {71, 71, R, 5741, 3},       {72, 73, R, 5743, 3},   {74, 74, R, 5743, 3},   {75, 76, R, 5745, 3, true},
    {77, 80, R, 5746, 3, true}, {81, 82, R, 5747, 3},   {83, 83, R, 5748, 3},   {87, 87, R, 5749, 3},
    {88, 89, R, 5752, 3},       {90, 90, L, 600024, 5},
};

/// Frames of the guide's model: an opening played once, if any, and the loop that follows.
struct Pose {
    Pair opening;
    Pair loop;
};

// Speeches count poses from 1: pose 3 is poses[2], which plays frames 102 to 134 once and then
// loops 133 to 173.
constexpr Pose poses[] = {
    {{71, 101}, {133, 173}}, {{}, {266, 326}}, {{102, 134}, {133, 173}}, {{}, {329, 389}},
    {{}, {176, 216}},        {{}, {133, 173}}, {{}, {219, 263}},
};

void addGuideFigure(Node& anchor, const Pose& pose) {
    // Without a model the anchor stays empty and unturned, and the speech still shows.
    auto made = KivSprite3D::create("mc100y24");
    if (!made) return;
    Model& guide = anchor.add(std::move(made));
    guide.setCameraMask(userCameraMask(camera::guide));
    guide.setScale(5);
    anchor.setRotation3D({90, 0, 0});

    const Action loop = Load3DAction(pose.loop, true);
    guide.run(pose.opening == Pair{} ? loop : act::sequence({Load3DAction(pose.opening, false), loop}));
}

NodePtr createSkipButton(std::string_view layout, bool remember) {
    auto button = makeNode<Layout>(layout);
    button->play("normal");
    button->bind("pressedSkipGuide", [remember] {
        kivDocInfo->SetSkipGuide();
        globals.GuideSkillCard = false;
        if (remember) globals.SkipGuide = true;
        globals.IsInGuide = false;
        // The skip is recorded by now, so a press without a game scene still counts; only the
        // event and the removal of the child tagged 1 are left out.
        if (!globals.GameScene) return;
        dispatch(event::skipGuideInfo);
        globals.GameScene->removeChildByTag(1);
    });
    return button;
}

}  // namespace

NodePtr CreateGuideLight() {
    auto ring = makeNode<Layout>("GuideCycleLight");
    ring->play("light");
    return ring;
}

NodePtr CreateGuideHand(GuideHandKind kind) {
    auto hand = makeNode<Layout>("GuideHand");
    if (kind == GuideHandKind::Click) hand->play("click");
    if (kind == GuideHandKind::Slide) hand->play("Slide");
    return hand;
}

NodePtr CreateGuideNPC(GuideStep step) {
    auto dialog = makeNode<Layout>("GuideDialogNPC");
    for (const Speech& speech : speeches) {
        if (step < speech.first || step > speech.last) continue;
        const bool left = speech.side == Side::Left;
        dialog->play(left ? "left" : "right");
        // Step 73 falls in the run from 72 to 73 with text 5743, so it shows 5744; step 79 shares
        // text 5746 with its whole run.
        dialog->label(left ? "labelContentLeft" : "labelContentRight")
            .setText(language(speech.text + (speech.sameText ? 0 : step - speech.first)));
        addGuideFigure(dialog->node(left ? "nodeNPCleft" : "nodeNPCright"), poses[speech.pose - 1]);
    }
    return dialog;
}

NodePtr CreateUnForcedGuideLayer() {
    auto layer = makeNode<Node>();
    if (NodePtr ring = CreateGuideLight()) layer->add(std::move(ring));
    return layer;
}

NodePtr CreatSkipGuideInfo() { return createSkipButton("SkipGuideInfo", true); }

NodePtr CreatSkipGuide() { return createSkipButton("SkipGuide", false); }

}  // namespace kiv
