/*
 * Fills labels with the player's figures and runs the sliding attribute panel of the role page.
 * Tables pair each label with the PlayerInfo getter that feeds it, and showFigures walks a table
 * for whichever screen it is given. The panel shows the main figures, the level and the promotion
 * hints when it is built. Each slide, up or down, rebuilds the block of secondary figures, redraws
 * the class pictures and then dispatches an event with the direction.
 */
#include <cmath>
#include <span>

#include "client/equipment/equipment.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "client/team/parts.h"
#include "client/widgets/badges.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

// One label and its source. The getter is a member pointer, so a table names no player; the
// figures are those kivPlayerInfo holds at the time of the call.
struct Reading {
    const char* outlet;
    double (PlayerInfo::*read)();
    // True formats the value through wholePercent with a percent sign; otherwise it is rounded
    // down to a whole number.
    bool rate = false;
};

constexpr Reading mainFigures[]{
    {"txtBattleAblity", &PlayerInfo::getBattleAbility},
    {"txtHP", &PlayerInfo::GetHp},
    {"txtPDamage", &PlayerInfo::GetPDamage},
    {"txtDespDamage", &PlayerInfo::GetDespDamage},
    {"txtMDamage", &PlayerInfo::GetMDamage},
    {"txtDesmDamage", &PlayerInfo::GetDesmDamage},
    {"txtFatalDamage", &PlayerInfo::GetFatalDamage},
    {"txtTenacityDamage", &PlayerInfo::GetTenacityDamage},
    {"txtStrength", &PlayerInfo::GetStrength},
    {"txtDexterity", &PlayerInfo::GetDexterity},
    {"txtIntelligence", &PlayerInfo::GetIntelligence},
    {"txtStamina", &PlayerInfo::GetStamina},
};

constexpr Reading secondaryFigures[]{
    {"txtCrit", &PlayerInfo::GetCrit, true},         {"txtExcellent", &PlayerInfo::GetExcellent, true},
    {"txtPerfect", &PlayerInfo::GetPerfect, true},   {"txtFire", &PlayerInfo::GetFire},
    {"txtResFire", &PlayerInfo::GetResFire},         {"txtWind", &PlayerInfo::GetWind},
    {"txtResWind", &PlayerInfo::GetResWind},         {"txtFreeze", &PlayerInfo::GetFreezeRate},
    {"txtResFreeze", &PlayerInfo::GetResFreezeRate}, {"txtLight", &PlayerInfo::GetBolt},
    {"txtResLight", &PlayerInfo::GetResBolt},        {"txtDark", &PlayerInfo::GetDark},
    {"txtResDark", &PlayerInfo::GetResDark},         {"txtThunder", &PlayerInfo::GetThunder},
    {"txtResThunder", &PlayerInfo::GetResThunder},
};

struct ClassLook {
    const char* word;  ///< In picture names.
    Color tint;
};
// Indexed by role - 1, so the order must follow the role values from 1 to 3.
constexpr std::array<ClassLook, 3> classLooks{
    {{"warrior", {255, 38, 0}}, {"master", {0, 108, 255}}, {"archer", {255, 146, 0}}}};
constexpr float classPictureWidth = 76;
// Careers from 1 to this one are known; outside them the panel leaves the cap's label as the
// layout has it.
constexpr CareerId lastCareer = 15;

/// Draw orders around the role page's character, which stands at -100: the later, the higher.
constexpr float classOrder = -97;
constexpr float backgroundOrder = -96;
// One above the background's -96, so the emblem is drawn over it.
constexpr float emblemOrder = -95;

// Each outlet in the table must be a label of the given screen. The caller sees to it that
// kivPlayerInfo holds the wanted character first.
void showFigures(Layout& screen, std::span<const Reading> figures) {
    for (const Reading& figure : figures) {
        const double value = (kivPlayerInfo->*figure.read)();
        // A figure the core has no number for keeps what the layout shows.
        if (!std::isfinite(value)) continue;
        // Floor keeps a figure from being overstated: 12.9 shows as 12.
        screen.label(figure.outlet)
            .setText(figure.rate ? format("%d%%", wholePercent(value))
                                 : format("%d", static_cast<std::int64_t>(std::floor(value))));
    }
}

}  // namespace

void showCharacterFigures(Layout& screen, CharacterFigures figures) {
    // The two tables differ in length and so in type. Turning the first into a span gives both
    // arms of the choice one type.
    showFigures(screen, figures == CharacterFigures::Main ? std::span<const Reading>(mainFigures) : secondaryFigures);
}

namespace {

NodePtr CreateAttribute() {
    auto block = makeNode<Layout>("Attribute");
    // Must come before the figures are read, since showFigures takes them from kivPlayerInfo.
    selectOwnCharacter();
    showFigures(*block, secondaryFigures);
    return block;
}

/// The character's career, level, power and attributes. It slides up to show the rest of them.
class AttributePanel final : public Layout {
public:
    explicit AttributePanel(RoleId role) : Layout("TeamAttribute"), role_(role) {
        selectOwnCharacter();
        const CareerId career = kivPlayerInfo->getCurrentCareer();
        // The emblem can be null, and then there is nothing to order.
        if (Model* emblem = addCareerEmblem(node("nodePvpLevel"), career)) emblem->setGlobalZ(emblemOrder);
        for (const char* outlet : {"spriteAttBg", "spriteChangeTip"}) node(outlet).setGlobalZ(backgroundOrder);
        const bool promotable = CheckRoleChangeJob();
        setBadge(node("nodeChangeRed"), promotable);
        setStreamer(sprite("spriteChangeTip"), promotable, "duang_ui_c_team_zz_", 19, 0.05);
        const bool canLevel = CheckRoleLevelUpInfo();
        // The mark is only ever hidden here; when the character can level up it stays as the
        // layout has it.
        if (!canLevel) node("nodeRoleRed").hide();
        setStreamer(sprite("spriteAddEffect"), canLevel, "duang_SJ_", 19, 0.05);
        play("Appear");
        // An unknown career counts as the first tier, but names no cap.
        showLevel(kivPlayerInfo->getLevel(), careerLevelCap(career), career >= 1 && career <= lastCareer);
        showFigures(*this, mainFigures);

        bind("pressedUp", [this] { slide(true); });
        bind("pressedDown", [this] { slide(false); });
        bind("pressedRoleExpAdd", [] {
            playSound("UI_click_pop");
            showDialog(CreateLevelUpExp());
        });
        bind("pressedCahngeJob", [] {
            playSound("UI_click_pop");
            showDialog(CreateTeamTransferLayer(director().currentScene()));
        });
        // Expanded, the panel covers controls of the page.
        Node& sheet = node("more");
        // The handler belongs to the sheet that it refers to. Touches on the sheet stop here, and
        // those beside it pass on to the page.
        sheet.onTouch({.began = [&sheet](const Touch& touch) {
            return sheet.hit(touch.position) ? Claim::Swallow : Claim::Pass;
        }});
    }

private:
    // Below the cap the experience and its bar show; from the cap on, spriteBar takes their place.
    // The tip for a change appears only at exactly the cap: at level 30 of 30, but not at 29.
    void showLevel(int level, int cap, bool namesCap) {
        label("txtCurrentLevel").setText(level);
        if (namesCap) label("txtSumLevel").setText(cap);
        node("nodeChangeTips").setVisible(level == cap);
        node("spriteBar").setVisible(level >= cap);
        node("txtExp").setVisible(level < cap);
        node("nodeBar").setVisible(level < cap);
        const int exp = kivPlayerInfo->getExp();
        const int need = kivDocInfo->GetLevelSumExp(level);
        label("txtExp").setText(format("%d/%d", exp, need));
        // With exp 50 of 200 the bar stands at 25. A need of 0 fills it and avoids a division by
        // zero.
        bar("nodeBar").setPercent(need > 0 ? 100.0f * static_cast<float>(exp) / static_cast<float>(need) : 100);
    }

    // Both directions run the same steps, with the visibility of the up and down controls swapped.
    // The event goes out last, when the panel already has its new contents.
    void slide(bool up) {
        playSound(up ? "UI_click_pop" : "UI_close");
        for (const char* outlet : {"btnUp", "spriteUp"}) node(outlet).setVisible(!up);
        for (const char* outlet : {"btnDown", "spriteDown"}) node(outlet).setVisible(up);
        if (up) node("nodeWarroirMarquee").show();
        play(up ? "WarriorEjectUp" : "WarriorEjectDown");
        for (const char* outlet : {"nodeWarroirMarquee", "nodeWarrior"}) node(outlet).setGlobalZ(classOrder);
        if (!up) node("spriteAttBg").setGlobalZ(backgroundOrder);
        // A role outside 1 to 3 has no look, so its class pictures are skipped; the figures and
        // the event still follow.
        if (raw(role_) >= 1 && raw(role_) <= std::ssize(classLooks)) showClass(classLooks[raw(role_) - 1], up);
        node("nodeAtt3").setChild(CreateAttribute());
        dispatch(up ? event::teamAttributeUp : event::teamAttributeDown);
    }

    void showClass(const ClassLook& look, bool appearing) {
        // setPicture must succeed before the child is read, because front() on an empty list is
        // undefined.
        if (setPicture(node("nodeAttBg"), "ic_team_bg_success.png")) {
            Node& glow = *node("nodeAttBg").children().front();
            glow.setColor(look.tint);
            // The fade needs its starting point: 0 before fading in and 255 before fading out,
            // each over one second.
            glow.setOpacity(appearing ? 0 : 255);
            glow.run(appearing ? act::fadeIn(1) : act::fadeOut(1));
        }
        node("nodeWarroirMarquee").setChild(CreateChoiceRoleMarquee(role_));
        // The role's number picks the holder and the class word picks the file: role 1 uses
        // nodeShadow1 and ic_role_warrior_shadow.png.
        showClassPicture(format("nodeShadow%d", role_), format("ic_role_%s_shadow.png", look.word));
        showClassPicture(format("nodePicture%d", role_), format("ic_role_%s_pic.png", look.word));
    }

    void showClassPicture(const std::string& holder, const std::string& picture) {
        if (!setPicture(node(holder), picture)) return;
        Node& shown = *node(holder).children().front();
        // Brings each picture to the same width whatever its own: one 152 wide is scaled by 0.5.
        // The minimum of 1 guards against dividing by a width of 0.
        shown.setScale(classPictureWidth / std::max(shown.size().width, 1.0f));
    }

    RoleId role_;
};

}  // namespace

NodePtr CreateTeamAttribute(RoleId role) { return makeNode<AttributePanel>(role); }

}  // namespace kiv
