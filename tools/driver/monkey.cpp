#include "driver/monkey.h"

#include <array>
#include <fstream>

#include "driver/script.h"
#include "driver/survey.h"

namespace kiv {
namespace {

/// Touches on one unchanged stack of screens before the monkey calls it a dead end.
constexpr int patience = 500;
/// These have no way out by design: a login whose update was declined, and a match that the core never answers.
constexpr std::array<std::string_view, 2> deadEnds{"GameLogin", "MapBattleMatchNet"};
constexpr std::array<std::string_view, 9> phrases{
    "Mira",        "hello there", "%s%d%n",    "<cl=2 con=x>",
    "{a}<b>$$#^^", "龙骑士★",     "\\b\\b\\b", "a-very-long-line-of-text-without-a-blank",
    "Bo\\n"};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    std::string touch() {
        if (director().focus() && random_.chance(0.7)) return format("type %s", random_.pick(phrases));
        const Vec2 at = random_.chance(0.85) ? onControl() : anywhere();
        const double kind = random_.unit();
        if (kind < 0.86) return format("tap %.1f %.1f", at.x, at.y);
        if (kind < 0.90) return format("hold %.1f %.1f 0.5", at.x, at.y);
        const Vec2 to = anywhere();
        return format("drag %.1f %.1f %.1f %.1f 0.2", at.x, at.y, to.x, to.y);
    }

    /// Often none, so that taps land on what is still opening or closing.
    double pause() { return random_.pick(std::array{0.0, 0.0, 0.1, 0.3, 0.3, 0.6, 1.2}); }

private:
    Vec2 anywhere() { return {random_.between(0, 320), random_.between(0, 568)}; }

    /// Each kind of control is as likely as another, or a full bag would get all the taps.
    Vec2 onControl() {
        std::map<std::string, std::vector<Vec2>> kinds;
        for (const Control* control : survey::liveControls()) {
            const Vec2 center = control->sceneBox().center();
            if (control->hit(center)) kinds[survey::describe(*control)].push_back(center);
        }
        // The tab bar takes its touches itself, and under the tutorial's mask only the ring takes any.
        for (const Node* tab : survey::matches("MainUIControls/caption"))
            kinds["tab"].push_back(tab->sceneBox().center());
        for (const Node* ring : survey::matches("GuideMask/GuideCycleLight"))
            kinds["ring"].push_back(ring->toScene({}));
        if (kinds.empty()) return anywhere();
        return random_.pick(std::next(kinds.begin(), random_.between(0, static_cast<int>(kinds.size()) - 1))->second);
    }

    Random random_;
};

}  // namespace

std::optional<std::string> runMonkey(const Driver::Options& options, int touches, const std::string& scriptFile) {
    std::ofstream script(scriptFile);
    try {
        Driver game(options);
        Monkey monkey(options.seed);
        const auto play = [&](const std::string& line) {
            script << line << std::endl;
            runScriptLine(game, line);
        };
        std::vector<std::string> screens;
        for (int done = 0, unchanged = 0; done < touches; ++done) {
            play(monkey.touch());
            if (const double pause = monkey.pause(); pause > 0) play(format("wait %.1f", pause));
            game.clearJournal();

            std::vector<std::string> now = survey::screens();
            unchanged = now == screens ? unchanged + 1 : 0;
            screens = std::move(now);
            if (unchanged < patience) continue;
            if (std::ranges::find_first_of(screens, deadEnds) == screens.end())
                return "No touch leaves this screen:\n" + game.tree();
            play("restart");
            unchanged = 0;
        }
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace kiv
