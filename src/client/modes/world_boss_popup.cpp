#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/modes/rank_strip.h"
#include "client/screen.h"
#include "client/widgets/lists.h"
#include "client/widgets/server_clock.h"
#include "client/widgets/stage_popup.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr CastleUid bosses[] = {castle::worldBoss, castle::worldBoss + 1, castle::worldBoss + 2};
constexpr int placesShown = 100;
constexpr int rankRequestFrame = 6;
constexpr ItemId bossToken = 100;
constexpr std::string_view windowSeparator = "-";

/// Today's boss, which replaces whatever the opener selected: the first that can be entered, else the last.
std::string_view onTodaysBoss(std::string_view layout) {
    globals.DefaultCastleId = bosses[2];
    for (const CastleUid boss : {bosses[0], bosses[1]}) {
        if (kivDocInfo->GetChallengeCastleCanGetIn(boss)) {
            globals.DefaultCastleId = boss;
            break;
        }
    }
    return layout;
}

/// "01:02:05".
std::string countDownText(int seconds) {
    return format("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

/// The entry of the world boss: its window counted down, the day's ranking by damage, and the fight itself, which
/// needs no match scene. Nothing is counted down, and no fight starts, before the ranking's first reply.
class WorldBossPopup final : public StagePopup {
public:
    WorldBossPopup()
        : StagePopup(onTodaysBoss("MapWorldBossPOPUP"), {.skills = "pressedWorldBossSkillChangeSet",
                                                         .partners = "pressedWorldBossPartnerChangeSet",
                                                         .close = "pressedWorldBossClosed"}) {
        button("btnFighting").setDownSound("UI_click");
        button("btnMapPoPClosed").setDownSound("UI_close");
        label("txtOut").setText(language(5263));
        label("labelFreshTipsNew").setText(language(5264));
        label("leftTimesTips").setText(language(5437));
        refreshLoadout();
        node("nodeCPDropOut").setChild(CreateMapCPDropOut(DropTitle::RankReward));
        play("appear nosweep");
        if (Node* tokens = find("labelLongJing")) {
            dynamic_cast<Label&>(*tokens).setText(kivDocInfo->GetItemAmountByType(bossToken));
        }
        showAttempts();
        addBoss({.holder = "bossModel1", .turn = {}, .holderTurn = Vec3{180, 0, 0}});
        onFrame(*this, rankRequestFrame, [] { kivSocket->SendGetRankList(RankListType::WorldBoss); });

        bind("pressedWorldBossFighting", [this] { pressFight(); });
        bind("pressedWorldBossReset", [this] {
            playSound("UI_click_pop");
            offerReset(resetTerms);
        });
        bind("pressedMapWordBossRule", [this] {
            hideBoss();
            playSound("UI_click_pop");
            showDialog(CreateMapWorldBossRule());
        });
        listen(event::resetMapSuccess, [this] { showAttempts(); });
        listen(event::hide3D, [this] { refreshLoadout(); });
        listen(event::show3D, [this] {
            if (nearTop()) showBoss(false);
            // A loadout dialog that closes may have changed what the dots tell.
            refreshLoadout();
        });
        listen(event::playerRank, [this] { showRanking(); });
    }

private:
    void launch() override { kivSocket->SendGameFightStageInfo(castle(), 0); }
    std::string_view costTimeline() const override { return {}; }

    bool usedUp() const {
        return kivDocInfo->GetCastleBattledNumber(castle()) >= kivDocInfo->GetCastleBattleAmount(castle());
    }

    void showAttempts() {
        label("leftTimes").setText(attemptsText(castle(), kivDocInfo->GetCastleBattleAmount(castle())));
        node("btnReset").setVisible(usedUp());
    }

    void showWindow() {
        label("labelTimeActivity").setText(language(5441));
        label("labelTimeCount").setText(windowText(castle(), windowSeparator));
    }

    void showRanking() {
        // Mends a count written over the window text: a reply with no time left stops the count that was running.
        countDown_.cancel();
        if (const int left = kivDocInfo->GetWorldBossRemainTime(); left > 0) {
            label("labelTimeActivity").setText(language(5442));
            secondsLeft_ = left;
            countDown_ = every(1, [this] { tick(); });
        } else {
            showWindow();
        }
        showOwnPlace(label("txtRank"), node("txtOut"), kivDocInfo->GetMyRank(RankListType::WorldBoss), placesShown);
        node("nodeOtherPlay").setChild(CreateMapWorldBossRank());
        node("nodeCPDropOut").setChild(CreateMapCPDropOut(DropTitle::RankReward));
        showAttempts();
    }

    void tick() {
        if (--secondsLeft_ > 0) {
            label("labelTimeCount").setText(countDownText(secondsLeft_));
        } else {
            showWindow();
        }
    }

    void pressFight() {
        globals.GuideIsValid = true;
        if (isBagFull()) return refuse(NoCompletedCode::BagFull);
        const bool running = kivDocInfo->GetWorldBossRemainTime() > 0 && secondsLeft_ > 0;
        if (running && kivDocInfo->GetWorldBossHp() > 0) {
            if (!usedUp()) return start(Launch::AtOnce);
            playSound("UI_error");
            return offerReset(resetTerms);
        }
        if (running) return refuse(NoCompletedCode::WorldBossDefeated);
        refuse(NoCompletedCode::OutsideOpeningTime);
        // The reply sets the count-down up again. The press gate holds Fight until it comes: a bounce would ask twice.
        kivSocket->SendGetRankList(RankListType::WorldBoss);
    }

    static constexpr ResetTerms resetTerms{VipRightKind::WorldBossResets, VipTipsKind::NoWorldBossResets,
                                           VipTipsKind::WorldBossResets};

    int secondsLeft_ = 0;
    Ticket countDown_;
};

class WorldBossRules final : public Dialog {
public:
    WorldBossRules() : Dialog("MapWorldBossRule") {
        constexpr LanguageId lines[] = {5314, 5314, 5314, 5315, 5316, 5576, 5575};
        for (int i = 0; i < 7; ++i) label(format("labelTip%d", i + 1)).setText(language(lines[i]));
        // The rules wrap over several lines each, and the rows grow with them.
        reflow();
        bind("pressedRuleClose", [this] {
            playSound("UI_close");
            dispatch(event::show3D);
            dismissAtOnce();
        });
    }
};

}  // namespace

NodePtr CreateMapWorldBossPOPUPLayer() { return makeNode<WorldBossPopup>(); }

NodePtr CreateMapWorldBossRank() {
    return createTopThree({"MapWorldBossRank", RankListType::WorldBoss, {5212, 5213, 5214}});
}

NodePtr CreateMapWorldBossRule() { return makeNode<WorldBossRules>(); }

}  // namespace kiv
