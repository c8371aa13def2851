#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include "engine/platform/window.h"
#include "engine/render/art.h"
#include "engine/render/atlas.h"
#include "engine/render/figure.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"

namespace kiv {
namespace {

constexpr Color red = rgb(0xff0000), green = rgb(0x00ff00), blue = rgb(0x0000ff);

/// Draws at one pixel to a point, in a window with 40 spare on either side.
class Drawing : public Stage {
protected:
    Sprite& patch(Node& parent, Color color, Size size = canvasSize) {
        Sprite& sprite = parent.emplace<Sprite>("white", size);
        sprite.setColor(color);
        sprite.setPosition(canvasCenter);
        return sprite;
    }
    bool prepare() { return renderer_.prepare(window_.pixels()); }
    Color colorAt(Vec2 point) {
        return renderer_.snapshot(window_.pixels()).at(static_cast<int>(point.x) + 40, 567 - static_cast<int>(point.y));
    }

    Window window_{{.headless = true, .size = {400, 568}}};
    Renderer renderer_;
};

TEST_F(Drawing, CamerasComeFirstThenGlobalZThenTheTree) {
    Sprite& first = patch(scene(), red);
    Sprite& second = patch(scene(), green);
    EXPECT_EQ(colorAt(canvasCenter), green);
    first.setGlobalZ(1);
    EXPECT_EQ(colorAt(canvasCenter), red);
    Camera& camera = scene().emplace<Camera>(userCameraMask(3), 0);
    second.setCameraMask(camera.flag());
    EXPECT_EQ(colorAt(canvasCenter), green) << "at equal depth, after the default camera";
    camera.setDepth(-1);
    EXPECT_EQ(colorAt(canvasCenter), red);
}

TEST_F(Drawing, OpacityReachesChildrenOnlyOnRequestButModelsAlways) {
    patch(scene(), blue);
    Node& holder = scene().emplace<Node>();
    holder.setOpacity(0);
    patch(holder, red);
    Model& model = holder.add(Model::create("boss_2"));
    model.setPosition(canvasCenter - Vec2(0, 80));
    model.setScale(10);
    EXPECT_EQ(colorAt(canvasCenter), red);
    holder.setCascadeOpacity(true);
    EXPECT_EQ(colorAt(canvasCenter), blue);
    holder.setOpacity(255);
    EXPECT_GT(colorAt(canvasCenter).g, 60) << "the grey golem stands before the red";
    patch(scene(), green);
    EXPECT_EQ(colorAt(canvasCenter), green) << "and what comes later covers it";
    EXPECT_EQ(Model::create("no such figure"), nullptr);
}

TEST_F(Drawing, ClipsCutAndOnlyABackdropFillsTheSides) {
    patch(scene(), blue).setBleed(true);
    Clip& clip = scene().emplace<Clip>();
    clip.setSize({200, 568});
    auto& mask = clip.emplace<StencilClip>(makeNode<Sprite>("disc", Size(60, 60)), true);
    mask.stencil().setPosition({100, 100});
    patch(mask, red, {900, 900});
    EXPECT_EQ(colorAt({100, 100}), blue) << "in the hole";
    EXPECT_EQ(colorAt({73, 73}), red) << "in the stencil's clear corner";
    EXPECT_EQ(colorAt({250, 100}), blue);
    EXPECT_EQ(colorAt({-20, 100}), blue);
}

TEST_F(Drawing, ABleedingClipGoesOnOnlyWhereItReachesTheCanvasEdge) {
    patch(scene(), blue).setBleed(true);
    Clip& clip = scene().emplace<Clip>();
    clip.setSize({200, 568});
    patch(clip, red, {900, 900});
    EXPECT_EQ(colorAt({-20, 100}), blue);
    clip.setClipBleeding(true);
    EXPECT_EQ(colorAt({-20, 100}), red) << "the side that reaches the canvas's edge goes on to the window's";
    EXPECT_EQ(colorAt({250, 100}), blue) << "the other keeps to the clip's box";
    EXPECT_FALSE(clip.children().front()->hit({-20, 100})) << "touches stay on the canvas";
}

TEST_F(Drawing, IconsAndTextsShareADrawCallAndAStillSceneIsNotDrawnAgain) {
    for (int i = 0; i < 250; ++i) {
        Sprite& frame = scene().emplace<Sprite>(format("grade_%d", i % 6 + 1), Size(20, 20));
        frame.setPosition({10 + i % 15 * 20, 10 + i / 15 * 20});
        frame.emplace<Sprite>("icon_gold", Size(16, 16));
        frame.emplace<Label>(format("%d龙", i));
    }
    EXPECT_TRUE(prepare());
    EXPECT_EQ(renderer_.drawCalls(), 1);
    EXPECT_FALSE(prepare());
}

TEST_F(Drawing, AChangeHiddenUnderAnOpaqueBoxIsNotDrawn) {
    Sprite& moving = patch(scene(), red, {30, 30});
    patch(scene(), blue, {200, 200});
    ASSERT_TRUE(prepare());
    renderer_.submit(1);
    moving.setPosition(canvasCenter + Vec2(40, 30));
    EXPECT_FALSE(prepare()) << "the box hides where it was and where it is";
    moving.setPosition(canvasCenter + Vec2(95, 0));
    EXPECT_TRUE(prepare()) << "it juts out at the box's side";
    EXPECT_FALSE(renderer_.damage().whole);
    renderer_.submit(1);
    EXPECT_EQ(colorAt(canvasCenter + Vec2(108, 0)), red);
}

TEST_F(Drawing, StillLayersUnderAMovingPictureAreCopiedAndTheWindowLooksAsIfAllWereDrawn) {
    patch(scene(), blue).setBleed(true);
    patch(scene(), rgb(0x00ff00, 128), {300, 300});
    auto& mask = scene().emplace<StencilClip>(makeNode<Sprite>("disc", Size(120, 120)), false);
    mask.stencil().setPosition({200, 200});
    patch(mask, red, {900, 900});
    Sprite& moving = patch(mask, green, {30, 30});
    scene().emplace<Label>("ABCDEFGHIJKL").setPosition({200, 210});
    int underlaid = 0;
    for (int frame = 0; frame < 120; ++frame) {
        moving.setPosition({150.0f + frame % 100, 200});
        frames(1);
        prepare();
        renderer_.submit(1);
        underlaid += renderer_.underlaid() > 0;
    }
    EXPECT_GT(underlaid, 50) << "the two patches under the mask are kept apart";
    EXPECT_LT(renderer_.underlaid(), renderer_.drawCalls()) << "the mask's stencil is written anew in each frame";
    const Bitmap shown = renderer_.gpu().readPixels(400, 568, false);
    renderer_.redrawAll();
    const Bitmap whole = renderer_.snapshot(window_.pixels());
    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += !(shown.pixels[i] == whole.pixels[i]);
    EXPECT_EQ(differing, 0);
}

/// In the window of a phone, two pixels to a point.
class AtRealScale : public Stage {
protected:
    /// A sprite turned a little, so that its corners fall between pixels, drawn and shown.
    Sprite& turnedSprite(Color color) {
        Sprite& sprite = scene().emplace<Sprite>("white", Size(60, 40));
        sprite.setColor(color);
        sprite.setPosition(canvasCenter);
        sprite.setRotation(17);
        draw();
        return sprite;
    }
    /// False if nothing was drawn again.
    bool draw() {
        frames(1);
        if (!renderer_.prepare(window_.pixels())) return false;
        renderer_.submit(window_.bufferAge());
        return true;
    }
    /// The corners of the quads last prepared that are part of a thing of several quads: a figure's faces by
    /// `figure`, a picture's cells by `picture`.
    std::vector<std::array<Vertex, 4>> cornersOf(int DrawList::Surface::*thing) const {
        std::vector<std::array<Vertex, 4>> found;
        const DrawList& list = renderer_.list();
        for (std::size_t quad = 0; quad < list.surfaces.size(); ++quad) {
            if (list.surfaces[quad].*thing == 0) continue;
            std::copy_n(list.vertices.begin() + static_cast<std::ptrdiff_t>(quad) * 4, 4, found.emplace_back().begin());
        }
        return found;
    }
    void expectWholePicture(const std::string& where) {
        const Bitmap shown = renderer_.gpu().readPixels(640, 1136, false);
        const Bitmap whole = renderer_.snapshot(window_.pixels());
        int differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += !(shown.pixels[i] == whole.pixels[i]);
        EXPECT_EQ(differing, 0) << where;
    }

    Window window_{{.headless = true, .size = {640, 1136}}};
    Renderer renderer_;
};

TEST_F(AtRealScale, OnlyAMoveOfAPixelOrAChangeOfALevelLeavesDamage) {
    constexpr Color grey{120, 130, 140, 255};
    struct Case {
        const char* what;
        Vec2 by;
        Color color;
        bool damaged;
    };
    for (const Case& test : {
             Case{"still", {}, grey, false},
             Case{"moved by 0.4 of a pixel", {0.2f, 0}, grey, false},
             Case{"moved by 0.8 of a pixel on both axes", {0.4f, -0.4f}, grey, false},
             Case{"moved by 1.2 pixels", {0, 0.6f}, grey, true},
             Case{"moved by 3 pixels", {-1.5f, 0}, grey, true},
             Case{"recoloured by a level", {}, {121, 129, 140, 255}, false},
             Case{"recoloured by two levels", {}, {120, 130, 142, 255}, true},
             Case{"moved a little and recoloured a lot", {0.2f, 0}, {200, 130, 140, 255}, true},
         }) {
        scene().removeChildren();
        Sprite& sprite = turnedSprite(grey);
        sprite.setPosition(canvasCenter + test.by);
        sprite.setColor(test.color);
        EXPECT_EQ(draw(), test.damaged) << test.what;
        expectWholePicture(test.what);
    }
}

TEST_F(AtRealScale, ADriftTooSlowToShowInAFrameShowsOnceItAddsUpToAPixel) {
    Sprite& sprite = turnedSprite({120, 130, 140, 255});
    for (int step = 1; step <= 3; ++step) {
        sprite.setPosition(canvasCenter + Vec2(0.15f * step, 0));
        EXPECT_FALSE(draw()) << "after " << step * 0.3 << " of a pixel";
        expectWholePicture("while kept where it was drawn");
    }
    sprite.setPosition(canvasCenter + Vec2(0.6f, 0));
    EXPECT_TRUE(draw()) << "after 1.2 pixels in all";
    EXPECT_FALSE(renderer_.damage().whole);
    expectWholePicture("once moved");
    sprite.setColor({121, 130, 140, 255});
    EXPECT_FALSE(draw()) << "a level";
    sprite.setColor({122, 130, 140, 255});
    EXPECT_TRUE(draw()) << "two levels, added one at a time";
    expectWholePicture("once recoloured");
}

/// A soft blob with lone pixels on both sides of where its cells meet and near its edges, all clear at the edges; or,
/// `marked`, with a faint pixel in its upper left corner, so that its edges show and it is drawn as one quad.
PicturePtr blob(bool marked) {
    constexpr int side = 384;
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float near = std::max(0.0f, 1 - std::hypot(x - 191.5f, y - 191.5f) / 150);
            const auto level = [&](float share) { return static_cast<std::uint8_t>(255 * near * share); };
            bitmap.at(x, y) = {level(1), level(0.8f), level(0.5f), level(1)};
        }
    }
    // Where the cells meet, at 96, 192 and 288, lone pixels lie on one side only.
    for (const int at : {2, 95, 191, 287}) bitmap.at(at, 30) = bitmap.at(30, at) = {255, 255, 255, 255};
    for (const int at : {96, 192, 288, 381}) bitmap.at(at, 350) = bitmap.at(350, at) = {255, 255, 255, 255};
    if (marked) bitmap.at(0, 0) = {8, 8, 8, 8};
    return bitmapPicture(marked ? "marked blob" : "blob", std::move(bitmap));
}

TEST_F(AtRealScale, ALargeSoftPictureIsDrawnInCellsThatLookAsItDoesAsOneQuad) {
    scene().emplace<Sprite>("white", canvasSize).setColor(rgb(0x203050));
    Sprite& sprite = scene().emplace<Sprite>();
    sprite.setPosition(canvasCenter + Vec2(0.3f, -0.2f));
    sprite.setScale(1.13f);  // so that smoothing reads each pixel's neighbours
    const auto shown = [&](bool marked) {
        sprite.setPicture(blob(marked));
        sprite.setSize({192, 192});
        draw();
        const std::size_t quads = renderer_.list().vertices.size() / 4;
        return std::pair(renderer_.snapshot(window_.pixels()), quads);
    };
    const auto [inCells, cells] = shown(false);
    const auto [asOne, quads] = shown(true);
    EXPECT_EQ(quads, 2u) << "the ground and the marked blob";
    EXPECT_GT(cells, 10u) << "the ground and the cells of the blob";
    // The marked pixel lies at the blob's upper left corner, 217 pixels up and left of the middle.
    const int cornerX = 320 - 217, cornerY = 568 - 217;
    int differing = 0, most = 0;
    for (int y = 0; y < asOne.height; ++y) {
        for (int x = 0; x < asOne.width; ++x) {
            if (std::abs(x - cornerX) < 8 && std::abs(y - cornerY) < 8) continue;
            const Color a = inCells.at(x, y), b = asOne.at(x, y);
            const int apart = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            differing += apart > 0;
            most = std::max(most, apart);
        }
    }
    EXPECT_LE(most, 1) << "a pixel that a cell left out, or that two cells drew";
    EXPECT_LT(differing, 200) << "rounding, here and there";
}

TEST_F(AtRealScale, TheCellsOfAMovedPictureAreDrawnAgainTogetherAndThoseOfARetintedOneAsTheChangeShowsInThem) {
    Sprite& halo = scene().emplace<Sprite>("glow", Size(250, 300));
    halo.setPosition(canvasCenter);
    halo.setAdditive(true);
    halo.setColor(rgb(0xffb36b));
    halo.setOpacity(50);
    draw();
    // Drawn sharp, as a large picture is once it is ready.
    renderer_.sharpen();
    renderer_.submit(window_.bufferAge());
    const auto cells = [&] { return cornersOf(&DrawList::Surface::picture); };
    const auto before = cells();
    ASSERT_GE(before.size(), 9u);
    const Rect bounds = Rect::around(canvasCenter * 2.0f, {500, 600});

    halo.setOpacity(53);
    EXPECT_TRUE(draw()) << "the brightest cells change by a level";
    float damaged = 0;
    for (const Rect& area : renderer_.damage().areas) damaged += area.width * area.height;
    EXPECT_LT(damaged, 0.7f * bounds.width * bounds.height) << "the faint cells need a larger change";
    int kept = 0;
    for (const auto& corners : cells()) kept += corners[0].color == before.front()[0].color;
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, static_cast<int>(before.size()));
    expectWholePicture("retinted");

    const auto tinted = cells();
    halo.setPosition(canvasCenter + Vec2(0.5f, 0));
    EXPECT_FALSE(draw()) << "a pixel's move changes no pixel of a cell by a level";
    halo.setScale(1.01f);
    EXPECT_TRUE(draw());
    const auto grown = cells();
    ASSERT_EQ(grown.size(), tinted.size());
    for (std::size_t cell = 0; cell < grown.size(); ++cell) {
        EXPECT_NE(grown[cell][0].x, tinted[cell][0].x)
            << "cell " << cell << " was kept where it was, off its neighbours";
        EXPECT_EQ(grown[cell][0].color, grown.front()[0].color) << "cell " << cell;
    }
    expectWholePicture("grown");
}

TEST_F(AtRealScale, TheFacesOfAFigureAreKeptOrMovedTogether) {
    Model& golem = scene().add(Model::create("boss_2"));
    golem.setPosition(canvasCenter);
    golem.setScale(10);
    draw();
    const auto faces = [&] { return cornersOf(&DrawList::Surface::figure); };
    const auto before = faces();
    ASSERT_GT(before.size(), 10u);
    // Grown about its middle, its outer faces move by pixels and those near the middle by less than one.
    golem.setScale(10.03f);
    EXPECT_TRUE(draw());
    const auto after = faces();
    ASSERT_EQ(after.size(), before.size());
    int kept = 0;
    for (std::size_t face = 0; face < after.size(); ++face) {
        kept += std::ranges::equal(after[face], before[face], [](const Vertex& a, const Vertex& b) {
            return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
        });
    }
    EXPECT_EQ(kept, 0) << "faces kept where they were, off those that moved";
    expectWholePicture("grown");
}

// A button is a shadow and a face, and an equipment picture a piece, its trim and a gem: drawn apart, each layer would
// cost its pixels again.
TEST_F(Drawing, APictureOfLayersIsDrawnAsOneQuadThatLooksLikeTheLayers) {
    for (const char* name : {"button_primary", "equip_sword_5"}) {
        scene().removeChildren();
        Sprite& sprite = scene().emplace<Sprite>(name, Size(110, 110));
        sprite.setPosition(canvasCenter);
        prepare();
        EXPECT_EQ(renderer_.list().vertices.size(), 4u) << name;
        std::vector<Vec2> points;
        for (float dy = -54; dy <= 54; dy += 6) points.push_back(canvasCenter + Vec2(dy / 2, dy));
        std::vector<Color> prepared;
        for (const Vec2 point : points) prepared.push_back(colorAt(point));

        sprite.setOpacity(254);  // A faded picture is drawn layer by layer.
        prepare();
        EXPECT_GT(renderer_.list().vertices.size(), 4u) << name;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Color layered = colorAt(points[i]);
            for (const auto& [a, b] :
                 {std::pair(prepared[i].r, layered.r), {prepared[i].g, layered.g}, {prepared[i].b, layered.b}})
                EXPECT_NEAR(a, b, 6) << name << " at " << points[i].y;
        }
    }
}

// The atlas starts afresh only on a still screen, but a screen that never stands still must not take ever more pages.
TEST_F(Drawing, TextThatGrowsOnEveryFrameTakesOnlyAFewPages) {
    Label& label = scene().emplace<Label>("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    label.setPosition(canvasCenter);
    int most = 0;
    for (int size = 60; size < 160; ++size) {
        label.setFontSize(static_cast<float>(size));
        prepare();
        most = std::max(most, renderer_.gpu().textureCount());
    }
    EXPECT_LE(most, 3);
}

// When the atlas starts afresh, what is shown moves to the new page as it was: the picture stays the same.
TEST_F(Drawing, WhatIsShownKeepsItsPixelsWhenTheAtlasStartsAfresh) {
    Label& shown = scene().emplace<Label>("Kiv 0123 shown");
    shown.setFontSize(30);
    shown.setPosition(canvasCenter - Vec2(0, 100));
    patch(scene(), red, {60, 40}).setPosition(canvasCenter + Vec2(0, 120));
    Label& passing = scene().emplace<Label>("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    passing.setPosition(canvasCenter);
    passing.setVisible(false);
    const Bitmap before = renderer_.snapshot(window_.pixels());

    passing.setVisible(true);
    int most = 0;
    for (int size = 60; size < 160; ++size) {
        passing.setFontSize(static_cast<float>(size));
        prepare();
        most = std::max(most, renderer_.gpu().textureCount());
    }
    passing.setVisible(false);
    for (int frame = 0; frame < 80; ++frame) prepare();
    EXPECT_GE(most, 3) << "the passing text filled pages";
    EXPECT_LE(renderer_.gpu().textureCount(), 2) << "and the still screen kept two";
    EXPECT_TRUE(renderer_.snapshot(window_.pixels()).pixels == before.pixels);
    EXPECT_EQ(renderer_.drawCalls(), 1) << "what is shown is on one page";
}

/// Screens of 45 pictures a hundred pixels square, 80 of which fill a page, each screen shown in a frame of its own.
class AtlasScreens : public Drawing {
protected:
    void show(std::uint64_t screen) {
        atlas_.beginFrame();
        for (std::uint64_t picture = 0; picture < 45; ++picture) {
            const std::uint64_t key = screen * 100 + picture;
            if (!atlas_.find(key)) atlas_.insert(key, Bitmap(100, 100, Color{static_cast<std::uint8_t>(screen)}));
        }
    }
    std::int64_t drawnAgain(std::uint64_t screen) {
        const std::int64_t revision = atlas_.revision();
        show(screen);
        return atlas_.revision() - revision;
    }
    int pages() { return renderer_.gpu().textureCount() - textures_; }

    const int textures_ = renderer_.gpu().textureCount();
    Atlas atlas_{renderer_.gpu()};
};

// Four screens reach a third page. Starting afresh then keeps what the last two drew, so that going back to the screen
// before does not draw its pictures again, and forgets the oldest.
TEST_F(AtlasScreens, StartingAfreshKeepsWhatWasDrawnMostRecently) {
    for (const std::uint64_t screen : {1, 2, 3, 4}) show(screen);
    EXPECT_EQ(pages(), 3);
    EXPECT_EQ(drawnAgain(3), 1) << "the only change is the move to new pages";
    EXPECT_EQ(pages(), 2);
    EXPECT_EQ(drawnAgain(4), 0);
    EXPECT_GT(drawnAgain(1), 1) << "the oldest screen was forgotten";
}

// A screen that stood for two frames outlasts the passing sizes of a growing picture that came after it.
TEST_F(AtlasScreens, StartingAfreshForgetsPicturesOfASingleFrameFirst) {
    for (const std::uint64_t screen : {1, 1, 2, 3, 4}) show(screen);
    EXPECT_EQ(pages(), 3);
    EXPECT_EQ(drawnAgain(1), 1) << "the only change is the move to new pages";
    EXPECT_GT(drawnAgain(3), 1);
}

// A lift from frame 20 to 39 that raises the root one point a frame, between two sways of 20 frames.
constexpr std::string_view liftingFigure = R"({"lifter": {
  "bones": {"root": "- 0,0,0"}, "boxes": ["root 0,0,0 1,1,1 #ffffff"],
  "motions": {"0": "sway", "20": "lift", "40": "sway"},
  "moves": {"sway": {"repeats": true, "root.dx": [0, 4, 0]}, "lift": {"root.dy": [0, 19]}}}})";

TEST_F(Drawing, ARangeOfFramesPlaysExactlyThoseFrames) {
    provide("models/lifter.json", liftingFigure);
    const auto figure = runtime().figures().find("lifter");
    ASSERT_NE(figure, nullptr);
    const auto rootAt = [&](int first, int last, float share) { return figure->pose(first, last, share)[0].origin; };
    struct Case {
        int first, last;
        float share;
        float dx, dy;
    };
    for (const Case& c : {
             Case{20, 39, 1, 0, 19},        // the whole lift
             Case{20, 29, 1, 0, 9},         // its first half ends half way up
             Case{30, 39, 0, 0, 10},        // and the second half starts there
             Case{25, 25, 0.5f, 0, 5},      // a single frame
             Case{0, 59, 0.5f, 0, 9.5f},    // a range across motions shows each at its own frame
             Case{0, 20, 0.5f, 4, 0},       // one sway's cycle, at its middle
             Case{40, 220, 1 / 6.0f, 4, 0}  // the last motion repeats every 60 frames
         }) {
        const Vec3 at = rootAt(c.first, c.last, c.share);
        EXPECT_NEAR(at.x, c.dx, 0.01f) << c.first << " to " << c.last << " at " << c.share;
        EXPECT_NEAR(at.y, c.dy, 0.01f) << c.first << " to " << c.last << " at " << c.share;
    }

    // Through the action, a model ends on the last frame of its range, whatever motion that frame lies in.
    Model& model = scene().add(Model::create("lifter"));
    Node& root = *model.attachNode("root");
    model.run(act::playFrames(20, 29));
    frames(20);
    EXPECT_NEAR(root.position3D().y, 9, 0.01f);
}

TEST_F(Drawing, ASpotFadesBetweenItsInnerAndOuterAngles) {
    Sprite& back = patch(scene(), blue);
    Model& model = scene().add(Model::create("boss_2"));
    model.setPosition(canvasCenter - Vec2(0, 80));
    model.setScale(10);
    // Aimed straight down the view, from 20 degrees off the golem's middle.
    Light& spot = scene().emplace<Light>(Light::Kind::Spot, rgb(0xffffff), Vec3{0, 0, -1});
    spot.range = 100000;
    spot.setPosition3D({canvasCenter.x + 1000 * std::tan(20 * std::numbers::pi_v<float> / 180), canvasCenter.y, 1000});
    const auto brightness = [&](float inner, float outer) {
        spot.innerCone = inner;
        spot.cone = outer;
        // A frame draws again only where its quads changed, and a light changes none.
        back.setColor(back.color() == blue ? rgb(0x0000fe) : blue);
        // On the golem, above its glowing core.
        const Color at = colorAt(canvasCenter + Vec2(0, 30));
        return at.r + at.g + at.b;
    };
    const int hardEdge = brightness(-1, 30);
    const int fading = brightness(10, 30);
    const int outside = brightness(-1, 15);
    EXPECT_GT(hardEdge, fading);
    EXPECT_GT(fading, outside);
    EXPECT_EQ(brightness(25, 30), hardEdge) << "inside the inner angle it shines fully";
}

// A figure keeps what it worked out of each face for as long as nothing that decides it changes.
TEST_F(Drawing, AFigureDrawsWhatANewOnePosedAlikeDrawsWhateverChangedSinceItsLastFrame) {
    patch(scene(), blue);
    scene().emplace<Light>(Light::Kind::Ambient, rgb(0x303030));
    Light& sun = scene().emplace<Light>(Light::Kind::Directional, rgb(0xffe0c0), Vec3{1, -1, -1});
    Light& spot = scene().emplace<Light>(Light::Kind::Spot, rgb(0xffffff), Vec3{0, 0, -1});
    spot.range = 100000;
    spot.cone = 40;
    spot.innerCone = 10;
    spot.setPosition3D({canvasCenter.x + 60, canvasCenter.y, 1000});
    Camera& eye = scene().emplace<Camera>(userCameraMask(3));
    eye.setPerspective({.target = {canvasCenter.x, canvasCenter.y - 80, 0}});
    eye.setPosition3D({canvasCenter.x, canvasCenter.y, 600});
    Node& holder = scene().emplace<Node>();
    Vec2 at = canvasCenter - Vec2(0, 80);
    Vec3 turn;
    float share = 0;
    unsigned heeded = ~0u;
    const auto listOf = [&](Model& model) {
        model.setCameraMask(eye.flag());
        model.setPosition(at);
        model.setRotation3D(turn);
        model.setScale(10);
        model.setLightMask(heeded);
        model.pose(0, 59, share);
        prepare();
        return renderer_.list();
    };
    Model& kept = holder.add(Model::create("boss_2"));
    listOf(kept);
    struct Step {
        std::string_view what;
        std::function<void()> change;
    };
    for (const Step& step : {
             Step{"nothing", [] {}},
             Step{"some limbs", [&] { share = 0.3f; }},
             Step{"the same limbs again", [&] { share = 0.4f; }},
             // Faces that were turned away show.
             Step{"the eye's place",
                  [&] {
                      eye.setPosition3D({canvasCenter.x + 500, canvasCenter.y + 100, 300});
                  }},
             Step{"the figure's place", [&] { at.x += 7; }},
             Step{"the figure's turn", [&] { turn.y = 35; }},
             Step{"the spot's place",
                  [&] {
                      spot.setPosition3D({canvasCenter.x - 40, canvasCenter.y, 900});
                  }},
             Step{"the sun's strength", [&] { sun.intensity = 0.5f; }},
             Step{"the sun's colour", [&] { sun.setColor(rgb(0x4060ff)); }},
             Step{"the spot's cone", [&] { spot.cone = 25; }},
             Step{"the lights heeded", [&] { sun.flag = 2, heeded = 2; }},
         }) {
        step.change();
        const DrawList drawn = listOf(kept);
        kept.setVisible(false);
        Model& fresh = holder.add(Model::create("boss_2"));
        const DrawList anew = listOf(fresh);
        fresh.remove();
        kept.setVisible(true);
        ASSERT_EQ(drawn.vertices.size(), anew.vertices.size()) << "after a change of " << step.what;
        EXPECT_EQ(std::memcmp(drawn.vertices.data(), anew.vertices.data(), drawn.vertices.size() * sizeof(Vertex)), 0)
            << "after a change of " << step.what;
        EXPECT_TRUE(drawn == anew) << "after a change of " << step.what;
    }
}

// A white slab, and pictures to flow over one.
constexpr std::string_view slabFigure =
    R"({"slab": {"bones": {"root": "- 0,0,0"}, "boxes": ["root 0,2,0 4,4,4 #ffffff"]}})";
constexpr std::string_view wavePictures = R"({"wave_red": {"fill": "#ff0000"}, "wave_open": {"fill": "#ffffff"},
  "wave_shut": {"fill": "#000000"}})";

TEST_F(Drawing, FiguresHideOneAnotherWhateverTheirAttachmentsDraw) {
    provide("models/slab.json", slabFigure);
    patch(scene(), blue);
    Node& holder = scene().emplace<Node>();
    const auto slab = [&](Color color, float z) -> Model& {
        Model& model = holder.add(Model::create("slab"));
        model.setColor(color);
        model.setPosition3D({canvasCenter.x, canvasCenter.y - 20, z});
        model.setScale(10);
        return model;
    };
    Model& near = slab(rgb(0xff0000), 200);
    slab(rgb(0x00ff00), 0);
    // The nearer figure carries something flat on a bone, beside the point looked at: 80 to the left.
    patch(*near.attachNode("root"), rgb(0xffff00), {4, 4}).setPosition({-8, 2});
    const Color seen = colorAt(canvasCenter);
    EXPECT_GT(seen.r, 100);
    EXPECT_LT(seen.g, 60) << "the figure behind is hidden by the nearer one, though it was added later";
    EXPECT_EQ(colorAt(canvasCenter + Vec2(-80, 0)), rgb(0xffff00)) << "the attachment is drawn, after both figures";
}

TEST_F(Drawing, AWaveAddsItsTextureWhereItsMaskLetsItThrough) {
    provide("models/slab.json", slabFigure);
    provide("art/waves.json", wavePictures);
    patch(scene(), blue);
    Model& model = scene().add(Model::create("slab"));
    model.setColor(rgb(0x202020));
    model.setPosition3D({canvasCenter.x, canvasCenter.y - 20, 0});
    model.setScale(10);
    const Color plain = colorAt(canvasCenter);
    struct Case {
        std::string_view texture, mask;
        bool reddens;
    };
    for (const Case c : {Case{"wave_red", "wave_open", true}, Case{"wave_red", "wave_shut", false},
                         Case{"wave_red", "no such picture", false}, Case{"no such picture", "wave_open", false}}) {
        model.setWaveAnimation(c.texture, c.mask, 1, {1, 0}, rgb(0xffffff));
        const Color seen = colorAt(canvasCenter);
        EXPECT_EQ(seen.r > plain.r + 100, c.reddens) << c.texture << " through " << c.mask;
        EXPECT_EQ(seen.g, plain.g) << c.texture << " through " << c.mask;
    }
}

// A screenshot is often shown just after it is written, and is then not decoded again; a file changed since is.
TEST(Pictures, AFileReadBackIsWhatWasWrittenOrWhatReplacedIt) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/shot.png", other = folder.path() + "/other.png";
    Bitmap(4, 4, {255, 255, 255, 255}).savePng(other);
    Bitmap written(3, 2, {200, 100, 50, 255});
    written.at(2, 1) = {0, 0, 0, 0};
    written.savePng(path);
    const Bitmap read = Bitmap::load(path);
    EXPECT_EQ(std::pair(read.width, read.height), std::pair(3, 2));
    EXPECT_EQ(read.pixels, written.pixels);

    std::filesystem::copy_file(other, path, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Bitmap::load(path).width, 4);
}

// Before, the way out named only --headless, and not the X server that a window without a desktop needs.
TEST(Window, WithoutADisplayNamesBothWaysToPlay) {
    std::map<std::string, std::string> kept;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(name)) kept[name] = value;
        unsetenv(name);
    }
    try {
        const Window window({});
        ADD_FAILURE() << "a window opened without a display";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("xvfb-run ./run"));
        EXPECT_THAT(error.what(), testing::HasSubstr("--headless"));
    }
    for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace kiv
