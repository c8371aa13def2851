#pragma once

namespace kiv {

using TutorialFlag = int;    ///< 1 to 191. Step s is current while flag s - 1 is set and flag s is not.
using CheckPointFlag = int;  ///< 2 to 58. Checkpoints open modes and chapters, by the same rule of pairs.
using GuideStep = int;       ///< 2 to 91: a placement of the tutorial's mask. A numbering of its own, not a flag.

/// Tutorial flags and checkpoints. They belong to the account, read as set at once and are never cleared.
class TutorialData {
public:
    virtual bool GetIsTutorialComplete(TutorialFlag flag) = 0;
    virtual void SetTutorialComplete(TutorialFlag flag) = 0;
    virtual bool GetCheckPoint(CheckPointFlag checkpoint) = 0;
    virtual void SetCheckPoint(CheckPointFlag checkpoint) = 0;
    /// True once the player has skipped the tutorial. Skipping changes no flag.
    virtual bool GetSkipGuide() = 0;
    virtual void SetSkipGuide() = 0;

protected:
    ~TutorialData() = default;
};

}  // namespace kiv
