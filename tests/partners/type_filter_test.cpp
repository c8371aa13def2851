/*
 * Tests the menu on the team page that narrows the grid of partners to one type. Menu and grid
 * share globals.PartnerIndex: it is 5 while the menu is unfolded, the number of the type after a
 * choice, and 0 after folding without one. A choice redraws the grid at once. Folding alone leaves
 * the old tiles in place until an event rebuilds the grid.
 */
#include "client/partners/partners.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

void openTeamPage(Game& game) {
    game.page(raw(PageId::PartnerTeam));
    game.wait(1);
}

/// The layouts of a grid's tiles, which name their types.
std::set<std::string> tileKinds(Game& game) {
    // Being a set, it holds each type once however many tiles show it, so a size of 4 means that
    // all four types are present.
    std::set<std::string> kinds;
    for (Node* child : dynamic_cast<ScrollView&>(*game.node("nodeCardList").children().at(0)).container().children()) {
        // Children that are not layouts give null here and are passed over. The reference cast
        // above throws instead if the grid is not a ScrollView.
        const auto* layout = dynamic_cast<Layout*>(child);
        if (layout && layout->layoutName().starts_with("KivCard")) kinds.insert(layout->layoutName());
    }
    return kinds;
}

void choose(Game& game, std::string_view choice) {
    // Expects the menu to be folded, because the same button also folds it again. Each tap is
    // followed by a wait, so the choice is there to be tapped.
    game.tap("pressedTeamPartnerChoose");
    game.wait(0.3);
    game.tap(choice);
    game.wait(0.3);
}

TEST(PartnerFilter, AChoiceNarrowsTheGridAndTheCountAtOnce) {
    Game game;
    openTeamPage(game);
    EXPECT_EQ(game.text("nodeMarquee/label"), language(5249));
    EXPECT_EQ(tileKinds(game).size(), 4u);
    EXPECT_FALSE(game.shows("onClickedTeamPartnerEnhance"));

    game.tap("pressedTeamPartnerChoose");
    game.wait(0.3);
    EXPECT_EQ(globals.PartnerIndex, 5);
    EXPECT_EQ(game.logged("sound UI_click_pop"), 1);
    game.tap("onClickedTeamPartnerEnhance");
    game.wait(0.3);
    EXPECT_EQ(globals.PartnerIndex, raw(PartnerType::Enhance));
    EXPECT_FALSE(game.shows("onClickedTeamPartnerEnhance"));
    EXPECT_EQ(tileKinds(game), std::set<std::string>{"KivCardEnhance"});
    // The label sets the number of this type against the number of all partners.
    const int owned = kivDocInfo->GetCardAmount(PartnerType::Enhance);
    EXPECT_EQ(game.text("labelPartnerNum"), format("%d/%d", owned, kivDocInfo->GetAllPartnerAmount()));

    choose(game, "onClickedTeamPartnerAll");
    EXPECT_EQ(tileKinds(game).size(), 4u);
}

TEST(PartnerFilter, FoldingWithoutAChoiceWaitsForTheNextRebuildToShowAllTypes) {
    Game game;
    openTeamPage(game);
    choose(game, "onClickedTeamPartnerDisturb");
    ASSERT_EQ(tileKinds(game), std::set<std::string>{"KivCardDisturb"});

    game.tap("pressedTeamPartnerChoose");
    game.wait(0.3);
    // While unfolded, a rebuild lists every type.
    dispatch(event::partnerSummonFialure);
    EXPECT_EQ(tileKinds(game).size(), 4u);
    game.tap("onClickedTeamPartnerDisturb");
    game.wait(0.3);

    int chosen = 0;
    // Registered after the choices made above, so only the folding below can raise the count.
    const ScopedTicket listener = director().listen(event::choosePartnerType, [&](const Event&) { ++chosen; });
    game.tap("pressedTeamPartnerChoose");
    game.wait(0.3);
    game.tap("pressedTeamPartnerChoose");
    game.wait(0.3);
    EXPECT_EQ(globals.PartnerIndex, 0);
    EXPECT_FALSE(game.shows("onClickedTeamPartnerDisturb"));
    EXPECT_EQ(chosen, 0);
    // The index is already 0, but the tiles still show the former choice. It takes the event below
    // to bring all four types back.
    EXPECT_EQ(tileKinds(game), std::set<std::string>{"KivCardDisturb"});
    dispatch(event::partnerSummonFialure);
    EXPECT_EQ(tileKinds(game).size(), 4u);
}

}  // namespace
}  // namespace kiv
