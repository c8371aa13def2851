/*
 * Plays a timed intro and then enters the battle loading, with the branch chosen once, in the
 * constructor, from `GetMapFriend`. When a friend joins, the search animation runs first,
 * `showFriend` fills the other card partway through, and a second timer leaves the scene. When
 * nobody joins, a shorter timer does the same. Both timers start on construction.
 */
#include "client/modes/match_cards.h"
#include "client/modes/match_page.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

constexpr double cardSeconds = 4;
constexpr double withFriendSeconds = 9;
constexpr double aloneSeconds = 5.5;
constexpr int emblemMotions = 80;
constexpr int backgroundDepth = 10;
constexpr int foregroundDepth = 50;

/// The intro of a stage that a friend may help with: the search, then the friend who joins or nobody, and then the
/// game core's battle loading. It has no way back.
class FriendAssist final : public MatchPage {
public:
    explicit FriendAssist(RoleId role) : MatchPage("MapBattleMatch", role) {
        const int friendJoins = kivDocInfo->GetMapFriend();
        if (friendJoins == 1) {
            play("search");
            const auto friendRole = RoleId(kivDocInfo->GetFriendRole());
            showClassColour(*this, friendRole, "1");
            showClassColour(*this, friendRole, "Bar");
            // The card comes at 4 seconds and the scene leaves at 9, so the friend is on view for
            // about 5 seconds.
            if (Node* figure = find("node3DOtherModel")) figure->after(cardSeconds, [this] { showFriend(); });
            kivPlayerInfo->setPlayerRole(ownRole_);
            after(withFriendSeconds, [] { kivDocInfo->IntoBattleLoadingScene(); });
        } else if (friendJoins == 0) {
            play("no");
            after(aloneSeconds, [] { kivDocInfo->IntoBattleLoadingScene(); });
        }
        onFrame(*this, 1, [] { animationCache().clear(); });
        kivDocInfo->SetSceneType(SceneType::CoopMatch);
        assignCameras({"nodePlay", "nodePlayInToBattle", "node3DOtherModel", "nodePvpLevel"});
    }

private:
    void showFriend() {
        fillOtherCard(*this, OtherName::AsGiven, false);
        // The constructor assigned the cameras before this figure existed, so the mask is set
        // again now that the holder is filled.
        node("node3DOtherModel").setCameraMask(userCameraMask(matchForegroundCamera));
        // `fillOtherCard` leaves the player getters on the friend; the own role is set again only
        // after the card has read them.
        kivPlayerInfo->setPlayerRole(ownRole_);

        Node& emblemHolder = node("nodePvpLevel");
        if (auto emblem = Model::create("zhuanzhi_1.model")) {
            emblem->setScale(4);
            emblem->run(
                act::forever(act::sequence({Load3DAction(kivDocInfo->GetMotionAction(emblemMotions, 5), false),
                                            Load3DAction(kivDocInfo->GetMotionAction(emblemMotions, 1), false)})));
            emblemHolder.add(std::move(emblem));
        }
        emblemHolder.setRotation3D({90, 0, 0});
        // Set after the emblem is added, for the same reason as the figure's mask above.
        emblemHolder.setCameraMask(userCameraMask(matchForegroundCamera));
    }
};

}  // namespace

ScenePtr CreateMapBattleMatchScene(RoleId role) {
    return MatchPage::sceneOf(makeNode<FriendAssist>(role), backgroundDepth, foregroundDepth);
}

}  // namespace kiv
