/*
 * Drives the challenge and trial lists of the map through simulated presses, drags and waits, then
 * checks the result in three places: the shared globals, the journal of sounds, and the node tree.
 * Most tests start from ListGame, which applies its knobs, loads the Map page and adds a list
 * layer to the main map layer. Its open() empties the journal last, so later sound counts leave
 * out whatever the opening logged. The selected catalogue lives in globals rather than in the
 * layers, so several tests set it before creating a layer or read it back after a press.
 */
#include "client/modes/modes.h"
#include "client/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "support/game.h"

namespace kiv {
namespace {

// Height one card takes in the list. Five cards give a content height of 5 * 142 = 710, and half a
// pitch, 71, is the distance from a card's edge to its centre.
constexpr float pitch = 142;

class ListGame : public Game {
public:
    explicit ListGame(std::initializer_list<std::string_view> knobs = {}) {
        set("guide off");
        // The knobs go in before the Map page loads, so the page is already built under the state
        // they describe.
        for (const std::string_view knob : knobs) set(knob);
        page(raw(PageId::Map));
    }

    Layout& open(NodePtr list) {
        // The list pointer is moved into the map layer, so callers keep just the returned
        // reference, which is good for as long as the node stays there.
        Node& shown = globals.layerMapMain->add(std::move(list), UnderControlLayerZ);
        wait(0.3);
        clearJournal();
        return dynamic_cast<Layout&>(shown);
    }

    ScrollView& list(std::string_view outlet) const {
        // Relies on the scroll view being the outlet's first child; the reference cast throws if
        // that child is of another type.
        return dynamic_cast<ScrollView&>(*node(outlet).children().at(0));
    }

    /// The tap area of card `index`, from 1, if it has one.
    TapArea* tapAreaOf(std::string_view outlet, int index) const {
        // Callers count cards from 1 while the container counts from 0, with the top card first.
        const Node& card = *list(outlet).container().children().at(index - 1);
        // The tap area is a sibling of btnChallenge, not its child, hence the search through the
        // parent's children. Finding none is a valid answer: locked cards have no tap area.
        for (Node* child : dynamic_cast<const Layout&>(card).node("btnChallenge").parent()->children()) {
            if (auto* area = dynamic_cast<TapArea*>(child)) return area;
        }
        return nullptr;
    }

    /// How far the list is scrolled down from its top.
    float scrolledDown(std::string_view outlet) const {
        const ScrollView& view = list(outlet);
        // At the top, the offset is view height minus content height, so the difference is 0 there
        // and grows as the list moves down. With content 710, an offset 71 above that resting
        // value reads as half a card.
        return view.offset().y - (view.size().height - view.contentSize().height);
    }
};

TEST(ChallengeLists, ACardOfTheSecondTrialTabIsFoughtAndTheTabComesBack) {
    ListGame game({"battle win"});
    game.tap("pressedTrialMode");
    game.wait(0.5);
    ASSERT_TRUE(game.shows("MapWorldDevilTest"));
    game.tap("pressedDevilTestHard");
    game.wait(0.3);
    EXPECT_EQ(game.logged("sound UI_zhucaidanqiehuan"), 1);
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Trial2);
    // The next line dereferences this pointer, so a missing tap area has to end the test here.
    ASSERT_NE(game.tapAreaOf("nodeWorldDevilTestlist", 1), nullptr);
    game.tap(*game.tapAreaOf("nodeWorldDevilTestlist", 1));
    game.wait(0.4);
    ASSERT_TRUE(game.shows("MapPOPUP2"));
    // The numbering runs on across tabs: the first tab's five cards are 20001 to 20005, so the
    // first card of the second tab is 20006.
    EXPECT_EQ(globals.DefaultCastleId, 20006);
    game.tap("pressedMapPOPUP2Fighting");
    game.until("Skip");
    game.tap("Skip");
    game.until("Map");
    game.wait(1);
    game.tap("Map");
    game.until("MapWorldDevilTest");
    game.wait(0.3);
    // The map was left for a battle and loaded again, so the tab has to be restored from state
    // that outlives the layer.
    EXPECT_TRUE(game.layout("MapWorldDevilTest").button("tab2").selected());
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Trial2);
}

TEST(ChallengeLists, ATrialTabOpensOnlyPastItsGateUnlessTheListOpensOnIt) {
    ListGame game({"frontier 615"});
    // Opening directly on tab 3 shows it at this frontier without asking the gate.
    Layout& trial = game.open(CreateMapWorldDevilTestLayer(3));
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Trial3);
    EXPECT_TRUE(trial.button("tab3").selected());
    game.tap("pressedDevilTestHard");
    game.wait(0.1);
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Trial2);
    // The press is refused: an error sound, with both the catalogue and the selected button left
    // on the second tab.
    game.tap("pressedDevilTestAbyss");
    game.wait(0.1);
    EXPECT_EQ(game.logged("sound UI_error"), 1);
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Trial2);
    EXPECT_TRUE(trial.button("tab2").selected());
}

TEST(ChallengeLists, TheListScrollsToItsLastOpenCard) {
    struct Case {
        const char* frontier;
        float scrolled;
    };
    // Trial of Iron: its stages stand behind elite stages 603, 608, 613, 618 and 623.
    for (const Case& c : {Case{"frontier 610", 0}, {"frontier 615", pitch * 0.5f}, {"frontier 633", pitch * 2.5f}}) {
        ListGame game({c.frontier});
        game.open(CreateMapWorldDevilTestLayer(1));
        EXPECT_FLOAT_EQ(game.scrolledDown("nodeWorldDevilTestlist"), c.scrolled) << c.frontier;
        ScrollView& list = game.list("nodeWorldDevilTestlist");
        EXPECT_FLOAT_EQ(list.contentSize().height, 5 * pitch);
        // The y axis points up, so the first card has the highest centre, 710 - 71 = 639, and the
        // last one sits at 71.
        EXPECT_EQ(list.container().children().at(0)->position(), (Vec2{160, 5 * pitch - 71}));
        EXPECT_EQ(list.container().children().at(4)->position(), (Vec2{160, 71}));
    }
}

TEST(ChallengeLists, LockedCardsTellWhyAndTakeNoTap) {
    // 610 lies between the gates 608 and 613, which makes card 2 the last open one and card 3 the
    // first locked one.
    ListGame game({"frontier 610"});
    game.open(CreateMapWorldDevilTestLayer(1));
    const auto card = [&](int index) -> Layout& {
        return dynamic_cast<Layout&>(*game.list("nodeWorldDevilTestlist").container().children().at(index - 1));
    };
    EXPECT_NE(game.tapAreaOf("nodeWorldDevilTestlist", 2), nullptr);
    EXPECT_EQ(card(2).lastTimeline(), "normal");
    EXPECT_EQ(game.tapAreaOf("nodeWorldDevilTestlist", 3), nullptr);
    EXPECT_EQ(card(3).lastTimeline(), "lock");
    EXPECT_EQ(card(3).label("label").text(), kivDocInfo->GetCastleOpenDesp(20003));
    EXPECT_TRUE(card(3).node("bg").children().at(0)->grey());
    EXPECT_FALSE(card(2).node("bg").children().at(0)->grey());
    // The button is disabled even on an open card. The tap area beside it takes the press, and its
    // tag carries the castle id.
    EXPECT_FALSE(card(2).button("btnChallenge").enabled());
    EXPECT_EQ(game.tapAreaOf("nodeWorldDevilTestlist", 2)->tag(), 20002);
    EXPECT_EQ(dynamic_cast<Sprite&>(*card(2).node("bg").children().at(0)).pictureName(), "ic_boss13_bg02.png");
    EXPECT_EQ(card(2).sprite("sprIndex").pictureName(), "ic_boss_nubmer_2.png");

    // A card built directly, outside any list, to check a two-digit index. The picture name puts a
    // fixed "0" before the number instead of padding to two digits: 2 gives "02" but 12 gives
    // "012".
    auto odd = CreateMapChallenge(CastleCatalog::WorldChallenge2, 12);
    EXPECT_EQ(dynamic_cast<Sprite&>(*dynamic_cast<Layout&>(*odd).node("bg").children().at(0)).pictureName(),
              "ic_boss11_bg012.png");
}

TEST(ChallengeLists, ADragThatStartsOnACardOpensNothing) {
    ListGame game;
    game.open(CreateMapWorldDevilTestLayer(1));
    // The drag must begin on a real tap area to prove anything, so this needs card 2 to be open in
    // the default state.
    const Vec2 start = game.tapAreaOf("nodeWorldDevilTestlist", 2)->sceneBox().center();
    game.drag(start, start + Vec2{0, 60});
    game.wait(0.4);
    EXPECT_FALSE(game.shows("MapPOPUP2"));
    EXPECT_EQ(game.logged("sound UI_xuanzeguanka"), 0);
}

TEST(ChallengeLists, ClosingPutsBackTheCatalogue) {
    struct Case {
        const char* frontier;
        NodePtr (*create)(int);
        const char* close;
        CastleCatalog saved;
        CastleCatalog after;
    };
    // The world list puts Elite back at frontier 47 but falls to Normal at 18, while the trial
    // list restores Elite at 18 too. A saved None comes back as Normal.
    for (const Case& c : {Case{"frontier 47", CreateMapWorldChallengeLayer, "pressedWorldClose", CastleCatalog::Elite,
                               CastleCatalog::Elite},
                          {"frontier 18", CreateMapWorldChallengeLayer, "pressedWorldClose", CastleCatalog::Elite,
                           CastleCatalog::Normal},
                          {"frontier 18", CreateMapWorldDevilTestLayer, "pressedDevilTestClose", CastleCatalog::Elite,
                           CastleCatalog::Elite},
                          {"frontier 18", CreateMapWorldDevilTestLayer, "pressedDevilTestClose", CastleCatalog::None,
                           CastleCatalog::Normal}}) {
        ListGame game({c.frontier});
        // Must be set before the layer is created, because opening the list overwrites it.
        globals.DefaultCastleCatelog = c.saved;
        game.open(c.create(1));
        // Proves the list really changed the catalogue; otherwise the cases that end on the saved
        // value would pass without any restoring.
        EXPECT_NE(globals.DefaultCastleCatelog, c.saved);
        game.tap(c.close);
        game.frames(2);
        EXPECT_EQ(globals.DefaultCastleCatelog, c.after) << c.frontier << " " << c.close;
        EXPECT_EQ(game.logged("sound UI_close"), 1);
    }
}

TEST(ChallengeLists, ASweepRebuildsTheTabShown) {
    ListGame game;
    Layout& trial = game.open(CreateMapWorldDevilTestLayer(4));
    const Node* before = game.list("nodeWorldDevilTestlist").container().children().at(0);
    dispatch(event::sweepSuccess);
    game.frames(2);
    EXPECT_EQ(trial.lastTimeline(), "type4");
    // The old card may be gone by now, so its pointer is compared and not dereferenced. A
    // different first card shows that the list was rebuilt, while the timeline shows that the
    // fourth tab was kept.
    EXPECT_NE(game.list("nodeWorldDevilTestlist").container().children().at(0), before);
}

TEST(ChallengeLists, TheGuideToursTheWorldTabsAndThenHoldsTheList) {
    ListGame game({"checkpoint 6", "checkpoint 7 0", "checkpoint 8 0"});
    Layout& world = game.open(CreateMapWorldChallengeLayer(1));
    EXPECT_NE(world.find("nodeWorldChallengelist"), nullptr);
    game.tap("pressedTF");
    game.tap("pressedJM");
    // Two of the tabs are not enough: checkpoint 7 turns true with the third press, and from then
    // on the list is held at its top with scrolling off.
    EXPECT_FALSE(kivDocInfo->GetCheckPoint(7));
    game.tap("pressedJD");
    EXPECT_TRUE(kivDocInfo->GetCheckPoint(7));
    EXPECT_FALSE(game.list("nodeWorldChallengelist").scrollEnabled());
    EXPECT_EQ(game.scrolledDown("nodeWorldChallengelist"), 0);
    EXPECT_EQ(game.text("MapWorldMarquee/label"), kivDocInfo->GetEquipPreFixQualityText(5110));
}

TEST(ChallengeLists, TheRacePreviewShowsWhatTheStageAllows) {
    for (const CastleCatalog catalog : {CastleCatalog::WorldChallenge2, CastleCatalog::WorldChallenge3}) {
        Game game;
        // The dialog takes its stage from these globals, so both are set before it is created.
        globals.DefaultCastleCatelog = catalog;
        globals.DefaultCastleId = kivDocInfo->GetCastleUid(catalog, 0, 1);
        showDialog(CreateMapBossChallengeLayer());
        game.wait(0.3);
        game.tap("pressedRaceChallenge");
        game.wait(0.3);
        Layout& race = game.layout("MapRacePopUp");
        // Each catalogue bars one thing: WorldChallenge2 hides the partner frame and keeps the
        // skills, WorldChallenge3 does the reverse.
        const bool partners = catalog != CastleCatalog::WorldChallenge2;
        const bool skills = catalog != CastleCatalog::WorldChallenge3;
        EXPECT_EQ(race.node("spriteMageFrame").visible(), partners);
        EXPECT_EQ(race.node("SkillGoOut3").visible(), skills);
        EXPECT_EQ(race.node("buttonSkillOne").visible(), skills);
        if (skills) EXPECT_EQ(race.node("SkillGoOut1").childCount(), 1);
        game.tap("pressedRaceGameRule");
        game.wait(0.3);
        EXPECT_TRUE(game.shows("DlgGeneral"));
    }
}

TEST(ChallengeLists, TheTipsAndRulesSoundAsTheirCloseIsTouchedAndTheRulesAgainAsTheyGo) {
    struct Case {
        const char* open;  ///< The press that opens the dialog, on the world challenge list; none for the rules.
        const char* close;
        int sounds;
    };
    for (const Case& c : {Case{"pressedRule", "btnClose", 1}, {nullptr, "btnMapChallengeRuleClosed", 2}}) {
        ListGame game;
        if (c.open) {
            game.open(CreateMapWorldChallengeLayer(1));
            game.tap(c.open);
        } else {
            showDialog(CreateMapChallengeRuleLayer());
        }
        game.wait(0.4);
        // Opening the dialog may log sounds of its own, and for the tips it happens after open()
        // has emptied the journal, so it is cleared again to count the closing alone.
        game.clearJournal();
        game.tap(c.close);
        game.wait(0.4);
        EXPECT_EQ(game.logged("sound UI_close"), c.sounds) << c.close;
        EXPECT_FALSE(game.shows(c.open ? "MapWorldChallengeTips" : "MapChallengeRule")) << c.close;
    }
}

}  // namespace
}  // namespace kiv
