/*
 * Builds the panel that opens on a partner's tile, with buttons to deploy the partner or to see
 * its details. There is no class behind it: each button's tag holds the partner's id, and the
 * handlers read it back from the sender.
 */
#include "client/partners/deploy_panel.h"

#include "client/partners/partner_rules.h"
#include "client/partners/partners.h"
#include "client/screen.h"

namespace kiv {
namespace {

/// The tag of the tutorial's mask over the deploy button, and the steps that a press completes.
constexpr int guideMaskTag = 2;
constexpr std::array<TutorialFlag, 3> deploySteps{30, 70, 77};

/// In the order of `PartnerPanelMode`.
constexpr std::array timelines{"Info", "Equip", "Info App", "Equip App", "Info Disapp", "Equip Disapp"};

void deploy(PartnerDbid partner) {
    for (TutorialFlag step : deploySteps) {
        // A step that was not completed by this press leaves the guide and its mask alone.
        if (!completeTutorialStep(step)) continue;
        globals.GuideIsValid = true;
        if (globals.GameScene) globals.GameScene->removeChildByTag(guideMaskTag);
    }
    playSound("UI_choice");
    const PartnerType type = partnerType(partner);
    // Without a valid type there is no slot to fill, so the press ends here, after the sound and
    // the tutorial steps.
    if (!isPartnerType(type)) return;
    // Read before the deployment, while the slot still holds the partner about to be replaced.
    globals.NowPartnerDbid = lineup().partner(type);
    deployPartner(partner);
}

void openDetails(PartnerDbid partner) {
    playSound("UI_click_pop");
    if (!partner) return;
    globals.ClickPartnerLevel = partner;
    showPartnerDetails(partner);
}

}  // namespace

NodePtr CreateTeamPartnerEquip(PartnerDbid partner, PartnerPanelMode mode) {
    auto panel = makeNode<Layout>("TeamPartnerEquip");
    const bool opening = mode == PartnerPanelMode::EquipAppearing;
    if (NodePtr tile = createPartnerTile(partner, opening ? PartnerTileMode::Highlighted : PartnerTileMode::Owned)) {
        panel->node("nodeCard").setChild(std::move(tile));
    }
    panel->node("nodeLight").setChild(CreatePartnerEquipLight(SelectionGlow::Partner));
    panel->node("btnSmall").setVisible(!globals.GuideSkillCard);
    // Modes count from 1 and the timelines from 0: `InfoAppearing` is 3 and plays `timelines[2]`,
    // "Info App". A value outside the range plays nothing.
    if (raw(mode) >= 1 && raw(mode) <= std::ssize(timelines)) panel->play(timelines[raw(mode) - 1]);

    // Each button carries the partner that it acts on.
    for (const char* outlet : {"btnEquip", "btnInfo", "btnSmall"}) panel->button(outlet).setTag(raw(partner));
    const auto tagged = [](const Button& sender) { return PartnerDbid(sender.tag()); };
    panel->bind("pressedTeamPartnerEquipEquip", [tagged](Button& sender) { deploy(tagged(sender)); });
    panel->bind("pressedTeamPartnerEquipAllInfo", [tagged](Button& sender) { openDetails(tagged(sender)); });
    panel->bind("pressedTeamPartnerEquipInfo", [tagged](Button& sender) {
        // During a deploy step this press does nothing, not even a sound, so the player stays at
        // the deploy button.
        if (std::ranges::none_of(deploySteps, isTutorialStep)) openDetails(tagged(sender));
    });
    return panel;
}

}  // namespace kiv
