#pragma once

#include "core/tutorial.h"
#include "engine/scene/node.h"

namespace kiv {

/// Flag `step` - 1 is set and flag `step` is not.
bool isTutorialStep(TutorialFlag step);
bool isCheckPointStep(CheckPointFlag step);
/// Sets the step's flag if the step is current, and says whether it was.
bool completeTutorialStep(TutorialFlag step);
/// Whether the skip-gated hooks run: the player has not skipped the tutorial.
bool guideHooksOn();

/// Removes the mask that the game core put on the running scene under that tag, if there is one.
void removeGuideMask(int tag);
/// What a guided control does first: it reports the press and removes the mask under its tag.
void guidedPress(int tag);

/// The mask of a forced step: hand, ring and guide, and a hole around (x, y) through which alone touches pass.
NodePtr createGuideLayer(Node& node, GuideStep step, float x, float y);

enum class GuideHandKind { Still = 0, Click = 1, Slide = 2 };

/// The highlight ring, around its origin.
NodePtr CreateGuideLight();
/// The hand, around its origin and pointing up.
NodePtr CreateGuideHand(GuideHandKind kind);
/// The guide with her speech bubble; blank for a step on which she says nothing.
NodePtr CreateGuideNPC(GuideStep step);
/// A ring that hints and blocks nothing.
NodePtr CreateUnForcedGuideLayer();

/// The two buttons that leave the tutorial for good. The first is made to sit on the mask.
NodePtr CreatSkipGuideInfo();
NodePtr CreatSkipGuide();

/// The opening story, which ends by asking for the first battle.
ScenePtr creatStoryScene();

}  // namespace kiv
