/*
 * Puts up the ranking scene and swaps its pages. The constructor fills the frame and opens the
 * power page; each tab then builds its page anew through a function pointer and places it in the
 * same holder. Leaving selects a character, builds the home page and mounts it.
 */
#include "client/home/home.h"
#include "client/rank/parts.h"
#include "client/rank/rank.h"
#include "client/screen.h"
#include "client/widgets/badges.h"

namespace kiv {
namespace {

constexpr Vec2 noticePlace{0, 6};

struct Tab {
    const char* press;
    const char* timeline;
    NodePtr (*page)();
    // Set for the page whose records show their age, so that the server's time is asked for first.
    bool stage = false;
};
constexpr Tab tabs[]{
    {"pressedAtk", "Atk", CreatePlayerRankLayer},
    {"pressedLevel", "LV", CreatePlayerRankLVLayer},
    {"pressedEquip", "Equip", CreatePlayerRankEquipLayer},
    {"pressedStage", "Stage", CreatePlayerRankStageLayer, true},
    {"pressedVS", "VS", CreatePlayerRankVs},
};

/// The server's ranking lists, a tab each, in the page area in place of the home page.
class RankScene final : public Page {
public:
    // The role to return to travels as the tag of the Back button and is read from there on
    // leaving; the class in use at building is kept apart for the exit handler.
    explicit RankScene(RoleId returnRole) : Page("PlayerRank"), buildRole_(kivPlayerInfo->getCurrentPlayerRole()) {
        button("btnReturn").setTag(raw(returnRole));
        Node& strip = node("nodeClip");
        Clip& clip = strip.add(makeNode<Clip>());
        clip.setSize(strip.size());
        clip.add(CreatePlayerRankClipMsg()).setPosition(noticePlace);
        if (Node* top = find("nodeHomeTop")) top->setChild(CreateTopAttribute());
        if (Node* chat = find("nodeTopChat")) chat->setChild(CreateMainHomeChat(2), DlgLayerZ);
        node("nodeList").add(CreatePlayerRankLayer());

        // The handlers keep a reference to the tab, which is sound because the table has static
        // storage.
        for (const Tab& tab : tabs) bind(tab.press, [this, &tab] { choose(tab); });
        bind("clickShowRule", [] {
            playSound("UI_click_pop");
            showDialog(CreatePlayerRankRRule());
        });
        bind("clickReturn", [](Button& back) { leave(back.tag()); });
        // The role is copied, so the handler needs nothing from the page while it is being taken
        // down.
        onExit([role = buildRole_] { kivPlayerInfo->setPlayerRole(role); });
        kivDocInfo->SetSceneType(SceneType::Ranking);
    }

private:
    void choose(const Tab& tab) {
        if (hasTimeline(tab.timeline)) play(tab.timeline);
        if (tab.stage) kivSocket->SendInfoGetGMTTime();
        playSound("UI_zhucaidanqiehuan");
        // A factory that returns null leaves the present page in place.
        if (NodePtr page = tab.page()) node("nodeList").setChild(std::move(page));
    }

    static void leave(int returnRole) {
        playSound("UI_close");
        // A tag outside the three classes falls back to the warrior. The role is selected before
        // the home page is built, so that page is built for it.
        const bool known = returnRole >= raw(RoleId::Warrior) && returnRole <= raw(RoleId::Archer);
        kivPlayerInfo->setPlayerRole(known ? RoleId(returnRole) : RoleId::Warrior);
        if (NodePtr home = CreateMainHomeScene()) {
            mountPage(std::move(home));
            ShowMainUiButtonControls(MainTab::Home, false);
        }
    }

    RoleId buildRole_;
};

}  // namespace

NodePtr CreatePlayerRankScene(RoleId role) { return makeNode<RankScene>(role); }

NodePtr CreatePlayerRankClipMsg() {
    auto strip = makeNode<Layout>("PlayerRankClipMsg");
    strip->label("txtAd").setText(language(5262));
    return strip;
}

}  // namespace kiv
