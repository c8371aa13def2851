/*
 * Builds the double challenge dialog with its two tabs, the co-op bosses and the timed random
 * boss, and the cards on them. Opening a tab throws the old list away and creates new cards, each
 * of which works out in its constructor whether it is locked. While the dialog is on screen, a
 * touch listener announces drags through haveMoved, and the cards use that to tell a scroll from a
 * tap. The co-op tab also draws the player's ranking record, which is requested at the start and
 * again at intervals, and is redrawn on playerRank.
 */
#include "client/guild/guild.h"
#include "client/map/map.h"
#include "client/modes/coop_groups.h"
#include "client/modes/modes.h"
#include "client/rank/rank.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/refusals.h"
#include "client/widgets/server_clock.h"
#include "client/widgets/stage_rules.h"
#include "client/widgets/toasts.h"
#include "core/ranks.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"

namespace kiv {
namespace {

// Also the distance between rows: the six co-op cards need 6 * 140 = 840 of content.
constexpr float cardHeight = 140;
constexpr float cardX = 155;
constexpr Size tapAreaSize{300, 160};
// Puts the tap area over the card's other nodes, the go button included, which is why its ended
// handler tests for that button.
constexpr int tapAreaZ = 999;
constexpr int timedCard = 4;
// This order is kept within the open cards and within the locked ones.
constexpr std::array coopCards{1, 2, 3, 5, 6, 7};
constexpr float markerMargin = 15;
/// A touch that travels further than this from where it began is a drag.
constexpr float dragDistance = 3;
constexpr int aheadOfNodes = -1;
constexpr double rankRefresh = 60;
constexpr int lastRankedPlace = 100;
constexpr float timedCaptionScale = 0.7f;

constexpr TutorialFlag doubleEliteBanner = 151;
constexpr TutorialFlag doubleChallengeBanner = 156;

// For the co-op cards, castle repeats the base of the group with the same index in coopGroups. The
// two have to agree: the card takes its name, attempts and lock from this castle, while its popup
// starts from the group's base.
struct CardLook {
    int index;
    std::string_view picture;
    CastleUid castle;  ///< 0 for the timed card, whose castle follows the clock.
};
constexpr std::array<CardLook, 7> cardLooks{{
    {1, "ic_boss15_bg01.png", 32010},
    {2, "ic_boss15_bg02.png", 32013},
    {3, "ic_boss15_bg03.png", 32016},
    {4, "ic_boss16_bg01.png", 0},
    {5, "ic_boss15_bg04.png", 32020},
    {6, "ic_boss15_bg05.png", 32023},
    {7, "ic_boss15_bg06.png", 32026},
}};

// The comparison is strict: the last elite castle must lie beyond the one at this position, and
// being equal to it is not enough.
bool eliteStagePassed(int position) {
    return kivDocInfo->GetCastleLastUid(CastleCatalog::Elite) >
           kivDocInfo->GetCastleUid(CastleCatalog::Elite, 1, position);
}

}  // namespace

// Turns the list's scroll offset into the y of the marker on the scroll bar. The offset runs from
// -(content - area), the top of the list, up to 0, its bottom; the marker runs from rest down to
// rest - bar + markerMargin. With content 840, area 440, rest 500 and bar 300, an offset of -200
// gives a share of 0.5 and a y of 500 - 150 + 15 = 365. Offsets past either end, as in a bounce,
// stay within the two limits.
float doubleChallengeMarkerY(float offsetY, float content, float area, float rest, float bar) {
    const float low = rest - bar + markerMargin;
    if (offsetY >= 0) return low;
    if (offsetY <= -content) return rest;
    // A list no taller than its area cannot scroll, and has no share to divide.
    if (content <= area) return rest;
    const float share = 1 - (-offsetY) / (content - area);
    // The margin would lift the marker above rest near the top, so the result is clamped.
    // std::clamp requires low <= rest, so the bar must be at least markerMargin long.
    return std::clamp(rest - bar * share + markerMargin, low, rest);
}

namespace {

/// One boss of the double challenge: a co-op group, or the timed double elite.
class DoubleChallengeCard final : public Layout {
public:
    explicit DoubleChallengeCard(int index) : Layout("MapDoubleChaInfo"), stageIndex(index) {
        const auto look = std::ranges::find(cardLooks, index, &CardLook::index);
        // An index without a look gives an inert card: no handler is bound, and lockStage keeps
        // its initial true, so locked() reports it as locked.
        if (look == cardLooks.end()) {
            button("btnChallenge").setEnabled(false);
            return;
        }
        const std::string picture(look->picture);
        if (kivDocInfo->LoadSpritePlist(picture)) sprite("SpriteMap").setPicture(picture);
        const bool timed = index == timedCard;
        node("NodeLianXie").setVisible(!timed);
        node("NodeSuiJI").setVisible(timed);

        // The timed card reads the time once, as the core last knew it.
        const TimeHHMMSS now = kivDocInfo->GetServerLocalTime();
        // The timed card stands for one of two neighbouring castles, picked by the time. The same
        // reading decides below whether it is open, so the castle and its lock cannot come from
        // different moments.
        castle_ = timed ? currentOfPair(castle::doubleElite, castle::doubleElite + 1, now) : look->castle;
        // Without a name from the core, the text of the layout stays.
        if (std::string name = kivDocInfo->GetCastleName(castle_); !name.empty()) label("labelName").setText(name);
        label("LabelLianxieInfo").setText(language(21092));
        label("LabelLeftTime").setText(language(timed ? 5434 : 5437));
        label("labelLeftTimeNumber").setText(attemptsText(castle_, kivDocInfo->GetCastleBattleAmount(castle_)));
        label("LabelCostTips").setText(language(5436));
        if (find("labelCost")) label("labelCost").setText(kivDocInfo->GetCastleCostStamina(castle_));

        bool open = false;
        if (timed) {
            // This shift and the caption's below are relative to the current position, so they
            // would add up if applied twice. They belong in the constructor, which runs once per
            // card.
            node("labelName").setX(node("labelName").position().x - 5);
            for (const char* outlet : {"label", "labelTimes", "labelShadow"}) label(outlet).setText(language(21078));
            for (const char* outlet : {"label", "labelShadow"}) {
                Node& caption = node(outlet);
                caption.setScale(timedCaptionScale);
                caption.setPosition(caption.position() + Vec2{2, 2});
            }
            open = isOpenToTheSecond(castle_, now);
        } else {
            const std::string entry = kivDocInfo->GetChallengeEnterDesp(castle_);
            for (const char* outlet : {"label", "labelTimes", "labelShadow"}) label(outlet).setText(entry);
            open = kivDocInfo->GetChallengeCastleCanGetIn(castle_);
        }
        lockStage = !open;
        node("NodeLock").setVisible(lockStage);
        node("SpriteBlank").setVisible(lockStage);

        Node& holder = node("bg");
        auto& area = holder.add(makeNode<TapArea>(tapAreaSize), tapAreaZ);
        area.setPicture("icon_transparent.png");
        area.setSize(tapAreaSize);
        area.setPosition(holder.size().center());
        // Mends a lost tap: a drag marks every card, and each would otherwise swallow its next tap after a scroll.
        area.began = [this](const Touch&) { controlMoved = false; };
        // Takes the taps on the rest of the card, so that the whole card works like its go button.
        area.ended = [this](const Touch& touch) {
            // The area lets touches through: a touch on the go button is that button's press, not a second one.
            if (button("btnChallenge").hit(touch.position)) return;
            touched();
        };
        bind("pressedChallenge", [this] { touched(); });
        listen(event::haveMoved, [this] { controlMoved = true; });
    }

    bool locked() const { return lockStage; }

private:
    // Both the tap area and the go button end here. The exchange reads the drag mark and clears it
    // in one step, so a drag costs at most one press and the next one counts.
    void touched() {
        if (std::exchange(controlMoved, false)) return;
        pressedChallenge();
    }

    // The lock comes first and ends the press silently. A co-op card opens the popup of its group,
    // or nothing when there is no group for the index. The timed card has a second condition
    // besides its opening hours: the elite stage at position 2 must be passed, otherwise the
    // refusal is shown.
    void pressedChallenge() {
        if (lockStage) return;
        if (stageIndex != timedCard) {
            if (NodePtr popup = createCoopPopupOfCard(stageIndex)) showDialog(std::move(popup));
            return;
        }
        if (!eliteStagePassed(2)) {
            playSound("UI_error");
            ShowNoCompleted(NoCompletedCode::DoubleLocked);
            return;
        }
        playSound("UI_click_pop");
        if (NodePtr popup = CreateMapDoubeElitePOPUPLayer(director().currentScene())) showDialog(std::move(popup));
    }

    int stageIndex;
    CastleUid castle_ = 0;
    // Stays true until the constructor has found the stage open.
    bool lockStage = true;
    bool controlMoved = false;
};

// The values matter: addBattleUIByIndex compares them with the raw value of a DoubleChallengePage.
enum class UiType { None = 0, RandomBoss = 1, Coop = 2 };

/// The two boss modes that share the double challenge: the co-op bosses, with the player's record, and the timed
/// random boss.
class DoubleChallenge final : public Dialog {
public:
    DoubleChallenge() : Dialog("MapDoubleChallenge") {
        // No castle is selected while the dialog shows its cards; the popup of a co-op card sets
        // the castle when it opens.
        globals.DefaultCastleId = -1;
        node("btnAsk").hide();
        kivSocket->SendGetRankList(RankListType::DoubleChallenge);
        // Has to be read before a tab is built: the co-op tab moves the marker, and every later
        // position is computed from this one.
        markerRest_ = node("spPoint").position().y;
        if (eliteStagePassed(10)) {
            addLianXieStage();
        } else {
            addSuiJIStage();
        }

        bind("pressedLianXu", [this] {
            // The refusal leaves the present tab as it is.
            if (!eliteStagePassed(10)) {
                showCentred(createGeneralNoCompletedForStage(StageNoCompletedCode::DoubleChallengeLocked), DlgLayerZ);
                return;
            }
            addLianXieStage();
        });
        bind("pressedSuiJi", [this] { addSuiJIStage(); });
        bind("pressedMyBattle", [this] { askDetails(true); });
        bind("pressedOtherBattle", [this] { askDetails(false); });
        bind("pressedbtnClose", [this] { dismissAtOnce(); });
        bind("pressedAsk", [] {});
        onEnter([this] { entered(); });
        // Assigning an empty ticket gives up the touch listener when the dialog leaves the screen;
        // entered() registers a new one.
        onExit([this] { drags_ = {}; });
    }

    // The constructor has already opened a tab. The two known pages build theirs in its place, and
    // any other value keeps the one that is there.
    void addBattleUIByIndex(int page) {
        if (page == raw(UiType::RandomBoss)) addSuiJIStage();
        if (page == raw(UiType::Coop)) addLianXieStage();
    }

private:
    void entered() {
        // It sees every touch before the cards and the list do, and takes none, so that a drag reaches them all.
        TouchListener drags;
        drags.began = [](const Touch&) { return Claim::Watch; };
        drags.moved = [](const Touch& touch) {
            // The distance is taken from the start of the touch, not from the last move, so a slow
            // drag counts as well. Being 2 and 2 away is about 2.8 and still a tap; 2 and 3 is
            // about 3.6 and a drag.
            if ((touch.position - touch.start).length() > dragDistance) dispatch(event::haveMoved);
        };
        drags_ = director().onTouch(std::move(drags), aheadOfNodes);
        // Shows a banner once: the flag just below its own must be complete and its own not yet.
        // For doubleEliteBanner that means 150 is set and 151 is not; setting 151 afterwards keeps
        // the banner from coming back.
        const auto banner = [](TutorialFlag shownOnce, EliteOpenKind kind) {
            if (!kivDocInfo->GetIsTutorialComplete(shownOnce - 1) || kivDocInfo->GetIsTutorialComplete(shownOnce))
                return;
            director().currentScene().add(CreateEliteOpenLayer(kind), ShadeLayerZ);
            kivDocInfo->SetTutorialComplete(shownOnce);
        };
        banner(doubleEliteBanner, EliteOpenKind::DoubleElite);
        banner(doubleChallengeBanner, EliteOpenKind::DoubleChallenge);
        // On the other tab the news can be ignored, because addLianXieStage draws the record
        // afresh whenever the co-op tab opens.
        listen(event::playerRank, [this] {
            if (uiType == UiType::Coop) updateRankInfo();
        });
        every(rankRefresh, [] { kivSocket->SendGetRankList(RankListType::DoubleChallenge); });
        // The event is answered with the row and job that askDetails stored when it sent the
        // question.
        listen(event::otherPlayerDetail, [this] {
            if (NodePtr details = createPlayerDetailLayer(RoleId(selectJob), selectIndex))
                showDialog(std::move(details));
        });
        node("nodeHomeTop").setChild(CreateTopAttribute());
    }

    // The chosen tab is disabled, so pressing it cannot rebuild its own list, and it is drawn in
    // front of the other.
    void showTabs(bool coop) {
        Button& random = button("btnSuiJi");
        Button& together = button("btnLianXu");
        random.setEnabled(coop);
        random.setSelected(!coop);
        random.setZOrder(coop ? 998 : 999);
        together.setEnabled(!coop);
        together.setSelected(coop);
        together.setZOrder(coop ? 999 : 998);
    }

    // Empties both holders, not just the one asked for, so that the list of the tab being left
    // does not stay behind. The returned reference is good until the next call, which destroys
    // that list.
    ScrollView& freshList(std::string_view outlet) {
        node("nodelist").removeChildren();
        node("nodelist2").removeChildren();
        Node& area = node(outlet);
        auto& list = area.emplace<ScrollView>(area.size(), Direction::Vertical);
        list.setAnchor({0, 0});
        list.setBounce(true);
        return list;
    }

    // Creates the timed card anew each time, so coming back to this tab also renews the card's
    // castle and lock.
    void addSuiJIStage() {
        uiType = UiType::RandomBoss;
        play("type2");
        showTabs(false);
        node("moveLabel").setChild(createGuildInfoLightTips(language(5110)));
        ScrollView& list = freshList("nodelist2");
        node("spPoint").hide();
        node("sprScroll").hide();
        // At least as tall as the visible area, since positions count from the bottom: a shorter
        // content would not place the card against the top edge.
        const float height = std::max(cardHeight, list.size().height);
        list.setContentSize({list.size().width, height});
        list.scrollTo(Edge::Top);
        list.container().add(makeNode<DoubleChallengeCard>(timedCard)).setPosition({cardX, height - cardHeight / 2});
    }

    void addLianXieStage() {
        uiType = UiType::Coop;
        play("type1");
        showTabs(true);
        node("moveLabel").setChild(createGuildInfoLightTips(language(21082)));
        label("txtScore").setText(language(5435));
        updateRankInfo();

        ScrollView& list = freshList("nodelist");
        Node& marker = node("spPoint");
        marker.setY(markerRest_);
        marker.show();
        node("sprScroll").show();
        const float area = list.size().height;
        const float height = std::max(cardHeight * coopCards.size(), area);
        list.setContentSize({list.size().width, height});

        // The cards are built before they are placed, because only a finished card knows whether
        // it is locked. With 2 and 5 locked, the list reads 1, 3, 6, 7, 2, 5.
        std::vector<std::unique_ptr<DoubleChallengeCard>> open, locked;
        for (const int index : coopCards) {
            auto card = makeNode<DoubleChallengeCard>(index);
            (card->locked() ? locked : open).push_back(std::move(card));
        }
        int row = 0;
        for (auto* cards : {&open, &locked}) {
            for (auto& card : *cards) {
                // The row number runs on from the open cards into the locked ones. In a content of
                // 840 the centres are 770, 630, 490 and so on down to 70.
                card->setPosition({cardX, height - cardHeight * static_cast<float>(row++) - cardHeight / 2});
                list.container().add(std::move(card));
            }
        }
        // Offset 0 shows the bottom of the content, so the list is moved down by what does not fit
        // in order to begin at the top: 840 in an area of 440 gives -400. If everything fits, this
        // is 0.
        list.setOffset({0, -(height - area)});

        const float bar = node("sprScroll").size().height;
        // The marker is computed from the copied resting height, not from where it stands, so the
        // movement does not build up from frame to frame.
        list.everyFrame([&list, &marker, height, area, rest = markerRest_, bar] {
            marker.setY(doubleChallengeMarkerY(list.offset().y, height, area, rest, bar));
        });
    }

    /// Every draw sets all three of the place's labels, whatever an earlier draw left.
    /// Mends a blank place: moving into or out of the ranking would otherwise leave a label hidden by the last draw.
    void updateRankInfo() {
        const CoopRecord record = coopRecord();
        const bool ranked = record.place > 0;
        node("txtRankOut").setVisible(!ranked);
        // Places beyond 100 are all drawn as 100 with this extra label beside it: place 250 shows
        // 100 and the label, place 37 shows just 37.
        node("txtOut1").setVisible(ranked && record.place > lastRankedPlace);
        node("txtRank1").setVisible(ranked);
        if (ranked) {
            label("txtOut1").setText(language(5263));
            label("txtRank1").setText(std::min(record.place, lastRankedPlace));
        } else {
            label("txtRankOut").setText("---");
        }
        label("labelFresh1").setText(language(5264));
        label("txtName").setText(record.name);
        label("txtOtherName").setText(record.partner);
        label("txtScoreNumber").setText(record.score);
    }

    /// The record's buttons stand by the player's name and the partner's, whichever of the row's two the player is.
    /// Mends swapped details: asking by row position alone shows the partner under the player's own button when the
    /// player is the row's second name.
    void askDetails(bool mine) {
        // Each press asks again, but the press gate holds a button while its question is unanswered: a bounce would
        // open the details twice.
        playSound("UI_click_pop");
        const CoopRecord record = coopRecord();
        if (record.place <= 0) return;
        // Stored before the question is sent, because the handler of otherPlayerDetail reads
        // selectIndex and selectJob when the answer comes.
        selectIndex = record.row;
        globals.PlayerRankType = RankListType::DoubleChallenge;
        constexpr auto list = RankListType::DoubleChallenge;
        // True when the wanted person is the row's first name: the player asks for himself and is
        // first, or asks for the partner and is second. That person is asked for by the row's
        // character id and job. In the other two cases it is the second name, whose id is the
        // row's value 0 and whose job is passed as 0.
        if (mine == record.firstOfRow) {
            selectJob = kivDocInfo->GetPlayerRankJob(list, record.row);
            kivSocket->SendGetRankPlayerInfo(RankDetail::Player, kivDocInfo->GetPlayerRankCharId(list, record.row),
                                             selectJob);
        } else {
            selectJob = 0;
            kivSocket->SendGetRankPlayerInfo(RankDetail::Player,
                                             kivDocInfo->GetPlayerRankValueIndex(list, record.row, 0), 0);
        }
    }

    UiType uiType = UiType::None;
    // The job of the player last asked about, or 0 if that was the second name of a row.
    int selectJob = 0;
    int selectIndex = 0;
    float markerRest_ = 0;
    // Held only while the dialog is on screen, from entered() to the exit handler.
    ScopedTicket drags_;
};

}  // namespace

NodePtr createMapDoubleChallenge(DoubleChallengePage page) {
    auto screen = makeNode<DoubleChallenge>();
    screen->addBattleUIByIndex(raw(page));
    return screen;
}

NodePtr createMapDoubleClHeart() { return makeNode<Layout>("MapDoubleClHeart"); }

}  // namespace kiv
