/*
 * Shows the partner collection as a grid, with a tab bar above it and a badge for the one-key
 * level-up. The constructor draws everything once, and after that events decide which parts are
 * drawn again: a new filter or a failed summon just the grid, a changed line-up or a card batch
 * all three parts. The grid is not updated in place; each time a new one is built from
 * `collection`.
 */
#include "client/partners/partner_grid.h"
#include "client/partners/partner_rules.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"
#include "client/widgets/power_change.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr GridSpacing gridSpacing{.topMargin = 40, .divider = 10, .missingRow = -50};
constexpr int lastListedKind = 100;

/// The owned partners, deployed ones first, and then every other that has pieces.
GridContent collection(PartnerType filter) {
    GridContent content{ownedPartners(filter), missingKinds(filter, lastListedKind)};
    // False sorts before true, so deployed partners, for whom the comparison with `None` is false,
    // come first, and each group is ordered by type. The sort is stable, so partners equal in both
    // keep the order that `ownedPartners` gave them.
    std::ranges::stable_sort(content.owned, {}, [](PartnerDbid partner) {
        return std::pair(CheckPartnerIsBattle(partner) == PartnerType::None, partnerType(partner));
    });
    // Kinds with a piece id of 0 or less are dropped. `missing` was filled by the initialiser
    // above, so it can be dereferenced here.
    std::erase_if(*content.missing, [](PartnerId kind) { return kivDocInfo->GetPartnerPieceId(kind) <= 0; });
    return content;
}

/// Every partner there is, owned or not.
class CollectionPage final : public Page {
public:
    CollectionPage() : Page("TeamPartner") {
        globals.PartnerIndex = 0;
        globals.CallPartnerItemId = 0;
        redraw();
        node("nodePartnerTop").setChild(CreateTopAttribute());
        node("nodePaoMaDeng").setChild(createTeamPartnerMarquee());
        node("nodeChooseCard").setChild(CreateTeamPartnerScreen());
        swallowTouches();
        watchEquipFastMove(*this);
        announce(MainTab::Team, SceneType::Partners);

        bind("pressedTeamPartnerQuestion", [] { playSound("UI_error"); });
        bind("pressedTeamPartnerGoOut", [] {
            playSound("UI_click_pop");
            showDialog(CreateTeamPartnerGoOutLayer());
        });
        bind("pressedPartnerAkeyLevelUp", offerOneKeyLevelUp);

        for (auto name : {event::choosePartnerType, event::partnerSummonFialure}) listen(name, [this] { drawGrid(); });
        for (auto name : {event::changePartnerSuccess, event::cardBatchSuccess, event::cardBatchAddexp}) {
            listen(name, [this] { redraw(); });
        }
        listen(event::partnerSummonSuccess, [this] {
            // The grid is renewed first, so that the reveal runs over a page that has already been
            // brought up to date.
            drawGrid();
            revealSummonedPartner();
        });
        listen(event::repeatSkillUp, [this] {
            drawTabBar();
            showPowerChange({.keepSnapshot = true});
        });
        listen(event::closeEquipStrUp, [this] {
            showPowerChange();
            drawOneKeyBadge();
        });
    }

private:
    void redraw() {
        drawTabBar();
        drawGrid();
        drawOneKeyBadge();
    }

    void drawTabBar() { node("TeamPartnerReturn").setChild(CreateTeamReturnLayer(TeamTab::Card)); }

    // Asks `partnerFilter()` anew each time, so the event of a new filter need not carry it. The
    // card count is asked for with `None` instead and does not follow the filter.
    void drawGrid() {
        Node& area = node("nodePartnerList");
        area.setChild(makeNode<PartnerGrid>(area.size(), collection(partnerFilter()), gridSpacing));
        label("labelPartnerSumNum").setText(language(5250));
        label("labelCardNum").setText(kivDocInfo->GetCardAmount(PartnerType::None));
    }

    // `CanLevel` alone sets the badge; any other result clears it.
    void drawOneKeyBadge() { setBadge(node("nodeAKeyRedDot"), CheckEquipingPartnerInfo() == DeployedLevels::CanLevel); }
};

}  // namespace

NodePtr CreateTeamPartnerScene() { return makeNode<CollectionPage>(); }

}  // namespace kiv
