/*
 * Builds the screens around the three challenge modes: a scrolling list of mode cards, the cards
 * by themselves, a preview of what the selected stage allows, and a plain dialog that can only be
 * closed. A card's buttons open their dialogs through the Create functions, so its challenge
 * button leads to the preview defined here. The preview reads DefaultCastleId and
 * DefaultCastleCatelog from globals in its constructor; both must be set before it is created, and
 * a later change does not reach it.
 */
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/message_boxes.h"
#include "core/battles.h"
#include "core/partners.h"
#include "core/skills.h"
#include "engine/ui/scroll_view.h"

namespace kiv {
namespace {

// Height of one row of the list. The content is four rows, 720, while three cards are placed, so
// the lowest 180 stay empty.
constexpr float cardRow = 180;
constexpr float listHeight = 4 * cardRow;
// The y is the middle of the top row, 720 - 180 / 2 = 630. It is written out rather than derived,
// so it has to follow any change of cardRow.
constexpr Vec2 firstCard{160, 630};
/// Neither the partners nor the skills of the stage are limited.
constexpr int anyAllowed = -1;

// The views are used only during the call, so temporaries may be passed as names.
void setTouchSounds(Layout& screen, std::initializer_list<std::string_view> buttons, std::string_view sound) {
    for (const std::string_view outlet : buttons) screen.button(outlet).setDownSound(sound);
}

/// One of the three challenge modes, which differ only in their names.
struct ChallengeMode {
    std::string_view name;  ///< `MapModeRace`, `btnRuleRace`, `pressedRaceChallenge` and so on.
};
// The order counts: it is the order of the cards from the top of the list, and the CreateMapMode
// functions pick their mode by position.
constexpr std::array<ChallengeMode, 3> challengeModes{{{"Race"}, {"Crazy"}, {"Ladder"}}};

// Every outlet and handler name is put together from the mode's name, so a new mode needs a layout
// that follows the same spelling. The word order differs between them: for Crazy they are
// btnRuleCrazy but btnCrazyAdd. The handlers capture nothing, so the card works the same in the
// list or on its own.
NodePtr createModeCard(const ChallengeMode& mode) {
    auto card = makeNode<Layout>(format("MapMode%s", mode.name));
    setTouchSounds(*card,
                   {format("btnRule%s", mode.name), format("btn%sAdd", mode.name), format("btn%sChallenge", mode.name)},
                   "UI_click_pop");
    card->bind(format("pressedRule%s", mode.name), [] { showDialog(CreateMapChallengeRuleLayer()); });
    card->bind(format("pressed%sChallenge", mode.name), [] { showDialog(CreateMapRacePopUpLayer()); });
    card->bind(format("pressed%sAdd", mode.name), [] { showDialog(CreateDlgGeneralLayer()); });
    return card;
}

/// The list of the three modes. It is reached by no screen.
class BossChallenge final : public Dialog {
public:
    BossChallenge() : Dialog("MapBossChallenge") {
        button("btnBossModeClose").setDownSound("UI_close");
        setTouchSounds(*this, {"btnBMNormal", "btnBMElite", "btnBMDispute"}, "UI_click");
        Node& holder = node("nodeBossChallengelist");
        auto& list = holder.emplace<ScrollView>(holder.size(), Direction::Vertical);
        list.setAnchor({0, 0});
        list.setBounce(true);
        list.setContentSize({holder.size().width, listHeight});
        // Comes after setContentSize, because where the top lies depends on the height of the
        // content.
        list.scrollTo(Edge::Top);
        for (std::size_t i = 0; i < challengeModes.size(); ++i) {
            NodePtr card = createModeCard(challengeModes[i]);
            // Layout coordinates grow upwards, so later cards get a smaller y: 630, 450, 270.
            card->setPosition({firstCard.x, firstCard.y - cardRow * static_cast<float>(i)});
            list.container().add(std::move(card));
        }
        bind("pressedBossModeClose", [this] { dismissAtOnce(); });
        for (const char* nothing : {"pressedBMNormal", "pressedBMElite", "pressedBMDispute"}) bind(nothing, [] {});
    }
};

/// What a race on the selected stage allows: which partners and skills.
class RacePreview final : public Dialog {
public:
    RacePreview() : Dialog("MapRacePopUp") {
        play("in");
        showPartners(kivDocInfo->GetCastlePartnerAllow(globals.DefaultCastleId, raw(globals.DefaultCastleCatelog)));
        showSkills(kivDocInfo->GetCastleSkillAllow(globals.DefaultCastleId, raw(globals.DefaultCastleCatelog)));
        loopCacheAnimation(sprite("spriteFire1"), "fight_ui_01_", 19, 0.0625);
        loopCacheAnimation(sprite("spriteFire2"), "fight_ui_02_", 19, 0.05);
        onExit([] { logInfo("MapRacePopUp exit"); });

        bind("pressedClose", [this] { dismissAtOnce(); });
        // The three skill buttons share one handler, which does not tell the dialog which of them
        // was pressed.
        for (const char* skill : {"pressedSkillOneButton", "pressedSkillTwoButton", "pressedSkillThirdButton"}) {
            bind(skill, [] { showDialog(CreateTeamSkillGoOutLayer()); });
        }
        bind("pressedRefresh", [this] { play("out"); });
        for (const char* placeholder : {"pressedGoOutWarrior", "pressedGoOutMage", "pressedGoOutArcher",
                                        "pressedRaceGameRule", "pressedRaceGameRank", "pressedRaceGameAdd"}) {
            bind(placeholder, [] { showDialog(CreateDlgGeneralLayer()); });
        }
    }

private:
    // The three outlets of one partner class, which are shown and hidden together.
    struct ClassOutlets {
        const char* button;
        const char* frame;
        const char* holder;
    };
    // Ordered by role number: role 1 is the first row, role 3 the last. The strings are lookup
    // keys of the layout, bottonWarrior included, so a spelling can change only together with the
    // layout.
    static constexpr std::array<ClassOutlets, 3> classOutlets{{
        {"bottonWarrior", "spriteWarriorFrame", "TeamPartnerGoOutWarrior"},
        {"buttonMage", "spriteMageFrame", "TeamPartnerGoOutMage"},
        {"buttonArcher", "spriteArcherFrame", "TeamPartnerGoOutArcher"},
    }};
    // Runs parallel to skillFrames and to the first three entries of allSkillSlots; one index
    // addresses all of them.
    static constexpr std::array<const char*, 3> skillButtons{"buttonSkillOne", "buttonSkillTwo", "buttonSkillThird"};
    static constexpr std::array<const char*, 3> skillFrames{"spriteOneFrame", "spriteTwoFrame", "spriteThirdFrame"};

    // Empties the holder first, so that a second call replaces the icon instead of stacking
    // another on it. If the frame cannot be loaded, the holder stays empty.
    void putIcon(Node& holder, const std::string& frame) {
        holder.removeChildren();
        if (kivDocInfo->LoadSpritePlist(frame)) holder.add(makeNode<Sprite>(frame)).setPosition(holder.size().center());
    }

    // Any value but anyAllowed hides all three classes and ends there. With anyAllowed, the
    // classes found in the battle slots are shown with their partner's icon, and a class that no
    // slot holds keeps the state the layout gave it. If two slots hold the same class, the later
    // slot's icon replaces the earlier one.
    void showPartners(int allowed) {
        for (const ClassOutlets& outlets : classOutlets) {
            if (allowed == anyAllowed) continue;
            for (const char* outlet : {outlets.button, outlets.frame, outlets.holder}) node(outlet).hide();
        }
        if (allowed != anyAllowed) return;
        for (int slot = 1; slot <= 3; ++slot) {
            const PartnerId kind = kivDocInfo->GetCardUid(kivDocInfo->GetBattleCardDbid(slot));
            const int role = raw(kivDocInfo->GetCardRole(kind));
            // Such a role has no row in classOutlets, and role - 1 would index outside the array.
            if (role < 1 || role > 3) continue;
            const ClassOutlets& outlets = classOutlets[role - 1];
            for (const char* outlet : {outlets.button, outlets.frame, outlets.holder}) node(outlet).show();
            putIcon(node(outlets.holder), kivDocInfo->GetCardIcon(kind));
        }
    }

    // The value is the number of skills to preview, except that anyAllowed stands for all three.
    // With 2, the first two slots are shown and filled and the third is hidden. Any other value
    // leaves the slots as the layout has them.
    void showSkills(int allowed) {
        int previewed = 0;
        switch (allowed) {
            case anyAllowed: previewed = 3; break;
            case 0:
            case 1:
            case 2: previewed = allowed; break;
            default: return;
        }
        for (int i = 0; i < 3; ++i) {
            const bool shown = i < previewed;
            for (const char* outlet : {skillButtons[i], skillFrames[i]}) node(outlet).setVisible(shown);
            // These holders are numbered from 1, the arrays from 0.
            Node& holder = node(format("SkillGoOut%d", i + 1));
            holder.setVisible(shown);
            if (!shown) continue;
            const SkillSlot slot = allSkillSlots[i];
            putIcon(holder, kivDocInfo->GetSkillIcon(kivDocInfo->GetSkillUid(kivDocInfo->GetBattleSkillDbid(slot))));
        }
    }
};

class Compete final : public Dialog {
public:
    Compete() : Dialog("CompeteLayer") {
        button("btnClose").setDownSound("UI_close");
        bind("pressedClose", [this] { dismissAtOnce(); });
    }
};

}  // namespace

// Each of these functions builds a new node on every call and hands its ownership to the caller.
NodePtr CreateMapBossChallengeLayer() { return makeNode<BossChallenge>(); }
NodePtr CreateMapModeRace() { return createModeCard(challengeModes[0]); }
NodePtr CreateMapModeCrazy() { return createModeCard(challengeModes[1]); }
NodePtr CreateMapModeLadder() { return createModeCard(challengeModes[2]); }
NodePtr CreateMapRacePopUpLayer() { return makeNode<RacePreview>(); }
NodePtr CreateCompeteLayer() { return makeNode<Compete>(); }

}  // namespace kiv
