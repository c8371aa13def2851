/*
 * Builds the cameras of a root scene and lends one of them to a screen at another depth. Creation
 * goes through addCamera, which files each camera under a tag derived from its user flag, and
 * borrowCamera finds it again by that tag. The loan ends in the borrower's exit hook, so nobody
 * has to hand the camera back.
 */
#include "client/frame/cameras.h"

#include "client/frame/globals.h"

namespace kiv {

Camera& addCamera(Node& scene, int userFlag, int depth) {
    return scene.add(makeNode<Camera>(userCameraMask(userFlag), depth), 0, cameraTag(userFlag));
}

Camera& addCharacterCamera(Node& scene, int depth) {
    Camera& eye = addCamera(scene, camera::character, depth);
    eye.setPosition3D({0, 260, 0});
    eye.setPerspective({.degrees = kivDocInfo->GetCameraPerspectiveDeg(500),
                        .aspect = 640.0f / 1136,
                        .nearest = 1,
                        .farthest = 2000,
                        .target = {0, 230, -400}});
    return eye;
}

void addRootCameras(Scene& scene) {
    addCamera(scene, camera::backdrop, -120);
    addCharacterCamera(scene);
    addCamera(scene, camera::sevenStage, -99);
    addCamera(scene, camera::overDialog, -95);
    addCamera(scene, camera::partnerDetails, -97);
    addCamera(scene, camera::rewardBox, -96);
    addCamera(scene, camera::popupModel, -101);
}

Camera& borrowCamera(Node& borrower, Node& place, int userFlag, int depth) {
    Node& scene = place.scene() ? *place.scene() : place;
    auto* found = dynamic_cast<Camera*>(scene.childByTag(cameraTag(userFlag)));
    Camera& lent = found ? *found : addCamera(scene, userFlag, depth);

    // The hooks hold a handle and test it, since the camera may be gone before the borrower
    // leaves.
    const Handle<Camera> handle = lent;
    // The former values are captured here, before setDepth below; captured later, the hook would
    // restore the borrowed depth.
    borrower.onExit([handle, formerDepth = lent.depth(), formerPosition = lent.position3D()] {
        if (!handle) return;
        handle->setDepth(formerDepth);
        handle->setPosition3D(formerPosition);
    });
    // The borrower enters again when a scene that was pushed over it is popped.
    borrower.onEnter([handle, depth] {
        if (handle) handle->setDepth(depth);
    });
    lent.setDepth(depth);
    return lent;
}

}  // namespace kiv
