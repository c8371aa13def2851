#include <GLES2/gl2.h>

#include <optional>

#include "engine/platform/window.h"
#include "engine/render/damage.h"
#include "engine/render/renderer.h"
#include "support/game.h"

namespace kiv {
namespace {

constexpr Size window{100, 100};

/// A list of quads, one batch each, given by their pixel boxes from the lower left corner.
struct Quad {
    Rect box;
    Color color{};
    TextureId texture = 1;
    BatchState::Stencil stencil = BatchState::Stencil::Off;
    bool opaque = false;
    /// For a solid face: how near it lies, from -1 to 1.
    std::optional<float> depth;
};

/// With `joined`, a quad drawn as the one before it shares its batch.
DrawList listOf(const std::vector<Quad>& quads, Size pixels = window, bool joined = false) {
    DrawList list{.pixels = pixels};
    for (const Quad& quad : quads) {
        const auto clip = [&](float x, float y) {
            return Vertex{
                x / pixels.width * 2 - 1, y / pixels.height * 2 - 1, quad.depth.value_or(0), 1, 0, 0, quad.color};
        };
        const Rect& box = quad.box;
        list.vertices.insert(list.vertices.end(), {clip(box.x, box.y), clip(box.right(), box.y),
                                                   clip(box.right(), box.top()), clip(box.x, box.top())});
        const BatchState state{.texture = quad.texture,
                               .scissor = Rect::of(pixels),
                               .stencil = quad.stencil,
                               .depth = quad.depth.has_value(),
                               .opaque = quad.opaque || quad.depth.has_value()};
        if (joined && !list.batches.empty() && list.batches.back().state == state) {
            ++list.batches.back().quads;
        } else {
            list.batches.push_back({state, 1});
        }
    }
    return list;
}

Rect covering(const std::vector<Rect>& areas) {
    Rect all = areas.front();
    for (const Rect& area : areas) all = all.united(area);
    return all;
}

const Rect a{10, 10, 10, 10}, b{60, 60, 10, 10}, c{15, 15, 10, 10};

struct DamageCase {
    const char* what;
    std::vector<Quad> before, after;
    /// Must be inside the damage, and the damage inside `most` grown by a little for rounding; empty for none.
    Rect least, most;
};

void expectDamage(const std::vector<DamageCase>& cases) {
    for (const DamageCase& test : cases) {
        const Damage damage = damageBetween(listOf(test.before), listOf(test.after));
        EXPECT_FALSE(damage.whole) << test.what;
        if (test.least.empty()) {
            EXPECT_TRUE(damage.empty()) << test.what;
            continue;
        }
        ASSERT_FALSE(damage.areas.empty()) << test.what;
        EXPECT_TRUE(holds(covering(damage.areas), test.least)) << test.what;
        EXPECT_TRUE(holds(test.most.grown(2), covering(damage.areas))) << test.what;
    }
}

TEST(Damage, FollowsWhatWasAddedRemovedMovedRecolouredOrReordered) {
    const Color red = rgb(0xff0000);
    const Rect none{};
    expectDamage({
        {"nothing", {{a}, {b}}, {{a}, {b}}, none, none},
        {"a quad added", {{a}}, {{a}, {b}}, b, b},
        {"a quad removed", {{a}, {b}}, {{b}}, a, a},
        {"a quad moved", {{a}, {b}}, {{c}, {b}}, Rect{10, 10, 15, 15}, Rect{10, 10, 15, 15}},
        {"a colour changed", {{a}, {b}}, {{a}, {b, red}}, b, b},
        {"a texture changed", {{a}, {b}}, {{a, {}, 2}, {b}}, a, a},
        {"overlapping quads swapped", {{a}, {c, red}}, {{c, red}, {a}}, a.intersection(c), Rect{10, 10, 15, 15}},
    });
    // As long a list as before, in which some quads kept their places and others were moved up by one.
    const Rect g{30, 10, 10, 10}, f{50, 10, 10, 10};
    const std::vector<Quad> row{{{10, 50, 10, 10}}, {{30, 50, 10, 10}}, {{50, 50, 10, 10}}};
    const Quad stays{{70, 50, 10, 10}};
    expectDamage({{"one quad gone before a row and another come after it",
                   {{a}, row[0], row[1], row[2], stays, {f}},
                   {row[0], row[1], row[2], {g}, stays, {f, red}},
                   a,
                   a.united(f)}});
}

TEST(Damage, LeavesOutWhatAnOpaqueQuadDrawnAfterItHidesAsItWas) {
    const Color red = rgb(0xff0000);
    const Quad wall{{5, 5, 40, 40}, {}, 1, BatchState::Stencil::Off, true};
    const Quad movedWall{{6, 5, 40, 40}, {}, 1, BatchState::Stencil::Off, true};
    const Rect jutting{30, 10, 30, 10};
    const Rect none{};
    expectDamage({
        {"recoloured under it", {{a}, wall}, {{a, red}, wall}, none, none},
        {"removed from under it", {{a}, wall}, {wall}, none, none},
        {"added under it, with a change elsewhere", {wall, {b}}, {{a}, wall, {b, red}}, b, b},
        {"jutting out on one side",
         {{jutting}, wall},
         {{jutting, red}, wall},
         Rect{45, 10, 15, 10},
         Rect{45, 10, 15, 10}},
        {"drawn before the change", {wall, {a}}, {wall, {a, red}}, a, a},
        {"moved itself", {{a}, wall}, {{a, red}, movedWall}, a, Rect{5, 5, 41, 40}},
    });
}

TEST(Damage, LeavesOutWhatAnOpaqueFaceHidesButNotAFaceOfItsRunThatMayLieInFront) {
    const Color red = rgb(0xff0000);
    const auto face = [](Rect box, float depth, Color color = {}) {
        return Quad{.box = box, .color = color, .depth = depth};
    };
    const Rect body{5, 5, 40, 40};
    const Rect none{};
    expectDamage({
        {"recoloured under it", {{a}, face(body, 0)}, {{a, red}, face(body, 0)}, none, none},
        {"jutting out from under it",
         {{Rect{30, 10, 30, 10}}, face(body, 0)},
         {{Rect{30, 10, 30, 10}, red}, face(body, 0)},
         Rect{45, 10, 15, 10},
         Rect{45, 10, 15, 10}},
        // Drawn first but nearer, the small face shows in front of the body.
        {"a face of its run recoloured", {face(a, -0.5f), face(body, 0)}, {face(a, -0.5f, red), face(body, 0)}, a, a},
        {"a face of its run moved",
         {face(a, -0.5f), face(body, 0)},
         {face(c, -0.5f), face(body, 0)},
         Rect{10, 10, 15, 15},
         Rect{10, 10, 15, 15}},
        {"too small to hide anything",
         {{a}, face(Rect{8, 8, 20, 20}, 0)},
         {{a, red}, face(Rect{8, 8, 20, 20}, 0)},
         a,
         a},
    });
    // Turned on its corner, a face is not upright enough to be sure of the pixels between its corners.
    DrawList turned = listOf({{a}, face(body, 0)});
    Vertex* corners = &turned.vertices[4];
    corners[0].x = -0.5f, corners[0].y = -0.9f, corners[1].x = -0.1f, corners[1].y = -0.5f;
    corners[2].x = -0.5f, corners[2].y = -0.1f, corners[3].x = -0.9f, corners[3].y = -0.5f;
    DrawList recoloured = turned;
    recoloured.vertices[0].color = recoloured.vertices[1].color = red;
    recoloured.vertices[2].color = recoloured.vertices[3].color = red;
    EXPECT_FALSE(damageBetween(turned, recoloured).empty());
    EXPECT_TRUE(faceCover(&turned.vertices[4], turned.batches[1].state, window).empty());
}

TEST(Damage, IsTheWholeWindowWhenMostChangesOrTheWindowDoes) {
    const Rect most{0, 0, 80, 80};
    EXPECT_TRUE(damageBetween(listOf({{a}}), listOf({{a}, {most}})).whole);
    EXPECT_TRUE(damageBetween(listOf({{a}}), listOf({{a}}, {100, 120})).whole);
    // Writing a stencil anew clears it within the batch's scissor, here the window.
    EXPECT_TRUE(damageBetween(listOf({{a}, {b}}), listOf({{a, {}, 1, BatchState::Stencil::Write}, {b}})).whole);
    // Far apart, two small changes stay two small areas.
    const Damage two = damageBetween(listOf({{a}, {b}}), listOf({{c}, {b, rgb(0xff0000)}}));
    EXPECT_EQ(two.areas.size(), 2u);
}

TEST(Damage, JoinsAreasOnlyWhileAUnionAddsFewerPixelsThanAnAreaCosts) {
    const Rect left{0, 0, 10, 10}, beside{12, 0, 10, 10}, far{200, 200, 10, 10};
    struct Case {
        const char* what;
        std::vector<Rect> areas;
        float cost;
        std::vector<Rect> joined;
    };
    for (const Case& each : std::vector<Case>{
             {"two close areas", {left, beside}, 100, {{0, 0, 22, 10}}},
             {"a union that adds as much as an area costs", {left, beside}, 20, {left, beside}},
             {"the closest pair first, then no more", {left, far, beside}, 100, {{0, 0, 22, 10}, far}},
             {"all of them where an area costs much", {left, far, beside}, 1e6f, {{0, 0, 210, 210}}},
             {"one area", {far}, 1e6f, {far}},
         }) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(joinedWhileCheaper(each.areas, each.cost), each.joined);
    }
}

/// Stands in for a window's buffers and the screen they are shown on. At a known age, `buffers` take turns and each
/// is shown whole; otherwise what the buffer held is lost at each present, and the window shows either all of it or,
/// if it `showsParts`, only what changed.
class StandInWindow {
public:
    struct Kind {
        int buffers = 1;
        bool ageKnown = true;
        bool showsParts = false;
    };

    StandInWindow(Gpu& gpu, Size pixels, Kind kind) : gpu_(gpu), pixels_(pixels), kind_(kind) {
        for (int i = 0; i < (kind.ageKnown ? kind.buffers : 1); ++i) buffers_.push_back(make(true));
        screen_ = make(false);
        gpu_.drawWindowInto(buffers_.front().framebuffer);
    }
    ~StandInWindow() {
        gpu_.drawWindowInto(0);
        for (Buffer& buffer : buffers_) drop(buffer);
        drop(screen_);
    }

    int age() const {
        const std::int64_t drawn = buffers_[current_].presentedAt;
        return kind_.ageKnown && drawn >= 0 ? static_cast<int>(presents_ - drawn) : 0;
    }
    bool showsParts() const { return kind_.showsParts; }

    void present(const Damage& changed) {
        if (changed.empty()) return;
        const std::vector<Rect> areas =
            changed.whole || !kind_.showsParts ? std::vector{Rect::of(pixels_)} : changed.areas;
        Buffer& back = buffers_[current_];
        glBindFramebuffer(GL_FRAMEBUFFER, back.framebuffer);
        glBindTexture(GL_TEXTURE_2D, screen_.color);
        for (const Rect& area : areas) {
            const auto [x, y, width, height] = std::array{static_cast<int>(area.x), static_cast<int>(area.y),
                                                          static_cast<int>(area.width), static_cast<int>(area.height)};
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, x, y, width, height);
        }
        back.presentedAt = presents_++;
        if (!kind_.ageKnown) {
            // Whatever it held is gone.
            glDisable(GL_SCISSOR_TEST);
            glColorMask(true, true, true, true);
            glClearColor(1, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        current_ = (current_ + 1) % buffers_.size();
        gpu_.drawWindowInto(buffers_[current_].framebuffer);
    }

    Bitmap screen() const {
        glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
        Bitmap shown(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height));
        glReadPixels(0, 0, shown.width, shown.height, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
        for (int y = 0; y < shown.height / 2; ++y)
            std::swap_ranges(&shown.at(0, y), &shown.at(0, y) + shown.width, &shown.at(0, shown.height - 1 - y));
        for (Color& pixel : shown.pixels) pixel.a = 255;
        return shown;
    }

private:
    struct Buffer {
        GLuint framebuffer = 0, color = 0, layers = 0;
        std::int64_t presentedAt = -1;
    };

    Buffer make(bool layered) const {
        Buffer buffer;
        const auto width = static_cast<GLsizei>(pixels_.width), height = static_cast<GLsizei>(pixels_.height);
        glGenTextures(1, &buffer.color);
        glBindTexture(GL_TEXTURE_2D, buffer.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &buffer.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffer.color, 0);
        if (layered) {
            constexpr GLenum depth24Stencil8 = 0x88F0;
            glGenRenderbuffers(1, &buffer.layers);
            glBindRenderbuffer(GL_RENDERBUFFER, buffer.layers);
            glRenderbufferStorage(GL_RENDERBUFFER, depth24Stencil8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer.layers);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer.layers);
        }
        // A buffer that was never drawn holds nothing of use either.
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | (layered ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
        return buffer;
    }
    static void drop(Buffer& buffer) {
        glDeleteFramebuffers(1, &buffer.framebuffer);
        glDeleteTextures(1, &buffer.color);
        if (buffer.layers) glDeleteRenderbuffers(1, &buffer.layers);
    }

    Gpu& gpu_;
    Size pixels_;
    Kind kind_;
    std::vector<Buffer> buffers_;
    Buffer screen_;
    std::size_t current_ = 0;
    std::int64_t presents_ = 0;
};

/// A small window with a white texture, to draw lists in part and whole.
class DrawingInPart : public testing::Test {
protected:
    DrawingInPart() { gpu.upload(white, 0, 0, Bitmap(2, 2, Color{})); }
    ~DrawingInPart() override { gpu.destroyTexture(white); }

    static int differing(const Bitmap& one, const Bitmap& other) {
        int count = 0;
        for (std::size_t i = 0; i < one.pixels.size(); ++i) count += !(one.pixels[i] == other.pixels[i]);
        return count;
    }

    /// What the screen shows of `after` drawn whole or only within `areas`, when `before` was drawn whole.
    Bitmap shownAfter(const DrawList& before, const DrawList& after, const std::vector<Rect>& areas) {
        StandInWindow stand(gpu, pixels, {1});
        gpu.draw(before, {}, true, false);
        stand.present(Damage::all());
        gpu.draw(after, areas, areas.empty(), false);
        stand.present(Damage::all());
        return stand.screen();
    }

    const Size pixels{64, 64};
    const Window window{{.headless = true, .size = pixels}};
    Gpu gpu;
    const TextureId white = gpu.createTexture(2, 2);
};

TEST_F(DrawingInPart, AreasThatOverlapGiveThePictureDrawnWhole) {
    // Blended layers, so that a layer drawn twice over a pixel shows.
    const DrawList list = listOf({{{0, 0, 64, 64}, {60, 0, 0, 120}, white},
                                  {{8, 8, 40, 40}, {0, 70, 0, 140}, white},
                                  {{20, 4, 30, 56}, {0, 0, 90, 160}, white}},
                                 pixels);
    const auto drawn = [&](const std::vector<Rect>& areas) {
        StandInWindow stand(gpu, pixels, {.ageKnown = false});
        gpu.draw(list, areas, areas.empty(), false);
        stand.present(Damage::all());
        return stand.screen();
    };
    const Bitmap whole = drawn({});
    for (const auto& areas : std::vector<std::vector<Rect>>{
             {{0, 0, 64, 40}, {0, 24, 64, 40}},
             {{0, 0, 64, 64}, {10, 10, 20, 20}},
             {{0, 0, 32, 64}, {32, 0, 32, 64}, {16, 16, 32, 32}},
         }) {
        EXPECT_EQ(differing(drawn(areas), whole), 0) << areas.size() << " areas";
    }
}

TEST_F(DrawingInPart, AreasApartGiveThePictureDrawnWhole) {
    // In one batch, quads within one area, within two side by side, and beyond them all, blended over one another,
    // so that a quad drawn twice, left out or drawn out of turn shows; then solid faces, the nearer first, and a face
    // before them that lay nearest of all the frame before, so that its depth shows where it is not cleared.
    const auto listWith = [&](Color small, float nearest) {
        return listOf({{{0, 0, 64, 64}, {40, 0, 0, 100}, white},
                       {{2, 2, 8, 8}, small, white},
                       {{6, 4, 40, 10}, {0, 60, 0, 120}, white},
                       {{14, 2, 12, 6}, small, white},
                       {{44, 44, 6, 6}, small, white},
                       {{24, 32, 12, 8}, small, white, BatchState::Stencil::Off, false, nearest},
                       {{4, 30, 10, 10}, {200, 0, 0, 255}, white, BatchState::Stencil::Off, false, -0.5f},
                       {{22, 30, 16, 6}, {0, 0, 200, 255}, white, BatchState::Stencil::Off, false, -0.5f},
                       {{8, 34, 10, 10}, small, white, BatchState::Stencil::Off, false, 0.5f}},
                      pixels, true);
    };
    const DrawList before = listWith({0, 0, 90, 150}, -0.9f), after = listWith({80, 80, 0, 200}, 0.8f);
    const auto shown = [&](const std::vector<Rect>& areas) { return shownAfter(before, after, areas); };
    const Bitmap whole = shown({});
    for (const auto& areas : std::vector<std::vector<Rect>>{
             {{0, 0, 20, 12}, {20, 0, 10, 12}, {40, 40, 12, 12}, {0, 28, 20, 18}, {20, 28, 10, 14}, {30, 28, 10, 14}},
             {{1, 1, 10, 10}, {13, 1, 14, 8}, {43, 43, 8, 8}, {2, 28, 18, 18}, {21, 29, 18, 12}},
             {{0, 0, 64, 20}, {40, 40, 20, 20}, {0, 26, 42, 30}},
         }) {
        EXPECT_EQ(differing(shown(areas), whole), 0)
            << areas.size() << " areas from (" << areas.front().x << ", " << areas.front().y << ")";
    }
}

TEST_F(DrawingInPart, ARunOfFacesFindsItsDepthClearedWhereverItsFirstBatchIsClipped) {
    // Over an opaque ground, which each area begins at, a run of faces begins with a batch clipped to the right and
    // goes on with a face on the left, where the frame before left a face nearer than it.
    const auto listWith = [&](Color left, float depth) {
        DrawList list = listOf({{{0, 0, 64, 64}, {40, 0, 0, 255}, white, BatchState::Stencil::Off, true},
                                {{40, 4, 20, 20}, {200, 0, 0, 255}, white, BatchState::Stencil::Off, false, 0.5f},
                                {{6, 22, 20, 20}, left, white, BatchState::Stencil::Off, false, depth}},
                               pixels);
        list.batches[1].state.scissor = {36, 0, 28, 64};
        return list;
    };
    const DrawList before = listWith({0, 200, 0, 255}, -0.9f), after = listWith({0, 0, 200, 255}, 0.5f);
    const auto shown = [&](const std::vector<Rect>& areas) { return shownAfter(before, after, areas); };
    const Bitmap whole = shown({});
    EXPECT_EQ(whole.at(16, 64 - 32), (Color{0, 0, 200, 255})) << "the nearer face of the frame before is gone";
    EXPECT_EQ(differing(shown({{2, 18, 28, 28}}), whole), 0) << "drawn only where the first batch is clipped away";
    EXPECT_EQ(differing(shown({{2, 18, 28, 28}, {38, 2, 24, 24}}), whole), 0) << "and there too";
    EXPECT_EQ(differing(shown({{2, 2, 60, 44}}), whole), 0) << "in one area that holds both";
}

TEST_F(DrawingInPart, WhatLiesUnderSolidFacesIsDrawnBehindThemOnlyWhereTheDepthIsTheFarthest) {
    // A blended square under a face, then in turn over one face and under another; and under a face over an opaque
    // ground that the area begins at, where the frame before left a face under the square but away from the face.
    using Stencil = BatchState::Stencil;
    const Quad square{{2, 2, 40, 40}, {0, 60, 0, 120}, white};
    const auto face = [&](Rect box, Color color, float depth) {
        return Quad{box, color, white, Stencil::Off, false, depth};
    };
    const Quad red = face({6, 6, 16, 16}, {200, 0, 0, 255}, 0.5f),
               blue = face({30, 30, 20, 20}, {0, 0, 200, 255}, 0.2f);
    const Quad ground{{0, 0, 64, 64}, {40, 0, 0, 255}, white, Stencil::Off, true};
    struct Case {
        const char* what;
        std::vector<Quad> before, after;
    };
    for (const Case& each : std::vector<Case>{
             {"under a face", {ground, square, blue}, {{{0, 0, 64, 64}, {40, 0, 0, 200}, white}, square, blue}},
             {"between two faces", {square, red, blue}, {{{0, 0, 64, 64}, {40, 0, 0, 200}, white}, red, square, blue}},
             {"over an opaque ground", {ground, square, red}, {ground, square, blue}},
         }) {
        const DrawList before = listOf(each.before, pixels), after = listOf(each.after, pixels);
        const Bitmap whole = shownAfter(before, after, {});
        EXPECT_EQ(differing(shownAfter(before, after, {{0, 0, 64, 64}}), whole), 0) << each.what;
        EXPECT_EQ(differing(shownAfter(before, after, {{0, 0, 30, 64}, {30, 0, 34, 64}}), whole), 0) << each.what;
    }
}

/// Plays the client while drawing only what changes into a window's buffers, and compares what the screen shows with
/// the whole picture.
class Redrawing : public testing::TestWithParam<StandInWindow::Kind> {
protected:
    Redrawing() {
        game_.afterEachFrame([this] {
            renderer_.prepare(pixels_);
            const Damage& damage = renderer_.damage();
            partial_ += !damage.whole && !damage.empty();
            renderer_.submit(stand_.age(), stand_.showsParts());
            stand_.present(renderer_.changed());
            underlaid_ += renderer_.underlaid() > 0;
            covered_ += renderer_.gpu().coveredAreas() > 0;
        });
    }
    ~Redrawing() override { game_.afterEachFrame({}); }

    void expectWholePicture(const char* where) {
        const Bitmap shown = stand_.screen();
        const Bitmap whole = renderer_.snapshot(pixels_);
        int differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += !(shown.pixels[i] == whole.pixels[i]);
        EXPECT_EQ(differing, 0) << where;
    }

    const Size pixels_{640, 1136};
    Window window_{{.headless = true, .size = pixels_}};
    Renderer renderer_;
    StandInWindow stand_{renderer_.gpu(), pixels_, GetParam()};
    Game game_;
    int partial_ = 0;
    /// Frames whose still layers were copied from the underlay instead of drawn.
    int underlaid_ = 0;
    /// Frames in which some changed area was covered by an opaque quad, so that nothing under it was drawn.
    int covered_ = 0;
};

TEST_P(Redrawing, LeavesTheScreenAsAWholeRedrawWouldOverManyFramesOfAMovingScreen) {
    game_.wait(3);
    expectWholePicture("on the home page, where the hero idles, the halo pulses and embers fly");
    game_.tap("Bag");
    game_.drag({160, 300}, {160, 200});
    game_.wait(1);
    expectWholePicture("on the bag, after a scroll");
    game_.tap("Home");
    game_.open("login/GameNotice");
    game_.wait(2);
    expectWholePicture("with the welcome box open");
    EXPECT_GT(partial_, 100) << "most frames changed only a part";
    if (!GetParam().ageKnown && !GetParam().showsParts) return;
    EXPECT_GT(underlaid_, 50) << "the backdrops under the hero and under the box were kept apart";
    EXPECT_GT(covered_, 20) << "within the box, drawing began at its opaque middle";
}

// One buffer that keeps its picture, as without a display; two and three that take turns, as most windows have; and
// a buffer of unknown age, shown whole, or only in the parts that changed.
INSTANTIATE_TEST_SUITE_P(WindowBuffers, Redrawing,
                         testing::Values(StandInWindow::Kind{1}, StandInWindow::Kind{2}, StandInWindow::Kind{3},
                                         StandInWindow::Kind{.ageKnown = false},
                                         StandInWindow::Kind{.ageKnown = false, .showsParts = true}));

}  // namespace
}  // namespace kiv
