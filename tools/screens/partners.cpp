/*
 * Registers sample screens for the partner pages: the team page with its deploy panel, the
 * level-up dialogs, the partner details and the star and advance results. Most entries follow one
 * order, which is to turn the knobs, open the page, show a dialog over it and then tap or hold
 * something in it. Many of them work on the deployed attack partner, which is read from the lineup
 * each time. Turning a knob after the page is open could leave the page showing the earlier state.
 */
#include "client/partners/partners.h"

#include "client/enhance/enhance.h"
#include "client/partners/deploy_panel.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

void teamPage(Driver& game) { game.page(raw(PageId::PartnerTeam)); }

// Reads the lineup at each call, so it follows a deployment changed by a knob. It is called inside
// the sample functions, where the profile is loaded.
PartnerDbid attacker() { return lineup().partner(PartnerType::Attack); }

const ScreenSamples samples(
    "partners",
    {
        {"TeamPartnerGoOutNew", teamPage},
        {"TeamPartnerGoOutNewPanel",
         [](Driver& game) {
             teamPage(game);
             game.tap("Elder Bear");
         }},
        {"TeamPartnerGoOutNewEmpty",
         [](Driver& game) {
             // Both knobs come before the page, so that the page is built for this character on
             // the new profile and without the guide.
             game.set("guide off");
             game.set("character 1");
             teamPage(game);
         },
         Profile::New},
        {"TeamPartnerGoOutNewSummons",
         [](Driver& game) {
             // The four deployments come first and partner 16 is changed last, all before the page
             // is opened and reads them.
             for (const char* knob : {"deploy 21", "deploy 22", "deploy 27", "deploy 16", "partner 16 100 4"})
                 game.set(knob);
             teamPage(game);
             game.wait(1);
             // The drag keeps x at 160 and moves y from 80 to 260, a purely vertical scroll of
             // 180. The wait above lets the page settle, so that the drag lands on it.
             game.drag({160, 80}, {160, 260}, 2);
         }},
        {"TeamPartnerLevelUp",
         [](Driver& game) {
             game.set("item 70 12");
             teamPage(game);
             showDialog(CreateTeamPartnerLevelUp(attacker()));
         }},
        {"TeamPartnerLevelUpFed",
         [](Driver& game) {
             for (const char* knob : {"item 71 30", "item 72 0"}) game.set(knob);
             teamPage(game);
             showDialog(CreateTeamPartnerLevelUp(attacker()));
             game.wait(0.3);
             // A short hold instead of a tap, and the longer wait after it lets what the hold set
             // going play out before the sample is taken.
             game.hold("spritePudding3", 0.15);
             game.wait(1.5);
         }},
        {"TeamPartnerUpTips",
         [](Driver& game) {
             teamPage(game);
             showDialog(CreateTeamPartnerLevelUp(attacker()));
             game.wait(0.3);
             game.tap("pressedTeamPartnerLevelUpQuestion");
         }},
        {"TeamPartnerAkeyUpTip",
         [](Driver& game) {
             // Only two of the four items are set here, and the other two keep what the veteran
             // profile holds. "TeamPartnerAkeyUpTipNone" sets all of 69 to 72 to zero, so that
             // nothing is left to offer.
             for (const char* knob : {"item 69 30", "item 72 2"}) game.set(knob);
             teamPage(game);
             showDialog(CreateTeamPartnerAkeyUpTip());
         }},
        {"TeamPartnerAkeyUpTipNone",
         [](Driver& game) {
             for (const char* knob : {"item 69 0", "item 70 0", "item 71 0", "item 72 0"}) game.set(knob);
             teamPage(game);
             showDialog(CreateTeamPartnerAkeyUpTip());
         }},
        {"TeamPartnerGoOut", [](Driver&) { showDialog(CreateTeamPartnerGoOutLayer()); }},
        {"TeamPartner", [](Driver& game) { game.page(raw(PageId::PartnerCollection)); }},
        {"TeamPartnerDetailsNew", [](Driver&) { showPartnerDetails(attacker()); }},
        {"TeamPartnerDetailsNewAdvanced",
         [](Driver& game) {
             game.set("partner 18 45 4");
             // The partner is found by its kind through its piece item, after the knob has changed
             // it, since the details are opened by owned id and not by kind.
             showPartnerDetails(kivDocInfo->GetPartnerDbidByItemId(kivDocInfo->GetPartnerPieceId(PartnerId(18))));
         }},
        {"TeamPartnerDetailsNewUnowned",
         [](Driver&) {
             // With no owned partner the id is left empty, and the initial card of kind 16 tells
             // the dialog what to show.
             showDialog(CreateTeamPartnerDetailsNew(director().currentScene(), {}, initialCard(PartnerId(16)),
                                                    SceneType::Home));
         }},
        {"TeamPartnerEquip",
         [](Driver&) {
             showWidgets(CreateTeamPartnerEquip(attacker(), PartnerPanelMode::Info),
                         CreateTeamPartnerEquip(attacker(), PartnerPanelMode::Equip));
         }},
        {"PartnerAkeyUpAtt",
         [](Driver&) {
             std::vector<OneKeyLevelChange> rows;
             // One row for each partner type, with the third value growing by 4 per step of the
             // raw type: 1 gives 28 and 2 gives 32. It reaches the fixed 40 at 4, so a raw value
             // of 5 would go past it.
             for (PartnerType type : allPartnerTypes)
                 rows.push_back({raw(lineup().partner(type)), 20, 24 + 4 * raw(type), 40});
             showDialog(CreateEquipStrAkeyUpSucce(OneKeyResultKind::Partner, rows));
         }},
        {"PartnerGoOutMarquee",
         [](Driver&) {
             showWidgets(createPartnerGoOutMarquee(TeamHint::Partners), createPartnerGoOutMarquee(TeamHint::Skills));
         }},
        {"PartnerStarTips",
         [](Driver& game) {
             for (const char* knob : {"partner 5 20 0", "item 30 10", "item 49 2", "item 32 3"}) game.set(knob);
             showPartnerDetails(attacker());
             // This sample reaches the tips through the button in the details, which must be up
             // before the tap. The star-up sample below creates its dialog directly.
             game.wait(0.4);
             game.tap("bthIntensify");
         }},
        {"PartnerStarTipsStarUp",
         [](Driver& game) {
             game.set("item 305 40");
             showDialog(CreatePartnerStarTips(attacker(), PartnerStepKind::StarUp));
         }},
        {"TeamPartnerAdvanceSucce",
         [](Driver& game) {
             // The knob names partner 5 while the dialog takes the deployed attacker. The change
             // therefore shows only as long as partner 5 holds that place in the veteran's lineup;
             // the same goes for "TeamPartnerStarSucce".
             game.set("partner 5 40 2");
             showDialog(CreateTeamPartnerAdvanceSucce(attacker()));
         }},
        {"TeamPartnerStarSucce",
         [](Driver& game) {
             game.set("partner 5 38 1 3");
             showDialog(CreateTeamPartnerStarSucce(attacker()));
         }},
        {"TeamPartnerScreen",
         [](Driver& game) {
             teamPage(game);
             // The page gets a second to settle before the button is tapped, as teamPage itself
             // does not wait.
             game.wait(1);
             game.tap("pressedTeamPartnerChoose");
         }},
        {"TeamPartnerMarquee", [](Driver&) { showWidgets(createTeamPartnerMarquee()); }},
    });

}  // namespace
}  // namespace kiv
