/*
 * Shows the download dialog and keeps it in step with the core. The constructor fills in the
 * sizes, the bar and the model, then listens for three events: progress moves the bar, unpacking
 * shows a status text, and the final success closes the view through `finish`. The download itself
 * starts only from the button that `buildDownloadTips` binds. The same view can stand over the
 * current scene or in a scene of its own.
 */
#include "client/frame/cameras.h"
#include "client/frame/loaders.h"
#include "client/mvc/modules/base/base.h"
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"
#include "client/widgets/rich_text.h"

namespace kiv {
namespace {

// The core gives the amount already downloaded in bytes but the total in megabytes, so only the
// first is divided by this.
constexpr double bytesPerMegabyte = 1024.0 * 1024.0;
constexpr int modelCamera = 8;
constexpr int modelCameraDepth = 100;
constexpr float modelScale = 3;
constexpr Pair modelLoop{329, 389};
constexpr Vec2 barOffset{3, 0.3f};
constexpr int barZ = 99;
// `finish` acts on the lesson only when this flag is set and the next one is not.
constexpr TutorialFlag downloadLessonBegun = 8;
constexpr TutorialFlag downloadLessonDone = 9;

std::string megabytes(double amount) { return format("%.1f MB", amount); }

}  // namespace

/// How full the bar stands: none for a total of nothing, and never beyond either end.
float downloadShare(double done, double total, bool roundUp) {
    // Avoids a division by zero while the total is not known.
    if (total <= 0) return 0;
    const double share = done / total * 100;
    // For 1 of 3 the share is 33.3, which gives 33 rounded down and 34 rounded up; 5 of 4 is held
    // at 100. Rounded up, 99.2 already reads 100, so a full bar does not mean that the download is
    // over.
    return static_cast<float>(std::clamp(roundUp ? std::ceil(share) : std::floor(share), 0.0, 100.0));
}

namespace {

/// Explains the download of the resources that the app came without, starts it when the player agrees, and follows
/// it until the core has unpacked them. Only the core's word that they are unpacked closes it.
class gameDownLoadTipsView final : public baseView {
public:
    // The scene is passed in because `createDownloadScene` builds the view before its scene is the
    // current one; asking the director here would give the camera to the wrong scene.
    explicit gameDownLoadTipsView(Node& scene) : baseView("MissionDownloadTips", Place::AsLaidOut) {
        kivDocInfo->SoundEnginePlayMusicById(MusicIdLogin);
        label("lblName").setText(language(5364));
        for (const auto& [outlet, text] : {std::pair{"lblHint1", 5366}, std::pair{"lblHint2", 5367}}) {
            // The laid-out label serves as a placeholder: its text is emptied, and its width,
            // position and anchor go to the rich text put beside it.
            Label& hint = label(outlet);
            hint.setText("");
            auto rich = createRichText(language(text), hint.size().width, true);
            rich->setPosition(hint.position());
            rich->setAnchor(hint.anchor());
            hint.parent()->add(std::move(rich));
        }

        const double done = static_cast<double>(kivDocInfo->getAlreadyDownloadSize()) / bytesPerMegabyte;
        label("lblCur").setText(megabytes(done));
        label("lblTotal").setText(megabytes(kivDocInfo->getTotalDownloadSize()));
        Sprite& place = sprite("spProgress");
        place.hide();
        // If the picture sheet does not load, no bar is made, `bar_` stays empty and `advance`
        // updates the text alone.
        if (kivDocInfo->LoadSpritePlist("ic_mission_loading_blue.png")) {
            auto made = makeNode<ProgressBar>();
            made->setPicture("ic_mission_loading_blue");
            made->setSize(place.size());
            made->setAnchor(place.anchor());
            made->setPosition(place.position() + barOffset);
            // The opening value is rounded down, while the progress events round up.
            made->setPercent(downloadShare(done, kivDocInfo->getTotalDownloadSize(), false));
            bar_ = place.parent()->add(std::move(made), barZ);
        }

        borrowCamera(*this, scene, modelCamera, modelCameraDepth);
        if (auto figure = KivSprite3D::create("mc100y24.model")) {
            // The mask must name the same camera number that was borrowed above, or that camera
            // would not draw the model.
            figure->setCameraMask(userCameraMask(modelCamera));
            figure->setScale(modelScale);
            figure->run(Load3DAction(modelLoop, true));
            node("nodeModel").add(std::move(figure));
        }
        node("nodeModel").setRotation3D({90, 0, 0});
        play("normal");

        listen(event::taskDownload, [this](const Event& progress) { advance(progress.text); });
        listen(event::downloadDecompress, [this](const Event& unpacking) {
            Label& status = label("lblStatus");
            // The status label is brought up by the first unpacking event, and each later one
            // replaces its text.
            status.show();
            status.setText(format("%s:%s", language(5507), unpacking.text));
        });
        listen(event::uncompressSucc, [this] { finish(); });
        swallowTouches();
        onExit([] { globals.guideLayer.reset(); });
    }

private:
    // The event carries the amount in megabytes as text. Text that is not a number is ignored, and
    // the last values stay on show.
    void advance(const std::string& text) {
        const auto done = parseNumber(text);
        if (!done) return;
        label("lblCur").setText(megabytes(*done));
        if (bar_) bar_->setPercent(downloadShare(*done, kivDocInfo->getTotalDownloadSize(), true));
    }

    void finish() {
        if (kivDocInfo->GetIsTutorialComplete(downloadLessonBegun) &&
            !kivDocInfo->GetIsTutorialComplete(downloadLessonDone)) {
            // Marked as done before the event goes out, so listeners that check the flag find it
            // set, and a later download does not send the event again.
            kivDocInfo->SetTutorialComplete(downloadLessonDone);
            dispatch(event::getQuickTaskReward);
        }
        remove();
    }

    Handle<ProgressBar> bar_;
};

NodePtr buildDownloadTips(Node& scene) {
    auto view = makeNode<gameDownLoadTipsView>(scene);
    view->bind("onClickUpdateOK", [](Button& pressed) {
        globals.GuideIsValid = true;
        if (globals.guideLayer) globals.guideLayer.remove();
        // Hiding the button keeps a second press from asking for the same download again.
        pressed.hide();
        kivDocInfo->beginDownloadTask(false, true);
    });
    return view;
}

}  // namespace

NodePtr createDownloadTips() { return buildDownloadTips(director().currentScene()); }

ScenePtr createDownloadScene() {
    auto scene = makeNode<Scene>();
    // Uses the new scene itself rather than the director's, since the new one is not running yet.
    scene->add(buildDownloadTips(*scene), DlgLayerZ);
    return scene;
}

}  // namespace kiv
