/*
 * Lists where a piece of equipment, or the pieces of a recommended set, can be obtained, and takes
 * the player there. sourceRows turns the game's resource guides into rows, SourceRowView draws
 * each row and tags its button with a target, and a press leads to goToPlace or goToStage. Going
 * to a stage changes the globally selected stage, so SourceList remembers the selection it was
 * opened over and restores it on closing. A successful sweep rebuilds the rows while the list
 * stays open.
 */
#include "client/map/source_list.h"

#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/lists.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

// The least normal frontiers at which this list shows, or opens, the modes.
constexpr CastleUid endlessFrom = 11;
// Decides only how the trial row looks; goToStage admits the player by progress in the elite
// campaign instead.
constexpr CastleUid trialShownFrom = 23;
constexpr CastleUid worldBossFrom = 42;

constexpr LanguageId firstPartName = 5425;
constexpr int worldBossStages = 3;

CastleUid normalFrontier() { return kivDocInfo->GetCastleLastUid(CastleCatalog::Normal); }

bool isStageSource(SourceType type) {
    return type == SourceType::NormalStage || type == SourceType::EliteStage || type == SourceType::ChallengeStage;
}

// One row per guide entry, in the guide's order: x holds the kind of source and y the stage. A
// template without entries gives an empty list.
std::vector<SourceRow> sourcesOf(EquipId equipment) {
    std::vector<SourceRow> rows;
    for (int i = 0; i < kivDocInfo->GetItemResourseGuideAmount(raw(equipment)); ++i) {
        const ResourceGuide guide = kivDocInfo->GetItemResourseGuide(raw(equipment), i);
        rows.push_back({guide.x, guide.y, equipment});
    }
    return rows;
}

/// Refuses with the code, or brings up the map page under the list.
bool enterMode(bool open, NoCompletedCode refusal) {
    if (!open) {
        refuse(refusal);
        return false;
    }
    playSound("UI_click_pop");
    mountPage(CreateMapMainScene());
    ShowMainUiButtonControls(MainTab::Battle, true);
    return true;
}

// Selects the stage and its catalogue before creating the popup, because the popups act on the
// selection rather than on an argument. The three world challenges share one popup, and any
// catalogue not named here falls to the normal one.
void openStagePopup(CastleUid stage) {
    using enum CastleCatalog;
    playSound("UI_click_pop");
    globals.DefaultCastleId = stage;
    const CastleCatalog catalog = globals.DefaultCastleCatelog = kivDocInfo->GetCastleCatlog(stage);
    if (catalog == WorldChallenge1 || catalog == WorldChallenge2 || catalog == WorldChallenge3) {
        showDialog(CreateMapPopup2Layer());
    } else if (catalog == Elite) {
        showDialog(CreateMapPopupEliteLayer(director().currentScene()));
    } else {
        showDialog(CreateMapPopupLayer());
    }
}

void goToStage(CastleUid stage) {
    // Zero and negative targets are dropped silently, while a level refusal always shows a
    // message. The special modes are told apart by stage number afterwards, so the level gate
    // covers them too.
    if (stage <= 0 || !passesLevelGate(stage, {.alwaysToast = true})) return;
    if (stage == castle::endless) {
        if (!enterMode(normalFrontier() >= endlessFrom, NoCompletedCode::EndlessLocked)) return;
        globals.DefaultCastleId = castle::endless;
        // The endless popup shows the top list, which every other way into the mode asks for too.
        kivSocket->SendGetRankList(RankListType::EndlessTop);
    } else if (stage >= castle::worldBoss && stage < castle::worldBoss + worldBossStages) {
        if (!enterMode(normalFrontier() >= worldBossFrom, NoCompletedCode::WorldBossLocked)) return;
        globals.DefaultCastleId = castle::worldBoss;
        showDialog(CreateMapWorldBossPOPUPLayer());
    } else if (stage == castle::firstTrial) {
        if (!enterMode(hasPassedStage(CastleCatalog::Elite, 1, 3), NoCompletedCode::TrialLocked)) return;
        if (globals.layerMapMain) globals.layerMapMain->add(CreateMapWorldDevilTestLayer(1), UnderControlLayerZ);
    } else {
        openStagePopup(stage);
    }
}

void goToPlace(SourceType type) {
    playSound("UI_click_pop");
    if (type == SourceType::Summon) {
        goToPage(PageId::Summon);
    } else if (type == SourceType::Shop || type == SourceType::Market) {
        // Both kinds open the same shop page and differ only in the tab, which is why the button's
        // tag has to keep the exact kind.
        const g_baseShopType tab = type == SourceType::Shop ? g_baseShopType::normal : g_baseShopType::market;
        openShopHub(g_buyMainType::shop, raw(g_shopType::base), raw(tab));
    }
}

class SourceRowView final : public Layout {
public:
    explicit SourceRowView(const SourceRow& row) : Layout("MapAtkGetwayTipsInfo") {
        using enum SourceType;
        // Each button carries its target: the kind of place, or the stage.
        bind("pressedGoButton", [](Button& sender) { goToPlace(SourceType(sender.tag())); });
        bind("pressedGoFighting", [](Button& sender) { goToStage(sender.tag()); });

        if (isStageSource(row.type)) {
            showStage(row);
        } else if (row.type == Shop || row.type == Market || row.type == Summon) {
            button("btnMode").setTag(raw(row.type));
            play(row.type == Summon ? "summon" : "shop");
        } else if (row.type == Endless) {
            // An unlimited allowance is offered as finished: "0/0" would read as no attempt left.
            offer(castle::endless, normalFrontier() >= endlessFrom, kivDocInfo->GetCastleBattleAmount(castle::endless));
        } else if (row.type == TrialStage) {
            // The zero allowance makes an open trial row use the "finished" look, with no count of
            // attempts.
            offer(castle::firstTrial, normalFrontier() >= trialShownFrom, 0);
        } else {
            // A kind unknown to this view gets neither timeline, target nor picture.
            return;
        }
        setPicture(node("nodeMode"), sourceModeIcon(row.type));
    }

private:
    void showStage(const SourceRow& row) {
        if (row.equipment) {
            node("nodeEquip").setChild(CreateShowEquipIcon(row.equipment));
            const EquipPart part = kivDocInfo->GetEquipPart(row.equipment);
            // A part outside the six has no name, rather than the text that follows theirs.
            if (std::ranges::find(allEquipParts, part) != allEquipParts.end())
                label("labelEquipPart").setText(language(firstPartName + raw(part) - 1));
        }
        label("labelCastleName").setText(kivDocInfo->GetCastleName(row.stage));
        label("labelCastleNum").setText(kivDocInfo->GetCastleDotId(row.stage));
        node("nodeStar").show();
        const int stars = shownStars(kivDocInfo->GetCastleCompleteStar(row.stage));
        // With two stars shown, Star1 and Star2 are visible and Star3 is hidden.
        for (int i = 1; i <= 3; ++i) node(format("Star%d", i)).setVisible(i <= stars);

        // A challenge stage must pass its own entry test as well as being unlocked; other stages
        // need only the unlock.
        const bool enterable =
            row.type != SourceType::ChallengeStage || kivDocInfo->GetChallengeCastleCanGetIn(row.stage);
        offer(row.stage, enterable && kivDocInfo->GetCastleUnLockInfo(row.stage) > 0,
              kivDocInfo->GetCastleBattleAmount(row.stage));
    }

    // Sets the row's look and, for an open stage, the target of its button. A closed one returns
    // before the tag and the count are set. An allowance of 0 means unlimited here, so it shows no
    // count but still receives its target.
    void offer(CastleUid stage, bool open, int allowance) {
        play(!open ? "NotOpen" : allowance == 0 ? "finished" : "unfinished");
        if (!open) return;
        button("btnGo").setTag(stage);
        if (allowance != 0) label("labelNum").setText(attemptsText(stage, allowance));
    }
};

/// Tells a player who is too weak where better equipment is found.
class SourceList final : public Dialog {
public:
    SourceList(EquipId equipment, int set, EquipPart part) : Dialog("MapAtkGetwayTips") {
        play("normal");
        // Copies the three arguments, because the closure also serves as the sweep listener and
        // runs long after the constructor's parameters are gone.
        const auto fill = [=, this] {
            std::vector<NodePtr> rows;
            for (const SourceRow& row : sourceRows(equipment, set, part))
                rows.push_back(CreateMapAtkGetwayTipsInfo(row));
            fillRowList(node("nodeList"), std::move(rows), {.rowHeight = 60, .rowX = 100, .top = 30});
        };
        fill();
        listen(event::sweepSuccess, fill);
        // The rows select other stages; whatever lies beneath gets its own back, which the close button keeps.
        button("btnClose").setTag(globals.DefaultCastleId);
        bind("pressedMapAtkGetwayTipsClose", [this](Button& sender) {
            const CastleUid selected = sender.tag();
            playSound("UI_close");
            globals.DefaultCastleId = selected;
            const CastleCatalog catalog = kivDocInfo->GetCastleCatlog(selected);
            // A selection that belongs to no catalogue falls back to the normal one, so the global
            // never becomes None.
            globals.DefaultCastleCatelog = catalog == CastleCatalog::None ? CastleCatalog::Normal : catalog;
            dismissAtOnce();
        });
    }
};

}  // namespace

std::vector<SourceRow> sourceRows(EquipId equipment, int set, EquipPart part) {
    if (set == 0) return sourcesOf(equipment);

    // A part outside the known ones acts as a wildcard: stage rows of every piece are then kept.
    const bool anyPart = std::ranges::count(allEquipParts, part) == 0;
    bool summoned = false;
    bool sold = false;
    std::vector<SourceRow> rows;
    // The upper bound is inclusive, so with six parts the indices 0 to 6 are tried; those without
    // a recommended piece are skipped.
    for (int index = 0; index <= std::ssize(allEquipParts); ++index) {
        const EquipId piece = kivDocInfo->GetEquipRecommendUid(set, kivPlayerInfo->getCurrentPlayerRole(), index);
        if (!piece) continue;
        for (const SourceRow& row : sourcesOf(piece)) {
            // Both flags are gathered from all pieces, before the part filter, so the summon and
            // the shops are listed even when only another part comes from there.
            summoned |= row.type == SourceType::Summon;
            sold |= row.type == SourceType::Shop || row.type == SourceType::Market;
            // Endless and trial sources are left out for a set. Nothing merges equal stages: one
            // that yields two matching pieces gets two rows, each with its own equipment.
            if (isStageSource(row.type) && (anyPart || kivDocInfo->GetEquipPart(piece) == part)) rows.push_back(row);
        }
    }
    // Each insertion goes to the front, so the market must be inserted before the summon for the
    // summon to end up first. Shop and market sources share this single market row.
    if (sold) rows.insert(rows.begin(), {SourceType::Market});
    if (summoned) rows.insert(rows.begin(), {SourceType::Summon});
    return rows;
}

NodePtr CreateMapAtkGetwayTipsInfo(const SourceRow& row) { return makeNode<SourceRowView>(row); }

NodePtr CreateMapAtkGetwayTips(EquipId equipment, int set, EquipPart part) {
    return makeNode<SourceList>(equipment, set, part);
}

}  // namespace kiv
