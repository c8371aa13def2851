#pragma once

#include <string>

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

class Label;

/// Stands between a fight button and the battle of `DefaultCastleId`. For a campaign or co-op stage it sends the
/// fight request while it is built.
ScenePtr CreateMapBattleMatchNetScene();
/// The intro of a fight that a friend assists.
ScenePtr CreateMapBattleMatchScene(RoleId role);

/// The summary of the campaign battle just won.
ScenePtr CreateBattleSettlementScene();
/// The level-up badge, centred on its holder: 0 is the small one that stays, 1 the large one that fades.
NodePtr CreateSettlementLevelUp(int kind);
/// The full-screen backdrop of the core's result panel.
NodePtr createBattleResultBG();
/// The whole picture of the partner on a card item, centred on its holder.
NodePtr createSettlementWholeCard(ItemId card);

// The side modes. `parent` is a node of the scene that is to carry the popup's camera.

NodePtr CreateMapEndlessLayer(Node& parent);
/// The first three of the endless ranking.
NodePtr CreateMapEndlessRank();
NodePtr CreateMapVSPOPUPLayer(Node& parent);
/// The arena's crystals and this week's fights.
NodePtr CreateMapVSPOPUPInfo();
/// The first three of the arena's ladder, with their crystals.
NodePtr CreateMapVSRank();
/// The arena's rules, and one of their three pages.
NodePtr CreateMapVSQuestionTips();
NodePtr CreateVSQuestionTips(int page);
NodePtr CreateMapWorldBossPOPUPLayer();
/// The first three of the day's damage to the world boss.
NodePtr CreateMapWorldBossRank();
NodePtr CreateMapWorldBossRule();
NodePtr CreateMapDoubeElitePOPUPLayer(Node& parent);
/// The drops of the double-elite stage `DefaultCastleId`.
NodePtr CreateMapDoubeEliteReward();
/// Tabs count from 1.
NodePtr CreateMapWorldChallengeLayer(int tab);
NodePtr CreateMapWorldDevilTestLayer(int tab);
/// One stage of a challenge or trial catalogue, from 1, as those lists show it.
NodePtr CreateMapChallenge(CastleCatalog catalog, int index);
NodePtr CreateMapWorldChallengeTips();
NodePtr createMapWorldMarquee(const std::string& text);
NodePtr CreateMapChallengeRuleLayer();

/// The three challenge modes of race, crazy and ladder, of which only a preview is built.
NodePtr CreateMapBossChallengeLayer();
NodePtr CreateMapModeRace();
NodePtr CreateMapModeCrazy();
NodePtr CreateMapModeLadder();
/// What the stage `DefaultCastleId` of `DefaultCastleCatelog` allows into a race.
NodePtr CreateMapRacePopUpLayer();
NodePtr CreateCompeteLayer();

/// The seven-stage battle screen.
NodePtr CreateMapStageChoiceLayer(Node& parent);
/// The popup of that screen's next stage: opened on the running scene, or returned for the caller to add.
void showChoiceStageBackLayer();
NodePtr showChoiceStageBackLayerFromCard(Node& parent);
NodePtr CreateShowBoxLightNode(CastleUid castle = 0);

enum class DoubleChallengePage { RandomBoss = 1, Coop = 2 };
NodePtr createMapDoubleChallenge(DoubleChallengePage page);
/// A layout of the double challenge that no screen shows.
NodePtr createMapDoubleClHeart();
/// Where the co-op list's marker stands for a scroll offset, between its rest and the bar's end.
float doubleChallengeMarkerY(float offsetY, float content, float area, float rest, float bar);
/// The popup of the co-op group that holds `castle`, opened on that stage.
NodePtr createMapDoublePOPUP(CastleUid castle);
/// The popup of the co-op card `index`, 1 to 3 or 5 to 7, at its first difficulty.
NodePtr createCoopPopupOfCard(int index);
/// Opens that popup over the map. With `from` 2 its Fight only answers a chat invitation.
void addDoubleChallengeLayer(CastleUid castle, int from);

/// A name that carries a language id after its tag stands for that text; any other is shown as received.
std::string matchedPlayerName(const std::string& name);

/// A place in a list that shows at most `limit` places: beyond them, or unranked (0 or less), the label reads the
/// limit and the out-of-list mark `out` shows.
void showOwnPlace(Label& place, Node& out, int rank, int limit);

}  // namespace kiv
