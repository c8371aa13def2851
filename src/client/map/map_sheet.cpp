/*
 * Builds the sheet of one map, with dots and roads drawn only as far as the player has come. The
 * six public builders differ just in the map number they pass to `buildSheet`, which loads the
 * layout, walks the reached positions and asks `dotState` how each dot should look. On the way it
 * works out the scroll offset for the current stage and ties each stage button to the caller's
 * `tapped`.
 */
#include "client/map/map_sheet.h"

#include "client/screen.h"

namespace kiv {
namespace {

// Stages and road pieces share one numbering, in which each stage is three further on: position 1
// is slot 1, position 2 is slot 4 and position 10 is slot 28.
constexpr int roadsPerGap = 3;
/// Where the current stage stands when the map opens, as a share of the canvas's width.
constexpr float focus = 0.35f;
constexpr Color eliteDusk = rgb(0xc994d6);
constexpr TutorialFlag firstStageLesson = 61;
/// A sub-stage's pad is as much smaller as its dot.

/// The z-order of each stage's slot, by map.
constexpr std::array<std::array<int, stagesPerMap>, mapCount> stacking{{{0, 0, 0, 0, 0, 6, 3, 0, 0, 0},
                                                                        {0, 0, 0, 4, 1, 3, 3, 0, 3, 0},
                                                                        {0, 2, 0, 0, 1, 0, 3, 0, 1, 0},
                                                                        {0, 1, 2, 0, 0, 0, 1, 4, 3, 0},
                                                                        {0, 0, 1, 0, 0, 0, 6, 3, 0, 0},
                                                                        {0, 0, 1, 0, 1, 0, 6, 3, 0, 0}}};

/// Nothing for a stage beyond a frontier that has just moved.
std::optional<DotState> dotState(CastleUid castle, CastleUid frontier, bool justMoved) {
    // With the frontier just moved to 12, stage 10 is settled, 11 has just been passed, 12 is
    // newly reached and 13 gets no dot. If it has not moved, every stage asked about is settled.
    if (!justMoved || castle < frontier - 1) return DotState::Settled;
    if (castle > frontier) return std::nullopt;
    return castle == frontier ? DotState::NewlyReached : DotState::JustPassed;
}

MapSheet buildSheet(int map, CastleCatalog catalog, const StageTap& tapped) {
    DocInfo& doc = *kivDocInfo;
    if (catalog != CastleCatalog::Normal && catalog != CastleCatalog::Elite) {
        catalog = globals.DefaultCastleCatelog = CastleCatalog::Normal;
    }
    auto sheet = makeNode<Layout>(format("NodeMap%d", map + 1));
    const CastleUid frontier = doc.GetCastleLastUid(catalog);
    const int frontierPosition = doc.GetCastleIndex(catalog, map, stagesPerMap, frontier);
    // A negative position is taken to mean that the frontier does not lie on this map, and all its
    // stages are then drawn.
    const int reached = frontierPosition < 0 ? stagesPerMap : frontierPosition;
    const bool justMoved = doc.GetShowNew();

    Vec2 startOffset;
    for (int position = 1; position <= reached; ++position) {
        const int slotNumber = roadsPerGap * (position - 1) + 1;
        const CastleUid castle = doc.GetCastleUid(catalog, map, position);
        const CastleDotDetail detail = doc.GetCastleDotDetail(castle);
        const bool unlocked = doc.GetCastleUnLockInfo(castle) > 0;

        Node& slot = sheet->node(format("nodeStage%d", slotNumber));
        if (const auto state = dotState(castle, frontier, justMoved)) {
            slot.setZOrder(stacking[map - 1][position - 1]);
            slot.add(createDot(castle, catalog, doc.GetCastleDotId(castle), detail, *state));
        }
        // Roads lead on from a stage, so the last one reached shows none. With three stages
        // reached, pieces 1 to 6 appear.
        if (position < reached) {
            for (int i = 0; i < roadsPerGap; ++i) sheet->node(format("yellowRoad%d", slotNumber + i)).show();
        }
        // The last unlocked stage without stars wins. On a canvas 1000 wide, a slot at 800 gives
        // 350 - 800 = -450, which puts the stage at 350. If there is no such stage, the offset
        // stays 0.
        if (unlocked && doc.GetCastleCompleteStar(castle) == 0)
            startOffset.x = focus * canvasSize.width - slot.position().x;
        // The tap is bound for every reached stage, but the button only lets it through for an
        // unlocked main stage.
        sheet->button(format("btnStage%d", slotNumber)).setEnabled(unlocked && detail == CastleDotDetail::Main);
        sheet->bind(format("pressedStage%d", slotNumber), [tapped, position] { tapped(position); });
    }
    // Overrides the offset found in the loop, so this lesson begins at the map's left edge.
    if (map == 1 && isTutorialStep(firstStageLesson)) startOffset.x = 0;

    Node& picture = sheet->node("spriteMap");
    if (catalog == CastleCatalog::Elite) picture.setColor(eliteDusk);
    // The scroller needs the picture's extent as drawn: a width of 1000 at a scale of 1.5 counts
    // as 1500.
    const Size size{picture.size().width * picture.scale(), picture.size().height * picture.scaleY()};
    return {std::move(sheet), size, startOffset};
}

}  // namespace

MapSheet CreateNodeMap2(CastleCatalog catalog, const StageTap& tapped) { return buildSheet(1, catalog, tapped); }
MapSheet CreateNodeMap3(CastleCatalog catalog, const StageTap& tapped) { return buildSheet(2, catalog, tapped); }
MapSheet CreateNodeMap4(CastleCatalog catalog, const StageTap& tapped) { return buildSheet(3, catalog, tapped); }
MapSheet CreateNodeMap5(CastleCatalog catalog, const StageTap& tapped) { return buildSheet(4, catalog, tapped); }
MapSheet CreateNodeMap6(CastleCatalog catalog, const StageTap& tapped) { return buildSheet(5, catalog, tapped); }
MapSheet CreateNodeMap7(CastleCatalog catalog, const StageTap& tapped) { return buildSheet(6, catalog, tapped); }

}  // namespace kiv
