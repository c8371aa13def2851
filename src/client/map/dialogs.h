#pragma once

#include "core/campaign.h"
#include "engine/scene/node.h"

/// The dialogs that only the map and its popups open.
namespace kiv {

/// Where a stage was tapped: a hero opens a sub-stage's popup in either campaign, a stage button only in the normal
/// one.
enum class TappedFrom { Button, Hero };

/// Selects a stage of either campaign and opens its popup, if the level gate allows.
void openCampaignStage(CastleUid castle, TappedFrom tap);

/// The spoils of the last `count` sweeps.
NodePtr CreateMapPopupSweepLayer(int count);
/// The spoils of a crush.
NodePtr CreateMapPopupNianyaLayer();
/// One sweep's row. A compact one has no heading and no background.
NodePtr CreateMapSweepSpoils(int sweep, bool compact = false);
/// A dropped piece; `compare` sets it against the piece worn in its slot.
NodePtr CreateSweepIcon(EquipId id, EquipDbid piece, bool tappable, bool compare);

NodePtr CreateChapterLayer(CastleCatalog catalog);
NodePtr CreateChapterItem(int chapter, CastleCatalog catalog);
/// Announces a new chapter until it is touched.
NodePtr CreateChapterOpenLayer(int chapter);

}  // namespace kiv
