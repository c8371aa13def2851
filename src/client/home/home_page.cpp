/*
 * Puts the home page together and keeps it running. The constructor sets the stage, fills the
 * layout, loads the hero and greets the player, and only then binds the buttons, the events and
 * the frame update. From there control arrives in two ways: events rebuild the currency bar or the
 * button cluster and recheck the tutorial, while the frame counter brings in the limited offer
 * step by step. The notice, the calendar and the gear offer go to the root scene instead of this
 * page, at depths that settle which covers which.
 */
#include <numbers>

#include "client/equipment/equipment.h"
#include "client/home/home.h"
#include "client/home/home_hero.h"
#include "client/home/home_parts.h"
#include "client/login/login.h"
#include "client/mvc/modules/recharge/recharge.h"
#include "client/mvc/modules/task/task.h"
#include "client/rank/rank.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/tasks/tasks.h"
#include "client/widgets/badges.h"
#include "client/widgets/power_change.h"

namespace kiv {
namespace {

constexpr int exchangeMask = 4;
constexpr TutorialFlag exchangeStep = 54;
constexpr TutorialFlag decomposeStep = 131;
/// How long the quick-task panel stays locked after a tap, at most.
constexpr int tapLockFrames = 5;

/// The frames on which the limited offer comes in.
constexpr int offerPopupFrame = 90;
constexpr int offerStripFrame = 120;
// Comes 30 frames after the strip: startOfferStrip hides the clock, and update shows it again only
// if the offer's tick is still running.
constexpr int offerClockFrame = 150;
constexpr int offerMotions = 131;
constexpr int chestArrives = 1;
constexpr int chestIdles = 5;
/// The spot light's cone, in radians, within which it shines fully and beyond which it is dark.
constexpr float spotInner = 0.26f;
constexpr float spotOuter = 0.45f;
// The inner 0.26 radians come to about 14.9 degrees and the outer 0.45 to about 25.8.
constexpr float degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// The offer's button lies on three cameras: behind its chest, on it, and before it.
constexpr std::array offerParts{"nodeLimitGiftDisc", "nodeLimitGiftModel", "nodeLimitGifts"};

// Without a game scene the dialog is dropped.
void addToRootScene(NodePtr dialog, int zOrder) {
    if (globals.GameScene) globals.GameScene->add(std::move(dialog), zOrder);
}

// One level below the notice, which opens at DlgLayerZ + 2 and so covers it.
void openCalendar() { addToRootScene(createWeeklyLoginLayer(), DlgLayerZ + 1); }

/// Offers to wear better new gear; the tutorial goes on once there is nothing to answer.
void CheckHomeGearOffer() {
    const std::vector<KeyChangeProposal> proposals = CheckKeyChangeEquip();
    // At step 131 the proposals are passed over, so no gear dialog opens during that step and the
    // tutorial check below is reached.
    if (!proposals.empty() && !isTutorialStep(decomposeStep)) {
        addToRootScene(CreateAKeyChangeLayer(proposals), ShadeLayerZ + 1);
        return;
    }
    kivDocInfo->SetAllEquipNew(kivPlayerInfo->getCurrentPlayerRole());
    CheckHomeGuideTriggers();
}

/// The notice comes once after each login, and the calendar behind it.
void showNoticeAndCalendar(bool calendarDue) {
    if (!settings().getBool(noticePendingKey, true)) {
        if (calendarDue) openCalendar();
        return;
    }
    // During a guide neither the notice nor the calendar opens here. The pending mark is cleared
    // all the same, so later visits take the early return above until something sets it again.
    if (settings().getBool(noticeWantedKey, true) && !globals.IsInGuide) {
        // When no notice comes back, a due calendar opens at once. Behind a notice it is left to
        // the dailyBonus listener that greet has set up.
        if (NodePtr notice = createGameNotice(true)) {
            addToRootScene(std::move(notice), DlgLayerZ + 2);
        } else if (calendarDue) {
            openCalendar();
        }
    }
    settings().set(noticePendingKey, false);
}

class HomePage final : public Page {
public:
    HomePage() : Page("MainHome") {
        addStageLights(*this, userCameraMask(camera::character),
                       {.spotCone = degrees(spotOuter), .spotInnerCone = degrees(spotInner)});
        // The time scale belongs to the director and not to a page, so any speed set earlier would
        // carry over into this one.
        director().setTimeScale(1);
        announce(MainTab::Home, SceneType::Home);
        removeGuideMask(homeTabMask);
        brik::send(g_Event.task.openQuick, QuickTaskBody{node("nodeTaskGuide").position(), this});
        presentInvitations(SceneType::Home);
        kivDocInfo->SoundEnginePlayMusicById(MusicIdMain);

        decorate();
        kivPlayerInfo->setPlayerAttribute();
        // Comes after setPlayerAttribute because the name plate reads the level and the power from
        // the same kivPlayerInfo.
        hero_.LoadHomePlayerModel();
        greet();
        RefreshHomeButtons();
        bindButtons();
        followEvents();
        everyFrame([this] { update(); });

        kivSocket->ProcessPoolMessage();
        kivDocInfo->beginDownloadTask(true, false);
    }

private:
    void decorate() {
        if (Node* chat = find("nodeTopChat")) chat->setChild(CreateMainHomeChat(3));
        centreFarthestLayer();
        if (Node* light = find("nodeBgLight")) light->setChild(CreateMainHomeBgLight());
        node("main_BK_fround").setCameraMask(userCameraMask(camera::backdrop));
        refreshCurrencies();
        play("appear");
        loopCacheAnimation(sprite("exchangeEffect"), "0_", 29, 1.0 / 30);
        // The offer's parts stay hidden until startOfferStrip finds an offer running at frame 120.
        showOfferStrip(false);

        const int vip = kivDocInfo->GetVipLevel();
        // A level below 0 or above maxVipLevel falls back to badge 0, so -1 gives
        // ic_vip_badge_0.png.
        const std::string badge = format("ic_vip_badge_%d.png", vip < 0 || vip > maxVipLevel ? 0 : vip);
        Node* badgeHolder = find("nodeVipSprite");
        // If the picture cannot be loaded, the holder keeps what the layout put there.
        if (badgeHolder && kivDocInfo->LoadSpritePlist(badge)) badgeHolder->setChild(makeNode<Sprite>(badge));

        const std::optional<LanguageId> hint = exchangeHint(CouldExchangeMaxEquip());
        node("nodeExchangeTips").setVisible(hint.has_value());
        if (hint) label("labelExchangeTips").setText(language(*hint));
    }

    /// The sky and what hangs in it stand on the window's middle, whatever its shape.
    void centreFarthestLayer() {
        const std::vector<Node*> layers = node("nodeTBg4").children();
        // With fewer than two children nothing is moved; with more, those after the second keep
        // their places.
        if (layers.size() < 2) return;
        for (Node* layer : {layers[0], layers[1]}) layer->setPosition(canvasCenter);
    }

    void greet() {
        const bool calendarDue = kivDocInfo->GetWeeklyLoginIsFinished() == 1;
        // With the calendar due the gear offer waits for the closeWeekLogin listener in
        // followEvents. The notice is switched on as well, before showNoticeAndCalendar reads that
        // setting.
        if (calendarDue) {
            listen(event::dailyBonus, [] { openCalendar(); });
            settings().set(noticeWantedKey, true);
        } else {
            CheckHomeGearOffer();
        }
        showNoticeAndCalendar(calendarDue);
    }

    void bindButtons() {
        bind("pressedVIP", [] {
            playSound("UI_click_pop");
            showDialog(CreateWonderfulActivityVipTip());
        });
        bind("pressedExchange", [] {
            playSound("UI_entershop");
            guidedPress(exchangeMask);
            openShopHub(g_buyMainType::exchange, raw(g_exchangeType::normal), raw(g_shopExchangeType::warrior));
        });
        bind("pressedGameSet", [] {
            playSound("UI_click_pop");
            showDialog(createSettingsDialog(kivDocInfo->getInfoBySelector(InfoSelector::Channel)));
        });
        bind("pressedLimitGifts", [] {
            playSound("UI_click_pop");
            brik::send(g_Event.recharge.openLimit, {}, OfferOpening::OnRequest);
        });
    }

    void followEvents() {
        listen(event::autoEquipSuccess, [this] { showNewGear(); });
        listen(event::playerRank, [] { openRankings(); });
        for (const std::string_view rewarded : {event::closeWeekLogin, event::getQuickTaskReward}) {
            listen(rewarded, [this] {
                CheckHomeGearOffer();
                // CheckHomeGearOffer returns before its own check when it opens a dialog, so the
                // triggers are run here too.
                CheckHomeGuideTriggers();
                RefreshHomeButtons();
            });
        }
        listen(event::guildAward, [this] { RefreshHomeButtons(); });
        listen(event::closeSummon, [this] { refreshCurrencies(); });
        listen(event::openQuickTaskState, [] { CheckHomeGuideTriggers(); });
        listen(event::skipGuideInfo, [this] {
            RefreshHomeButtons();
            // The exchange button's mask is taken down only when step 54 is the current one.
            if (isTutorialStep(exchangeStep)) removeGuideMask(exchangeMask);
        });
        listen(event::closeTackUi, [this] {
            refreshCurrencies();
            ShowMainUiButtonControls(MainTab::Home, false);
        });
    }

    void update() {
        // The hero gets the count before it is raised, so its first frame is 0, while the checks
        // below start from 1.
        hero_.update(frames_);
        ++frames_;
        // Clears the lock on frames 5, 10, 15 and so on, so a tap on frame 7 is free again by
        // frame 10.
        if (frames_ % tapLockFrames == 0) globals.GlobalCilck = false;
        // The counter only rises, so an exact match makes each of these steps happen once per
        // page.
        if (frames_ == offerPopupFrame) brik::send(g_Event.recharge.openLimit, {}, OfferOpening::Automatic);
        if (frames_ == offerStripFrame) startOfferStrip();
        if (frames_ == offerClockFrame && offerTick_.active()) {
            if (Node* clock = find("nodeTime")) clock->show();
        }
    }

    void refreshCurrencies() {
        if (Node* bar = find("nodeHomeTop")) bar->setChild(CreateTopAttribute());
    }
    void RefreshHomeButtons() {
        if (Node* cluster = find("nodeButton")) cluster->setChild(CreateMainHomeButton(ClusterState::Open));
    }

    void showNewGear() {
        // Only a true result rebuilds the figure and replays its entrance; the tutorial and the
        // buttons are rechecked either way.
        if (CheckPlayAttandAbility()) {
            hero_.redress();
            showPowerChange({.setBonusBanners = true});
            selectOwnCharacter();
        }
        CheckHomeGuideTriggers();
        RefreshHomeButtons();
    }

    static void openRankings() {
        playSound("UI_click_b");
        mountPage(CreatePlayerRankScene(kivPlayerInfo->getCurrentPlayerRole()));
        ShowMainUiButtonControls(MainTab::None);
    }

    void showOfferStrip(bool shown) {
        for (const char* part : offerParts) {
            // Parts that the layout lacks are skipped.
            if (Node* shownPart = find(part)) shownPart->setVisible(shown);
        }
    }

    void startOfferStrip() {
        if (Node* clock = find("nodeTime")) clock->hide();
        // This also writes the first time into the label, so the text is current before the strip
        // becomes visible.
        if (!showOfferTime()) return;
        showOfferStrip(true);
        Node* holder = find("nodeLimitGiftModel");
        // A missing holder or a model that fails to load leaves the strip without its chest; the
        // other parts still fade in.
        if (auto chest = holder ? Model::create("mc100y244.model") : nullptr) {
            chest->setScale(4);
            chest->setRotation3D({90, 0, 0});
            chest->run(act::sequence({Load3DAction(kivDocInfo->GetMotionAction(offerMotions, chestArrives), false),
                                      Load3DAction(kivDocInfo->GetMotionAction(offerMotions, chestIdles), true)}));
            holder->setChild(std::move(chest));
            holder->setCameraMask(userCameraMask(camera::overDialog));
        }
        for (const char* part : offerParts) {
            if (Node* faded = find(part)) {
                faded->setOpacity(0);
                faded->run(act::fadeIn(1));
            }
        }
        // Refreshes the label once a second. When the time runs out the tick cancels itself, which
        // also keeps update from showing the clock at frame 150.
        offerTick_ = every(1, [this] {
            if (showOfferTime()) return;
            offerTick_.cancel();
            showOfferStrip(false);
        });
    }

    /// False when no offer is running.
    bool showOfferTime() {
        const int left = kivDocInfo->GetShopValueInt("limit_leftTime");
        // 3725 seconds give 01:02:05. Hours do not wrap at a day, so 90000 gives 25:00:00. At zero
        // or below the label keeps its last text.
        if (left > 0) label("labelLimitTime").setText(format("%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60));
        return left > 0;
    }

    // Built after the Page base, whose nodes its constructor looks up, and before the constructor
    // body that uses it.
    HomeHero hero_{*this};
    int frames_ = 0;
    Ticket offerTick_;
};

}  // namespace

NodePtr CreateMainHomeScene() { return makeNode<HomePage>(); }

std::optional<LanguageId> exchangeHint(int star) {
    constexpr int fewestStars = 3;
    constexpr std::array<LanguageId, 5> hints{5733, 5734, 5735, 5736, 5737};
    if (star < fewestStars) return std::nullopt;
    // Three stars give 5733 and seven give 5737. Eight or more fall back to the first hint, which
    // keeps the index inside the array.
    return star - fewestStars < std::ssize(hints) ? hints[star - fewestStars] : hints.front();
}

NodePtr CreateMainHomeBgLight() {
    auto light = makeNode<Layout>("MainHomeBgLight");
    light->play("normal");
    return light;
}

}  // namespace kiv
