/*
 * Checks what the opened partner and equipment screens look like: that texts don't overlap, that a
 * grid starts at the top of its panel, and that certain words and pictures are absent. Each screen
 * is opened in a fresh Game by its name and given time to settle before its shown nodes are
 * measured or searched.
 */
#include "client/partners/partner_tile.h"
#include "client/screen.h"
#include "support/game.h"
#include "support/text_boxes.h"

namespace kiv {
namespace {

TEST(PartnerLayouts, NoTwoTextsAreDrawnOneOverTheOther) {
    for (const char* screen : {"TeamPartnerUpTips", "TeamPartnerGoOutNew", "TeamPartnerGoOut"}) {
        Game game;
        game.open(screen);
        game.wait(1);
        EXPECT_THAT(overlappingTexts(game.node(screen)), ::testing::IsEmpty()) << screen;
    }
}

TEST(PartnerLayouts, AGridShowsItsFirstRowAtTheTopOfItsPanel) {
    for (const char* screen : {"TeamPartnerGoOutNew", "TeamPartnerGoOut"}) {
        Game game;
        game.open(screen);
        game.wait(1);
        const Node& list = game.node("nodeCardList");
        // Finds the highest upper edge among the tiles. Tiles and panel are both measured in scene
        // coordinates, so their tops can be subtracted.
        float firstTop = 0;
        for (const Node* tile : dynamic_cast<const ScrollView&>(*list.children().at(0)).container().children()) {
            firstTop = std::max(firstTop, tile->sceneBox().top());
        }
        const float shownTop = list.children().at(0)->sceneClip().top();
        // A panel top at 300 and a highest tile top at 290 leave a gap of 10, which passes, while
        // a gap of 12 does not.
        EXPECT_LT(shownTop - firstTop, 12) << screen;
    }
}

/// Words that no description gives: how to close a popup, a rule explained, a state told.
TEST(PartnerLayouts, AScreenSaysNothingThatItsDescriptionLeavesOut) {
    // The words are in lower case because the label texts are lowered before the search.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"TeamPartnerAdvanceSucce", "close"},
        {"TeamPartnerStarSucce", "close"},
        {"EquipStrUpSucce", "close"},
        {"EquipStrAkeyUpSucce", "close"},
        {"PlayerRankPlayerDetail", "close"},
        {"TeamEquipPolishSucce", "tap"},
        {"ShopBuyVit", "enough"},
        {"GeneralRefresh", "?"},
        {"TeamEquipStrTips", "rank asks"},
        {"PolishDetailsTips", "identify a piece"},
        {"SummonMain", "open a chest"},
    };
    for (const auto& [screen, words] : cases) {
        Game game;
        game.open(screen);
        game.wait(0.5);
        for (const Node* node : survey::shownNodes()) {
            const auto* label = dynamic_cast<const Label*>(node);
            // Shown nodes come from everything on display, so labels outside the opened screen are
            // left out.
            if (!label || !label->isInside(game.node(screen))) continue;
            std::string text = label->text();
            // The parameter is an unsigned char because tolower is undefined for negative values,
            // which bytes of non-ASCII text can have as plain char.
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            EXPECT_EQ(text.find(words), std::string::npos) << screen << ": " << label->text();
        }
    }
}

TEST(PartnerLayouts, ATileShowsNoMarkOfItsType) {
    Game game;
    for (const PartnerType type : allPartnerTypes) {
        const NodePtr tile = createPartnerTile(lineup().partner(type), PartnerTileMode::Owned);
        // Held in a std::function so that the lambda can call itself and walk the whole tree below
        // the tile.
        std::function<void(const Node&)> look = [&](const Node& node) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
                EXPECT_FALSE(sprite->pictureName().starts_with("ic_partner_type")) << raw(type);
            }
            for (const Node* child : node.children()) look(*child);
        };
        look(*tile);
    }
}

}  // namespace
}  // namespace kiv
