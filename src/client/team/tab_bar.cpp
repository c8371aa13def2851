/*
 * Builds the tab bar of the team pages, with the marks that lie over each tab, and switches pages
 * when a tab is pressed. CreateTeamReturnLayer() walks the tabs table, asks hasNotice() for each
 * page and hands the answer to CreateTeamReturnButton(), which picks the look from tabLooks. The
 * notices are worked out once, while the bar is built; nothing here refreshes them afterwards. A
 * press ends in switchTo(), after the tutorial calls that its tab needs.
 */
#include <algorithm>

#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/parts.h"

namespace kiv {
namespace {

constexpr int cardTabMask = 5;
constexpr int skillTabMask = 6;
/// The steps that lead through the partner page, which the skill tab must not leave.
constexpr std::array<TutorialFlag, 6> partnerSteps{29, 30, 69, 70, 76, 77};

// TeamTab and TeamTabKind number two tabs differently (card is 2 and 3, skill is 3 and 2), so each
// entry holds both, and one must not be cast to the other.
struct Tab {
    TeamTab page;
    TeamTabKind kind;
    const char* button;
    const char* holder;
};
constexpr std::array<Tab, 3> tabs{{{TeamTab::Role, TeamTabKind::Role, "btnRole", "nodeRole"},
                                   {TeamTab::Card, TeamTabKind::Card, "btnCard", "nodeCard"},
                                   {TeamTab::Skill, TeamTabKind::Skill, "btnSkill", "nodeSkill"}}};

struct TabLook {
    /// The plain look: its background and its English and Chinese captions; none for the item tab.
    std::array<const char*, 3> plain;
    const char* noticeTimeline;
    const char* streamer;
    const char* streamerFrames;
    const char* orangeLight;
    // Null for the skill and item tabs, which therefore show no light when they are current
    // without a notice.
    const char* blueLight = nullptr;
};
/// By `TeamTabKind` - 1.
constexpr std::array<TabLook, 4> tabLooks{{
    {{"ic_topbutton_under_first_b.png", "ic_topbutton_text_equip_en_b.png", "ic_topbutton_text_equip_cn_b.png"},
     "new",
     "spriteRole",
     "duang_TYLG0_",
     "RoleLightOrange",
     "RoleLightBlue"},
    {{"ic_topbutton_under_right_b.png", "ic_topbutton_text_skill_en_b.png", "ic_topbutton_text_skill_cn_b.png"},
     "news",
     "spriteSkill",
     "duang_TYLG1_",
     "SkillLightOrange"},
    {{"ic_topbutton_under_right_b.png", "ic_topbutton_text_partner_en_b.png", "ic_topbutton_text_partner_cn_b.png"},
     "newc",
     "spriteCard",
     "duang_TYLG_",
     "CardLightOrange",
     "CardLightBlue"},
    {{}, "newi", "spriteItem", "duang_TYLG_", "ItemLightOrange"},
}};

// Each notice asks every one of its checks, also after one has said yes.

bool partnersNeedAttention() {
    // The |= operator evaluates its right side even when the notice is already true; || would skip
    // the later checks.
    bool notice = CheckAllPartnerStats();
    for (const PartnerType type : allPartnerTypes) {
        if (const PartnerDbid partner = lineup().partner(type)) notice |= CheckPartnerLevelUp(partner);
    }
    notice |= CheckAllPartnerAbilityStats();
    return notice;
}

bool skillsCanRise() {
    bool notice = false;
    for (const SkillSlot slot : allSkillSlots)
        notice |= CheckTheSkillUpInfo(lineup().GetBattleSkillDbid(slot)) == SkillCheck::Ready;
    return notice;
}

bool hasNotice(TeamTab tab) {
    if (tab == TeamTab::Role) {
        // Called ahead of the return so that it runs in either case; to the right of the || it
        // would be skipped after a yes from the other check.
        const bool levelUp = CheckEquipingLevelUp();
        return CheckEquipingStrengthen() || levelUp;
    }
    return tab == TeamTab::Skill ? skillsCanRise() : partnersNeedAttention();
}

/// Shows a team page in the root scene. A bar on a scene of its own first makes a root scene the running one.
void switchTo(const Node& bar, NodePtr (*createPage)(), PageId page) {
    playSound("UI_zhucaidanqiehuan");
    // The page is created here only when the bar is in the root scene; otherwise goToPage() gets
    // just the page id.
    if (bar.scene() != globals.GameScene.get()) {
        goToPage(page);
        return;
    }
    mountPage(createPage());
}

}  // namespace

NodePtr CreateTeamReturnButton(TeamTabKind kind, bool notice, bool current) {
    // Kinds start at 1 and the table at 0, so Card (3) reads entry 2; at() throws for a kind
    // outside the table.
    const TabLook& look = tabLooks.at(raw(kind) - 1);
    auto marks = playing("TeamReturnButton", notice ? look.noticeTimeline : "normal");
    static constexpr std::array plainHolders{"BlueBg", "BlueEn", "BlueCn"};
    for (std::size_t part = 0; !notice && part < look.plain.size(); ++part) {
        if (look.plain[part] && kivDocInfo->LoadSpritePlist(look.plain[part]))
            marks->node(plainHolders[part]).parent()->add(makeNode<Sprite>(look.plain[part]));
    }
    setStreamer(marks->sprite(look.streamer), notice, look.streamerFrames, 9, 1.0 / 12);
    if (const char* light = notice ? look.orangeLight : look.blueLight; light && current) marks->node(light).show();
    return marks;
}

NodePtr CreateTeamReturnLayer(TeamTab current) {
    auto bar = playing("TeamReturn", "Extend1");
    for (const Tab& tab : tabs) {
        // The current tab is disabled, so pressing it cannot build its own page again.
        bar->button(tab.button).setEnabled(tab.page != current);
        bar->node(tab.holder).setChild(CreateTeamReturnButton(tab.kind, hasNotice(tab.page), tab.page == current));
    }
    const Node& self = *bar;
    bar->bind("pressedRole", [&self] { switchTo(self, CreateTeamMainScene, PageId::Team); });
    bar->bind("pressedCard", [&self] {
        guidedPress(cardTabMask);
        completeTutorialStep(versusPartnerStep);
        switchTo(self, CreateTeamPartnerGoOutNewLayer, PageId::PartnerTeam);
    });
    bar->bind("pressedSkill", [&self] {
        // Returns before guidedPress(), so a blocked press neither reaches the guide nor changes
        // the page.
        if (guideHooksOn() && std::ranges::any_of(partnerSteps, isTutorialStep)) return;
        guidedPress(skillTabMask);
        switchTo(self, CreateTeamSkillGoOutNew, PageId::Skills);
    });
    return bar;
}

}  // namespace kiv
