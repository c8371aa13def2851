#pragma once

#include "client/widgets/dialog.h"

namespace kiv {

/// The part of a screenshot that is shared, in its pixels, and the scale that fits it to the frame.
struct ScreenshotCrop {
    Rect pixels;
    Vec2 scale;
};

ScreenshotCrop cropScreenshot(Size picture);

/// A banner that offers a reward for sharing a screenshot. It has the core take one, and then opens the preview.
class GeneralShare final : public Layout {
public:
    /// The flash and the preview get the same camera mask.
    explicit GeneralShare(unsigned cameraflag = defaultCameraMask);

    void setShareType(int type) { shareTypeID_ = type; }

private:
    void addPetYY();
    void showReward();
    void pressedShare();
    void showPreview();

    unsigned cameraflag_;
    int shareTypeID_ = 0;
    bool ready_ = false;
    bool sharing_ = false;
};

/// The screenshot with its share button.
class GeneralSharePhoto final : public Dialog {
public:
    GeneralSharePhoto();

    void setShareType(int type) { shareTypeID_ = type; }

private:
    int shareTypeID_ = 0;
};

/// Frames the screenshot and hands it to the core as it is built. It is never seen.
class CaptureSharePhoto final : public Layout {
public:
    CaptureSharePhoto();
};

}  // namespace kiv
