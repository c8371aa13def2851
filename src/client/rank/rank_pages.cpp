// The pages of the ranking tabs. One page, driven by a table, serves them all: which lists it has, the cells, the
// thumb, the footer, the requests and the replies differ.

#include <optional>
#include <vector>

#include "client/modes/modes.h"
#include "client/rank/parts.h"
#include "client/rank/rank.h"
#include "client/screen.h"
#include "engine/ui/scroll_view.h"

namespace kiv {
namespace {

constexpr Size rowSize{305, 38};
constexpr int tableTag = 11;
// The lowest thumb position is common to the pages; the highest is set in each form.
constexpr float thumbBottom = -230;
// These limits equal the last paid places of the reward tables: 100 for power, 500 for endless.
constexpr int powerFooterLimit = 100;
constexpr int footerLimit = 500;

// Declared early because the form's footer takes a page, while the page in turn holds a form.
class RankPage;

struct SubTab {
    const char* press;  ///< Empty for a page of one list.
    RankListType list;
    const char* timeline;  ///< Run at each rebuild; empty for none.
    RankCellKind kind;
};

/// A row was tapped: what to ask the core for.
enum class TapRequest { ClassOfList, ClassOfRow, AnyClass, Piece };

// All that sets one ranking page apart from another. The list of tabs must not be empty, since the
// page takes its first list from the front and falls back to it.
struct RankPageForm {
    const char* layout;
    std::vector<SubTab> tabs;  ///< The first is shown on opening.
    // When false, the page opens on what the core already holds and sends nothing until a sub-tab
    // is pressed.
    bool requestOnOpening;
    float thumbTop;
    int footerLimit;
    bool subTabSound;
    /// Labels that the page writes once, and their texts.
    std::vector<std::pair<const char*, LanguageId>> fixedTexts;
    // Also decides which reply the page listens for: a piece of equipment or a player.
    TapRequest tap;
    // Runs at the end of each rebuild, so it must write its labels afresh for the list it is
    // given.
    void (*footer)(RankPage& page, RankListType list);
};

/// One tab of the ranking scene: the rows of one list at a time in a table, and the player's own place under them.
class RankPage final : public Layout {
public:
    // The order matters: the global list is set first, because both the request and the rebuild
    // read it. The rebuild then shows whatever the core holds at once, and the playerRank event
    // builds the table again when the reply is in.
    explicit RankPage(const RankPageForm& form)
        : Layout(form.layout), form_(form), playerName_(kivPlayerInfo->getPlayerName()) {
        for (const auto& [outlet, text] : form.fixedTexts) label(outlet).setText(language(text));
        for (const SubTab& tab : form.tabs) {
            // A page of one list has an empty press name and binds nothing. The list is copied
            // into the handler, since the loop variable is gone by the time of a press.
            if (*tab.press) bind(tab.press, [this, list = tab.list] { chooseList(list); });
        }
        globals.PlayerRankType = form.tabs.front().list;
        if (form.requestOnOpening) kivSocket->SendGetRankList(globals.PlayerRankType);
        rebuild();
        listen(event::playerRank, [this] { rebuild(); });
        listen(form.tap == TapRequest::Piece ? event::otherEquipDetail : event::otherPlayerDetail,
               [this] { showDetail(); });
    }

    /// Shows the place, or the limit with the out mark beyond it.
    void showPlace(const char* place, const char* out, int rank) {
        // With a limit of 100, places 1 and 100 are listed; 0 and 101 are not and get the text on
        // the out label.
        const bool listed = rank >= 1 && rank <= form_.footerLimit;
        showOwnPlace(label(place), node(out), rank, form_.footerLimit);
        if (listed) node(place).show();
        if (!listed) label(out).setText(language(5263));
    }

    // Public for the footers, which are free functions outside the class.
    const std::string& playerName() const { return playerName_; }

private:
    // Does not touch the table: the old rows stay until the playerRank event arrives, and
    // rebuild() then reads the list chosen here. Setting the global after sending would risk a
    // rebuild on the previous list.
    void chooseList(RankListType list) {
        globals.PlayerRankType = list;
        if (form_.subTabSound) playSound("UI_zhucaidanqiehuan");
        kivSocket->SendGetRankList(list);
    }

    const SubTab& tabOf(RankListType list) const {
        for (const SubTab& tab : form_.tabs) {
            if (tab.list == list) return tab;
        }
        // rebuild() takes its list from a global, so a list that is not one of this page's is
        // drawn in the manner of the first tab.
        return form_.tabs.front();
    }

    /// The table keeps the list that it was built from, whatever another sub-tab asks for meanwhile.
    void rebuild() {
        // Copied once, so the count, the cells, the taps and the footer of this build all speak of
        // the same list even if the global changes later.
        shown_ = globals.PlayerRankType;
        globals.PlayerRankSize = kivDocInfo->GetPlayerRankSize(shown_);
        const SubTab& tab = tabOf(shown_);
        Node& holder = node("nodeList");
        TableView& table = holder.setChild(makeNode<TableView>(holder.size()), 0, tableTag);
        // The table is made in code, so it takes over the mask of its holder to be drawn by the
        // same cameras.
        table.setCameraMask(holder.cameraMask());
        table.onScroll([this, &table] { moveThumb(table); });
        table.setSource({.count = globals.PlayerRankSize,
                         .cell = rowSize,
                         .make = [this, list = shown_, kind = tab.kind](int row) { return makeCell(list, row, kind); },
                         .tapped = [this, list = shown_](int row) { tapRow(list, row); }});
        // No scroll has happened yet, so the thumb of a new table is placed by hand.
        moveThumb(table);
        if (*tab.timeline) play(tab.timeline);
        form_.footer(*this, shown_);
    }

    // Rows 0, 1 and 2 each have a layout of their own and all later rows share the fourth: row 7
    // gives min(7, 3) = 3. The order of the array is therefore the order of the places.
    NodePtr makeCell(RankListType list, int row, RankCellKind kind) const {
        static constexpr NodePtr (*creators[])(RankListType, int, const std::string&, RankCellKind){
            CreatePlayerRankCell1, CreatePlayerRankCell2, CreatePlayerRankCell3, CreatePlayerRankCellOther};
        return creators[std::min(row, 3)](list, row, playerName_, kind);
    }

    // Maps the scroll offset to the thumb's height in a straight line, the lowest offset being the
    // top of the track. With a top of 55, offsets from -400 to 0 and y at -300, a quarter of the
    // way is done: 55 + 0.25 * (-230 - 55) = -16.25.
    void moveThumb(const TableView& table) {
        Node& thumb = node("scrollThumb");
        const float y = table.offset().y, low = table.minOffset().y, high = table.maxOffset().y;
        const float top = form_.thumbTop;
        // Also catches a list with no room to scroll, where the division below would be by zero or
        // less.
        if (y <= low || high <= low) return thumb.setY(top);
        if (y >= high) return thumb.setY(thumbBottom);
        thumb.setY(top + (y - low) / (high - low) * (thumbBottom - top));
    }

    // Remembers the list and row before asking, because the reply comes later, when another list
    // may be on show.
    void tapRow(RankListType list, int row) {
        playSound("UI_click_pop");
        tappedList_ = list;
        tappedRow_ = row;
        const int id = kivDocInfo->GetPlayerRankCharId(list, row);
        const int job = kivDocInfo->GetPlayerRankJob(list, row);
        switch (form_.tap) {
            // The class lists must follow Power in the order of the class numbers: the list two
            // after Power asks for class 2.
            case TapRequest::ClassOfList: {
                // The list of all classes lets the core choose; each class list names its class.
                const int role = list == RankListType::Power ? 0 : raw(list) - raw(RankListType::Power);
                detailRole_ = list == RankListType::Power ? std::nullopt : std::optional(RoleId(role));
                return askForPlayer(id, role);
            }
            // In the level list the job is the class of the row, so it serves both the request and
            // the display.
            case TapRequest::ClassOfRow: detailRole_ = RoleId(job); return askForPlayer(id, job);
            case TapRequest::AnyClass:
                // A pair row stands for two players and a robot has no details to fetch, so these
                // taps end here, with the flag for a reply untouched. Of the lists left, only
                // versus names the class of the row; the others send 0 and let the core's answer
                // decide.
                if (list == RankListType::DoubleChallenge) return;
                if (list == RankListType::Versus && isRobot(id)) return;
                detailRole_ = std::nullopt;
                return askForPlayer(id, list == RankListType::Versus ? job : 0);
            case TapRequest::Piece: {
                // The equipment lists must run in the order of the parts: Weapon gives part 1, the
                // list after it part 2. The job is the id of the piece here, and its class goes
                // into the code with the part.
                const auto part = EquipPart(raw(list) - raw(RankListType::Weapon) + 1);
                awaiting_ = true;
                kivSocket->SendGetRankPlayerInfo(RankDetail::Equipment, id,
                                                 rankedPieceCode(rankedPieceClass(EquipId(job)), part));
                return;
            }
        }
    }

    void askForPlayer(int id, int role) {
        // Raised before sending, so that a reply cannot find it still down.
        awaiting_ = true;
        kivSocket->SendGetRankPlayerInfo(RankDetail::Player, id, role);
    }

    /// Only the reply to this page's own tap opens a popup, once.
    void showDetail() {
        // Tests and clears the flag in one step, so a second event, or one caused by a request
        // from elsewhere, opens nothing.
        if (!std::exchange(awaiting_, false)) return;
        if (form_.tap != TapRequest::Piece) {
            // With no class noted at the tap, the class is read now, after the core has loaded the
            // player.
            showDialog(createPlayerDetailLayer(detailRole_ ? *detailRole_ : kivDocInfo->GetOtherRole(), tappedRow_));
            return;
        }
        const EquipId piece = kivDocInfo->GetEquipIdByDbid(rankedPiece);
        const bool own = kivDocInfo->GetPlayerRankName(tappedList_, tappedRow_) == playerName_;
        const bool wearable = kivDocInfo->GetEquipRoleLimit(piece) == kivPlayerInfo->getCurrentPlayerRole();
        // A comparison is offered only for another player's piece that the current class can wear.
        // The player's own piece, or one for another class, is shown alone.
        const RankEquipPopup mode = !own && wearable ? RankEquipPopup::Compare : RankEquipPopup::Alone;
        showDialog(CreatePlayerRankEquipDetail(rankedPiece, mode, tappedList_));
    }

    // A reference, not a copy: the form must outlive the page. The forms below are constants of
    // the namespace, so they do; a temporary one would dangle.
    const RankPageForm& form_;
    std::string playerName_;
    RankListType shown_ = RankListType::Power;
    RankListType tappedList_ = RankListType::Power;
    int tappedRow_ = 0;
    /// The class that the details are shown as; none: the class that the core loaded.
    std::optional<RoleId> detailRole_;
    // Up from a tap that sent a request until its reply is taken.
    bool awaiting_ = false;
};

// Footers.

void powerFooter(RankPage& page, RankListType list) {
    // The list's number serves twice: as the suffix of the outlets and, less one, as the class.
    // List 2 writes txtMyBattleAbility2, txtRank2 and txtOut2 with the power of class 1.
    const int n = raw(list);
    const int place = kivDocInfo->GetMyRank(list);
    page.label(format("txtMyBattleAbility%d", n))
        .setText(static_cast<std::int64_t>(kivPlayerInfo->getBattleAbilityByRoleId(RoleId(n - 1))));
    page.showPlace(format("txtRank%d", n).c_str(), format("txtOut%d", n).c_str(), place);
    // Only the list of all classes shows a reward; a place outside the bands gives dashes.
    if (list == RankListType::Power) page.label("diamond").setText(powerReward(place));
}

void levelFooter(RankPage& page, RankListType list) {
    page.label("txtCurrentLevel").setText(kivPlayerInfo->getHighestLevel());
    page.showPlace("txtRank", "txtOut", kivDocInfo->GetMyRank(list));
}

void equipmentFooter(RankPage& page, RankListType list) {
    const int n = raw(list);
    // The same step from list to part as in tapRow(); the two must change together.
    const auto part = EquipPart(n - raw(RankListType::Weapon) + 1);
    // The best power of the slot is written as the core gives it, not rounded.
    page.label(format("txtMyBattleAbility%d", n)).setText(kivPlayerInfo->getHighestEquipAbility(part));
    page.showPlace(format("txtRank%d", n).c_str(), format("txtOut%d", n).c_str(), kivDocInfo->GetMyRank(list));
}

void stageFooter(RankPage& page, RankListType list) {
    const int place = kivDocInfo->GetMyRank(list);
    switch (list) {
        case RankListType::EliteProgress: {
            page.showPlace("labelRankElite", "labelEliteOut", place);
            // Counted from one above the base and never below 0: an id of base + 4 shows 3, and
            // one at or under base + 1 shows 0.
            const int reached = std::max(kivDocInfo->GetCastleLastUid(CastleCatalog::Elite) - (eliteIdBase + 1), 0);
            page.label("labelNowElite").setText(format("%d", reached) + language(5618));
            break;
        }
        case RankListType::Endless:
            page.showPlace("labelRankEndless", "labelEndlessOut", place);
            page.label("labelEndlessSorce").setText(kivDocInfo->GetCastleScore(castle::endless));
            page.label("diamond").setText(endlessReward(place));
            break;
        case RankListType::SevenStageProgress:
            page.showPlace("labelRankBattle", "labelBattleOut", place);
            page.label("labelNowBattle").setText(format("%d", sevenStageReached()) + language(5618));
            break;
        // Takes the pair list, the one tab of the stage page without a case of its own.
        default: {
            page.showPlace("labelDoubleRank", "DoubleOut", place);
            // The player's own row, which a place outside the rows received leaves empty.
            const int row = place - 1;
            // A place of 0 asks for row -1. A score that is not above 0 is written as dashes.
            const int score = kivDocInfo->GetPlayerRankValue(list, row);
            page.label("labelDoubleScore").setText(score > 0 ? format("%d", score) : std::string("--"));
            page.label("labelFirstName").setText(page.playerName());
            const std::string first = kivDocInfo->GetPlayerRankName(list, row);
            const std::string second = kivDocInfo->GetPlayerRankValue5(list, row);
            Label& partner = page.label("labelSecondName");
            // The player's own name always goes first, so the partner is whichever name of the row
            // is not the player's. For a row of A and B, player B sees A; player A sees B, or the
            // substitute text if the second name is empty. An empty row leaves the partner blank.
            partner.setText(first != page.playerName() ? first : second.empty() ? language(5672) : second);
            // The two names lie one above the other about the middle of the bar; a name alone lies in the middle.
            Label& own = page.label("labelFirstName");
            const float middle = own.parent()->size().height / 2;
            // Needs the partner's text set above. In a bar 40 high the middle is 20: a partner at
            // 12 puts the player's name at 2 * 20 - 12 = 28, while without a partner it sits at
            // 20.
            own.setPosition({own.position().x, partner.text().empty() ? middle : 2 * middle - partner.position().y});
            break;
        }
    }
}

void versusFooter(RankPage& page, RankListType list) {
    const int place = kivDocInfo->GetMyRank(list);
    page.showPlace("labelMyRank", "labelOut", place);
    const int score = kivDocInfo->GetVsRankScore();
    page.label("labelJiFeng").setText(score);
    // The amount depends on the score and the place together, so both are passed.
    page.label("labelLongJing").setText(ConvertScoreAndCrystal(score, place));
}

// The page the ranking scene opens with. It sends no request of its own at that point and relies
// on the power list being in the core already.
const RankPageForm powerPage{
    .layout = "PlayerRankAtk",
    .tabs = {{"clickAll", RankListType::Power, "AllAtk", RankCellKind::Power},
             {"clickFighter", RankListType::WarriorPower, "Warrior", RankCellKind::Power},
             {"clickMagic", RankListType::MagePower, "Master", RankCellKind::Power},
             {"clickArcher", RankListType::ArcherPower, "Archer", RankCellKind::Power}},
    .requestOnOpening = false,
    .thumbTop = 55,
    .footerLimit = powerFooterLimit,
    .subTabSound = true,
    .fixedTexts = {{"labelFresh1", 5264}, {"labelFresh2", 5264}, {"labelFresh3", 5264}, {"labelFresh4", 5264}},
    .tap = TapRequest::ClassOfList,
    .footer = powerFooter,
};

// One list only: the empty press name binds no sub-tab and the empty timeline plays nothing at a
// rebuild.
const RankPageForm levelPage{
    .layout = "PlayerRankLV",
    .tabs = {{"", RankListType::Level, "", RankCellKind::Level}},
    .requestOnOpening = true,
    .thumbTop = 85,
    .footerLimit = footerLimit,
    .subTabSound = false,
    .fixedTexts = {{"labelfresh", 5264}, {"labelLv", 5499}},
    .tap = TapRequest::ClassOfRow,
    .footer = levelFooter,
};

// Tabs are found by list, so their order matters only for the first, which is shown on opening.
// The footer's outlets go by the list's number, not by the position here.
const RankPageForm equipmentPage{
    .layout = "PlayerRankEquip",
    .tabs = {{"pressedWeapon", RankListType::Weapon, "Weapon", RankCellKind::Equipment},
             {"pressedHead", RankListType::Head, "Head", RankCellKind::Equipment},
             {"pressedArmor", RankListType::Body, "Armor", RankCellKind::Equipment},
             {"pressedTreasure", RankListType::OffHand, "Treasure", RankCellKind::Equipment},
             {"pressedRing", RankListType::Ring, "Ring", RankCellKind::Equipment},
             {"pressedNecklace", RankListType::Necklace, "Necklace", RankCellKind::Equipment}},
    .requestOnOpening = true,
    .thumbTop = 55,
    .footerLimit = footerLimit,
    .subTabSound = false,
    .fixedTexts = {{"labelFresh1", 5264},
                   {"labelFresh2", 5264},
                   {"labelFresh3", 5264},
                   {"labelFresh4", 5264},
                   {"labelFresh5", 5264},
                   {"labelFresh6", 5264}},
    .tap = TapRequest::Piece,
    .footer = equipmentFooter,
};

// Each tab has its own kind of cell, and the footer switches on the list to match. A new list here
// needs a case in both.
const RankPageForm stagePage{
    .layout = "PlayerRankStage",
    .tabs = {{"pressedEliteRank", RankListType::EliteProgress, "Elite", RankCellKind::Elite},
             {"pressedEndlessRank", RankListType::Endless, "Endless", RankCellKind::Endless},
             {"pressedBattleRank", RankListType::SevenStageProgress, "Battle", RankCellKind::SevenStage},
             {"pressedDoubleRank", RankListType::DoubleChallenge, "Double", RankCellKind::Pair}},
    .requestOnOpening = true,
    .thumbTop = 55,
    .footerLimit = footerLimit,
    .subTabSound = false,
    .fixedTexts = {{"labelFresh1", 5264}, {"labelFresh2", 5264}, {"labelFresh3", 5264}},
    .tap = TapRequest::AnyClass,
    .footer = stageFooter,
};

const RankPageForm versusPage{
    .layout = "PlayerRankVs",
    .tabs = {{"", RankListType::Versus, "", RankCellKind::Versus}},
    .requestOnOpening = true,
    .thumbTop = 85,
    .footerLimit = footerLimit,
    .subTabSound = false,
    .fixedTexts = {{"labelFresh", 5264}, {"labelGetTip", 5644}},
    .tap = TapRequest::AnyClass,
    .footer = versusFooter,
};

}  // namespace

// These take no arguments so that the ranking scene can keep them as function pointers in its
// table of tabs.
NodePtr CreatePlayerRankLayer() { return makeNode<RankPage>(powerPage); }
NodePtr CreatePlayerRankLVLayer() { return makeNode<RankPage>(levelPage); }
NodePtr CreatePlayerRankEquipLayer() { return makeNode<RankPage>(equipmentPage); }
NodePtr CreatePlayerRankStageLayer() { return makeNode<RankPage>(stagePage); }
NodePtr CreatePlayerRankVs() { return makeNode<RankPage>(versusPage); }

}  // namespace kiv
