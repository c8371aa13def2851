/*
 * Sets up the map page's double and versus buttons and decides when each is locked, marked as open
 * or allowed to lead on. The coloured and the grey button of a mode share one press handler, and
 * admits() asks the gate again at the press, so the lock drawn at set-up does not decide. The
 * double badge is worked out once at set-up, while the versus badge waits for the vsRank event.
 */
#include "client/map/timed_modes.h"

#include "client/map/lessons.h"
#include "client/map/map.h"
#include "client/map/mode_panel.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/server_clock.h"

namespace kiv {
namespace {

constexpr CastleUid earlyDouble = castle::doubleElite;
constexpr CastleUid lateDouble = castle::doubleElite + 1;
constexpr int versusRankFrame = 5;

bool versusReached() { return hasPassedStage(CastleCatalog::Elite, 2, 1); }

// One of three openings is enough: the window of either castle, or a continued battle, which
// counts only after the last stage of the first elite map is passed. Both windows are judged by
// the same reading of the clock.
bool doubleOpenNow() {
    const TimeHHMMSS now = kivDocInfo->GetServerLocalTime();
    return isOpenToTheSecond(earlyDouble, now) || isOpenToTheSecond(lateDouble, now) ||
           (hasPassedStage(CastleCatalog::Elite, 1, stagesPerMap) && CheckContinueDoubleBattleOpen());
}

bool versusOpenNow() {
    const TimeHHMMSS now = kivDocInfo->GetServerLocalTime();
    // A cool-down of 0 or less is over. The two windows are looked at last, for a player who could
    // otherwise enter.
    return versusReached() && kivDocInfo->GetVsRankColdDownTime() <= 0 &&
           twoWindowDay(castle::versus, castle::versusSecond, now).state == WindowState::Open;
}

/// The turn of the double-elite castle that is not current now begins next.
TimeHHMM nextDoubleWindow() {
    const CastleUid current = currentOfPair(earlyDouble, lateDouble, kivDocInfo->GetServerLocalTime());
    return kivDocInfo->GetCastleBeginTime(current == earlyDouble ? lateDouble : earlyDouble);
}

// The outlet names are made from `mode`: "Vs" reaches btnVs, btnVsGray and nodeVs, so the layout
// must have all three.
void showLock(Layout& page, std::string_view mode, bool locked) {
    page.node(format("btn%s", mode)).setVisible(!locked);
    page.node(format("btn%sGray", mode)).setVisible(locked);
    Node& badge = page.node(format("node%s", mode));
    badge.setVisible(locked);
    if (locked) badge.setChild(CreateGeneralUnlock(LockState::Locked));
}

void showOpenNow(Node& holder, bool open) {
    holder.setVisible(open);
    // The badge is made only when open; a later call with false hides the holder and leaves its
    // child in place.
    if (open) holder.setChild(CreateMapOutMainModeOpen());
}

bool admits(CastleUid gate, NoCompletedCode refusal) {
    // Comes before the gate, so a refused press passes through guidedPress() as well.
    guidedPress(mapMaskTag);
    if (isCastleGateLocked(CastleCatalog::Elite, gate)) {
        refuse(refusal);
        return false;
    }
    playSound("UI_click_pop");
    return true;
}

void addDouble(Layout& page) {
    const bool reached = hasPassedStage(CastleCatalog::Elite, 1, 5);
    showLock(page, "Random", !reached);
    for (const char* outlet : {"spriteBgRandom", "labelRewardTime", "labelFreshTime"})
        page.node(outlet).setVisible(reached);
    const TimeHHMM next = nextDoubleWindow();
    page.label("labelFreshTime").setText(timeOfDayText(next));
    showOpenNow(page.node("nodeOpenRandom"), reached && doubleOpenNow());

    const auto press = [&page] {
        if (!admits(castle::doubleElite, NoCompletedCode::DoubleLocked)) return;
        // The press that gets this far opens a page either way; this second gate only picks which,
        // RandomBoss while it is locked and Coop after.
        const bool coop = !isCastleGateLocked(CastleCatalog::Elite, castle::firstDoubleChallenge);
        page.add(createMapDoubleChallenge(coop ? DoubleChallengePage::Coop : DoubleChallengePage::RandomBoss),
                 UnderControlLayerZ);
    };
    page.bind("pressedRandomBattle", press);
    page.bind("pressedRandomBattleGray", press);
}

void addVersus(Layout& page) {
    showLock(page, "Vs", !versusReached());
    // versusReached() is asked when the delay runs out, not at set-up, and no ranks are requested
    // while the mode is locked.
    page.after(versusRankFrame * frameSeconds, [] {
        if (versusReached()) kivSocket->SendGetRankList(RankListType::VersusTop);
    });
    // Worked out anew at each event, as the cool-down and the clock move on while the page is
    // shown.
    page.listen(event::vsRank, [&page] { showOpenNow(page.node("nodeOpenVs"), versusOpenNow()); });

    const auto press = [] {
        if (!admits(castle::versus, NoCompletedCode::VersusLocked)) return;
        globals.DefaultCastleId = castle::versus;
        showDialog(CreateMapVSPOPUPLayer(director().currentScene()));
    };
    page.bind("pressedVsMode", press);
    page.bind("pressedVsModeGray", press);
}

}  // namespace

void addTimedModes(Layout& page) {
    addDouble(page);
    addVersus(page);
}

}  // namespace kiv
