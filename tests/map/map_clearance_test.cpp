#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "map/map_game.h"

namespace kiv {
namespace {

Rect hull(Rect a, Rect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a.united(b);
}

/// What a subtree draws: the boxes of its shown nodes that have a size.
Rect drawnBox(const Node& node) {
    if (!node.visible()) return {};
    Rect box = node.sceneBox();
    for (const Node* child : node.children()) box = hull(box, drawnBox(*child));
    return box;
}

void findNamed(const Node& node, std::string_view name, std::vector<const Node*>& found) {
    if (!node.visible()) return;
    if (node.name() == name) found.push_back(&node);
    for (const Node* child : node.children()) findNamed(*child, name, found);
}

/// The parts of a placed dot that must stay clear of the page's buttons.
std::vector<const Node*> dotParts(const Node& dot) {
    std::vector<const Node*> parts;
    for (const std::string_view name : {"disc", "stars", "tag"}) findNamed(dot, name, parts);
    std::erase_if(parts, [](const Node* part) {
        const auto* sprite = dynamic_cast<const Sprite*>(part);
        return sprite && (!sprite->picture() || sprite->pictureName() == "none");
    });
    return parts;
}

/// How far the NEW badge bobs down from where it rests.
constexpr float badgeBob = 2;

/// Every place a part takes: a badge as it bobs, and any part as the map scrolls from one end to the other.
Rect reach(const Node& part, const ScrollView& scroll) {
    Rect box = part.sceneBox();
    if (part.name() == "tag") box = hull(box, {box.x, box.y - badgeBob, box.width, box.height});
    const float now = scroll.offset().x;
    const float left = box.x + scroll.minOffset().x - now;
    return {left, box.y, box.right() + scroll.maxOffset().x - now - left, box.height};
}

struct Obstacle {
    std::string name;
    Rect box;
};

std::vector<Obstacle> buttons(const MapGame& game) {
    const Layout& page = game.layout("MapOutMainUI");
    std::vector<Obstacle> found;
    for (const std::string_view outlet : {"btnNormal", "btnElite", "btnDispute"}) {
        found.push_back({std::string(outlet), drawnBox(*page.node(outlet).parent())});
    }
    for (const std::string_view outlet : {"btnChapter", "btnMapUp", "btnMapDown", "nodeMode", "nodeGuideVs"}) {
        found.push_back({std::string(outlet), drawnBox(page.node(outlet))});
    }
    return found;
}

// The map scrolls sideways under the buttons, so a dot must keep clear of them at every offset: with the frontier
// on each stage, its light and NEW badge and the stars of those behind it must not slip under a button.
TEST(MapClearance, NoDotStarsOrBadgeGoesUnderTheButtons) {
    MapGame game;
    for (const CastleCatalog catalog : {CastleCatalog::Normal, CastleCatalog::Elite}) {
        for (int map = 1; map <= mapCount; ++map) {
            for (int position = 1; position <= stagesPerMap; ++position) {
                const CastleUid frontier = kivDocInfo->GetCastleUid(catalog, map, position);
                game.set(format("frontier %d", frontier));
                globals.DefaultCastleCatelog = catalog;
                game.openMap();
                ASSERT_EQ(globals.mapIdCurrent, map) << frontier;
                const auto& scroll = dynamic_cast<const ScrollView&>(*game.node("nodeMap").children().at(0));
                const std::vector<Obstacle> obstacles = buttons(game);
                const Layout& sheet = game.layout(format("NodeMap%d", map + 1));
                int badges = 0;
                for (int stage = 1; stage <= position; ++stage) {
                    const Node& slot = sheet.node(format("nodeStage%d", 3 * stage - 2));
                    for (const Node* dot : slot.children()) {
                        for (const Node* part : dotParts(*dot)) {
                            badges += part->name() == "tag";
                            const Rect box = reach(*part, scroll);
                            for (const Obstacle& obstacle : obstacles) {
                                EXPECT_FALSE(box.overlaps(obstacle.box))
                                    << (catalog == CastleCatalog::Elite ? "elite" : "normal") << " map " << map
                                    << ", frontier on " << position << ": the " << part->name() << " of stage " << stage
                                    << " meets " << obstacle.name;
                            }
                        }
                    }
                }
                EXPECT_EQ(badges, 1) << "frontier " << frontier;
            }
        }
    }
}

}  // namespace
}  // namespace kiv
