/*
 * Runs the waiting page between choosing a stage and fighting it. A stage of the Normal, Elite or
 * DoubleChallenge catalogue has a known difficulty and is requested while the page is still being
 * built; other stages wait on a one-second timer, which counts up for versus and down otherwise.
 * The wait ends with a press, with the countdown running out, or with the netBattlePlay event,
 * which shows the partner and then loads the battle. The stage is read anew from
 * globals.DefaultCastleId at each use, so it must stay the same while the page is open.
 */
#include <numbers>

#include "client/home/home.h"
#include "client/modes/match_cards.h"
#include "client/modes/match_page.h"
#include "client/modes/modes.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int plainSeconds = 20;
constexpr int doubleEliteSeconds = 300;
/// The double elite asks for a partner at these counts, and may be left below the third.
constexpr int firstSearchAt = 298;
constexpr int secondSearchAt = 19;
constexpr int cancelBelow = 286;
constexpr double introSeconds = 7;
constexpr CastleUid lastTeachingStage = 4;
constexpr int backgroundDepth = -100;
constexpr int foregroundDepth = -10;
/// The spot's cone, in radians: full light within the inner angle, dark beyond the outer one.
constexpr float spotInner = 0.26f;
constexpr float spotOuter = 0.45f;
constexpr float degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

CastleUid stage() { return globals.DefaultCastleId; }
CastleCatalog stageCatalog() { return kivDocInfo->GetCastleCatlog(stage()); }
bool isDoubleElite() { return stage() == castle::doubleElite || stage() == castle::doubleElite + 1; }
bool isVersus() { return stage() == castle::versus; }

/// The difficulty of a stage that is fought without a search; nothing for any other stage.
std::optional<CastleDifficulty> directDifficulty() {
    switch (stageCatalog()) {
        case CastleCatalog::Normal: return 0;
        case CastleCatalog::Elite:
        case CastleCatalog::DoubleChallenge: return globals.EliteChooseIndex;
        default: return std::nullopt;
    }
}

/// Starts the fight, or searches for a partner or an opponent and shows who was found.
class NetMatch final : public MatchPage {
public:
    NetMatch() : MatchPage("MapBattleMatchNet") {
        addStageLights(*this, userCameraMask(matchForegroundCamera),
                       {.spotCone = degrees(spotOuter), .spotInnerCone = degrees(spotInner)});
        kivDocInfo->SetMapMatchIndex(MatchIndex::Searching);
        kivDocInfo->SetDoubleEliteFlag(isDoubleElite() ? 1 : 0);
        play("normal");
        node("nodeTopChat").add(CreateMainHomeChat(1, false));
        showSlot(PartnerSlot::Searching);
        offerButtons();
        assignCameras(
            {"nodePlay", "btnSingle", "labelTimeSingle", "btnCancel", "labelTimeCancel", "nodeSearch", "nodeTopChat"});

        bind("pressedMapBattleMatchSingle", [this] { fightAlone(); });
        bind("pressedMapBattleMatchCancel", [this] { cancel(); });
        listen(event::netBattlePlay, [this] { meetPartner(); });
        onExit([] { kivDocInfo->initFriendList(FriendListKind::GuildMembers); });
        timer_ = every(1, [this, up = isVersus()] { up ? countUp() : countDown(); });

        kivDocInfo->SetSceneType(SceneType::NetMatch);
        // Has to follow the creation of the timer: fightAlone() cancels it through endSearch(),
        // and a timer made afterwards would go on counting on a stage already requested.
        if (directDifficulty()) fightAlone();
    }

private:
    void offerButtons() {
        // Stages 1 to 4, invitations and versus offer no lone fight. The double elite hides the
        // button too but keeps the label, on which countDown() writes the final (0).
        const bool single = !(stage() >= 1 && stage() <= lastTeachingStage) && !isInvitingMatch() && !isVersus();
        node("btnSingle").setVisible(single && !isDoubleElite());
        node("labelTimeSingle").setVisible(single);
        node("btnCancel").setVisible(isVersus());
    }

    void showSlot(PartnerSlot state) {
        if (Node* slot = find("nodeSearch")) slot->setChild(CreateMapBattleMatchRein(state));
    }

    // The countdown ends at -1, which the clamp shows as (0).
    void showCount(std::string_view outlet) { label(outlet).setText(format("(%d)", std::max(counter_, 0))); }

    void countUp() {
        // The search goes out on the first tick alone; after that the count rises without a limit.
        if (++counter_ == 1) kivSocket->SendVSBattleBegin(stage(), MatchOp::Search);
        showCount("labelTimeCancel");
    }

    // A plain stage starts at 20, shows NoPartner on the twentieth tick, at 0, and ends the search
    // on the next, at -1, without leaving the page. The double elite starts at 300, reaches its
    // search counts at 298 and 19, shows Cancel from 285 down, and leaves at -1.
    void countDown() {
        --counter_;
        if (isDoubleElite()) {
            const bool due = counter_ == firstSearchAt || counter_ == secondSearchAt;
            // Passing isDoubleElite() is not enough to search: the stage's catalogue must be
            // DoubleElite as well.
            if (due && stageCatalog() == CastleCatalog::DoubleElite) {
                kivSocket->SendNetBattleBegin(stage(), MatchOp::Search, 0);
            }
            node("btnCancel").setVisible(counter_ < cancelBelow);
            if (counter_ < cancelBelow) showCount("labelTimeCancel");
        } else {
            showCount("labelTimeSingle");
            if (counter_ == 0) showSlot(PartnerSlot::NoPartner);
        }
        if (counter_ >= 0) return;

        endSearch();
        showCount("labelTimeSingle");
        if (isDoubleElite()) leave();
    }

    void endSearch() {
        timer_.cancel();
        kivDocInfo->SetMapMatchIndex(MatchIndex::Over);
    }

    // Single stays enabled and sends again, but the press gate holds it while its request is unsettled: a bounce
    // would start the fight twice.
    void fightAlone() {
        playSound("UI_zhandoukaishi");
        endSearch();
        if (const auto difficulty = directDifficulty()) kivSocket->SendGameFightStageInfo(stage(), *difficulty);
    }

    void cancel() {
        playSound("UI_close");
        endSearch();
        button("btnSingle").setEnabled(false);
        button("btnCancel").setEnabled(false);
        leave();
    }

    // Reached by a cancel press and by the double elite's timeout. The Stop must be of the same
    // kind as the Search, versus or net, and goes out before the scene is replaced.
    void leave() {
        kivDocInfo->SetDoubleEliteFlag(0);
        if (isVersus()) {
            kivSocket->SendVSBattleBegin(stage(), MatchOp::Stop);
        } else {
            kivSocket->SendNetBattleBegin(stage(), MatchOp::Stop, 0);
        }
        director().replaceScene(CreateGameRootScene(isVersus() ? PageId::VersusPopup : PageId::DoubleElite));
    }

    void meetPartner() {
        playSound("UI_canzhan");
        // Left running, the countdown would go on under the introduction: a double elite partner
        // found at 5 would see it reach -1 six ticks later, and the page would leave before the
        // seven seconds are over.
        timer_.cancel();
        for (const char* outlet : {"btnSingle", "btnCancel", "labelTimeSingle", "labelTimeCancel"}) node(outlet).hide();
        showSlot(PartnerSlot::Found);
        showClassColour(*this, RoleId(kivDocInfo->GetFriendRole(0)), "1");
        after(introSeconds, [this] {
            kivPlayerInfo->setPlayerRole(ownRole_);
            kivDocInfo->IntoBattleLoadingScene(stage());
        });
    }

    int counter_ = isVersus() ? 0 : isDoubleElite() ? doubleEliteSeconds : plainSeconds;
    Ticket timer_;
};

}  // namespace

ScenePtr CreateMapBattleMatchNetScene() {
    return MatchPage::sceneOf(makeNode<NetMatch>(), backgroundDepth, foregroundDepth);
}

}  // namespace kiv
