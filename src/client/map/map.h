#pragma once

#include <functional>
#include <optional>

#include "core/campaign.h"
#include "core/items.h"
#include "engine/scene/node.h"

namespace kiv {

// The campaign map page.

NodePtr CreateMapMainScene();
/// Whether it is the page on show, perhaps under a dialog or the task list.
bool isMapShown();
/// Shows a map of `DefaultCastleCatelog` on the present map page, if there is one.
void SwitchMap(int mapId);
/// Runs through the tutorial steps and checkpoints that play out on the map.
void CheckMapGuideTriggers();

enum class CloudKind { Uncover = 1, Cover = 2, ShadeOff = 3 };
NodePtr CreateMapOutCloud(CloudKind kind);
/// Closes the clouds over the root scene and a quarter of a second later lifts them and acts. If `owner` leaves
/// the scene first, they lift and nothing else happens.
void behindClouds(Node& owner, std::function<void()> act);

// Gates.

/// Whether `gate` still waits for its front stage, going by the frontier of `progress`.
bool isCastleGateLocked(CastleCatalog progress, CastleUid gate);

struct LevelGateOptions {
    bool sound = true;
    /// Stages outside maps 2 to 6 have no toast of their own; this lends them that of map 2.
    bool alwaysToast = false;
};
/// Whether the player's highest level reaches the stage's limit. If not, the player is told so.
bool passesLevelGate(CastleUid castle, LevelGateOptions options = {});

// Stage popups. Each is for `DefaultCastleId`, and the caller adds it at `DlgLayerZ`.

NodePtr CreateMapPopupLayer();
/// For world-challenge and trial stages.
NodePtr CreateMapPopup2Layer();
/// For sub-stages.
NodePtr CreateMapPOPUPsmallLayer();
/// `parent` is the scene that will show the popup, or a node of it.
NodePtr CreateMapPopupEliteLayer(Node& parent, CastleDifficulty difficulty = 0);

/// How a popup was reached from the chat. After an invitation link, Fight only answers the invitation.
enum class ChatMark { None = -1, StageLink = 1, Invitation = 2 };
/// These mark the normal, or the elite, popup built last.
void MapPOPUPisFromRUL(ChatMark mark);
void MapPopupEliteisFromRUL(ChatMark mark);

enum class MapPopupKind { MainStage = 1, SubStage = 2 };
/// Opens the popup of `DefaultCastleId` on the running scene, if the level gate allows.
void DlgMapPopup(MapPopupKind kind);

// Parts of stage popups.

NodePtr CreateMapPOPUPAtk(CastleUid castle);
/// With a difficulty, shows the stars won on that difficulty of an elite stage.
NodePtr CreateMapPOPUPStar(CastleUid castle, std::optional<CastleDifficulty> difficulty = {});

enum class DropTitle { Bonus = 0, RankReward = 1 };
/// What `DefaultCastleId` may drop.
NodePtr CreateMapCPDropOut(DropTitle title = DropTitle::Bonus);

enum class ScrollArrow { Right = 1, Left = 2 };
NodePtr CreatMapCPDropArrow(ScrollArrow direction);

/// A difficulty at rest, or the step from one to another.
enum class SelectorState { One = 1, Two, Three, OneToTwo, OneToThree, TwoToOne, TwoToThree, ThreeToTwo, ThreeToOne };
/// The difficulty selector. Building it sets `EliteChooseIndex` to the difficulty that the state ends on.
NodePtr CreateMapPopupStarButton(SelectorState state);
enum class SelectorArrows { Both = 1, Right = 2, Left = 3 };
NodePtr CreateMapPopupStarButtonArrow(SelectorArrows kind);
/// Names the difficulties of the selector built last; an id of 0 or less leaves that name empty. The second and
/// third take `colour`, if given.
void InitMapPopupStarLabelInfo(LanguageId first, LanguageId second, LanguageId third, std::optional<Color> colour = {});

// Dialogs and banners.

/// Offers to clear an outclassed stage at once. It is inert for stage 0.
NodePtr CreateMapNianyaTip(CastleUid castle);

/// Buys `count` missing items with diamonds and goes on: for sweep tickets with the sweep of `DefaultCastleId`, for
/// any other item with polishing or identifying `equipment`.
NodePtr CreateBuySweepLayer(int count, ItemId item, EquipDbid equipment = {});
/// The read-only card of an equipment template.
NodePtr createDropEquipLayer(EquipId equipment);
/// Where to get the pieces of a recommended set, all or those of one part; with set 0, where to get `equipment`.
NodePtr CreateMapAtkGetwayTips(EquipId equipment, int set, EquipPart part = EquipPart::None);

enum class EliteOpenKind {
    Elite = 1,
    WorldChallenge = 2,
    NewChapter = 3,
    Upgrade = 4,
    Strengthen = 5,
    Endless = 6,
    Trial = 7,
    Polish = 8,
    SevenStage = 9,
    WorldBoss = 10,
    Guild = 11,
    NewBoss = 12,
    NewBossAgain = 13,
    Invitations = 14,
    VersusPartner = 15,
    DoubleElite = 16,
    DoubleChallenge = 17,
    Versus = 18,
    NewTrial = 19,
    NewDoubleChallenge = 20,
    NewSevenStage = 21,
};
/// Announces a feature until it is touched. The caller adds it at `ShadeLayerZ`.
NodePtr CreateEliteOpenLayer(EliteOpenKind kind);

}  // namespace kiv
