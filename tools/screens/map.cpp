/*
 * Shows the map at different frontiers, its dots, the stage popups, the sweep results and the
 * lists of item sources. showMap opens the map at a frontier, while select opens it and then marks
 * one castle for a popup. Both pass their choice through globals, which the map and its popups use
 * without being given it as an argument. Templates turn castle numbers and create functions into
 * plain functions that fit the table.
 */
#include "client/map/map.h"

#include "client/map/dialogs.h"
#include "client/map/map_sheet.h"
#include "client/map/mode_panel.h"
#include "client/map/source_list.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

void showMap(Driver& game, CastleUid frontier) {
    game.set("guide off");
    game.set(format("frontier %d", frontier));
    // The frontier's own catalogue is chosen before the page opens, so the map opens on the part
    // that holds it. With mapAt<604> that is the catalogue of castle 604.
    globals.DefaultCastleCatelog = kivDocInfo->GetCastleCatlog(frontier);
    game.page(raw(PageId::Map));
}

// The frontier is a template argument, so mapAt<7> is an ordinary function that takes only a
// Driver.
template <CastleUid frontier>
void mapAt(Driver& game) {
    showMap(game, frontier);
}

// Unlike showMap, this sets its global after the page has opened. Popups must be created after
// this call, or they would still find the earlier castle.
void select(Driver& game, CastleUid castle) {
    game.page(raw(PageId::Map));
    globals.DefaultCastleId = castle;
}

// Takes any function without parameters that returns a NodePtr. It is called after select, so the
// popup is created for the chosen castle.
template <CastleUid castle, NodePtr (*create)()>
void popup(Driver& game) {
    select(game, castle);
    showDialog(create());
}

// Brings the elite popup into the form popup expects by fixing the difficulty. The current scene
// is read at the call, when select has already opened the map.
template <CastleDifficulty difficulty>
NodePtr elitePopup() {
    return CreateMapPopupEliteLayer(director().currentScene(), difficulty);
}

// The item stack is set before the request goes out. The two frames after it let the reply arrive,
// so callers can create a result layer straight away.
void sweep(Driver& game, int count) {
    select(game, 112);
    game.set("item 29 20");
    kivSocket->SendGameSweepInfo(112, count, 0);
    game.frames(2);
}

// One count serves both the request and the layer, so the layer is never made for a different
// number of sweeps than was asked for.
template <int count>
void sweepResults(Driver& game) {
    sweep(game, count);
    showDialog(CreateMapPopupSweepLayer(count));
}

// The knob comes first because wornPiece is read after it, so the card shows the weapon worn from
// then on.
void suitCard(Driver& game) {
    game.set("wear 1 6 2");
    showDialog(createDropEquipLayer(kivDocInfo->GetEquipIdByDbid(wornPiece(EquipPart::Weapon))));
}

/// Gives a widget that is drawn around its origin some room.
NodePtr boxed(NodePtr widget, Size size = {76, 100}) {
    auto box = makeNode<Node>();
    box->setSize(size);
    box->setAnchor({0.5, 0.5});
    // The middle of the default size of 76 by 100 is (38, 50), so a widget drawn around its origin
    // reaches equally far to each side.
    box->add(std::move(widget)).setPosition(size.center());
    return box;
}

// Shows three dots for each of the four states, two main ones and one of the SubA kind, twelve in
// all.
void dots(Driver&) {
    for (const DotState state :
         {DotState::Settled, DotState::Appearing, DotState::JustPassed, DotState::NewlyReached}) {
        for (const CastleUid castle : {135, 136}) {
            // The subtraction gives the number passed with the dot: 5 for castle 135 and 6 for
            // castle 136.
            showWidget(boxed(createDot(castle, CastleCatalog::Normal, castle - 130, CastleDotDetail::Main, state)));
        }
        showWidget(boxed(createDot(135, CastleCatalog::Normal, 1, CastleDotDetail::SubA, state)));
    }
}

void sourceRowKinds(Driver&) {
    using enum SourceType;
    // One recommended piece is looked up once and shared by the normal, elite and challenge rows.
    // The other rows name only their type and leave the remaining members at their defaults.
    const EquipId piece = kivDocInfo->GetEquipRecommendUid(29, RoleId::Warrior, 1);
    for (const SourceRow& row : std::initializer_list<SourceRow>{{Shop},
                                                                 {NormalStage, 7, piece},
                                                                 {EliteStage, 660, piece},
                                                                 {ChallengeStage, 1000, piece},
                                                                 {Endless},
                                                                 {TrialStage}}) {
        showWidget(CreateMapAtkGetwayTipsInfo(row));
    }
}

const ScreenSamples samples(
    "map",
    {
        {"Map1", mapAt<7>},
        {"Map1SubStage", mapAt<2>},
        {"Map2", mapAt<51>},
        {"Map3", mapAt<84>},
        {"Map4", mapAt<108>},
        {"Map5", mapAt<135>},
        {"Map6", mapAt<167>},
        {"MapElite", mapAt<604>},
        {"MapDots", dots, Profile::Veteran, 1.8},
        {"MapOutMainMode", [](Driver&) { showWidget(CreateMapOutMainMode(ModePanelKind::Trial)); }},
        {"MapOutCloud", [](Driver&) { showDialog(CreateMapOutCloud(CloudKind::Cover)); }, Profile::Veteran, 0.2},
        {"MapPOPUP", popup<135, CreateMapPopupLayer>},
        {"MapPOPUPSweep", popup<112, CreateMapPopupLayer>},
        {"MapPOPUPSpent",
         [](Driver& game) {
             // The attempts and stars are set for castle 140, the one the popup is opened for. All
             // knobs must precede the popup call, which is why this sample cannot use popup
             // directly in the table.
             for (const char* knob : {"attempts 140 5", "stars 140 7", "power 987654321", "item 29 9999"})
                 game.set(knob);
             popup<140, CreateMapPopupLayer>(game);
         }},
        {"MapPOPUPNoBoss", popup<3, CreateMapPopupLayer>},
        {"MapPOPUP2", popup<1200, CreateMapPopup2Layer>},
        {"MapPOPUPsmall", popup<2, CreateMapPOPUPsmallLayer>},
        {"MapPopupElite", popup<605, elitePopup<0>>},
        {"MapPopupEliteHardest", popup<633, elitePopup<2>>},
        {"MapNianyaTip",
         [](Driver& game) {
             select(game, 111);
             showDialog(CreateMapNianyaTip(111));
         }},
        {"BuySweep",
         [](Driver& game) {
             select(game, 112);
             // The stack is set after the map has opened but still before the dialog is created.
             game.set("item 29 2");
             showDialog(CreateBuySweepLayer(3, item::sweepTicket));
         }},
        {"MapPopupSweepOne", sweepResults<1>},
        {"MapPopupSweep", sweepResults<5>},
        {"MapPopupNianya",
         [](Driver& game) {
             // Sends the same request as the sample for one sweep but shows another layer over its
             // result.
             sweep(game, 1);
             showDialog(CreateMapPopupNianyaLayer());
         }},
        {"SweepIcon",
         [](Driver&) {
             // The piece is read when the sample runs, so the icon follows what is worn then. Its
             // id and dbid come from the same piece.
             const EquipDbid piece = wornPiece(EquipPart::Weapon);
             showWidget(CreateSweepIcon(kivDocInfo->GetEquipIdByDbid(piece), piece, true, true));
         }},
        {"MapEliteOpen",
         [](Driver& game) {
             showMap(game, 48);
             showDialog(CreateEliteOpenLayer(EliteOpenKind::NewDoubleChallenge));
         }},
        {"MapNewOpen",
         [](Driver& game) {
             showMap(game, 75);
             showDialog(CreateChapterOpenLayer(3));
         }},
        {"MapChapterList",
         [](Driver& game) {
             showMap(game, 108);
             // The chapter list is opened by the map's own control, so showMap must have brought
             // up the map first.
             game.tap("pressedChapter");
         }},
        {"MapChapterNotOpen", [](Driver&) { showWidget(CreateChapterItem(7, CastleCatalog::Normal)); }},
        {"MapOutMainEquip",
         [](Driver&) { showDialog(createDropEquipLayer(kivDocInfo->GetEquipRecommendUid(29, RoleId::Mage, 1))); }},
        {"MapOutMainEquipSuit", suitCard},
        {"MapAtkGetwayTips",
         [](Driver& game) {
             select(game, 135);
             showDialog(CreateMapAtkGetwayTips({}, 141));
         }},
        {"MapAtkGetwayTipsInfo", sourceRowKinds},
    });

}  // namespace
}  // namespace kiv
