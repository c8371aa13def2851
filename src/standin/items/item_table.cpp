/*
 * Builds the item rows and answers lookups on them. `load` reads the table and adds the computed
 * relics, while partner rows are made when `row` is first asked for a partner's id. Equipment is
 * described by its own topic, to which several getters turn for ids without a row. Where an item
 * can be found is searched on the first request and then kept in `sources_`.
 */
#include <algorithm>

#include "standin/campaign.h"
#include "standin/equipment.h"
#include "standin/items.h"
#include "standin/partners.h"
#include "standin/shops.h"
#include "standin/summons.h"

namespace kiv::standin {
namespace {

// Twelve materials in eleven shapes fill the ids 501 to 632.
constexpr ItemId firstRelic = 501;
constexpr int lowestColour = 2;
constexpr int highestColour = 7;
// Colours up to this one do not glow; 4 glows at 1, and 5 and above at 2.
constexpr int highestDullColour = 3;
constexpr int brightestGlow = 2;
/// More than this many stages of one kind would only bury the other sources.
constexpr int stagesPerSource = 4;

// The order here is the order in which shops appear among an item's sources. The four versus
// tables share a type, which is listed once.
constexpr std::pair<ShopTableId, SourceType> shopSources[] = {
    {shopTable::normal, SourceType::Shop},          {shopTable::market, SourceType::Market},
    {shopTable::versusWarrior, SourceType::Versus}, {shopTable::versusMage, SourceType::Versus},
    {shopTable::versusArcher, SourceType::Versus},  {shopTable::versusProps, SourceType::Versus},
};

/// Collectors' pieces: every material in every shape.
std::vector<ItemRow> relicRows() {
    // Ordered from cheap to dear, as the position sets both colour and price.
    constexpr std::array materials{"Clay",  "Copper", "Bronze", "Marble",  "Ivory",    "Silver",
                                   "Amber", "Jade",   "Gilded", "Crystal", "Obsidian", "Starlit"};
    constexpr std::array<std::pair<const char*, const char*>, 11> shapes{{{"Urn", "🏺"},
                                                                          {"Idol", "🗿"},
                                                                          {"Mask", "🎭"},
                                                                          {"Compass", "🧭"},
                                                                          {"Hourglass", "⏳"},
                                                                          {"Horn", "📯"},
                                                                          {"Lamp", "🪔"},
                                                                          {"Mirror", "🪞"},
                                                                          {"Scales", "⚖️"},
                                                                          {"Die", "🎲"},
                                                                          {"Anchor", "⚓"}}};
    std::vector<ItemRow> rows;
    for (int rank = 0; rank < std::ssize(materials); ++rank) {
        for (const auto& [shape, emoji] : shapes) {
            ItemRow& row = rows.emplace_back();
            // The new row is already counted in the size, hence the -1: the first relic gets 501.
            // Ids follow from position, so a material or shape inserted in the middle would turn
            // relics in existing saves into others.
            row.id = firstRelic + static_cast<int>(rows.size()) - 1;
            row.name = format("%s %s", materials[rank], shape);
            row.description = "A relic of the old kingdom. Collectors pay well for it.";
            row.icon = format("emoji:%s", emoji);
            row.sort = ItemSortType::Function;
            // Two materials share a grade: ranks 0 and 1 get 2, ranks 10 and 11 get 7, the highest
            // allowed. A thirteenth material would go past it.
            row.colour = lowestColour + rank / 2;
            row.sale = 250 * (rank + 1);
        }
    }
    return rows;
}

SourceType sourceOf(const Stage& stage) {
    // Tested before the catalogue, so the endless stage gets its own type whatever catalogue it is
    // in.
    if (stage.id == castle::endless) return SourceType::Endless;
    switch (stage.catalog) {
        case CastleCatalog::Normal:
            return stage.dot == CastleDotDetail::Main ? SourceType::NormalStage : SourceType::None;
        case CastleCatalog::Elite: return SourceType::EliteStage;
        case CastleCatalog::WorldChallenge1:
        case CastleCatalog::WorldChallenge2:
        case CastleCatalog::WorldChallenge3: return SourceType::ChallengeStage;
        case CastleCatalog::Trial1:
        case CastleCatalog::Trial2:
        case CastleCatalog::Trial3:
        case CastleCatalog::Trial4: return SourceType::TrialStage;
        case CastleCatalog::WorldBoss: return SourceType::WorldBoss;
        case CastleCatalog::SevenStage: return SourceType::SevenStage;
        case CastleCatalog::DoubleElite: return SourceType::DoubleElite;
        case CastleCatalog::DoubleChallenge: return SourceType::DoubleChallenge;
        case CastleCatalog::Versus:
        case CastleCatalog::VersusSecond: return SourceType::Versus;
        // Stages that end up here are left out, since `findSources` skips the type `None`.
        default: return SourceType::None;
    }
}

// For these types a guide carries the stage itself, so several can be listed; for the others one
// entry says it all.
bool namesStage(SourceType type) {
    return type == SourceType::NormalStage || type == SourceType::EliteStage || type == SourceType::ChallengeStage ||
           type == SourceType::TrialStage;
}

}  // namespace

void ItemRow::serialize(Archive& a) {
    a("id", id)("name", name)("description", description)("icon", icon)("type", type)("sort", sort);
    a("colour", colour)("sale", sale)("exp", exp)("effect", effect)("sources", sources);
}

void ItemRow::check() const {
    // Table ids must stay below the partners' pieces, whose rows are generated.
    if (id < 1 || id >= Partners::pieceItems.first) throw Error(format("id %d is outside the table's range", id));
    if (name.empty() || icon.empty() || description.empty()) throw Error("an item needs name, icon and description");
    // `GetItemType` reports equipment from its templates, so no row may claim that type.
    if (type == ItemType::Equipment || raw(type) < 0 || type > ItemType::PartnerPiece) throw Error("unknown type");
    if (colour < lowestColour || colour > highestColour) throw Error(format("no colour grade %d", colour));
    if (sale < 0 || exp < 0) throw Error("a negative value");
}

void Items::load() {
    for (ItemRow& item : loadTable<ItemRow>("items.json")) {
        // Copied first, because the row has been moved from by the time the message needs the id.
        const ItemId id = item.id;
        if (!rows_.emplace(id, std::move(item)).second) throw Error(format("tables/items.json: id %d twice", id));
    }
    // Relics are written over any table row with the same id, without the check for duplicates.
    for (const ItemRow& relic : relicRows()) rows_[relic.id] = relic;
    declareKnobs();
}

// Is `const` because `row` calls it during lookups; the rows and the flag are mutable for this.
void Items::addGeneratedRows() const {
    // Set before the work begins, so that a lookup of a partner item made on the way does not
    // start it again.
    generated_ = true;
    for (PartnerId kind(1); raw(kind) <= Partners::kindCount; ++kind.value) {
        const CardKeyUid key = initialCard(kind);
        const std::string name = partners().GetCardName(key);

        ItemRow card;
        card.id = Partners::cardItem(kind);
        card.name = name;
        card.description = format("%s joins you, or leaves soul pieces if you are already together.", name);
        card.icon = format("partner_card_%d.png", kind);
        card.type = ItemType::UsableGoods;
        card.sort = ItemSortType::Soul;
        // Stars are shifted onto the colour scale: 3 stars give colour 5, and from 5 stars on it
        // stays at 7.
        card.colour = std::clamp(partners().GetCardStar(key) + 2, lowestColour, highestColour);
        card.effect = {itemEffect::partnerCard, raw(key)};

        // The piece starts as a copy of the card, keeping its icon, sort, colour and the card key
        // in `effect.y`.
        ItemRow piece = card;
        piece.id = Partners::pieceItem(kind);
        piece.name = format("%s Soul", name);
        piece.description = format("Gather %d to call %s, and more to raise this partner's stars.",
                                   partners().GetPartnerCallPieceNum(kind), name);
        piece.type = ItemType::PartnerPiece;
        piece.effect.x = itemEffect::partnerPiece;

        rows_[card.id] = card;
        rows_[piece.id] = piece;
    }
}

// Returns a blank row with id 0 for unknown ids, so callers need no null check and `exists` only
// compares the id. References stay valid when partner rows are added, as map nodes do not move.
const ItemRow& Items::row(ItemId id) const {
    static const ItemRow none;
    if (!generated_ && Partners::kindOfItem(id)) addGeneratedRows();
    const auto found = rows_.find(id);
    return found == rows_.end() ? none : found->second;
}

bool Items::exists(ItemId id) const { return row(id).id != 0; }

ItemType Items::GetItemType(ItemId item) { return equipment().isTemplate(item) ? ItemType::Equipment : row(item).type; }

ItemSortType Items::GetItemSortType(ItemId item) { return row(item).sort; }

std::string Items::GetItemName(ItemId item) {
    return exists(item) ? row(item).name : equipment().templateOf(EquipId(item)).name;
}

std::string Items::GetItemDescrible(ItemId item) {
    if (!equipment().isTemplate(item)) return row(item).description;
    return format("A %d-star piece of equipment.", equipment().templateOf(EquipId(item)).star);
}

std::string Items::GetItemIcon(ItemId item) {
    return exists(item) ? row(item).icon : equipment().templateOf(EquipId(item)).icon;
}

int Items::GetItemColour(ItemId item) {
    if (exists(item)) return row(item).colour;
    // The blank row has a colour of its own, so unknown ids must be caught here to give 0.
    if (!equipment().isTemplate(item)) return 0;
    return std::max(lowestColour, equipment().templateOf(EquipId(item)).star);
}

int Items::GetItemDuang(ItemId item) {
    if (item::resources.contains(item)) return 0;
    return std::clamp(GetItemColour(item) - highestDullColour, 0, brightestGlow);
}

int Items::GetItemSaleValue(ItemId item) { return row(item).sale; }
Pair Items::GetItemEffectTypeandValue(ItemId item) { return row(item).effect; }
// Both experience getters read the same field; the range decides which of them answers for an
// item, and the other gives 0.
int Items::GetItemExp(ItemId stone) { return item::expStones.contains(stone) ? row(stone).exp : 0; }
int Items::GetItemRoleExp(ItemId item) { return item::expStones.contains(item) ? 0 : row(item).exp; }

int Items::GetItemResourseGuideAmount(ItemId item) { return static_cast<int>(sourcesOf(item).size()); }

ResourceGuide Items::GetItemResourseGuide(ItemId item, int index) {
    const auto& sources = sourcesOf(item);
    return index >= 0 && index < std::ssize(sources) ? sources[index] : ResourceGuide{};
}

// Keeps empty results too, so an item without sources is searched for only once.
const std::vector<ResourceGuide>& Items::sourcesOf(ItemId id) {
    if (!sources_.contains(id)) sources_[id] = findSources(id);
    return sources_[id];
}

// Goes through the shop's goods in three steps: their number, the uid at each index, and the item
// behind that uid.
bool Items::shopSells(int table, ItemId id) {
    for (int index = 0; index < shops().GetShopValueInt("shop_num", table, 0, 0, true); ++index) {
        const GoodsUid uid = shops().GetShopValueInt("shop_uid", table, 0, index, true);
        if (shops().GetShopValueInt("shop_itemid", table, uid, 0, true) == id) return true;
    }
    return false;
}

/// Stages, shops and chests are read off their own tables, so that the two cannot disagree.
std::vector<ResourceGuide> Items::findSources(ItemId id) {
    const bool isEquipment = equipment().isTemplate(id);
    // Equipment has no row but can still be dropped or sold, so only ids unknown to both stop
    // here.
    if (!isEquipment && !exists(id)) return {};

    std::vector<ResourceGuide> sources;
    const auto add = [&](SourceType type, CastleUid stage) {
        const auto listed = std::count_if(sources.begin(), sources.end(), [&](auto s) { return s.x == type; });
        // Counts what is already listed under the type. An item dropped by six elite stages gets
        // the first four; a second market entry is refused.
        if (type == SourceType::None || listed >= (namesStage(type) ? stagesPerSource : 1)) return;
        // The world boss has a fixed stage; types that name no stage carry 0.
        sources.push_back({type, type == SourceType::WorldBoss ? castle::worldBoss : namesStage(type) ? stage : 0});
    };

    for (const CastleUid stage : campaign().stagesDropping(id)) {
        const SourceType type = sourceOf(campaign().stage(stage));
        // The map's list of equipment sources cannot open a trial.
        if (!isEquipment || type != SourceType::TrialStage) add(type, stage);
    }
    for (const auto& [table, type] : shopSources) {
        if (shopSells(table, id)) add(type, 0);
    }
    if (summons().mayGive(id)) add(SourceType::Summon, 0);
    // Added last, so sources found in other tables come first and a type already listed is not
    // repeated.
    for (const SourceType type : row(id).sources) add(type, 0);
    return sources;
}

}  // namespace kiv::standin
