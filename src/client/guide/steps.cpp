/*
 * Reads and sets tutorial progress through kivDocInfo's flags, and takes guide masks off the
 * running scene by tag.
 */
#include "client/screen.h"

namespace kiv {

bool isTutorialStep(TutorialFlag step) {
    return kivDocInfo->GetIsTutorialComplete(step - 1) && !kivDocInfo->GetIsTutorialComplete(step);
}

bool isCheckPointStep(CheckPointFlag step) {
    return kivDocInfo->GetCheckPoint(step - 1) && !kivDocInfo->GetCheckPoint(step);
}

bool completeTutorialStep(TutorialFlag step) {
    if (!isTutorialStep(step)) return false;
    kivDocInfo->SetTutorialComplete(step);
    return true;
}

// A skip counts only where IsMainland is set; elsewhere the hooks run even after one.
bool guideHooksOn() { return !globals.IsMainland || !kivDocInfo->GetSkipGuide(); }

void removeGuideMask(int tag) {
    if (Scene* scene = director().runningScene()) scene->removeChildByTag(tag);
}

void guidedPress(int tag) {
    globals.GuideIsValid = true;
    removeGuideMask(tag);
}

}  // namespace kiv
