/*
 * Times the game's frames, openings and starts, reads its memory, idle cost and leaks, and sets
 * several of them against the plain loop of bench/bare.cpp. runBenchmark takes the whole set: the
 * starts, the bare loop and the window figures come from child processes, the rest from a
 * Benchmark, whose methods play a Driver and hand its frames to a Renderer over one headless
 * window. The child for the window figures ends up in runInWindow, and its lines of the form "name
 * value" are picked out of what it printed. The other entry points repeat single measurements.
 */
#include "bench.h"

#include <fnmatch.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/frame_loop.h"
#include "driver/registry.h"
#include "driver/survey.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "measure.h"

namespace kiv {
namespace {

constexpr Size pixels{640, 1136};
constexpr int framesMeasured = 240;
constexpr std::string_view busiestScreen = "team/BagFull";
/// The letter whose opening is timed, in bytes of markup.
constexpr std::size_t letterBytes = 100 * 1024;
/// A window left alone: how long it is given to settle, and how long it is watched.
constexpr double secondsUntilRest = 3;
constexpr double secondsAtRest = 10;

struct Bare {
    double frameMs = 0;
    double residentMb = 0;
};

/// Runs a program that was built beside this one, and returns what it prints.
std::string runSibling(const std::string& program, const std::string& arguments) {
    // The link leads to the running binary, so the sibling is found whatever the working directory
    // or the search path.
    const auto path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    // A quote inside the path would end the quoted word, so a'b is written a'\''b. The arguments
    // are read by the shell as they stand, which is how startOverBare can add a redirection.
    FILE* pipe = popen(format("exec '%s' %s", replaceAll(path.string(), "'", "'\\''"), arguments).c_str(), "r");
    std::string printed;
    for (int letter; pipe && (letter = std::fgetc(pipe)) != EOF;) printed += static_cast<char>(letter);
    // pclose waits for the program to end. A status other than 0 counts as a failure even if
    // something was printed, and the printed text is then dropped.
    if (!pipe || pclose(pipe) != 0) throw Error(format("%s failed", program));
    return printed;
}

Bare measureBare() {
    const auto words = split(runSibling("kiv-bare", std::to_string(framesMeasured)), " ");
    return {parseNumber(words.front()).value_or(0), parseNumber(words.back()).value_or(0)};
}

/// What the frame loop takes of all processors in `window` while nobody touches the game: first left to settle, then
/// watched.
double shareAtRest(Window& window, Driver& game, std::string_view what) {
    Renderer renderer;
    FrameLoop loop(window, renderer);
    const auto playFor = [&](double seconds) {
        const double end = nowMs() + seconds * 1000;
        // The loop calls the first function for each frame it plays and asks the second whether to
        // go on. It returns only after its drawing thread, if it has one, is done, so the last
        // frame's drawing falls between the readings below.
        loop.run([&] { game.frames(1); }, [&] { return nowMs() < end; });
    };
    playFor(secondsUntilRest);
    const double processor = processorMs(), own = threadProcessorMs(), wall = nowMs();
    playFor(secondsAtRest);
    // Processor time of all threads over wall time: 500 ms spent in 10,000 ms gives 0.05. Two
    // threads busy throughout would give 2, so the share can exceed 1.
    const double share = (processorMs() - processor) / (nowMs() - wall);
    // Divided by wall time as well, so this too is a share of one processor and not a fraction of
    // `share`.
    const double ownShare = (threadProcessorMs() - own) / (nowMs() - wall);
    std::printf("at rest on %s: %.3f of a processor, %.3f of it on the main thread\n", std::string(what).c_str(), share,
                ownShare);
    return share;
}

/// Over the frames of a second and a half at rest on the first screen: how many pixels were drawn again for each pixel
/// that differs from the frame before, from the pictures read back after each frame.
double redrawnOverChanged(Window& window, const Driver::Options& options) {
    constexpr int framesWatched = 90;
    Driver first({.profile = Profile::New, .start = Driver::Start::Login, .seed = options.seed});
    Renderer renderer;
    const Size size = window.pixels();
    double redrawn = 0;
    const auto draw = [&] {
        if (!renderer.prepare(size)) return;
        renderer.submit(window.bufferAge(), window.presentsParts());
        const Damage& drawn = renderer.changed();
        // A whole redraw of 640 × 1136 adds 727,040 pixels. Otherwise the areas are summed, and a
        // pixel that lies in two of them counts twice.
        if (drawn.whole) redrawn += size.width * size.height;
        for (const Rect& area : drawn.areas) redrawn += area.width * area.height;
    };
    const auto readBack = [&] {
        return renderer.gpu().readPixels(static_cast<int>(size.width), static_cast<int>(size.height), false);
    };
    first.afterEachFrame([&] {
        draw();
        window.present(renderer.changed());
    });
    first.wait(secondsUntilRest);
    // The frames drawn while the screen settled were added too, and are dropped here.
    redrawn = 0;
    double differing = 0;
    Bitmap before = readBack();
    first.afterEachFrame([&] {
        draw();
        Bitmap after = readBack();
        // A pixel counts once for each frame in which it differs, just as `redrawn` grows with
        // each frame that draws it again. Both pictures have the same size, since `size` is read
        // once.
        for (std::size_t i = 0; i < after.pixels.size(); ++i) differing += !(after.pixels[i] == before.pixels[i]);
        before = std::move(after);
        window.present(renderer.changed());
    });
    first.frames(framesWatched);
    // The callback refers to locals that are destroyed before `first` is, so it is taken off while
    // they still exist.
    first.afterEachFrame({});
    std::printf("at rest on the first screen, %.0f pixels drawn again and %.0f that differ over %d frames\n", redrawn,
                differing, framesWatched);
    // A screen on which nothing differs is divided by 1: 500 pixels drawn again and none changed
    // give 500, not infinity.
    return redrawn / std::max(differing, 1.0);
}

// Holds one headless window for its whole life, and the renderers made in its methods submit their
// frames with that window's buffer age. Where a method makes its own renderer, it declares it
// before the driver, so that the driver, whose callbacks refer to the renderer, is destroyed
// first.
class Benchmark {
public:
    explicit Benchmark(const Driver::Options& options) : options_(options) {}

    /// Comes first, while the process has done nothing else.
    double memoryAfterEveryScreen() {
        // One renderer serves all the screens while each gets a new game, so whatever the renderer
        // keeps from one screen to the next is part of the figure.
        Renderer renderer;
        double resident = 0;
        for (const ScreenSample& sample : registeredScreens()) {
            Driver game(optionsFor(sample));
            shareWindow(renderer);
            game.open(sample.name);
            drawFrame(renderer);
            // Overwritten at each screen: the result is the memory held after the last one, while
            // its game still exists, and not the highest value on the way.
            resident = residentMb();
        }
        return resident;
    }

    // `ownMs` covers a step of the game and the preparing of its picture; `drawnMs` covers a step
    // and a whole redraw, including the wait until the drawing is finished.
    struct Frame {
        double ownMs;
        double drawnMs;
        int drawCalls;
    };

    Frame frameOf(std::string_view screen) {
        Renderer renderer;
        Driver game(options_);
        game.open(screen);
        game.wait(1);
        // Drawn once ahead of the clock, so that work done only for a first picture stays out of
        // both medians.
        drawFrame(renderer);
        const double own = medianMs(framesMeasured, [&] {
            game.frames(1);
            renderer.prepare(pixels);
        });
        const double drawn = medianMs(framesMeasured, [&] {
            game.frames(1);
            drawFrame(renderer);
        });
        std::printf("%s: %.3f ms of our own, %.2f ms drawn, %d draw calls\n", std::string(screen).c_str(), own, drawn,
                    renderer.drawCalls());
        return {own, drawn, renderer.drawCalls()};
    }

    /// The slowest screens, the first time and the second.
    std::pair<double, double> slowestOpenings() {
        std::vector<std::pair<double, std::string>> cold, warm;
        for (const ScreenSample& sample : registeredScreens()) {
            if (sample.name.starts_with("figures/")) continue;
            Renderer renderer;
            Driver game(optionsFor(sample));
            shareWindow(renderer);
            drawFrame(renderer);
            // The first opening is outside the try block below: an error here ends the whole
            // measurement, while one in the second opening only leaves the screen out of the warm
            // list.
            cold.emplace_back(opening(game, renderer, sample), sample.name);
            if (sample.profile == Profile::New) continue;
            try {
                // The screen is drawn before the game leaves it for page 1, so that the second
                // opening follows one that was really shown.
                drawFrame(renderer);
                game.page(1);
                warm.emplace_back(opening(game, renderer, sample), sample.name);
            } catch (const Error&) {
                std::printf("%s does not open twice on one account\n", sample.name.c_str());
            }
        }
        return {slowest("cold", cold), slowest("warm", warm)};
    }

    /// Each screen that fits, opened once and then `rounds` times again on the same account, slowest first.
    void openingsOf(const std::string& pattern, int rounds) {
        std::vector<std::pair<double, std::string>> warm;
        for (const ScreenSample& sample : registeredScreens()) {
            // Without FNM_PATHNAME a star also matches a slash, so 'map*' fits "map/MapPOPUP".
            // FNM_EXTMATCH adds alternatives such as 'map/@(A|B)'.
            if (fnmatch(pattern.c_str(), sample.name.c_str(), FNM_EXTMATCH) != 0) continue;
            Renderer renderer;
            Driver game(optionsFor(sample));
            shareWindow(renderer);
            drawFrame(renderer);
            const double cold = opening(game, renderer, sample);
            std::vector<double> times;
            // Screens of a new account are opened only once. Their list of times stays empty, as
            // it does with 0 rounds, and the line below then prints 0 for both warm figures.
            for (int round = 0; round < rounds && sample.profile != Profile::New; ++round) {
                drawFrame(renderer);
                game.page(1);
                times.push_back(opening(game, renderer, sample));
            }
            std::ranges::sort(times);
            // With an even number of rounds this is the upper of the two middle values: index 2 of
            // 4.
            std::printf("%s: cold %.1f ms, warm median %.1f ms, best %.1f ms\n", sample.name.c_str(), cold,
                        times.empty() ? 0 : times[times.size() / 2], times.empty() ? 0 : times.front());
        }
    }

    /// Tap to the first frame of a letter of that much markup, as an opening is timed.
    double letterOpeningMs(std::size_t bytes) {
        Renderer renderer;
        Driver game(options_);
        shareWindow(renderer);
        std::string markup;
        for (int line = 0; markup.size() < bytes; ++line) {
            markup += format("<cl=%d fs=1 con=Line %d of a long letter, in a colour of its own.>%s", line % 5 + 1, line,
                             line % 4 == 3 ? "</p>" : "");
        }
        game.set("mails 0");
        game.set("mail " + markup);
        game.tap("pressedMail");
        game.wait(1);
        drawFrame(renderer);
        // Only the tap and the frames until "GiftDetail" are timed; setting up the mail and
        // drawing the page before it are already over.
        const double ms = timedOpening(game, renderer, [&] {
            game.tap("btnDetail");
            game.until("GiftDetail");
        });
        std::printf("a letter of %zu KB of markup opens in %.1f ms\n", bytes / 1024, ms);
        return ms;
    }

    // Returns the median time of a frame while a chat of that many lines is being scrolled.
    // runBenchmark divides the figure for 250 lines by that for 25, so a value near 1 means that a
    // longer chat costs no more per frame.
    double scrollingMs(int lines) {
        Renderer renderer;
        Driver game(options_);
        game.set(format("chat-lines %d", lines));
        game.open("chat/MainHomeChatMain");
        game.wait(5);
        int frame = 0;
        return medianMs(framesMeasured, [&] {
            // The wheel turns round every 20 frames, so the scrolling goes back and forth: frames
            // 1 to 19 give 19 / 20 % 2 = 0 and so -8, frames 20 to 39 give 8, and frame 40 gives
            // -8 again.
            director().wheel(canvasCenter, {0, ++frame / 20 % 2 ? 8 : -8});
            game.frames(1);
            renderer.prepare(pixels);
        });
    }

    /// The share of one processor that the frame loop takes while nobody touches the window.
    double idleShare(std::string_view screen) {
        Driver game(options_);
        if (!screen.empty()) game.open(screen);
        return shareAtRest(window_, game, screen.empty() ? "the home page" : screen);
    }

    /// The same on the login screen of a new account, as the game starts.
    double idleOnFirstScreen() {
        Driver first({.profile = Profile::New, .start = Driver::Start::Login, .seed = options_.seed});
        return shareAtRest(window_, first, "the first screen");
    }

    double redrawnOverChangedAtRest() { return redrawnOverChanged(window_, options_); }

    // Plays the same round of pages twice and compares the objects alive after each part. The sum
    // lets one kind offset another: 3 more nodes and 1 texture fewer count as 2.
    int leakedOverPageChanges(int changes) {
        constexpr std::array pages{2, 3, 5, 26, 27, 29, 10, 1};
        Renderer renderer;
        Driver game(options_);
        const auto tour = [&](int count) {
            for (int i = 0; i < count; ++i) {
                game.page(pages[i % pages.size()]);
                renderer.prepare(pixels);
                renderer.sharpen();
            }
            // The count is taken ten seconds after the last change, which gives what the pages
            // left running time to end.
            game.wait(10);
            return std::array{Node::alive(), Registration::alive(), renderer.gpu().textureCount()};
        };
        // Sixteen changes visit each of the eight pages twice, so things that are made once and
        // kept already exist at the first count. Both tours should end on the same page: 16 and
        // 1000 are multiples of 8, so each stops at page 1. With another count, the difference
        // between two pages would look like a leak.
        const auto before = tour(2 * pages.size());
        const auto after = tour(changes);
        std::printf("gained over %d page changes: %d nodes, %d listeners and timers, %d textures\n", changes,
                    after[0] - before[0], after[1] - before[1], after[2] - before[2]);
        return after[0] + after[1] + after[2] - before[0] - before[1] - before[2];
    }

private:
    // Only the seed is taken over from `options_`, and the profile is the one the sample asks for;
    // other options keep their defaults.
    Driver::Options optionsFor(const ScreenSample& sample) const {
        return {.profile = sample.profile, .seed = options_.seed};
    }

    /// A screen that takes a screenshot would otherwise make the driver open a second window.
    void shareWindow(Renderer& renderer) {
        // The function keeps a reference to `renderer`, which therefore has to live as long as the
        // game may take screenshots. The time spent is added up so that timedOpening can subtract
        // it.
        runtime().saveScreenshot = [this, &renderer](const std::string& file) {
            screenshotMs_ += medianMs(1, [&] { renderer.snapshot(pixels).savePng(file); });
        };
    }

    /// A whole picture, as when everything moves, whatever the renderer kept of the last.
    void drawFrame(Renderer& renderer) {
        // The order matters: the picture is prepared for this size, then marked to be redrawn
        // whole, then submitted. The wait at the end brings the drawing itself into the time a
        // caller measures.
        renderer.prepare(pixels);
        renderer.sharpen();
        renderer.redrawAll();
        renderer.submit(window_.bufferAge());
        renderer.gpu().finish();
    }

    double opening(Driver& game, Renderer& renderer, const ScreenSample& sample) {
        return timedOpening(game, renderer, [&] { game.open(sample.name); });
    }

    /// A tap builds a screen in one frame and may show it only in the next, so the costliest two frames in a row count.
    double timedOpening(Driver& game, Renderer& renderer, const std::function<void()>& open) {
        // Uploads are the driver's work, and a screenshot is the game core's.
        const auto ownMs = [&] { return nowMs() - renderer.gpu().uploadSeconds() * 1000 - screenshotMs_; };
        // `ownMs` works as a clock that leaves out uploads and screenshots: when either takes 40
        // ms, it does not advance by them. Only differences between its readings mean anything.
        double mark = ownMs(), previous = 0, worst = 0;
        game.afterEachFrame([&] {
            renderer.prepare(pixels);
            const double now = ownMs();
            // The time since the last frame's mark, so it holds both the step of the game and the
            // preparing above.
            const double cost = now - std::exchange(mark, now);
            // `previous` gives the cost of the frame before and takes this one's. Costs of 5, 30,
            // 20 and 4 ms make pairs of 5, 35, 50 and 24, and the result is 50.
            worst = std::max(worst, cost + std::exchange(previous, cost));
        });
        try {
            open();
        } catch (const Error&) {
            // The callback refers to locals of this call and must not outlive it, also when
            // opening fails: slowestOpenings catches the error and goes on.
            game.afterEachFrame({});
            throw;
        }
        game.afterEachFrame({});
        return worst;
    }

    // Prints at most the twelve slowest and returns the slowest of them all. `times` must hold at
    // least one entry, since its front is read.
    static double slowest(const char* kind, std::vector<std::pair<double, std::string>> times) {
        std::ranges::sort(times, std::greater());
        for (std::size_t i = 0; i < std::min<std::size_t>(times.size(), 12); ++i) {
            std::printf("opening %s: %.1f ms %s\n", kind, times[i].first, times[i].second.c_str());
        }
        return times.front().first;
    }

    Driver::Options options_;
    double screenshotMs_ = 0;
    Window window_{{.headless = true, .size = pixels}};
};

/// The figures of a window on the display, as a player has it. SDL keeps one kind of window to a process, so these
/// are measured in a program of their own: this one, run again.
std::string windowFigures() {
    try {
        return runSibling("kiv-dev", "bench --in-window");
    } catch (const Error& error) {
        // The failure becomes text in place of the figures, so the benchmark goes on. figureIn
        // then finds no such name, and the closing lines for the window are left out.
        return format("no window figures: %s\n", error.what());
    }
}

/// The figure of that name among lines "name value", or nothing.
std::optional<double> figureIn(const std::string& printed, std::string_view name) {
    for (const std::string& line : split(printed, "\n")) {
        // The space after the name keeps it from matching a longer one: "window_frame" does not
        // fit "window_frame_vs_bare 1.2". The first line that fits decides, even if its value is
        // not a number.
        if (line.starts_with(std::string(name) + " ")) return parseNumber(line.substr(name.size() + 1));
    }
    return std::nullopt;
}

/// As a player starts the game every time but the first: on a data folder that it has started on before. The first
/// start, on an empty folder, is told apart.
double startOverBare() {
    // An odd number, so that index 9 / 2 = 4 is the true middle of the sorted times.
    constexpr int runs = 9;
    const auto start = [](const std::string& data) {
        runSibling("kiv", format("--headless --frames 1 --data '%s' 2>&1", data));
    };
    const TemporaryFolder data;
    // This start is not timed: it fills the folder, so that the timed ones below find it already
    // used.
    start(data.path());
    // Taken in turns, so that what else the machine does weighs on all three alike.
    std::vector<double> bares, firsts, owns;
    for (int run = 0; run < runs; ++run) {
        bares.push_back(medianMs(1, [] { runSibling("kiv-bare", "1"); }));
        // The temporary folder lives until the end of the whole expression, hence until the
        // program has ended. Making and removing it are within the time.
        firsts.push_back(medianMs(1, [&] { start(TemporaryFolder().path()); }));
        owns.push_back(medianMs(1, [&] { start(data.path()); }));
    }
    for (std::vector<double>* times : {&bares, &firsts, &owns}) std::ranges::sort(*times);
    const double bare = bares[runs / 2], first = firsts[runs / 2], own = owns[runs / 2];
    std::printf("start: %.0f ms (the first, on an empty data folder: %.0f ms), bare %.0f ms\n", own, first, bare);
    return own / bare;
}

}  // namespace

void runBenchmark(const Driver::Options& options) {
    // The starts and the window figures are measured in child processes. This process therefore
    // has neither a window nor a game of its own until the memory is read below.
    const double start = startOverBare();
    const std::string inWindow = windowFigures();
    std::printf("%s", inWindow.c_str());
    Benchmark benchmark(options);
    const double resident = benchmark.memoryAfterEveryScreen();
    const Bare bare = measureBare();
    std::printf("bare: %.2f ms a frame, %.0f MB resident\n", bare.frameMs, bare.residentMb);
    const Benchmark::Frame frame = benchmark.frameOf(busiestScreen);
    for (const char* screen : {"team/BagGoodsFull", "home/MainHome", "map/MapPOPUP"}) benchmark.frameOf(screen);
    const auto [cold, warm] = benchmark.slowestOpenings();
    const double letter = benchmark.letterOpeningMs(letterBytes);
    const double scrolling = benchmark.scrollingMs(250) / benchmark.scrollingMs(25);
    const int leaked = benchmark.leakedOverPageChanges(1000);
    const double idle = benchmark.idleShare("");
    for (const char* screen : {"team/Bag", "login/GameNotice"}) benchmark.idleShare(screen);
    benchmark.idleOnFirstScreen();
    const double redrawn = benchmark.redrawnOverChangedAtRest();

    std::printf("\nframe_cpu_ms %.2f\nframe_vs_bare %.2f\ndraw_calls %d\n", frame.ownMs, frame.drawnMs / bare.frameMs,
                frame.drawCalls);
    std::printf("open_warm_ms %.1f\nopen_cold_ms %.1f\nletter_100kb_ms %.1f\nstart_vs_bare %.2f\n", warm, cold, letter,
                start);
    std::printf("memory_over_bare_mb %.0f\nscroll_250_vs_25 %.2f\nleaked_objects %d\nidle_cpu_share %.3f\n",
                resident - bare.residentMb, scrolling, leaked, idle);
    std::printf("rest_redrawn_vs_changed %.2f\n", redrawn);
    for (const char* name : {"window_frame_vs_bare", "window_idle_cpu_share"}) {
        if (const auto figure = figureIn(inWindow, name)) std::printf("%s %.3f\n", name, *figure);
    }
}

void runStart() { std::printf("start_vs_bare %.2f\n", startOverBare()); }

void runInWindow(const Driver::Options& options, const std::string& idleOn) {
    std::unique_ptr<Window> window;
    try {
        // A failure to open the window is printed and the function returns normally, so a caller
        // that reads the output gets the message rather than an error.
        window = std::make_unique<Window>(Window::Options{.size = pixels});
    } catch (const Error& error) {
        std::printf("%s\n", error.what());
        return;
    }
    // The bare loop always asks for 640 × 1136, so with a window of another size the two would not
    // draw the same number of pixels.
    if (window->pixels() != pixels) {
        std::printf("the display gave a window of %.0f × %.0f, not %.0f × %.0f\n", window->pixels().width,
                    window->pixels().height, pixels.width, pixels.height);
        return;
    }
    const char* display = std::getenv("DISPLAY");
    std::printf("in a window on display %s, %s\n", display ? display : "(none named)",
                window->presentsParts()   ? "presenting only what changed"
                : window->bufferAge() > 0 ? "whose buffers say their age"
                                          : "whose buffers' age is unknown");
    // A name other than "first" measures that screen alone, "home" being the page on which the
    // game starts. An empty name passes both branches and leads to the whole set of window
    // figures.
    if (idleOn == "home" || (!idleOn.empty() && idleOn != "first")) {
        Driver game(options);
        if (idleOn != "home") game.open(idleOn);
        shareAtRest(*window, game, idleOn == "home" ? "the home page, in the window" : idleOn + ", in the window");
        return;
    }
    if (idleOn == "first") {
        double share = 0;
        {
            // The inner scope ends this game before redrawnOverChanged starts one of its own on
            // the same window.
            Driver first({.profile = Profile::New, .start = Driver::Start::Login, .seed = options.seed});
            share = shareAtRest(*window, first, "the first screen, in the window");
        }
        std::printf("window_idle_cpu_share %.3f\nrest_redrawn_vs_changed %.2f\n", share,
                    redrawnOverChanged(*window, options));
        return;
    }
    // Taken in turns, so that what else the machine does weighs on both alike.
    constexpr int rounds = 5;
    std::vector<double> bares, drawns;
    {
        Renderer renderer;
        Driver game(options);
        game.open(busiestScreen);
        game.wait(1);
        for (int round = 0; round < rounds; ++round) {
            // 240 frames over 5 rounds are 48 for each side in a round. Each round yields a
            // median, and the middle one of the five is taken below.
            const std::string printed = runSibling("kiv-bare", format("%d --window", framesMeasured / rounds));
            bares.push_back(parseNumber(split(printed, " ").front()).value_or(0));
            drawns.push_back(medianMs(framesMeasured / rounds, [&] {
                game.frames(1);
                renderer.prepare(pixels);
                renderer.sharpen();
                renderer.redrawAll();
                renderer.submit(window->bufferAge(), window->presentsParts());
                // Presenting comes before the wait, as in the bare loop, so that both times
                // include the swap and the drawing.
                window->present(renderer.changed());
                renderer.gpu().finish();
            }));
        }
    }
    std::ranges::sort(bares);
    std::ranges::sort(drawns);
    const double bare = bares[rounds / 2], drawn = drawns[rounds / 2];
    std::printf("%s drawn whole and presented: %.2f ms, the bare loop swapped: %.2f ms\n",
                std::string(busiestScreen).c_str(), drawn, bare);
    double idle = 0;
    {
        Driver first({.profile = Profile::New, .start = Driver::Start::Login, .seed = options.seed});
        idle = shareAtRest(*window, first, "the first screen, in the window");
    }
    {
        Driver home(options);
        shareAtRest(*window, home, "the home page, in the window");
    }
    // runBenchmark looks these two names up in the printed text, so a name changed here has to
    // change there too.
    std::printf("window_frame_vs_bare %.3f\nwindow_idle_cpu_share %.3f\n", drawn / bare, idle);
}

void runOpenings(const Driver::Options& options, const std::string& pattern, int rounds) {
    Benchmark(options).openingsOf(pattern, rounds);
}

void runLetter(const Driver::Options& options) {
    std::printf("letter_100kb_ms %.1f\n", Benchmark(options).letterOpeningMs(letterBytes));
}

void runIdle(const Driver::Options& options, const std::string& screen) {
    Benchmark benchmark(options);
    if (screen != "first") {
        // idleShare takes an empty name for the home page, so "home" is translated and never
        // opened as a screen.
        benchmark.idleShare(screen == "home" ? "" : screen);
        return;
    }
    benchmark.idleOnFirstScreen();
    std::printf("rest_redrawn_vs_changed %.2f\n", benchmark.redrawnOverChangedAtRest());
}

}  // namespace kiv
