/*
 * Runs the entry popup of the arena and the dialog of its rules. The popup reads the clock to find
 * which of two daily windows is open, and its labels, the reset button and the fight button all
 * follow from that. Server replies arrive as events that redraw the windows or the ladder. A fight
 * starts through startMatching, whether from the fight button, the base popup or a successful
 * reset. The free functions at the end build the strips and pages that the popup and the rules
 * dialog put together.
 */
#include <climits>

#include "client/modes/modes.h"
#include "client/modes/rank_strip.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"
#include "client/widgets/server_clock.h"
#include "client/widgets/stage_popup.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr CastleUid firstWindow = castle::versus;
constexpr CastleUid secondWindow = castle::versusSecond;
constexpr int bossCameraDepth = 10;
constexpr float bossGlobalZ = -300;
constexpr int placesShown = 500;
constexpr int rankRequestFrame = 5;
constexpr TutorialFlag arenaLesson = 162;
constexpr int versusShopTable = 33;
constexpr std::string_view windowSeparator = "--";
/// The partner button takes away whatever lies on the popup under this tag.
constexpr int partnerButtonClears = 1;

/// Counting an unranked place as the worst keeps a first ranking from showing the down arrow.
int standing(int place) { return place > 0 ? place : INT_MAX; }

/// The rank arrow: up when the place is better than the last, down when worse; none when equal or both unranked.
std::optional<CompareVerdict> rankTrend(int place, int lastPlace) {
    // Smaller is better once unranked counts as INT_MAX: 12 after no rank is better, no rank after
    // 12 is worse, and two unranked places are equal and give no arrow.
    const int now = standing(place), before = standing(lastPlace);
    if (now == before) return std::nullopt;
    return now < before ? CompareVerdict::Better : CompareVerdict::Worse;
}

bool usedUp(CastleUid stage) {
    // A stage that allows 0 battles counts as used up from the start.
    return kivDocInfo->GetCastleBattledNumber(stage) >= kivDocInfo->GetCastleBattleAmount(stage);
}

/// Fixes the stage before the popup's body is built on it: matching always carries the first window's castle.
std::string_view onTheArena(std::string_view layout) {
    // Runs while the arguments for the base constructor are being worked out, which is the last
    // chance to set the castle before StagePopup sees it.
    globals.DefaultCastleId = firstWindow;
    return layout;
}

/// The entry of the arena: two windows a day, the ladder, the crystals and the search for an opponent.
class VersusPopup final : public StagePopup {
public:
    explicit VersusPopup(Node& parent)
        : StagePopup(onTheArena("MapVSPOPUP"), {.skills = "pressedVSSkillChangeSet",
                                                .partners = "pressedVSPartnerChangeSet",
                                                .close = "pressedVSClosed"}),
          clock_(*this) {
        label("labelTipMyScore").setText(language(21032));
        label("leftTimesTips").setText(language(5437));
        label("labelOpenTime").setText(language(5706));
        label("labelOpening").setText(language(5707));
        label("txtOut").setText(language(5263));
        play("appear");
        hideCoolDown();
        const int streak = kivDocInfo->GetVsContinueWin();
        // The streak is shown from the first win on; at 0 the label is blanked so that the
        // layout's own text doesn't show.
        label("labelTipFresh").setText(streak > 0 ? format("%d%s", streak, language(5674)) : std::string(" "));
        completeTutorialStep(arenaLesson);

        // Also called when the clock is not known yet; the getTime listener sets the clock and
        // draws the windows again.
        showWindows();
        // A clock read as 0 knows no time yet, and waits for the reply.
        if (clock_.now() > 0) clock_.startTicking();
        refreshLoadout();
        showLadder();
        // The boss is drawn with the mask of this camera, so both have to use the same flag.
        borrowCamera(*this, parent, camera::popupModel, bossCameraDepth);
        addBoss({.turn = {}, .cameraMask = userCameraMask(camera::popupModel), .globalZ = bossGlobalZ});
        // Asked for a few frames after opening. The vsRank listener redraws the ladder, which
        // until then shows the values already held.
        onFrame(*this, rankRequestFrame, [] { kivSocket->SendGetRankList(RankListType::VersusTop); });

        bind("pressedVSFighting", [this] { pressFight(); });
        bind("pressedVSPartnerChangeSet", [this] {
            playSound("UI_click_pop");
            globals.GuideIsValid = true;
            removeChildByTag(partnerButtonClears);
            // The boss would otherwise stay up while the dialog is open. In this class it comes
            // back through the show3D listener.
            hideBoss();
            showDialog(CreateTeamPartnerGoOutLayer());
        });
        bind("pressedVSStore", [] { openShopHub(g_buyMainType::shop, raw(g_shopType::pvp), versusShopTable); });
        bind("pressedVsQuestion", [this] {
            playSound("UI_error");
            hideBoss();
            showDialog(CreateMapVSQuestionTips());
        });
        // The button carries its window in its tag, written by showAttempts: 2 for the second
        // window, anything else is taken as the first.
        bind("pressedVsReset", [this](Button& reset) { offerReset(reset.tag() == 2 ? secondWindow : firstWindow); });
        listen(event::getTime, [this] {
            clock_.set();
            showWindows();
        });
        listen(event::vsRank, [this] {
            showLadder();
            showWindows();
        });
        // A reset leads straight into matching, without a second press on the fight button.
        listen(event::resetMapSuccess, [this] { startMatching(); });
        listen(event::show3D, [this] {
            // The boss returns only when this popup is near the top, so it doesn't come up through
            // another dialog. The loadout is refreshed either way, as the closed dialog may have
            // changed it.
            if (nearTop()) showBoss(false);
            refreshLoadout();
        });
    }

private:
    // Gives the base popup the same way into a fight that the arena's own button uses.
    void launch() override { startMatching(); }

    void hideCoolDown() {
        for (const char* outlet : {"spriteBlack", "labelTimeColdDown", "labelTipSecond"}) node(outlet).hide();
    }

    /// The window that is open now, by the minute; 0 for none.
    CastleUid openWindow() const {
        // The first window is tested first and wins if both are open. The 0 for none is what
        // pressFight compares with, so no window may have that id.
        if (isOpenToTheMinute(firstWindow, clock_.now())) return firstWindow;
        if (isOpenToTheMinute(secondWindow, clock_.now())) return secondWindow;
        return 0;
    }

    void showWindows() {
        // The day gives two stages that can differ: `current` is the one whose attempts are
        // counted, and `shown` the one whose hours are printed while no window is open.
        const DayWindows day = twoWindowDay(firstWindow, secondWindow, clock_.now());
        const bool open = day.state == WindowState::Open;
        showAttempts(day.current);
        node("labelOpening").setVisible(open);
        node("labelOpenTime").setVisible(!open);
        // The outlet is looked up with the space at the end of its name, so the three labels share
        // a pattern but this name has to be spelled exactly so in both places.
        node("labelTimeDuration ").setVisible(!open);
        if (!open) label("labelTimeDuration ").setText(windowText(day.shown, windowSeparator));
    }

    void showAttempts(CastleUid stage) {
        label("leftTimes").setText(attemptsText(stage, kivDocInfo->GetCastleBattleAmount(stage)));
        Button& reset = button("btnReset");
        reset.setVisible(usedUp(stage));
        // The tag is written only while the button is visible, which is the only time the reset
        // handler can read it from a press.
        if (usedUp(stage)) reset.setTag(stage == secondWindow ? 2 : 1);
    }

    void showLadder() {
        label("labelMyScore").setText(kivDocInfo->GetVsRankScore());
        node("nodeLongJing").setChild(CreateMapVSPOPUPInfo());
        const int place = kivDocInfo->GetVsNowRank();
        showOwnPlace(label("labelMyVsRank"), node("txtOut"), place, placesShown);
        const auto trend = rankTrend(place, kivDocInfo->GetVsLastRank());
        // Without a trend the node is hidden but an arrow from an earlier call stays in it;
        // setChild puts a new one in when there is a trend again.
        node("nodeArrow").setVisible(trend.has_value());
        if (trend) node("nodeArrow").setChild(CreatCompareArrow(*trend));
        node("nodeOtherPlay").setChild(CreateMapVSRank());
    }

    void pressFight() {
        globals.GuideIsValid = true;
        // The checks go from the broadest to the narrowest: a full bag stops the fight at any
        // hour, then a window has to be open, and only for that window are the attempts counted.
        // Used-up attempts lead to the reset offer instead of a refusal.
        if (isBagFull()) return refuse(NoCompletedCode::BagFull);
        const CastleUid window = openWindow();
        if (window == 0) return ShowNoCompleted(NoCompletedCode::VersusClosed);
        if (usedUp(window)) return offerReset(window);
        startMatching();
    }

    void offerReset(CastleUid window) {
        // Named with its class because this one-argument version hides the base's. It fills in the
        // arena's right, tips and sound and leaves the offer itself to the base.
        StagePopup::offerReset({.right = VipRightKind::VersusResets,
                                .withoutRight = VipTipsKind::VersusResets,
                                .usedUp = VipTipsKind::VersusResets,
                                .refusalSound = "UI_error"},
                               window);
    }

    void startMatching() {
        button("btnFighting").setEnabled(false);  // The scene changes on a later frame.
        // Set again although the constructor did so, since the value is global and dialogs opened
        // in between may have changed it. The first window's castle is used even when the second
        // window is open.
        globals.DefaultCastleId = firstWindow;
        director().replaceScene(CreateMapBattleMatchNetScene());
    }

    // The windows and the fight check both read this clock, so the labels and the button agree on
    // what is open.
    ServerClock clock_;
};

/// The three pages of the arena's rules, in a list that starts at the first.
class VersusRules final : public Dialog {
public:
    VersusRules() : Dialog("MapVSQuestionTips") {
        play("normal");
        Node& holder = node("nodelist");
        holder.removeChildren();
        auto list = makeNode<ScrollView>(holder.size());
        list->setBounce(true);
        list->setContentSize({holder.size().width, contentHeight});
        for (int page = 1; page <= 3; ++page) {
            // The pages are numbered from 1 and the heights from index 0, so page 1 stands at 475
            // and page 3 at 245.
            list->container().add(CreateVSQuestionTips(page)).setPosition({pageX, pageY[page - 1]});
        }
        // The shift belongs together with contentHeight and pageY; changing one of them alone
        // moves the first page away from where the list opens.
        list->setOffset({0, -startsLower});
        holder.add(std::move(list));
        bind("pressedMapVSQuestionTipsClose", [this] {
            playSound("UI_close");
            dismissShowing3D(*this);
        });
    }

private:
    static constexpr float contentHeight = 500;
    static constexpr float startsLower = 140;
    static constexpr float pageX = 110;
    static constexpr std::array<float, 3> pageY{475, 365, 245};
};

}  // namespace

NodePtr CreateMapVSPOPUPLayer(Node& parent) { return makeNode<VersusPopup>(parent); }

// Built anew by showLadder each time, so the crystals and the week's count are as fresh as the
// last ranking event.
NodePtr CreateMapVSPOPUPInfo() {
    auto strip = makeNode<Layout>("MapVSPOPUPInfo");
    strip->play("normal");
    strip->label("LabelTipLongJing").setText(language(21033));
    strip->label("LabelTipWeek").setText(language(5763));
    strip->label("LabelLongJing").setText(kivDocInfo->GetAccountCrystal());
    strip->label("LabelWeekNum").setText(format("%d/%d", kivDocInfo->GetArenaWeekNow(), kivDocInfo->GetArenaWeekMax()));
    return strip;
}

NodePtr CreateMapVSRank() {
    return createTopThree({.layout = "MapVSRank", .list = RankListType::VersusTop, .ladder = true});
}

NodePtr CreateMapVSQuestionTips() { return makeNode<VersusRules>(); }

NodePtr CreateVSQuestionTips(int page) {
    auto tips = makeNode<Layout>("VSQuestionTips");
    constexpr LanguageId titles[] = {5638, 5639, 5640};
    constexpr LanguageId lines[] = {5641, 5642, 5643, 5662, 5663, 5664};
    // Every page fills all nine labels: titles go to labelTips1 to labelTips3 and lines to
    // labelTip4 to labelTip9, whose numbers start at i + 4. Which rule is seen depends on the
    // animation alone.
    for (int i = 0; i < 3; ++i) tips->label(format("labelTips%d", i + 1)).setText(language(titles[i]));
    for (int i = 0; i < 6; ++i) tips->label(format("labelTip%d", i + 4)).setText(language(lines[i]));
    // Any page other than 2 or 3 plays the first rule.
    tips->play(page == 2 ? "rule2" : page == 3 ? "rule3" : "rule1");
    // Comes after the texts are set, because the layout has to be fitted to their final size.
    tips->reflow();
    return tips;
}

}  // namespace kiv
