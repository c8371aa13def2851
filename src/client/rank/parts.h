#pragma once

#include <string>

#include "core/ranks.h"
#include "engine/scene/node.h"

/// What the ranking screens share among themselves.
namespace kiv {

/// Which figures of a row a cell shows, and the timeline that arranges them.
enum class RankCellKind {
    Power = 1,
    Level = 2,
    Equipment = 3,
    Endless = 4,
    Elite = 5,
    SevenStage = 6,
    Versus = 7,
    Pair = 8
};

inline constexpr Color ownRowColor{217, 0, 0};
/// The highest elite stage id before the first.
inline constexpr int eliteIdBase = 600;

/// A row of `list`, of any place; the first three places have layouts of their own.
NodePtr CreatePlayerRankCell1(RankListType list, int row, const std::string& playerName, RankCellKind kind);
NodePtr CreatePlayerRankCell2(RankListType list, int row, const std::string& playerName, RankCellKind kind);
NodePtr CreatePlayerRankCell3(RankListType list, int row, const std::string& playerName, RankCellKind kind);
NodePtr CreatePlayerRankCellOther(RankListType list, int row, const std::string& playerName, RankCellKind kind);
/// The glow behind the player's own row.
NodePtr CreatPlayerRankCellLight();

/// The pages of the ranking scene's tabs.
NodePtr CreatePlayerRankLayer();
NodePtr CreatePlayerRankLVLayer();
NodePtr CreatePlayerRankEquipLayer();
NodePtr CreatePlayerRankStageLayer();
NodePtr CreatePlayerRankVs();

/// The notice strip over the tabs.
NodePtr CreatePlayerRankClipMsg();

enum class RankEquipPopup { Compare = 1, Alone = 2 };
/// The ranked piece `dbid`, alone or beside the piece that the player wears in the slot of the list on show.
NodePtr CreatePlayerRankEquipDetail(EquipDbid dbid, RankEquipPopup mode, RankListType list);

// Rules.

/// The reward shown for a place in the battle-power list of all classes.
std::string powerReward(int place);
/// The reward shown for a place in the endless list.
std::string endlessReward(int place);
/// How long ago a record of that date was set: today, some days ago, or before this month.
std::string recordAge(ServerDate date);
/// A versus name as shown: a robot's name is a language reference.
std::string versusName(const std::string& name);
/// The furthest seven-stage gate passed, counted from 1; 0 for none.
int sevenStageReached();
/// The class that a ranked piece is asked for with: its wearer's, or the warrior's when it has none.
RoleId rankedPieceClass(EquipId piece);
/// The code of the request for a ranked piece: 100 + 10 * class + slot.
int rankedPieceCode(RoleId role, EquipPart part);
/// A row that stands for a robot of the arena, which has no details to show.
bool isRobot(int characterId);

}  // namespace kiv
