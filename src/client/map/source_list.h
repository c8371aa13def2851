#pragma once

#include <vector>

#include "core/items.h"
#include "engine/scene/node.h"

namespace kiv {

struct SourceRow {
    SourceType type = SourceType::None;
    CastleUid stage = 0;
    /// None in the rows that sum up the summon and the shops.
    EquipId equipment;
    bool operator==(const SourceRow&) const = default;
};

/// Where the pieces of a recommended set come from: the summon, the shops, then every stage. With set 0, every
/// source of the one template.
std::vector<SourceRow> sourceRows(EquipId equipment, int set, EquipPart part);

NodePtr CreateMapAtkGetwayTipsInfo(const SourceRow& row);

}  // namespace kiv
