/*
 * Builds the prompt that stands between the player and a fight, and the rows of possible power
 * gains listed in it. The dialog fills itself in its constructor from the recommended set and from
 * `powerGains()`, with one row for each entry. Row buttons that lead to a page or to the skill
 * dialog dispatch `closeNoAtk`, which the dialog listens for, so a row needs no pointer to its
 * dialog. The stage is not passed in: `fightAnyway` reads `globals.DefaultCastleId` when Yes is
 * pressed, so it must still name the intended stage then.
 */
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/social/social.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"
#include "client/widgets/icons.h"
#include "client/widgets/lists.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/power_gains.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr float rowHeight = 55;
// 3.6 * 55 = 198, the limit handed to `fitListHolder`. Three rows need 165 and stay under it; four
// need 220 and exceed it.
constexpr float tallestList = 3.6f * rowHeight;

/// The part of the row's layout that belongs to one `PowerGainKind`.
struct GainOutlets {
    const char* timeline;
    const char* gain;
    const char* arrow;
};

// Indexed by `raw(kind) - 1`, so the entries must keep the order of `PowerGainKind`. A new kind
// needs an entry here and a wider range check in `GainRow`.
constexpr std::array<GainOutlets, 8> gainOutlets{{
    {"level", "labelEquipLevelAbility", "nodeArrowLevel"},
    {"str", "labelEquipStrAbility", "nodeArrowStr"},
    {"pol", "labelPolishAbility", "nodeArrowPolish"},
    {"skill", "labelSkillAbility", "nodeArrowSkill"},
    {"card1", "labelCard1Ability", "nodeArrowCard1"},
    {"card2", "labelCard2Ability", "nodeArrowCard2"},
    {"card3", "labelCard3Ability", "nodeArrowCard3"},
    {"card4", "labelCard4Ability", "nodeArrowCard4"},
}};

// Either shows the toast for `locked` and leaves the prompt open, or closes the prompt and moves
// to the page.
void goEnhancing(bool open, PageId page, NoCompletedCode locked) {
    if (!open) {
        showCentred(createGeneralNoCompleted(locked), DlgLayerZ);
        return;
    }
    dispatch(event::closeNoAtk);
    globals.ReturnBackIndex = globals.DefaultCastleId;
    goToPage(page);
}

// An empty slot yields a zero id, and the press then does nothing.
void openPartner(PartnerType type) {
    if (const PartnerDbid partner = lineup().partner(type)) {
        showPartnerDetails(partner);
    }
}

class GainRow final : public Layout {
public:
    GainRow(PowerGainKind kind, double gain) : Layout("AtkUpInfo") {
        bindRoutes();
        // A kind outside the table would index past its ends. Such a row keeps the buttons bound
        // above but gets no timeline, number or tile.
        if (kind < PowerGainKind::EquipLevel || kind > PowerGainKind::VersusPartner) return;
        const GainOutlets& outlets = gainOutlets[raw(kind) - 1];
        play(outlets.timeline);
        // A gain of zero or less leaves the layout's own text and sets no arrow. The cast drops
        // the fraction, so 12.9 shows as 12.
        if (gain > 0) {
            label(outlets.gain).setText(static_cast<std::int64_t>(gain));
            node(outlets.arrow).setChild(CreatCompareArrow(CompareVerdict::Better));
        }
        // The partner kinds follow `Skills` directly, so the difference is the partner type: the
        // first of them gives 1, the fourth 4.
        if (kind > PowerGainKind::Skills) showPartner(PartnerType{raw(kind) - raw(PowerGainKind::Skills)});
    }

private:
    void showPartner(PartnerType type) {
        const PartnerDbid partner = lineup().partner(type);
        if (NodePtr tile = partner ? createPartnerTile(partner) : nullptr) {
            node(format("nodePartner%d", type)).setChild(std::move(tile));
        }
    }

    void bindRoutes() {
        bind("pressedEquipLevel", [] {
            goEnhancing(hasPassedStage(CastleCatalog::Normal, 1, 18), PageId::EquipLevelUp,
                        NoCompletedCode::EquipLevelLocked);
        });
        bind("pressedEquipStr",
             [] { goEnhancing(isStrengthenOpen(), PageId::Strengthen, NoCompletedCode::StrengthenLocked); });
        bind("pressedPolishGet", [] { goEnhancing(isPolishOpen(), PageId::Polish, NoCompletedCode::PolishLocked); });
        // No unlock condition is checked here, and the target is a dialog rather than a page, so
        // this does not go through `goEnhancing`.
        bind("pressedSkillGet", [] {
            dispatch(event::closeNoAtk);
            showDialog(CreateTeamSkillGoOutLayer());
        });
        for (const PartnerType type : allPartnerTypes)
            bind(format("pressedCardGet%d", type), [type] { openPartner(type); });
    }
};

/// Shown in place of a fight below the recommended power: how to get stronger, or fight anyway.
class TooWeakTip final : public Dialog {
public:
    explicit TooWeakTip(int flag) : Dialog("GeneralTipNoAtk") {
        button("btnYes").setTag(flag);
        selectOwnCharacter();
        showRecommendedSet();
        showGains();
        play("normal");

        bind("pressedYes", [this] { fightAnyway(); });
        bind("pressedEquipGet", [] {
            playSound("UI_click_pop");
            showDialog(CreateMapAtkGetwayTips({}, RecommendedSetIndex()));
        });
        for (const char* callback : {"pressedNo", "pressedClose"}) {
            bind(callback, [this] {
                playSound("UI_close");
                dispatch(event::show3D);
                dismissAtOnce();
            });
        }
        // Unlike No and Close, this path sends no `show3D`, since the sender goes on to open
        // another screen.
        listen(event::closeNoAtk, [this] { dismissAtOnce(); });
    }

private:
    // A missing name, piece or power is skipped, and the layout's own content stays in that place.
    void showRecommendedSet() {
        constexpr int piecesShown = 3;
        const RoleId role = kivPlayerInfo->getCurrentPlayerRole();
        const int set = RecommendedSetIndex();
        if (const std::string name = kivDocInfo->GetEquipRecommendSetName(set, role); !name.empty()) {
            label("labelEquipSetName").setText(name);
        }
        for (int piece = 1; piece <= piecesShown; ++piece) {
            if (const EquipId id = kivDocInfo->GetEquipRecommendUid(set, role, piece)) {
                node(format("nodeShowEquip%d", piece)).setChild(CreateShowEquipIcon(id));
            }
        }
        if (const double power = recommendedSetPower(set, role); power != 0) {
            label("labelEquipSetAbility").setText(static_cast<std::int64_t>(power));
        }
    }

    void showGains() {
        std::vector<NodePtr> rows;
        for (const PowerGainEntry& gain : powerGains()) rows.push_back(CreateAtkUpInfo(gain.Type, gain.Value));
        // The row count must be read here, before the next line moves the vector away.
        fitListHolder(*this, node("nodeList"), rowHeight * static_cast<float>(rows.size()), tallestList);
        fillRowList(node("nodeList"), std::move(rows), {.rowHeight = rowHeight, .rowX = 110, .top = 30});
    }

    // Below the stage's minimum power even Yes is refused: the toast names the minimum and the
    // prompt stays open. Otherwise the stage's catalogue decides how the fight starts.
    void fightAnyway() {
        const CastleUid castle = globals.DefaultCastleId;
        if (const int minimum = kivDocInfo->GetIntoBattleMinAbility(castle);
            kivPlayerInfo->getBattleAbility() < minimum) {
            showCentred(createGeneralNoCompleted(NoCompletedCode::BelowMinimumPower, minimum), DlgLayerZ);
            return;
        }
        switch (kivDocInfo->GetCastleCatlog(castle)) {
            case CastleCatalog::Normal:
                playSound("UI_click_pop");
                director().replaceScene(CreateMapBattleMatchNetScene());
                break;
            case CastleCatalog::Elite:
            case CastleCatalog::DoubleChallenge:
                playSound("UI_click_pop");
                showDialog(createGuildInviteList());
                break;
            default:
                playSound("UI_zhandoukaishi");
                // Difficulty 0 is the only one that stages outside elite and co-op have.
                kivSocket->SendGameFightStageInfo(castle, 0);
                dismissAtOnce();
        }
    }
};

}  // namespace

NodePtr CreateAtkUpInfo(PowerGainKind kind, double gain) { return makeNode<GainRow>(kind, gain); }

NodePtr CreateGeneralTipNoAtk(int flag) { return makeNode<TooWeakTip>(flag); }

}  // namespace kiv
