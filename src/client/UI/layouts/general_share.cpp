/*
 * Takes a player from a banner to a screenshot and on to a preview with a share button. A press
 * hides the banner and asks the core for a capture; the capture event brings the banner back and
 * opens a flash and the preview, while the failure event only brings it back. The picture travels
 * between these steps as a file of a fixed name in the writable folder, so it must be written
 * before a preview is built.
 */
#include "client/UI/layouts/general_share.h"

#include "client/screen.h"
#include "engine/render/art.h"

namespace kiv {
namespace {

constexpr TaskId firstShareTask = 511;
constexpr TaskId dailyShareTask = 512;
constexpr double lockedSeconds = 2;
constexpr double flashSeconds = 1;
constexpr int mascotTag = 100;
constexpr std::string_view previewName = "sharePhotoLayer";

/// The screenshot is a plain file, which the core must not decipher.
void addShareImage(Node& holder, Vec2 scale) {
    const std::string path = files().writablePath() + '/' + screenshotFile;
    auto photo = makeNode<Sprite>();
    // The switch belongs to the core and outlives this call, so its earlier value is kept and put
    // back once the picture is loaded.
    const bool deciphering = kivDocInfo->GetUseCrypto();
    kivDocInfo->SetUseCrypto(false);
    // Decoded once: the crop depends on the picture's size.
    if (const Bitmap whole = Bitmap::load(files().locate(path).value_or(path)); !whole.empty()) {
        const ScreenshotCrop crop = cropScreenshot({static_cast<float>(whole.width), static_cast<float>(whole.height)});
        const Rect& cut = crop.pixels;
        photo->setPicture(
            bitmapPicture(path, whole.cropped(static_cast<int>(cut.x), static_cast<int>(cut.y),
                                              static_cast<int>(cut.width), static_cast<int>(cut.height))));
        photo->setScale(scale.x * crop.scale.x, scale.y * crop.scale.y);
    }
    kivDocInfo->SetUseCrypto(deciphering);
    // When the file cannot be loaded the sprite is added all the same, without a picture.
    holder.add(std::move(photo)).setPosition(holder.size().center());
}

}  // namespace

// Cuts a picture that is too wide down to the frame's ratio and scales it evenly: 1000 by 580
// keeps a width of 330 from x = 345, at 570 / 580. A narrower one keeps its full width and is
// scaled separately in each direction. The height is a divisor and must not be zero.
ScreenshotCrop cropScreenshot(Size picture) {
    constexpr float ratio = 33.0f / 58;
    const bool wide = picture.width / picture.height > ratio;
    const float width = wide ? picture.height * ratio : picture.width;
    const float scale = 570 / picture.height;
    return {{picture.width / 2 - width / 2 + 10, 0, width, picture.height},
            {wide ? scale : 350 / picture.width, scale}};
}

GeneralShare::GeneralShare(unsigned cameraflag) : Layout("GeneralShare"), cameraflag_(cameraflag) {
    addPetYY();
    showReward();
    after(lockedSeconds, [this] { ready_ = true; });
    bind("pressedShare", [this] { pressedShare(); });

    listen(event::captureScreen, [this] { showPreview(); });
    listen(event::captureScreenFailure, [this] {
        show();
        sharing_ = false;
    });
    listen(event::shareImageBack, [this] {
        // The preview was handed over to `showDialog`, so it is found again by name; it may have
        // closed already.
        if (Node* preview = scene()->childByName(previewName)) preview->remove();
        remove();
    });
}

void GeneralShare::addPetYY() {
    auto mascot = KivSprite3D::create("mc100y24.model");
    // Without the model the banner simply has no mascot.
    if (!mascot) return;
    mascot->setScale(3);
    mascot->run(act::sequence({Load3DAction({0, 68}, false), Load3DAction({455, 485}, true)}));
    node("petYY3D").add(std::move(mascot), 0, mascotTag);
}

void GeneralShare::showReward() {
    // The first-share task counts while it is unfinished; after that the daily one is shown, with
    // coins in place of diamonds.
    const bool first = kivDocInfo->GetTaskIfCanGetAward(firstShareTask) == TaskAwardState::Unfinished;
    const TaskId task = first ? firstShareTask : dailyShareTask;
    const int entries = kivDocInfo->GetTaskRewardNum(task);
    // A task without reward entries shows 0, and no item is looked up.
    const int amount = entries > 0 ? kivDocInfo->getTaskRewardItemNum(task, entries) : 0;
    node("diamondNode").setVisible(first);
    node("coinNode").setVisible(!first);
    label("diamondNumber").setText(amount);
    label("coinNuber").setText(amount);
}

// Presses are ignored during the first two seconds and while an earlier capture is still under
// way.
void GeneralShare::pressedShare() {
    if (!ready_ || sharing_) return;
    hide();  // It is not to be in the picture.
    kivDocInfo->getCaptureScreen();
    sharing_ = true;
}

void GeneralShare::showPreview() {
    show();
    Node& flash = showDialog(makeNode<Layout>("captureScreen"));
    flash.setName("captureBinkLayer");
    flash.setCameraMask(cameraflag_);
    // The timer is the flash's own, so the reference it holds is valid when it fires.
    flash.after(flashSeconds, [&flash] { flash.remove(); });

    auto preview = makeNode<GeneralSharePhoto>();
    preview->setShareType(shareTypeID_);
    preview->setName(previewName);
    preview->setCameraMask(cameraflag_);
    showDialog(std::move(preview));
    playSound("UI_click_pop");
    // The button stays locked until the flash is over.
    after(flashSeconds, [this] { sharing_ = false; });
}

GeneralSharePhoto::GeneralSharePhoto() : Dialog("GeneralSharePhoto") {
    addShareImage(node("imageNode"), {0.5, 0.5});
    label("chooseFBApp").setText(language(5493));
    bind("pressedClose", [this] { dismissAtOnce(); });
    // The type is read at the press, so `setShareType` may be called after construction.
    bind("ImageShareButton", [this] { kivDocInfo->shareGameLink(shareTypeID_); });
    listen(event::shareGameInfo, [this] { dismissAtOnce(); });
}

CaptureSharePhoto::CaptureSharePhoto() : Layout("CaptureSharePhoto") {
    addShareImage(node("imageNode"), {0.8, 0.78});
    // The picture has to be in place before the node is handed over.
    kivDocInfo->getCaptureNode(node("captureNode"));
    onEnter([this] { remove(); });
}

}  // namespace kiv
