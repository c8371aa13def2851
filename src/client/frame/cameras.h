#pragma once

#include "engine/scene/camera.h"

namespace kiv {

/// The cameras of a root scene by user flag, in the order they draw. The default camera draws the interface last,
/// so whatever must lie behind a model belongs to an earlier camera than the model.
namespace camera {
inline constexpr int backdrop = 2;        ///< Ground and shadows behind the character.
inline constexpr int popupModel = 7;      ///< The models of the map's popups, which raise it while they show.
inline constexpr int character = 1;       ///< The only perspective one: the hero of the home and role pages.
inline constexpr int sevenStage = 5;      ///< The seven-stage screen and its dialogs.
inline constexpr int partnerDetails = 4;  ///< The partner details' backdrop and the dialogs over it.
inline constexpr int rewardBox = 6;
inline constexpr int overDialog = 3;  ///< Models shown over dialogs.
inline constexpr int guide = 8;       ///< The tutorial's guide. The mask adds this one itself.
}  // namespace camera

constexpr int cameraTag(int userFlag) { return 9000 + userFlag; }

/// Adds an orthographic camera under its tag.
Camera& addCamera(Node& scene, int userFlag, int depth);
/// Adds the perspective camera that looks at the character.
Camera& addCharacterCamera(Node& scene, int depth = -100);
void addRootCameras(Scene& scene);

/// Holds a scene's camera at another depth for as long as `borrower` is on show; then the camera has its former
/// depth and position back. A camera that is missing is added, and stays. `place` is any node of the scene, or the
/// future scene itself.
Camera& borrowCamera(Node& borrower, Node& place, int userFlag, int depth);

}  // namespace kiv
