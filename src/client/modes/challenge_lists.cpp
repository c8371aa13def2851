/*
 * Shows the world challenge and the trial as tabbed lists of stage cards, and makes the small rule
 * dialogs that go with them. A tab press ends in selectTab(), which selects the tab's catalogue in
 * the globals and rebuilds the list with one ChallengeCard a stage. A tapped card puts its stage
 * into globals.DefaultCastleId and opens the stage popup, so the choice travels through that
 * global. The catalogue selected before is kept in the close button's tag until close() uses it.
 * WorldChallengeList adds a guided tour of its tabs, TrialList a gate on the later ones.
 */
#include <span>

#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"
#include "engine/ui/scroll_view.h"

namespace kiv {
namespace {

constexpr float cardPitch = 142;
constexpr float cardX = 160;
/// The open card furthest down is scrolled to two card pitches below the top of the list's view.
constexpr float lastOpenCardRow = 2.5f;
constexpr Size tapAreaSize{300, 160};
constexpr int guideOverlayOfCards = 8;
// The tour's overlays carry this tag and the next two: 3 goes with the press on the second tab, 4
// with the third, 5 with the return to the first.
constexpr int firstGuideOverlay = 3;

// The three points follow one another: the tour can run from the first until the second is set,
// and the cards are held still from the second until the third.
constexpr CheckPointFlag challengeGuide = 6;
constexpr CheckPointFlag challengeGuideToured = 7;
constexpr CheckPointFlag challengePopupSeen = 8;
constexpr TutorialFlag trialListStep = 142;
/// Below this normal frontier, closing the world challenge list always goes back to the normal campaign.
constexpr CastleUid ownCatalogueFrom = 28;

// The texts are views of literals, and the lists keep a span over the constant arrays below, so a
// Tab must not be built from a temporary string.
struct Tab {
    std::string_view callback;
    CastleCatalog catalog;
    std::string_view timeline;
    /// The first stage of the tab, whose front elite stage must be passed; 0 for a tab without a gate.
    CastleUid gate = 0;
    NoCompletedCode refusal = NoCompletedCode::None;
};

constexpr std::array<Tab, 3> worldTabs{{
    {"pressedJD", CastleCatalog::WorldChallenge1, "type1"},
    {"pressedTF", CastleCatalog::WorldChallenge2, "type2"},
    {"pressedJM", CastleCatalog::WorldChallenge3, "type3"},
}};

// The place in the array is the tab's number less one. TrialList counts on four entries, so a
// further tab needs its loop and its range check widened too.
constexpr std::array<Tab, 4> trialTabs{{
    {"pressedDevilTestNormal", CastleCatalog::Trial1, "type1"},
    {"pressedDevilTestHard", CastleCatalog::Trial2, "type2", 20006, NoCompletedCode::Trial2Locked},
    {"pressedDevilTestDevil", CastleCatalog::Trial3, "type3", 20011, NoCompletedCode::Trial3Locked},
    {"pressedDevilTestAbyss", CastleCatalog::Trial4, "type4", 20016, NoCompletedCode::Trial4Locked},
}};

bool isTrial(CastleCatalog catalog) {
    using enum CastleCatalog;
    return catalog == Trial1 || catalog == Trial2 || catalog == Trial3 || catalog == Trial4;
}

std::string_view goPicture(CastleCatalog catalog) {
    switch (catalog) {
        case CastleCatalog::Trial1: return "ic_map_button_test_go_green.png";
        case CastleCatalog::Trial2: return "ic_map_button_test_go_yellow.png";
        case CastleCatalog::Trial3: return "ic_map_button_test_go_purple.png";
        case CastleCatalog::Trial4: return "ic_map_button_test_go_blue.png";
        default: return "ic_map_button_boss_goblue.png";
    }
}

// The same two tests by which ChallengeCard decides that it is open, so the list scrolls to a card
// that also looks open. A change to one belongs in both.
bool canEnter(CastleUid stage) {
    return kivDocInfo->GetCastleUnLockInfo(stage) == 1 && kivDocInfo->GetChallengeCastleCanGetIn(stage);
}

/// A sprite of a picture in the holder, if the picture loads.
Sprite* addPicture(Node& holder, const std::string& frame) {
    if (!kivDocInfo->LoadSpritePlist(frame)) return nullptr;
    Sprite& sprite = holder.add(makeNode<Sprite>(frame));
    sprite.setPosition(holder.size().center());
    return &sprite;
}

/// One stage of a challenge or trial catalogue, which opens its stage popup when it may be entered.
class ChallengeCard final : public Layout {
public:
    // The index counts from 1 and also numbers the pictures: the second stage of a trial takes
    // ic_boss13_bg02.png.
    ChallengeCard(CastleCatalog catalog, int index) : Layout("MapChallenge") {
        const CastleUid stage = kivDocInfo->GetCastleUid(catalog, 0, index);
        // An empty name leaves the text that the layout has.
        if (std::string name = kivDocInfo->GetCastleName(stage); !name.empty()) label("labelName").setText(name);
        label("labelCost").setText(kivDocInfo->GetCastleCostStamina(stage));
        // Both outlets are looked for before use, so a layout without them still works.
        if (find("labelTimes")) label("labelTimes").setText(language(5443));
        if (find("labelCostInfo")) label("labelCostInfo").setText(language(5873));

        // The trial catalogues share the pictures of the first.
        const std::string picture = isTrial(catalog) ? format("ic_boss13_bg0%d.png", index)
                                                     : format("ic_boss%d_bg0%d.png", raw(catalog), index);
        // Null if the picture did not load, which the greying below has to allow for.
        Sprite* backdrop = addPicture(node("bg"), picture);
        const std::string number = format("ic_boss_nubmer_%d.png", index);
        if (kivDocInfo->LoadSpritePlist(number)) sprite("sprIndex").setPicture(number);
        addPicture(node("sprChallenge"), std::string(goPicture(catalog)));

        // Kept apart from `open` because the two ways of being closed have different texts: a
        // locked stage shows GetCastleOpenDesp(), an unlocked one that cannot be entered yet shows
        // GetChallengeEnterDesp().
        const bool unlocked = kivDocInfo->GetCastleUnLockInfo(stage) == 1;
        const bool open = unlocked && kivDocInfo->GetChallengeCastleCanGetIn(stage);
        play(open ? "normal" : "lock");
        if (backdrop) backdrop->setGrey(!open);
        if (!open) {
            const std::string why =
                unlocked ? kivDocInfo->GetChallengeEnterDesp(stage) : kivDocInfo->GetCastleOpenDesp(stage);
            label("label").setText(why);
            label("labelShadow").setText(why);
        }

        Button& go = button("btnChallenge");
        // The button itself takes no press. On an open card a transparent area of 300 by 160 lies
        // one step above it and takes the touch instead; a closed card gets no area and so does
        // nothing.
        go.setEnabled(false);
        if (!open) return;
        auto& area = go.parent()->add(makeNode<TapArea>(tapAreaSize), go.zOrder() + 1, stage);
        area.setPicture("icon_transparent.png");
        area.setSize(tapAreaSize);
        area.setPosition(go.position());
        area.setAnchor(go.anchor());
        // The handler belongs to the area that it refers to, so the reference is good for as long
        // as the handler is. The stage comes back out of the area's tag.
        area.ended = [&area](const Touch&) { pressedChallenge(area.tag()); };
    }

private:
    static void pressedChallenge(CastleUid stage) {
        if (globals.IsEquipFastMove) return;
        playSound("UI_xuanzeguanka");
        if (stage == 0) return;
        globals.GuideIsValid = true;
        removeGuideMask(guideOverlayOfCards);
        // CreateMapPopup2Layer() is given no stage, so the shared choice has to be in place before
        // the call.
        globals.DefaultCastleId = stage;
        showDialog(CreateMapPopup2Layer());
    }
};

/// The stages of one catalogue a tab, over the map: the world challenge or the trial.
class ChallengeList : public Dialog {
protected:
    // No tab is selected here, because a virtual call from a base constructor would not reach the
    // subclass's selectTab(). Each subclass makes the first call in its own constructor.
    ChallengeList(std::string_view layout, std::string_view listOutlet, std::span<const Tab> tabs)
        : Dialog(layout), listOutlet_(listOutlet), tabs_(tabs) {
        // Saved before the first selectTab(), which overwrites the global.
        node("btnClose").setTag(raw(globals.DefaultCastleCatelog));
        watchEquipFastMove(*this);
        // Rebuilds the tab being shown, so that the cards reflect the state after the sweep.
        listen(event::sweepSuccess, [this] { selectTab(tab_); });
    }

    /// Builds a tab, 1 on: its timeline, the catalogue that it selects, and its list.
    virtual void selectTab(int tab, std::string_view timeline = {}) {
        // Stored first, because current() reads it in the lines below and again in buildList().
        tab_ = tab;
        play(timeline.empty() ? current().timeline : timeline);
        globals.DefaultCastleCatelog = current().catalog;
        buildList();
    }

    /// The world challenge list keeps its cards still while the guide shows them.
    virtual bool scrollLocked() const { return false; }

    void putMarquee(const std::string& text) { node("moveLabel").setChild(createMapWorldMarquee(text)); }

    /// Puts the catalogue back that was selected when the list was opened.
    void close(bool toNormal) {
        playSound("UI_close");
        const auto saved = CastleCatalog(node("btnClose").tag());
        // With no catalogue saved, the way back leads to the normal campaign as well.
        globals.DefaultCastleCatelog = toNormal || saved == CastleCatalog::None ? CastleCatalog::Normal : saved;
        dismissAtOnce();
    }

    // Tabs count from 1 and the span from 0, so tab_ must lie between 1 and the number of tabs.
    // The subclasses see to that before they call selectTab().
    const Tab& current() const { return tabs_[tab_ - 1]; }
    int tab() const { return tab_; }

private:
    void buildList() {
        const CastleCatalog catalog = current().catalog;
        // A negative count from the core would give the list a negative height.
        const int count = std::max(kivDocInfo->GetCastleCountsByCatelog(catalog), 0);
        const float height = cardPitch * static_cast<float>(count);

        Node& holder = node(listOutlet_);
        // The old list and its cards go first; otherwise each change of tab would lay another list
        // over the last.
        holder.removeChildren();
        auto& list = holder.emplace<ScrollView>(holder.size(), Direction::Vertical);
        list.setAnchor({0, 0});
        list.setBounce(true);
        list.setContentSize({holder.size().width, height});
        list.scrollTo(Edge::Top);

        int lastOpen = 0;
        for (int i = 1; i <= count; ++i) {
            auto& card = list.container().add(makeNode<ChallengeCard>(catalog, i));
            // The first card belongs at the top, and y grows upward. With 3 cards the height is
            // 426 and the cards are centred at 355, 213 and 71.
            card.setPosition({cardX, height - cardPitch / 2 - cardPitch * static_cast<float>(i - 1)});
            // The furthest open card counts, even if closed ones lie before it.
            if (canEnter(kivDocInfo->GetCastleUid(catalog, 0, i))) lastOpen = i;
        }
        // Leaves before the scrolling below, so a locked list stays at its top.
        if (scrollLocked()) {
            list.setScrollEnabled(false);
            return;
        }
        // If the last open card is the first or second, the list stays at the top. The fifth moves
        // it by 142 * (5 - 2.5) = 355.
        if (lastOpen >= 3) {
            const Vec2 top = list.offset();
            list.setOffset({top.x, top.y + cardPitch * (static_cast<float>(lastOpen) - lastOpenCardRow)});
        }
    }

    std::string_view listOutlet_;
    std::span<const Tab> tabs_;
    int tab_ = 1;
};

class WorldChallengeList final : public ChallengeList {
public:
    explicit WorldChallengeList(int tab) : ChallengeList("MapWorldChallenge", "nodeWorldChallengelist", worldTabs) {
        // A number other than 2 or 3 opens the first tab.
        selectTab(tab == 2 || tab == 3 ? tab : 1);
        node("nodeEquipTop").setChild(CreateTopAttribute());
        if (guideRuns()) guideStep_ = 2;

        for (int i = 1; i <= 3; ++i) {
            bind(worldTabs[i - 1].callback, [this, i] { pressTab(i); });
            // Each tab has a second callback name, such as pressedJD1, which is bound to do
            // nothing.
            bind(format("%s1", worldTabs[i - 1].callback), [] {});
        }
        // The normal frontier is read at the press, not when the list was opened.
        bind("pressedWorldClose",
             [this] { close(kivDocInfo->GetCastleLastUid(CastleCatalog::Normal) < ownCatalogueFrom); });
        bind("pressedRule", [] {
            playSound("UI_click_pop");
            showDialog(CreateMapWorldChallengeTips());
        });
    }

private:
    static bool guideRuns() {
        return kivDocInfo->GetCheckPoint(challengeGuide) && !kivDocInfo->GetCheckPoint(challengeGuideToured) &&
               guideHooksOn();
    }

    void selectTab(int tab, std::string_view timeline = {}) override {
        ChallengeList::selectTab(tab, timeline);
        // The text follows the tab: the first takes 5110, the third 5112.
        putMarquee(kivDocInfo->GetEquipPreFixQualityText(5110 + tab - 1));
    }

    bool scrollLocked() const override {
        return kivDocInfo->GetCheckPoint(challengeGuideToured) && !kivDocInfo->GetCheckPoint(challengePopupSeen);
    }

    void pressTab(int tab) {
        // The guide goes before the rebuild: a press on the first tab sets the check point that
        // scrollLocked() reads, so the list built next is already held still.
        if (guideRuns()) followGuide(tab);
        playSound("UI_zhucaidanqiehuan");
        selectTab(tab);
    }

    /// The guide tours the tabs: the second, the third, then back to the first.
    void followGuide(int tab) {
        const auto removeOverlay = [](int tag) {
            if (globals.GameScene) globals.GameScene->removeChildByTag(tag);
        };
        // A press out of turn, such as the third tab while the second is awaited, still changes
        // the tab but leaves the tour where it was.
        if (tab == 2 && guideStep_ == 2) {
            guideStep_ = 3;
            removeOverlay(firstGuideOverlay);
        } else if (tab == 3 && guideStep_ == 3) {
            guideStep_ = 4;
            removeOverlay(firstGuideOverlay + 1);
        } else if (tab == 1) {
            removeOverlay(firstGuideOverlay + 2);
            guideStep_.reset();
            // From here on guideRuns() is false, so later presses no longer come to this method.
            kivDocInfo->SetCheckPoint(challengeGuideToured);
        }
    }

    // The step that the tour waits for: 2 and 3 for those tabs, 4 for the return to the first.
    // Empty if no tour was due at opening, and again after its end.
    std::optional<int> guideStep_;
};

class TrialList final : public ChallengeList {
public:
    explicit TrialList(int tab) : ChallengeList("MapWorldDevilTest", "nodeWorldDevilTestlist", trialTabs) {
        putMarquee(language(5131));
        const bool other = tab >= 2 && tab <= 4;
        // The "appear" timeline plays only when the list opens on the first tab, which is also
        // where a number outside 2 to 4 ends up. The other tabs start with their own timeline.
        selectTab(other ? tab : 1, other ? std::string_view{} : "appear");
        node("nodeEquipTop").setChild(CreateTopAttribute());
        if (completeTutorialStep(trialListStep)) globals.IsInGuide = false;

        for (int i = 1; i <= 4; ++i) bind(trialTabs[i - 1].callback, [this, i] { pressTab(i); });
        bind("pressedDevilTestClose", [this] { close(false); });
    }

private:
    void pressTab(int tab) {
        const Tab& chosen = trialTabs[tab - 1];
        // The elite frontier must lie beyond the stage in front of the gate; standing on that
        // stage is not enough. A refused press leaves the tab and its list as they were.
        if (chosen.gate != 0 &&
            kivDocInfo->GetCastleLastUid(CastleCatalog::Elite) <= kivDocInfo->GetCastleFrontId(chosen.gate)) {
            playSound("UI_error");
            ShowNoCompleted(chosen.refusal);
            return;
        }
        playSound("UI_zhucaidanqiehuan");
        selectTab(tab);
    }
};

/// A dialog that takes every touch and sounds as its close button is touched.
class SmallDialog final : public Dialog {
public:
    SmallDialog(std::string_view layout, std::string_view closeButton, std::string_view close, bool soundsAgain)
        : Dialog(layout) {
        // This sounds as the button is touched. With `soundsAgain` the same sound also plays when
        // the press is carried out.
        button(closeButton).setDownSound("UI_close");
        bind(close, [this, soundsAgain] {
            if (soundsAgain) playSound("UI_close");
            dismiss();
        });
    }
};

}  // namespace

NodePtr CreateMapWorldChallengeLayer(int tab) { return makeNode<WorldChallengeList>(tab); }
NodePtr CreateMapWorldDevilTestLayer(int tab) { return makeNode<TrialList>(tab); }
NodePtr CreateMapChallenge(CastleCatalog catalog, int index) { return makeNode<ChallengeCard>(catalog, index); }

NodePtr CreateMapWorldChallengeTips() {
    auto tips = makeNode<SmallDialog>("MapWorldChallengeTips", "btnClose", "pressedClose", false);
    // The labels 1 to 3 take the texts 5447 to 5449.
    for (int i = 1; i <= 3; ++i) tips->label(format("label%d", i)).setText(language(5446 + i));
    return tips;
}

NodePtr createMapWorldMarquee(const std::string& text) {
    auto marquee = makeNode<Layout>("MapWorldMarquee");
    marquee->label("label").setText(text);
    return marquee;
}

NodePtr CreateMapChallengeRuleLayer() {
    return makeNode<SmallDialog>("MapChallengeRule", "btnMapChallengeRuleClosed", "pressedMapChallengeRuleClosed",
                                 true);
}

}  // namespace kiv
