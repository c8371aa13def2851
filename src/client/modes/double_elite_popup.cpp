#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/rich_text.h"
#include "client/widgets/server_clock.h"
#include "client/widgets/stage_popup.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr CastleUid earlyBoss = castle::doubleElite;
constexpr CastleUid lateBoss = castle::doubleElite + 1;
constexpr int bossCameraDepth = 10;
constexpr float bossGlobalZ = -300;
constexpr float ruleWidth = 300;
constexpr int rewardCount = 6;
constexpr int marks = 3;
/// The turn of the day is looked at again every so many seconds.
constexpr int recheckSeconds = 10;
/// The stage number of the elite frontier: elite ids run on from this.
constexpr CastleUid eliteIdsAfter = 600;

bool isDoubleElite(CastleUid stage) { return stage == earlyBoss || stage == lateBoss; }

/// Whose turn it is by the clock, and so the popup's stage.
CastleUid chooseBoss(TimeHHMMSS now) { return globals.DefaultCastleId = currentOfPair(earlyBoss, lateBoss, now); }

/// Chooses the stage before the popup's body is built on it.
std::string_view onBossOfTheHour(std::string_view layout) {
    chooseBoss(kivDocInfo->GetServerLocalTime());
    return layout;
}

/// The entry of the double elite: two bosses that take turns through the day, each fought in its own window beside a
/// partner that the match scene finds. Name, description and boss stay those of the turn in which it was opened.
class DoubleElitePopup final : public StagePopup {
public:
    explicit DoubleElitePopup(Node& parent)
        : StagePopup(onBossOfTheHour("MapDoubeElitePOPUP"), {.skills = "pressedDoubeEliteSkillChangeSet",
                                                             .partners = "pressedDoubeElitePartnerChangeSet",
                                                             .close = "pressedDoubeEliteClosed"}),
          clock_(*this) {
        play("appear nosweep");
        current_ = chooseBoss(clock_.now());
        refreshLoadout();
        for (int rule = 1; rule <= 3; ++rule) {
            if (Node* holder = find(format("nodelabelRule%d", rule))) {
                holder->setChild(createRichText(language(5224 + rule), ruleWidth));
            }
        }
        showTurn();
        if (Node* progress = find("labelNowCastle")) {
            dynamic_cast<Label&>(*progress).setText(kivDocInfo->GetCastleLastUid(CastleCatalog::Elite) - eliteIdsAfter);
        }
        borrowCamera(*this, parent, camera::popupModel, bossCameraDepth);
        addBoss({.turn = {}, .cameraMask = userCameraMask(camera::popupModel), .globalZ = bossGlobalZ});

        bind("pressedDoubeEliteFighting", [this] { pressFight(); });
        listen(event::getTime, [this] {
            clock_.startTicking([this] {
                if (clock_.now() % recheckSeconds == 0) followClock();
            });
            clock_.set();
            followClock();
            refreshLoadout();
        });
        listen(event::show3D, [this] {
            if (nearTop()) showBoss(false);
            refreshLoadout();
        });
    }

private:
    void launch() override { director().replaceScene(CreateMapBattleMatchNetScene()); }
    std::string_view costTimeline() const override { return {}; }
    void reselect() const override { globals.DefaultCastleId = current_; }

    void followClock() {
        current_ = chooseBoss(clock_.now());
        showTurn();
    }

    /// The labels and the rewards of the boss whose turn it is.
    void showTurn() {
        const CastleUid other = current_ == earlyBoss ? lateBoss : earlyBoss;
        label("LabelTimeFresh").setText(timeOfDayText(kivDocInfo->GetCastleBeginTime(other)));
        label("leftTimes").setText(attemptsText(current_, kivDocInfo->GetCastleBattleAmount(current_)));
        if (Node* drops = find("nodeCPDropOut")) drops->setChild(CreateMapCPDropOut());
    }

    void pressFight() {
        using enum FightStep;
        globals.GuideIsValid = true;
        const StageEntry entry{.castle = current_, .open = isOpenToTheSecond(current_, clock_.now())};
        fight(StageFightChecks(entry, {Bag, Window}), 0);
    }

    ServerClock clock_;
    CastleUid current_ = 0;
};

/// The six rewards of the double elite, and a mark for each battle fought today, up to three.
class DoubleEliteReward final : public Layout {
public:
    DoubleEliteReward() : Layout("MapDoubeEliteReward") {
        play("normal");
        const CastleUid stage = globals.DefaultCastleId;
        if (!isDoubleElite(stage)) return;
        if (kivDocInfo->GetCastleDropAmount(stage) == rewardCount) {
            for (int i = 0; i < rewardCount; ++i) {
                if (Node* slot = find(format("nodeItem%d", i + 1))) {
                    slot->setChild(CreateDropIcon(kivDocInfo->GetCastleDropUid(stage, i)));
                }
            }
        }
        const int fought = kivDocInfo->GetCastleBattledNumber(stage);
        for (int mark = 1; mark <= marks; ++mark) {
            node(format("SpriteGeted%d", mark)).setVisible(fought <= marks && mark <= fought);
        }
    }
};

}  // namespace

NodePtr CreateMapDoubeElitePOPUPLayer(Node& parent) { return makeNode<DoubleElitePopup>(parent); }

NodePtr CreateMapDoubeEliteReward() { return makeNode<DoubleEliteReward>(); }

}  // namespace kiv
