/*
 * Shows where an item can be obtained, as a popup with one row for each source. SourcePopup asks
 * sourceOf for each type and target, and a SourceRow draws it either as a mode with a fixed
 * timeline or as a stage with its stars and today's attempts. The rows' buttons carry their
 * destination in their tags. Sweeping or resetting a stage rebuilds the list and the held count,
 * while closing puts back the default castle that was set when the popup opened.
 */
#include "client/screen.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/lists.h"
#include "client/widgets/source_routes.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr float rowHeight = 60;
constexpr float tallestList = 4.6f * rowHeight;
constexpr float pictureSize = 38;

/// What decomposing the equipment of each class leaves behind.
constexpr ItemRange classEssences{36, 38};

/// The row timeline of a source that is no stage; empty for any other.
std::string_view modeTimeline(SourceType type) {
    switch (type) {
        case SourceType::Decompose: return "equip";
        case SourceType::Shop:
        case SourceType::Market: return "shop";
        case SourceType::Summon: return "summon";
        case SourceType::Activity1:
        case SourceType::Activity4:
        case SourceType::Activity5: return "activity";
        case SourceType::StoneExchange:
        case SourceType::WarriorExchange:
        case SourceType::MageExchange:
        case SourceType::ArcherExchange: return "exchange";
        case SourceType::SevenStage: return "battle";
        case SourceType::Versus: return "vs";
        case SourceType::DoubleChallenge: return "double";
        case SourceType::DoubleElite: return "random";
        // The empty answer is what sends SourceRow to showStage, so a new source that is no stage
        // needs a case here.
        default: return {};
    }
}

/// Today's allowance at a stage source, 0 meaning unlimited; nothing while the source is closed.
std::optional<int> allowanceAt(SourceType type, CastleUid castle) {
    const int allowance = kivDocInfo->GetCastleBattleAmount(castle);
    const auto when = [](bool open, int attempts) { return open ? std::optional(attempts) : std::nullopt; };
    // Endless and the world boss are judged by their own opening tests, before the unlock check
    // below, which therefore never closes them.
    if (type == SourceType::Endless)
        return when(isEndlessSourceOpen(), allowance + vipRight(VipRightKind::ExtraEndless));
    if (type == SourceType::WorldBoss) return when(isWorldBossSourceOpen(), allowance);
    if (kivDocInfo->GetCastleUnLockInfo(castle) == 0) return std::nullopt;
    if (type == SourceType::ChallengeStage) {
        return when(kivDocInfo->GetChallengeCastleCanGetIn(castle),
                    allowance + vipRight(VipRightKind::ExtraWorldChallenge));
    }
    if (type == SourceType::TrialStage) {
        // A trial needs both the elite stage passed and the castle enterable; either one missing
        // reads as closed, whatever the allowance.
        return when(hasPassedStage(CastleCatalog::Elite, 1, 3) && kivDocInfo->GetChallengeCastleCanGetIn(castle),
                    allowance + vipRight(VipRightKind::ExtraTrial));
    }
    // Normal and elite stages end here, with the bare castle allowance and no VIP extra.
    return allowance;
}

class SourceRow final : public Layout {
public:
    SourceRow(SourceType type, CastleUid target) : Layout("TeamPartnerGetWayInfo") {
        // The handlers read the tag at press time: a castle for btnGo, a source type for btnMode.
        // Each tag is set further down, and only on the path that uses that button.
        bind("pressedGoFighting", [](Button& sender) { goToStage(sender.tag()); });
        bind("pressedGoButton", [](Button& sender) { goToSource(SourceType{sender.tag()}); });
        const std::string icon = sourceModeIcon(type);
        // A source without an icon leaves the row as the layout drew it.
        if (icon.empty()) return;
        setPicture(node("nodeMode"), icon);

        if (const std::string_view timeline = modeTimeline(type); !timeline.empty()) {
            button("btnMode").setTag(raw(type));
            play(timeline);
        } else {
            // Endless has one fixed castle, so the target given for it is ignored.
            showStage(type, type == SourceType::Endless ? castle::endless : target);
        }
        reflow();
    }

private:
    // Fills the row for a stage. Name and stars are set first, so they show even when the stage
    // turns out to be closed; the button's tag and the attempts are set only once allowanceAt has
    // given a number.
    void showStage(SourceType type, CastleUid castle) {
        const bool onMap = type != SourceType::Endless && type != SourceType::WorldBoss;
        label("labelCastleName").setText(kivDocInfo->GetCastleName(castle));
        if (onMap) showPlace(type, castle);
        // A stage that is neither shut (0) nor open (1) is shown as laid out, without a way there.
        if (const int unlock = kivDocInfo->GetCastleUnLockInfo(castle); onMap && unlock != 0 && unlock != 1) return;

        const std::optional<int> allowance = allowanceAt(type, castle);
        if (!allowance) {
            play("NotOpen");
            return;
        }
        button("btnGo").setTag(castle);
        // Zero means unlimited for map stages only. For Endless and the world boss it is a real
        // count of none, so their attempts stay visible.
        const bool unlimited = onMap && *allowance == 0;
        play(unlimited ? "finished" : "unfinished");
        // Among map stages only a normal one with a limit shows its attempts; elite, challenge and
        // trial stages hide them.
        node("attempts").setVisible(!unlimited && (type == SourceType::NormalStage || !onMap));
        label("labelNum").setText(attemptsText(castle, *allowance));
    }

    void showPlace(SourceType type, CastleUid castle) {
        // A normal stage is numbered by its castle id itself, any other by its dot id.
        label("labelCastleNum").setText(type == SourceType::NormalStage ? castle : kivDocInfo->GetCastleDotId(castle));
        const int stars = shownStars(type == SourceType::EliteStage ? kivDocInfo->GetCastleCompleteEliteStar(castle, 0)
                                                                    : kivDocInfo->GetCastleCompleteStar(castle));
        node("nodeStar").show();
        for (int i = 1; i <= 3; ++i) node(format("Star%d", i)).setVisible(i <= stars);
    }
};

// An item counts as spare when its equip state is 0; the first one found settles the answer.
bool holdsSpareEquipment(RoleId role) {
    const int count = kivDocInfo->GetEquipAmount(role, EquipPart::None, 0);
    for (int i = 0; i < count; ++i) {
        if (kivDocInfo->CheckEquipState(kivDocInfo->GetEquipDbid(i)) == 0) return true;
    }
    return false;
}

/// With nothing to decompose for a class essence, every source gives way to the latest elite stage.
ResourceGuide sourceOf(ItemId item, int index) {
    // The essences follow the order of the roles, so item 37 gives 37 - 36 + 1, role 2.
    if (classEssences.contains(item) && !holdsSpareEquipment(RoleId{item - classEssences.first + 1})) {
        // One below the catalogue's last uid, but never before the first elite stage, which covers
        // a player who has hardly begun.
        return {SourceType::EliteStage,
                std::max(castle::firstElite, kivDocInfo->GetCastleLastUid(CastleCatalog::Elite) - 1)};
    }
    return kivDocInfo->GetItemResourseGuide(item, index);
}

/// The count held and, for partner pieces, what the next step needs.
std::string heldText(ItemId item) {
    const int held = kivDocInfo->GetItemAmountByType(item);
    if (kivDocInfo->GetItemType(item) != ItemType::PartnerPiece) return std::to_string(held);
    const PartnerId kind = kivDocInfo->GetPartnerIdByPieceId(item);
    // When CheckItemIsPartner is false, the target is the number of pieces that calls the partner.
    // Otherwise it is the cost of the next star: at star 2 the cost of star 3 is looked up. At the
    // top star there is no next cost, so the bare count is shown.
    if (!CheckItemIsPartner(item)) return format("(%d/%d)", held, kivDocInfo->GetPartnerCallPieceNum(kind));
    const int star = kivDocInfo->GetCardStar(kivDocInfo->GetCardKeyUid(kivDocInfo->GetPartnerDbidByItemId(item)));
    if (star >= topPartnerStar) return std::to_string(held);
    return format("(%d/%d)", held, kivDocInfo->GetCardNextStarPiece(kind, star + 1));
}

// Grades 2 to 7 map to the six colours in order, so grade 2 takes the first and 7 the last; 1 or 8
// gives nothing, and the caller falls back to black.
std::optional<Color> nameColour(int grade) {
    constexpr int lowest = 2;
    constexpr std::array colours{rgb(0x37ff00), rgb(0x11e0ff), rgb(0xaa84ff),
                                 rgb(0xfc14ff), rgb(0xffff00), rgb(0xfc7e16)};
    if (grade < lowest || grade >= lowest + std::ssize(colours)) return std::nullopt;
    return colours[grade - lowest];
}

// The popup itself. Its list is built once on opening and again after each sweep or map reset,
// since both can change the attempts and the pieces held.
class SourcePopup final : public Dialog {
public:
    explicit SourcePopup(ItemId item) : Dialog("TeamPartnerGetWay"), item_(item) {
        play("source");
        refresh();
        bind("pressedTeamPartnerGetWayClose", [this] { close(); });
        // Unlike close(), this leaves the default castle as it stands, and it neither plays the
        // sound nor dispatches closeResourseGetWay.
        listen(event::closeGetWayLayer, [this] { dismissAtOnce(); });
        listen(event::sweepSuccess, [this] { refresh(); });
        listen(event::resetMapSuccess, [this] { refresh(); });
    }

private:
    void refresh() {
        std::vector<NodePtr> rows;
        for (int i = 0; i < kivDocInfo->GetItemResourseGuideAmount(item_); ++i) {
            const auto [type, target] = sourceOf(item_, i);
            rows.push_back(CreateTeamPartnerGetWayInfo(type, target));
        }
        // Five rows come to 300 points against a tallest list of 276, so the fifth is the first
        // that does not fit whole.
        fitListHolder(*this, node("nodeList"), rowHeight * static_cast<float>(rows.size()), tallestList);
        constexpr int listZ = 100;
        fillRowList(node("nodeList"), std::move(rows), {.rowHeight = rowHeight, .rowX = 100, .top = 30})
            .setZOrder(listZ);

        // Kept as an optional because two things depend on it: the colour of the name and whether
        // the plate is shown.
        const std::optional<Color> colour = nameColour(kivDocInfo->GetItemColour(item_));
        setPicture(node("nodePicture"), kivDocInfo->GetItemIcon(item_), pictureSize);
        label("labelItemName").setText(kivDocInfo->GetItemName(item_));
        label("labelItemName").setColor(colour.value_or(rgb(0x000000)));
        // A name in black, for a grade without a colour of its own, needs a light plate to be read on the dark panel.
        node("spriteNamePlate").setVisible(!colour);
        label("labelNum").setText(heldText(item_));
    }

    void close() {
        // A stage popup beneath must not be left aiming at a stage that was only visited from here.
        globals.DefaultCastleId = castleAtOpening_;
        globals.DefaultCastleCatelog = catalogAtOpening_;
        playSound("UI_close");
        dispatch(event::closeResourseGetWay);
        dismissAtOnce();
    }

    ItemId item_;
    // Both are read as the popup is constructed, before any of its rows exists to change the
    // globals, so close() restores what the opener had set.
    CastleUid castleAtOpening_ = globals.DefaultCastleId;
    CastleCatalog catalogAtOpening_ = globals.DefaultCastleCatelog;
};

}  // namespace

NodePtr CreateTeamPartnerGetWay(ItemId item) { return makeNode<SourcePopup>(item); }

NodePtr CreateTeamPartnerGetWayInfo(SourceType type, CastleUid target) { return makeNode<SourceRow>(type, target); }

}  // namespace kiv
