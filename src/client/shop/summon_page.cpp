/*
 * Shows the summon page with its four draw buttons, prices, tickets held and waits for free draws.
 * refresh() runs on construction and then every second: it works out the current offer of each
 * panel, redraws the panels that changed and keeps the offers. A press checks and sends the offer
 * kept for its panel, so the player pays for what was shown. On the success event the page looks
 * up which draw was sent and replaces the scene with the opening of its chest.
 */
#include "client/home/home.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/shop/summon_rules.h"
#include "client/widgets/badges.h"

namespace kiv {
namespace {

constexpr int freeGoldDrawsPerDay = 5;
constexpr int guideMaskTag = 4;

/// A draw button, and the outlets that say what it offers.
struct DrawPanel {
    std::string_view name;  ///< It ends the names of the button and of its handler.
    SummonTimer chest;
    int count;
    std::string_view word;
    std::string_view price;
    // An empty badge and a step of 0 are tested for in show() and summon(); "GoldTen" has neither.
    std::string_view badge = {};
    TutorialFlag tutorialStep = 0;
};

// A panel shares its index with its entry in offers_. Its chest and count must match a row of the
// offers table, or currentOffer() returns kind `None` and the panel is never filled in.
constexpr std::array panels{
    DrawPanel{"GoldOne", SummonTimer::Gold, 1, "nodeSummon1", "goldLabelOne", "nodeRedDotFree3", summonStep::goldDraw},
    DrawPanel{"GoldTen", SummonTimer::Gold, 10, "nodeSummon2", "goldLabelTen"},
    DrawPanel{"DiamondOne", SummonTimer::Diamond, 1, "nodeSummon3", "diamondLabelOne", "nodeRedDotFree1",
              summonStep::diamondDraw},
    DrawPanel{"DiamondTen", SummonTimer::Diamond, 10, "nodeSummon4", "diamondLabelTen", "nodeRedDotFree2"},
};

NodePtr createSummonWord(std::string_view name) { return playing("SummonWord", name); }
NodePtr CreateSummonLabel9() { return playing("SummonLabel9", "normal"); }
NodePtr CreateSummonMainCard() { return playing("SummonMainCard", "normal1"); }

// 3725 seconds start with "01:02:05". Hours do not wrap at a day: 90000 seconds start with
// "25:00:00".
std::string countDown(int seconds) {
    return format("%02d:%02d:%02d%s", seconds / 3600, seconds % 3600 / 60, seconds % 60, language(5312));
}

/// The gold and the diamond chest, each with a single draw and a draw of ten.
class SummonPage final : public Layout {
public:
    explicit SummonPage(std::string_view timeline) : Layout("SummonMain") {
        decorate();
        if (!timeline.empty()) play(timeline);
        // Set once and not by refresh(), as a successful draw replaces the whole scene.
        label("goldFreeTimes").setText(format("%s: %d/%d", language(5313), freeGoldDraws(), freeGoldDrawsPerDay));
        for (std::size_t i = 0; i < panels.size(); ++i) {
            // The index is captured and not the offer, so a press reads what refresh() stored
            // last.
            bind(format("pressed%s", panels[i].name), [this, i] { summon(panels[i], offers_[i]); });
        }
        refresh();

        swallowTouches();
        every(1, [this] { refresh(); });
        listen(event::summonSuccess, [this] { onDrawn(); });
        kivDocInfo->SoundEnginePlayMusicById(MusicIdLottery);
        globals.DefaultMainSceneId = MainTab::Summon;
        globals.ActiveMainUIBtn = MainTab::Summon;
    }

private:
    static int freeGoldDraws() { return kivDocInfo->GetSummonLeftTimes(SummonTimer::Gold); }

    void decorate() {
        node("nodeEquipTop").add(CreateTopAttribute());
        const int level = kivDocInfo->GetVipLevel();
        // A level outside 0 to maxVipLevel falls back to badge 0.
        const std::string badge = format("ic_vip_badge_%d.png", level >= 0 && level <= maxVipLevel ? level : 0);
        if (kivDocInfo->LoadSpritePlist(badge)) node("nodeVipSprite").setChild(makeNode<Sprite>(badge));
        node("nodeAllRoleTip").add(CreateSummonMainCard());
        node("node9Lable1").add(CreateSummonLabel9());
        node("node9Lable2").add(CreateSummonLabel9());
        node("nodeTopChat").add(CreateMainHomeChat(2), DlgLayerZ);
        for (const char* stars : {"spriteEffectStar1", "spriteEffectStar2"}) {
            loopCacheAnimation(sprite(stars), "duang_ui_xunbao_", 29, 1.0 / 30);
        }
    }

    void refresh() {
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const SummonOffer offer = currentOffer(panels[i].chest, panels[i].count);
            // The kind and the free flag settle the ticket and the price, so nothing else needs
            // comparing. The stored offers start with kind `None`, which makes the first pass fill
            // in each panel that has an offer.
            if (offer.kind != offers_[i].kind || offer.free != offers_[i].free) show(panels[i], offer);
            offers_[i] = offer;
        }
        label("cardOneAmount").setText(kivDocInfo->GetItemAmountByType(singleTicket));
        label("cardTenAmount").setText(kivDocInfo->GetItemAmountByType(tenTicket));

        const int goldWait = kivDocInfo->GetSummonResetTime(SummonTimer::Gold);
        // The countdown and the number of free draws take turns. A wait of 90 seconds with 2 draws
        // left shows the countdown; with no wait, or no draws left, the number is shown instead.
        const bool awaitingGold = goldWait > 0 && freeGoldDraws() > 0;
        label("goldFreeTime").setText(countDown(goldWait));
        node("goldFreeTime").setVisible(awaitingGold);
        node("goldFreeTimes").setVisible(!awaitingGold);

        const int diamondWait = kivDocInfo->GetSummonResetTime(SummonTimer::Diamond);
        label("diamondFreeTime").setText(countDown(diamondWait));
        // Reads what show() did to nodeCardOne, so it must follow the loop above. A held ticket is
        // offered ahead of the free draw, and the countdown is hidden meanwhile.
        node("diamondFreeTime").setVisible(diamondWait > 0 && !node("nodeCardOne").visible());
    }

    void show(const DrawPanel& panel, const SummonOffer& offer) {
        const bool gold = panel.chest == SummonTimer::Gold;
        const bool byTicket = offer.ticket != 0;
        const bool costless = offer.free || byTicket;
        // A ticket counts as costless here, like a free draw: the diamond chest gets
        // "DiamondSummon" for either and "DiamondNormal" for a price.
        node(panel.word)
            .setChild(createSummonWord(format("%s%s", gold ? "Coin" : "Diamond", costless ? "Summon" : "Normal")));
        label(panel.price).setText(priceText(offer));
        if (!panel.badge.empty()) setBadge(node(panel.badge), costless, BadgeKind::New);
        // No gold offer takes a ticket, so only the diamond panels switch between ticket and
        // price.
        if (gold) return;

        const std::string_view size = panel.count == 1 ? "One" : "Ten";
        node(format("nodeCard%s", size)).setVisible(byTicket);
        node(format("spriteDiamond%s", size)).setVisible(!byTicket);
        node(panel.price).setVisible(!byTicket);
    }

    void summon(const DrawPanel& panel, const SummonOffer& offer) {
        if (panel.tutorialStep != 0) guidedPress(guideMaskTag);
        if (!passesSummonCheck(offer, director().currentScene())) return;
        // Comes after the check, so that a refused draw leaves the tutorial step open.
        if (panel.tutorialStep != 0 && completeTutorialStep(panel.tutorialStep)) globals.IsInGuide = false;
        playSound("UI_click");
        sendSummon(offer);
        // The reply does not say which draw it answers, so only one may be out.
        for (const DrawPanel& each : panels) button(format("btn%s", each.name)).setEnabled(false);
    }

    void onDrawn() {
        const SummonOffer sent = lastSummonSent();
        // No draw has been sent, so there is no chest to open.
        if (sent.kind == SummonKind::None) return;
        // Only a free draw touches the chest's wait; one paid by ticket or price leaves it
        // running.
        if (sent.free) kivDocInfo->SetSummonResetTime(sent.chest);
        director().replaceScene(createSummonCardScene(sent.kind));
    }

    /// What each panel shows, and so what its button asks for.
    std::array<SummonOffer, panels.size()> offers_{};
};

}  // namespace

NodePtr createSummonMain(std::string_view timeline) { return makeNode<SummonPage>(timeline); }

}  // namespace kiv
