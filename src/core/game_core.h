#pragma once

#include <memory>

#include "core/ids.h"

namespace kiv {

class ClientEntries;
class DocInfo;
class KivSocket;
class Model;
class Node;
class PlayerInfo;
class RichText;
class Scene;

using KivSprite3D = Model;
using RichTextUI = RichText;

/// Services outside the game.
class ThirdHelper {
public:
    /// Opens the game's community group.
    virtual void joinGroup() = 0;

protected:
    ~ThirdHelper() = default;
};

/// The nodes and scenes that are the core's own, but that the client places or runs.
class CoreFactories {
public:
    /// Every full scene carries one busy indicator. The core decides when it shows.
    virtual std::unique_ptr<Node> createActivityIndicatorLayer() = 0;
    /// `KivBattleLoadingScene`: running it starts the battle of that stage.
    virtual std::unique_ptr<Scene> createBattleLoadingScene(CastleUid castle, CastleCatalog catalog) = 0;
    /// `TalDemoScene`: shows the skill of the partner in the slot with that `demoTypeOf` beside a character of that
    /// class, and ends by running `ToTeamPartnerDetails`.
    virtual std::unique_ptr<Scene> createTalDemoScene(int demoType, RoleId role) = 0;

protected:
    ~CoreFactories() = default;
};

/// All that the client and the application know of the game core.
class GameCore : public virtual CoreFactories {
public:
    virtual ~GameCore() = default;

    virtual DocInfo& doc() = 0;
    virtual PlayerInfo& player() = 0;
    virtual KivSocket& socket() = 0;
    virtual ThirdHelper& thirdHelper() = 0;

    /// Gives the core the client to call back. Comes before `start`.
    virtual void attach(ClientEntries& client) = 0;
    /// Runs the client's `startUp` and `initAllProductID`.
    virtual void start() = 0;
    /// Once a frame, after any pending change of scene: delivers the replies that are due.
    virtual void update(double seconds) = 0;
};

}  // namespace kiv
