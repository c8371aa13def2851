/*
 * Drives scenes, nodes, actions, timers, events and touches frame by frame and checks the order in
 * which callbacks ran. A test hooks note() onto them, steps some frames and compares noted(),
 * which also empties the list. Scene changes are queued and take effect in a later step, so
 * frames() has to follow them. The counts fit steps of a sixtieth of a second: 30 frames make a
 * half-second timer due.
 */
#include "engine/stage.h"

namespace kiv {
namespace {

class Scenes : public Stage {
protected:
    ScenePtr watched(const std::string& name) {
        auto made = makeNode<Scene>();
        made->onEnter(note("+" + name));
        made->onExit(note("-" + name));
        return made;
    }
};

TEST_F(Scenes, TheLastReplacementWinsBetweenFrames) {
    director().replaceScene(watched("a"));
    frames(1);
    Scene& first = scene();
    director().replaceScene(watched("b"));
    director().replaceScene(watched("c"));
    EXPECT_EQ(&scene(), &first);
    // currentScene() already means the pending "c", while scene() is still "a". "b" is replaced
    // before a frame passes and so never enters.
    director().currentScene().emplace<Node>().onEnter(note("toast"));
    frames(1);
    EXPECT_EQ(noted(), "+a -a +c toast");
}

TEST_F(Scenes, APushedScenePausesTheOneBelow) {
    director().replaceScene(watched("a"));
    // The 61 frames spent under "b" and "c" must not count towards this half second; it goes on
    // when popToLevel(1) brings "a" back.
    director().currentScene().after(0.5, note("timer"));
    frames(1);
    director().pushScene(watched("b"));
    frames(1);
    director().pushScene(watched("c"));
    frames(60);
    EXPECT_EQ(noted(), "+a -a +b -b +c");
    director().popToLevel(1);
    frames(30);
    EXPECT_EQ(noted(), "-c +a timer");
}

TEST_F(Scenes, AFadeSwapsAtItsMiddleAndTakesNoTouches) {
    auto next = watched("next");
    addButton(*next, canvasCenter, "press");
    director().replaceScene(std::move(next), {0.5});
    // The swap is due at 0.25 s, about frame 15: 13 frames fall short of it, 17 are past it. The
    // first tap lands inside the fade and is lost, the second comes after its end.
    frames(13);
    EXPECT_EQ(noted(), "");
    frames(4);
    tap(canvasCenter);
    EXPECT_EQ(noted(), "+next");
    frames(15);
    tap(canvasCenter);
    EXPECT_EQ(noted(), "press");
}

using Nodes = Stage;

TEST_F(Nodes, AHandlerMayRemoveItsOwnPageAndGoOn) {
    const int before = Node::alive();
    Node& page = scene().emplace<Node>();
    page.onExit(note("exit"));
    const Handle<Node> handle(page);
    Button& button = addButton(page, canvasCenter, "press");
    button.onPress([&] {
        // Removing twice must note one exit. The handle empties at once, but the button stays
        // readable until its handler returns; after the frame in tap() the nodes are gone.
        page.remove();
        page.remove();
        button.remove();
        EXPECT_FALSE(handle);
        note(format("size=%d", button.size().width))();
    });
    tap(canvasCenter);
    EXPECT_EQ(noted(), "press exit size=40");
    EXPECT_EQ(Node::alive(), before);
    EXPECT_THROW(handle->show(), Error);
}

TEST_F(Nodes, SiblingsStandByZThenArrivalAndTheFirstTagWins) {
    // Arrives first with tag 7, but its z puts it last, and the search by tag goes in standing
    // order, so it finds `first`.
    Node& late = scene().add(makeNode<Node>(), 99999999, 7);
    Node& first = scene().add(makeNode<Node>(), 5, 7);
    Node& second = scene().add(makeNode<Node>(), 5);
    Node& behind = scene().add(makeNode<Node>(), -1);
    behind.add(makeNode<Node>(), 0, 8);
    EXPECT_THAT(scene().children(), testing::ElementsAre(&behind, &first, &second, &late));
    EXPECT_EQ(scene().childByTag(7), &first);
    EXPECT_EQ(scene().childByTag(8), nullptr);
    EXPECT_EQ(first.siblingsAbove(), 2);
}

TEST_F(Nodes, TheSceneBoxFollowsScaleAndAClockwiseTurn) {
    Node& arm = scene().emplace<Node>();
    arm.setPosition({100, 100});
    arm.setScale(2);
    arm.setRotation(90);
    Node& hand = arm.emplace<Node>();
    hand.setPosition({10, 0});
    hand.setSize({20, 5});
    hand.hide();
    // The hand spans (10,0) to (30,5) in the arm, doubled (20,0) to (60,10). A clockwise quarter
    // turn takes (x,y) to (y,-x), giving x 0 to 10 and y -60 to -20; adding the arm's (100,100)
    // gives the box 100, 40, 10, 40. Being hidden does not matter.
    const Rect box = hand.sceneBox();
    EXPECT_THAT((std::array{box.x, box.y, box.width, box.height}),
                testing::Pointwise(testing::FloatNear(0.01), {100, 40, 10, 40}));
}

using Actions = Stage;

TEST_F(Actions, WaitForTheSceneThenComposeAndLandExactly) {
    auto loose = makeNode<Node>();
    Node& node = *loose;
    node.hide();
    node.setRotation(350);
    const Action hop = act::sequence({act::eased(Ease::BackOut, act::moveBy(0.25, {10, 0})), act::call(note("hop"))});
    node.run(act::sequence(
        {act::spawn({act::repeat(hop, 2), act::rotateTo(0.5, 10)}), act::removeSelf(), act::call(note("late"))}));
    // Off the scene the action must stand still, or these frames would use up its half second.
    frames(60);
    scene().add(std::move(loose));
    // BackOut overshoots on its way, yet two hops of 10 must end at exactly 20. "late" comes after
    // removeSelf() and must not run.
    node.onExit([&] { note(format("at=%d,%d", node.position().x, node.rotation()))(); });
    frames(15);
    EXPECT_NEAR(node.rotation(), 0, 0.01) << "the short way";
    frames(15);
    EXPECT_EQ(noted(), "hop hop at=20,10");
}

TEST_F(Actions, AHugeOrEmptyRepeatCostsNothing) {
    int calls = 0;
    // One second holds two passes of 0.5 s, whatever the count. The action below takes no time per
    // pass, and the frame must still end.
    scene().run(act::repeat(act::sequence({act::delay(0.5), act::call([&] { ++calls; })}), 2'000'000'000));
    scene().run(act::forever(act::call([] {})));
    frames(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(Actions, ARunningAnimationKeepsItsDelayAndOutlivesTheCaches) {
    Sprite& sprite = scene().emplace<Sprite>("star");
    FrameAnimation animation{{"glow", "ring"}, 0.5};
    sprite.run(act::animate(animation));
    // The running action keeps 0.5 s a picture: frame 40 is at 0.67 s, in "ring". With 0.01 s it
    // would be over by then.
    animation.delay = 0.01;
    purgeResourceCaches();
    frames(40);
    EXPECT_EQ(sprite.pictureName(), "ring");
    frames(20);
    EXPECT_EQ(sprite.pictureName(), "star");
}

TEST_F(Actions, TimersFollowTheTimeScaleAndFireAtMostOnceAFrame) {
    int quick = 0, slow = 0;
    scene().every(0.001, [&] { ++quick; });
    Ticket own;
    // At double speed 29 frames make 0.97 s, just short of the first call. The 129 frames make 4.3
    // s, room for four calls, of which the cancel leaves two.
    own = director().every(1, [&] {
        if (++slow == 2) own.cancel();
    });
    director().setTimeScale(2);
    frames(29);
    EXPECT_EQ(std::pair(quick, slow), std::pair(29, 0));
    director().replaceScene(makeNode<Scene>());
    frames(100);
    EXPECT_EQ(std::pair(quick, slow), std::pair(29, 2));
}

using Events = Stage;

TEST_F(Events, GoTopMostFirstAndRespectChangesMadeOnTheWay) {
    Node& low = scene().add(makeNode<Node>(), 1);
    Node& middle = scene().add(makeNode<Node>(), 2);
    Node& high = scene().add(makeNode<Node>(), 3);
    const auto offScene = makeNode<Node>();
    low.hide();
    low.listen("ping", note("low"));
    low.listen("pong", note("nested"));
    middle.listen("ping", note("removed"));
    offScene->listen("ping", note("off"));
    high.listen("ping", [&] {
        note("high")();
        middle.remove();
        // A listener added during a dispatch is not called by it, and a node removed on the way is
        // skipped.
        low.listen("ping", note("added"));
        dispatch("pong");
    });
    const ScopedTicket fixed = director().listen(
        "ping", [&](const Event& event) { note(event.text)(); }, -1);
    dispatch("ping", "fixed");
    EXPECT_EQ(noted(), "fixed high nested low");
}

using Touches = Stage;

TEST_F(Touches, AModalRootTakesWhatItsOwnButtonsLeave) {
    addButton(scene(), {50, 50}, "under");
    Node& modal = scene().emplace<Node>();
    modal.swallowTouches();
    addButton(modal, {200, 200}, "own");
    addButton(modal, {200, 200}, "disabled").setEnabled(false);
    addButton(modal, {200, 200}, "hidden").hide();
    const ScopedTicket spy = director().onTouch({.ended = [&](const Touch&) { note("spy")(); }}, -1);
    tap({50, 50});
    tap({200, 200});
    EXPECT_EQ(noted(), "spy spy own");
}

TEST_F(Touches, MovesMergeAndAStillPointerMakesNone) {
    scene().onTouch(
        {.moved = [&](const Touch& touch) { note(format("%d>%d", touch.previous.x, touch.position.x))(); }});
    director().touchDown({10, 10});
    // Moves within one frame become one, from the last reported x of 10 to the newest, 15.
    for (const int x : {11, 12, 15}) director().touchMove({x, 10});
    frames(1);
    director().touchMove({15, 10});
    frames(1);
    EXPECT_EQ(noted(), "10>15");
}

// A page that listens at a fixed priority while it is shown must not leave its ended listeners behind.
TEST_F(Touches, EndedFixedListenersAreLetGoBeforeAnyTouchOrEvent) {
    const int before = Registration::alive();
    for (int page = 0; page < 50; ++page) {
        const ScopedTicket touch = director().onTouch({.began = [](const Touch&) { return Claim::Pass; }}, -1);
        const ScopedTicket event = director().listen(
            "ping", [](const Event&) {}, -1);
        frames(1);
    }
    // Kept listeners would come to 100. The last page's two may remain, as no frame follows the
    // end of their tickets.
    EXPECT_LE(Registration::alive() - before, 2);
}

}  // namespace
}  // namespace kiv
