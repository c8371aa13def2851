#include <algorithm>

#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/parts.h"

namespace kiv {
namespace {

constexpr int cardTabMask = 5;
constexpr int skillTabMask = 6;
constexpr TutorialFlag versusPartnerStep = 146;
/// The steps that lead through the partner page, which the skill tab must not leave.
constexpr std::array<TutorialFlag, 6> partnerSteps{29, 30, 69, 70, 76, 77};

struct TabLook {
    const char* button;
    const char* holder;
    const char* glyph;
    const char* noticeTimeline;
    const char* streamer;
    const char* streamerFrames;
    const char* orangeLight;
    const char* blueLight;  ///< The skill tab has none.
};
/// By `TeamTab` - 1.
constexpr std::array<TabLook, 3> tabLooks{{
    {"btnRole", "nodeRole", "ic_topbutton_text_equip", "new", "spriteRole", "duang_TYLG0_", "RoleLightOrange", "RoleLightBlue"},
    {"btnCard", "nodeCard", "ic_topbutton_text_partner", "newc", "spriteCard", "duang_TYLG_", "CardLightOrange", "CardLightBlue"},
    {"btnSkill", "nodeSkill", "ic_topbutton_text_skill", "news", "spriteSkill", "duang_TYLG1_", "SkillLightOrange", nullptr},
}};

bool partnersNeedAttention() {
    const auto canLevel = [](PartnerType type) {
        const PartnerDbid partner = lineup().partner(type);
        return partner && CheckPartnerLevelUp(partner);
    };
    return CheckAllPartnerStats() || std::ranges::any_of(allPartnerTypes, canLevel) || CheckAllPartnerAbilityStats();
}

bool hasNotice(TeamTab tab) {
    if (tab == TeamTab::Role) return CheckEquipingLevelUp() || CheckEquipingStrengthen();
    return tab == TeamTab::Skill ? CheckSkillLevelUp() : partnersNeedAttention();
}

NodePtr CreateTeamReturnButton(const TabLook& look, bool notice, bool current) {
    auto marks = playing("TeamReturnButton", notice ? look.noticeTimeline : "normal");
    marks->sprite("glyph").setPicture(look.glyph);
    setStreamer(marks->sprite(look.streamer), notice, look.streamerFrames, 9, 1.0 / 12);
    if (const char* light = notice ? look.orangeLight : look.blueLight; light && current) marks->node(light).show();
    return marks;
}

void switchTo(NodePtr (*createPage)()) {
    playSound("UI_zhucaidanqiehuan");
    mountPage(createPage());
}

}  // namespace

NodePtr CreateTeamReturnLayer(TeamTab current) {
    auto bar = playing("TeamReturn", "Extend1");
    for (const TeamTab tab : {TeamTab::Role, TeamTab::Card, TeamTab::Skill}) {
        const TabLook& look = tabLooks[raw(tab) - 1];
        bar->button(look.button).setEnabled(tab != current);
        bar->node(look.holder).setChild(CreateTeamReturnButton(look, hasNotice(tab), tab == current));
    }
    bar->bind("pressedRole", [] { switchTo(CreateTeamMainScene); });
    bar->bind("pressedCard", [] {
        guidedPress(cardTabMask);
        completeTutorialStep(versusPartnerStep);
        switchTo(CreateTeamPartnerGoOutNewLayer);
    });
    bar->bind("pressedSkill", [] {
        if (guideHooksOn() && std::ranges::any_of(partnerSteps, isTutorialStep)) return;
        guidedPress(skillTabMask);
        switchTo(CreateTeamSkillGoOutNew);
    });
    return bar;
}

}  // namespace kiv
