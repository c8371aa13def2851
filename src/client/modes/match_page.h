#pragma once

#include <initializer_list>

#include "client/frame/page.h"
#include "core/player_info.h"

namespace kiv {

/// What the match scenes share: marquees, flames, and the player's own card and class colour.
class MatchPage : public Page {
public:
    /// A scene around the page, with its background and foreground cameras at these depths.
    static ScenePtr sceneOf(std::unique_ptr<MatchPage> page, int backgroundDepth, int foregroundDepth);

protected:
    /// The own card and class colour are those of `role`, the character being played.
    explicit MatchPage(std::string_view layout, RoleId role = kivPlayerInfo->getCurrentPlayerRole());

    /// Gives these outlets to the foreground camera and all else to the background camera.
    void assignCameras(std::initializer_list<const char*> foreground);

    const RoleId ownRole_;
};

}  // namespace kiv
