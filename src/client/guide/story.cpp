#include "client/screen.h"
#include "client/widgets/request_guard.h"

namespace kiv {
namespace {

constexpr int pageCount = 8;
constexpr LanguageId firstPageText = 5543;
constexpr double fadeSeconds = 1.5;

/// Where the story stands, and its pages' texts as they were when it was first told. Both outlive the scene.
struct StoryProgress {
    StoryProgress() {
        for (int page = 0; page < pageCount; ++page) texts[page] = language(firstPageText + page);
    }

    int page = 1;
    std::array<std::string, pageCount> texts;
};

/// When each of a page's lines fades in and, to make room for later ones, out; and when the prompt follows.
struct Pacing {
    std::array<double, 4> fadeIn;
    std::optional<double> firstTwoFadeOut;
    double prompt;
};

Pacing pacingFor(std::size_t lines) {
    if (lines <= 2) return {{0, 1}, std::nullopt, 2.5};
    if (lines == 3) return {{0, 1, 3.5}, 3.5, 5};
    return {{0, 1, 4.5, 5.5}, 3.5, 6};
}

NodePtr creatStoryOn() {
    auto prompt = makeNode<Layout>("StoryGoOn");
    prompt->label("lblStrGoOn").setText(language(5557));
    return prompt;
}

NodePtr createLight() { return makeNode<Layout>("StoryOutlineLight"); }

void askForFirstBattle() {
    animationCache().clear();
    kivPlayerInfo->setPlayerRole(RoleId::Warrior);
    kivSocket->SendGameFightStageInfo(castle::opening, 0);
}

/// Eight pages, each turned by a touch, and then the first battle.
class Story final : public Layout {
public:
    Story() : Layout("StoryOutline") {
        node("goOn").add(creatStoryOn());
        page() = std::min(page(), pageCount);
        showPage();
        bind("pressedSkip", askForFirstBattle);
        onTouch({.began = [this](const Touch&) {
            turnPage();
            return Claim::Swallow;
        }});
    }

private:
    static int& page() { return shared<StoryProgress>().page; }

    void turnPage() {
        playSound("UI_click");
        if (++page() > pageCount) {
            hidePrompt();
            askForFirstBattle();
            // The touch has asked for the battle: the same finger's bounce must not ask again.
            director().endPress(doubleTapSeconds);
            return;
        }
        play(format("story%d", page()));
        showPage();
    }

    void showPage() {
        startEffect();
        showLines({shared<StoryProgress>().texts[page() - 1]});
    }

    void startEffect() {
        if (page() == 3) {
            node("light").add(createLight());
            loop("thunderAnimation", *GetCacheAnimation("icon_story_lightning.plist", "lightning_", 24));
        } else if (page() == 6) {
            loop("fireAnimation", *GetCacheAnimation("icon_story_fire.plist", "fire_", 19));
        } else if (page() == 7) {
            sprite("lightAnimation").run(act::forever(act::animate(*buildLight())));
        }
    }

    /// Page 7 makes its light afresh, thirty frames at a fifteenth of a second, and leaves it in the cache.
    static FrameAnimationPtr buildLight() {
        constexpr int lastFrame = 29;
        kivDocInfo->LoadSpritePlist("light_0.png");
        auto light = std::make_shared<FrameAnimation>();
        for (int i = 0; i <= lastFrame; ++i) light->frames.push_back(format("light_%d.png", i));
        light->delay = 1.0 / 15;
        animationCache().store("light_", light);
        return light;
    }

    void loop(std::string_view outlet, const FrameAnimation& animation) {
        sprite(outlet).run(act::forever(act::animate(animation)));
    }

    void showLines(const std::vector<std::string>& lines) {
        const Pacing pacing = pacingFor(lines.size());
        for (std::size_t i = 0; i < pacing.fadeIn.size(); ++i) {
            Label& line = label(format("label%d", i + 1));
            line.stopActions();
            line.setText(i < lines.size() ? lines[i] : "");
            line.setOpacity(0);
            line.run(act::sequence({act::delay(pacing.fadeIn[i]), act::fadeIn(fadeSeconds)}));
            if (i < 2 && pacing.firstTwoFadeOut) {
                line.run(act::sequence({act::delay(*pacing.firstTwoFadeOut), act::fadeOut(fadeSeconds)}));
            }
        }
        hidePrompt();
        promptDue_ = after(pacing.prompt, [this] { node("goOn").show(); });
    }

    void hidePrompt() {
        promptDue_.cancel();
        node("goOn").hide();
    }

    Ticket promptDue_;
};

}  // namespace

ScenePtr creatStoryScene() {
    auto scene = makeNode<Scene>();
    scene->emplace<Story>();
    kivDocInfo->SetSceneType(SceneType::Story);
    return scene;
}

}  // namespace kiv
