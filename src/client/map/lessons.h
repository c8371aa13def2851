#pragma once

#include "core/tutorial.h"

/// What several of the map's screens know of the tutorial.
namespace kiv {

/// While this step is current, the next normal popup announces co-op invitations.
inline constexpr TutorialFlag invitationLesson = 78;
/// While this step is current, the map stands still at the first elite stage.
inline constexpr TutorialFlag eliteLesson = 127;

/// The tag of the mask over the stages and the mode buttons.
inline constexpr int mapMaskTag = 7;

}  // namespace kiv
