/*
 * Builds the rows of the ranking tables. Four factories pass the same arguments to one cell class
 * and differ only in the layout they name. The constructor reads the row's name from the core,
 * marks the row if it is the player's, then writes the labels that belong to its kind of list.
 * Nothing is kept but the list, the row and the kind, so the core must already hold the list when
 * a cell is made.
 */
#include "client/rank/parts.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr float equipIconScale = 0.7f;

// The cell layouts are shared by the kinds, so each of them needs a timeline under these names.
const char* timelineOf(RankCellKind kind) {
    switch (kind) {
        case RankCellKind::Power: return "Atk";
        case RankCellKind::Level: return "LV";
        case RankCellKind::Equipment: return "Equip";
        case RankCellKind::Endless: return "Endless";
        case RankCellKind::Elite: return "Elite";
        case RankCellKind::SevenStage: return "Battle";
        case RankCellKind::Versus: return "Vs";
        case RankCellKind::Pair: return "Double";
    }
    return "Atk";
}

/// A figure that the list leaves blank when it is below 0.
std::string figure(int value) { return value < 0 ? std::string() : format("%d", value); }

// Stands in for an empty slot in a pair, where one of the two players may have no name.
std::string orNobody(const std::string& name) { return name.empty() ? language(5672) : name; }

/// One row of a ranking list. Every cell reads the list that its table was built from, not the list asked for last:
/// a cell made as the table scrolls after the player chose another list would show a row of that list.
class RankCell final : public Layout {
public:
    RankCell(std::string_view layout, RankListType list, int row, const std::string& playerName, RankCellKind kind)
        : Layout(layout), list_(list), row_(row), kind_(kind) {
        const std::string name = kivDocInfo->GetPlayerRankName(list, row);
        markOwnRow(playerName, name);
        // The own-row test above needs the name as the core gives it; only the label gets the
        // versus form.
        label("txtName").setText(kind == RankCellKind::Versus ? versusName(name) : name);
        // Looked up with find because a layout may lack this outlet; where it exists it must be a
        // Label. Rows count from 0, places from 1.
        if (Node* place = find("txtRank")) static_cast<Label&>(*place).setText(row + 1);
        play(timelineOf(kind));
        fillFigures();
        setTag(row);
    }

private:
    // In a pair the player may be either partner, so the second name is compared as well. A pair
    // also hides the single name label and uses two of its own.
    void markOwnRow(const std::string& playerName, const std::string& name) {
        const bool pair = kind_ == RankCellKind::Pair;
        const bool own = name == playerName || (pair && kivDocInfo->GetPlayerRankValue5(list_, row_) == playerName);
        node("txtName").setVisible(!pair);
        if (own) {
            for (const char* outlet : pair ? std::initializer_list<const char*>{"firstName", "secondName"}
                                           : std::initializer_list<const char*>{"txtName"}) {
                label(outlet).setColor(ownRowColor);
            }
        }
        Node& light = node("nodeLight");
        light.setVisible(own);
        if (own) light.setChild(CreatPlayerRankCellLight());
    }

    // What the value, the extra figure and the job mean depends on the list, so they are
    // interpreted only inside the case for the kind.
    void fillFigures() {
        const int value = kivDocInfo->GetPlayerRankValue(list_, row_);
        const int extra = kivDocInfo->GetPlayerRankValueIndex(list_, row_, 0);
        switch (kind_) {
            case RankCellKind::Power: label("txtBattleAbility").setText(figure(value)); break;
            case RankCellKind::Level: {
                label("LVAbility").setText(figure(value));
                // Here the job is the row's class. Any number other than mage or archer shows the
                // warrior, so exactly one head is visible.
                const int role = kivDocInfo->GetPlayerRankJob(list_, row_);
                node("MasterHead").setVisible(role == raw(RoleId::Mage));
                node("ArcherHead").setVisible(role == raw(RoleId::Archer));
                node("WarriorHead").setVisible(role != raw(RoleId::Mage) && role != raw(RoleId::Archer));
                break;
            }
            case RankCellKind::Equipment: {
                label("txtEquipAbility").setText(figure(value));
                // In the equipment lists the job field carries the id of the piece, not a class.
                auto icon = CreateShowEquipIcon(EquipId(kivDocInfo->GetPlayerRankJob(list_, row_)), extra);
                icon->setScale(equipIconScale);
                node("nodeEquip").add(std::move(icon));
                break;
            }
            case RankCellKind::Endless:
                label("labelEndlessScore").setText(value);
                label("labelEndlessBoss").setText(extra);
                break;
            case RankCellKind::Elite:
                // The value is a castle id; taking off the base leaves the stage number.
                label("labelNowElite").setText(value - eliteIdBase);
                label("labelEliteDay").setText(recordAge(extra));
                break;
            case RankCellKind::SevenStage:
                label("labelBattleNow").setText(value);
                label("labelBattleDay").setText(recordAge(extra));
                break;
            case RankCellKind::Versus: label("labelVsScore").setText(figure(value)); break;
            case RankCellKind::Pair:
                label("labelDouble").setText(figure(value));
                label("firstName").setText(orNobody(kivDocInfo->GetPlayerRankName(list_, row_)));
                label("secondName").setText(orNobody(kivDocInfo->GetPlayerRankValue5(list_, row_)));
                break;
        }
    }

    RankListType list_;
    int row_;
    RankCellKind kind_;
};

}  // namespace

// The four factories share one signature because RankPage::makeCell picks among them through an
// array of function pointers, by row.
NodePtr CreatePlayerRankCell1(RankListType list, int row, const std::string& playerName, RankCellKind kind) {
    return makeNode<RankCell>("PlayerRankCell1", list, row, playerName, kind);
}
NodePtr CreatePlayerRankCell2(RankListType list, int row, const std::string& playerName, RankCellKind kind) {
    return makeNode<RankCell>("PlayerRankCell2", list, row, playerName, kind);
}
NodePtr CreatePlayerRankCell3(RankListType list, int row, const std::string& playerName, RankCellKind kind) {
    return makeNode<RankCell>("PlayerRankCell3", list, row, playerName, kind);
}
NodePtr CreatePlayerRankCellOther(RankListType list, int row, const std::string& playerName, RankCellKind kind) {
    return makeNode<RankCell>("PlayerRankCellOther", list, row, playerName, kind);
}

// Added to the player's own row only; its timeline starts as soon as it is made.
NodePtr CreatPlayerRankCellLight() {
    auto light = makeNode<Layout>("PlayerRankCellLight");
    light->play("new");
    return light;
}

}  // namespace kiv
