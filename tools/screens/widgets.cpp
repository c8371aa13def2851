/*
 * Builds a "widgets" table of callables that show shared tips, dialogs, icons, badges and rows,
 * singly or several at once. Short entries create their widget in place, while larger ones use the
 * helpers above the table, which fill in ids, build lists of entries or assemble a whole scene.
 * Many factories take no state as arguments, so entries set text lines or a global before creating
 * the widget. Ids come in two kinds, item ids and database ids, and kivDocInfo translates between
 * them.
 */
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/power_change.h"
#include "client/widgets/power_gains.h"
#include "client/widgets/rewards.h"
#include "client/widgets/rich_text.h"
#include "client/widgets/toasts.h"
#include "driver/registry.h"

namespace kiv {
namespace {

constexpr ItemId ironOre = 30;
constexpr ItemId whetstone = 60;
constexpr ItemId partnerPiece = 305;
constexpr ItemId partnerCard = 412;

EquipId recommended(int set, RoleId role, int piece) { return kivDocInfo->GetEquipRecommendUid(set, role, piece); }

// Bag mode is given the database id along with the item id; the Info calls in the table pass the
// item id alone.
void showBagTips(ItemId item) {
    showDialog(createGeneralTips(item, ItemTipsMode::Bag, kivDocInfo->GetItemDbidById(item)));
}

void showPowerChangeOf(const std::vector<AbilityChangeEntry>& entries) {
    showCentred(CreateGeneralAtkUp(entries), DlgLayerZ);
}

// Makes one entry for each attribute position, with gains and losses mixed in one list.
void showEveryChange(Driver&) {
    std::vector<AbilityChangeEntry> entries;
    // Positions count from 1 and include playerAttributeCount itself, so starting at 0 or using <
    // would miss the range at one end.
    for (int position = 1; position <= static_cast<int>(playerAttributeCount); ++position) {
        // Each fifth position is a loss of 3 and the others grow with the position: 4 gives 48, 5
        // gives -3, 6 gives 72.
        entries.push_back({position, position % 5 == 0 ? -3.0 : 12.0 * position});
    }
    showPowerChangeOf(entries);
}

void showIcons(Driver& game) {
    // The 60 in this text is the value of whetstone, whose pack icon is created below. The two
    // must change together, and the line must run before that icon is created.
    game.set("item 60 999999999");
    // A pack icon needs both ids of the same item, so deriving one from the other here keeps them
    // from getting out of step.
    const auto stack = [](ItemId item) { return CreatePackIcon(kivDocInfo->GetItemDbidById(item), item); };
    // Descriptor options that are not named keep their defaults. Named ones must follow the order
    // in which the fields are declared, so count comes before firstDrop.
    showWidgets(CreateDropIcon(itemDescriptor(item::gold), {.count = "999999999"}),
                CreateDropIcon(itemDescriptor(ironOre), {.count = "12", .firstDrop = true}),
                CreateDropIcon(itemDescriptor(partnerPiece), {.count = "5"}),
                CreateDropIcon(itemDescriptor(partnerCard), {.glow = true}),
                CreateDropIcon(equipDescriptor(recommended(29, RoleId::Warrior, 1)), {.count = "1"}),
                CreateDropIcon(equipDescriptor(recommended(85, RoleId::Mage, 1)), {.glow = true}),
                CreateDropIcon(equipDescriptor(recommended(169, RoleId::Archer, 1)), {.glow = true}),
                CreateShowEquipIcon(recommended(57, RoleId::Warrior, 2)),
                CreateShowEquipIcon(recommended(113, RoleId::Mage, 3), 5),
                CreateShowEquipIcon(recommended(169, RoleId::Archer, 5), 12), stack(ironOre), stack(whetstone),
                stack(39));
}

void showMarks(Driver&) {
    // The Number badge takes text, not an integer, which is why "!" works as well as the three
    // digits of "128".
    showWidgets(CreateIconNew(BadgeKind::New), CreateIconNew(BadgeKind::Number, "!"),
                CreateIconNew(BadgeKind::Number, "128"), CreateIconNew(BadgeKind::RedDot),
                CreateGeneralUnlock(LockState::Locked), CreateGeneralUnlock(LockState::JustUnlocked),
                CreatCompareArrow(CompareVerdict::Better), CreatCompareArrow(CompareVerdict::Worse),
                CreateIconBox("normal"), CreateIconBox("jitter", 3), createGiftButton(1), CreateGetVitality(50));
}

// Shows one widget per source, in list order; an empty list shows nothing. A source given only a
// type passes on the default y of ResourceGuide.
void showSourceRows(std::initializer_list<ResourceGuide> sources) {
    for (const ResourceGuide source : sources) showWidget(CreateTeamPartnerGetWayInfo(source.x, source.y));
}

/// The cards belong to the cameras behind the interface, so they get a scene without a page.
void showPowerCards(Driver&) {
    auto scene = makeNode<Scene>();
    // The scene is made by hand, so it has no cameras until this call adds them.
    addRootCameras(*scene);
    scene->add(CreateGeneralAtk(CardSide::Left, RoleId::Warrior)).setPosition({120, 330});
    scene->add(CreateGeneralAtk(CardSide::Right, RoleId::Warrior)).setPosition({200, 238});
    // Ownership moves to the director here, so cards and positions must be in place before this
    // line and scene must not be used after it.
    director().replaceScene(std::move(scene));
}

const ScreenSamples samples(
    "widgets",
    {
        {"GeneralNoCompleted", [](Driver&) { ShowNoCompleted(NoCompletedCode::BagFull); }},
        {"GeneralNoCompletedForStage",
         [](Driver&) {
             // This factory only returns the widget, so it is centred here at the dialog layer.
             showCentred(createGeneralNoCompletedForStage(StageNoCompletedCode::DoubleChallengeLocked), DlgLayerZ);
         }},
        {"GeneralCompleted", [](Driver&) { showWidget(createGeneralCompleted(FixedNoticeKind::PolishFewStars)); }},
        {"GeneralTextTips", [](Driver&) { createGeneralTextTips("You have applied to the Silver Hand."); }},
        {"GeneralTipsLines",
         [](Driver&) { showWidgets(makeNode<Layout>("GeneralTipsLineUp"), makeNode<Layout>("GeneralTipsLineDown")); }},
        {"DlgGeneral", [](Driver&) { showDialog(CreateDlgGeneralLayer()); }},
        {"GeneralTips2", [](Driver&) { showDialog(CreateGeneralTips2()); }},
        {"GeneralErrorTips", [](Driver&) { CreateGeneralErrorTips("The stage table has no row 9001."); }},
        {"GeneralNoticeTips", [](Driver&) { showDialog(CreateGeneralNoticeTips()); }},
        {"GeneralTips3", [](Driver&) { showDialog(CreateGeneralTips3(castle::firstElite)); }},
        {"GeneralVipTips",
         [](Driver& game) {
             // Has to come before the dialog is created, since the factory is told the kind of tip
             // but not the number of purchases.
             game.set("stamina-purchases 6");
             showDialog(CreateGeneralVipTips(VipTipsKind::StaminaPurchases));
         }},
        {"GeneralVipTipsShop", [](Driver&) { showDialog(CreateGeneralVipTips(VipTipsKind::VipShop)); }},
        {"GeneralRecoPoTips",
         [](Driver& game) {
             game.set("endless 14 52300");
             // The tip's factory takes no arguments, so the stage reaches it through this global,
             // which keeps its value after the entry has run.
             globals.DefaultCastleId = castle::endless;
             showDialog(CreateGeneralRecoPoTips());
         }},
        {"GeneralTipNoExp", [](Driver&) { showDialog(CreateGeneralTipNoExp(SweepMode::NormalOnce, 1)); }},
        {"GeneralTipStarUp", [](Driver&) { showDialog(createGeneralTipStarUp(StarUpTipKind::Strengthen)); }},
        {"GeneralTipNoAtk", [](Driver&) { showDialog(CreateGeneralTipNoAtk()); }},
        {"AtkUpInfo",
         [](Driver&) {
             // Covers kinds 1 to 8. The step of 135.5 gives both fractional and whole amounts:
             // kind 1 gets 135.5, kind 2 gets 271 and kind 8 gets 1084.
             for (int kind = 1; kind <= 8; ++kind) showWidget(CreateAtkUpInfo(PowerGainKind{kind}, 135.5 * kind));
         }},
        {"GeneralAtkUp",
         [](Driver&) {
             // Each pair is an attribute position, counted from 1, and the amount of its change.
             showPowerChangeOf({{1, 35}, {6, 420}, {12, 1}, {27, 312}});
         }},
        {"GeneralAtkDown",
         [](Driver&) {
             // Two losses around one gain, with a fractional amount in the last, so signs and
             // rounding both come into play.
             showPowerChangeOf({{1, -7}, {3, 2}, {27, -120.6}});
         }},
        {"GeneralAtkUpAll", showEveryChange},
        {"GeneralAtk", showPowerCards},
        {"GeneralTips", [](Driver&) { showBagTips(ironOre); }},
        {"GeneralTipsUsable", [](Driver&) { showBagTips(item::vipCurrency); }},
        {"GeneralTipsInfo", [](Driver&) { showDialog(createGeneralTips(501, ItemTipsMode::Info)); }},
        {"GeneralSale", [](Driver&) { showDialog(createGeneralSale(whetstone)); }},
        {"GeneralGetNew",
         [](Driver&) {
             // The reward list is keyed by item id, so the equipment id is converted with raw to
             // stand beside ordinary items.
             const ItemId sword = raw(recommended(85, RoleId::Warrior, 1));
             showDialog(CreateGeneralGetNewLayer(
                 GetItemInfoByItemInfo({{item::gold, 5000}, {sword, 1}, {ironOre, 12}, {partnerPiece, 3}})));
         }},
        {"GeneralSaleOfAll",
         [](Driver& game) {
             // The amount is set before the sale dialog is created for the same item, 82, so the
             // maximum button then acts on the full stack.
             game.set("item 82 999999999");
             showDialog(createGeneralSale(82));
             game.tap("pressedGeneralSaleMax");
         }},
        {"GeneralTipsEquipment",
         [](Driver&) { showDialog(createGeneralTips(raw(recommended(29, RoleId::Mage, 1)), ItemTipsMode::Info)); }},
        {"GeneralGetNewOne",
         [](Driver&) {
             showDialog(CreateGeneralGetNewLayer(GetItemInfoByItemInfo({{82, 999999999}})));
         }},
        {"GeneralTipNoAtkEmpty",
         [](Driver& game) {
             // Progress is lowered and positions 1 to 4 are emptied before the tip is created,
             // because its factory takes no arguments.
             for (const char* line :
                  {"frontier 601", "level 1", "undeploy 1", "undeploy 2", "undeploy 3", "undeploy 4"})
                 game.set(line);
             showDialog(CreateGeneralTipNoAtk());
         }},
        {"TeamPartnerGetWayNone", [](Driver&) { showDialog(CreateTeamPartnerGetWay(501)); }},
        {"GetNewSkillIcon", [](Driver&) { createGetNewSkillIcon(); }},
        {"SuccessLayer", [](Driver&) { showDialog(createSuccessLayer("Your reward has been received")); }},
        {"TopAttribute",
         [](Driver& game) {
             // Large balances are set before the bar is created, so it has to fit nine digits for
             // gold and for diamonds.
             for (const char* line : {"gold 999999999", "diamonds 999999999", "stamina 1250"}) game.set(line);
             showWidget(CreateTopAttribute());
         }},
        {"Icons", showIcons},
        {"Marks", showMarks},
        {"IconDetails", [](Driver&) { showDialog(createIconDetails()); }},
        {"TeamPartnerGetWay", [](Driver&) { showDialog(CreateTeamPartnerGetWay(ironOre)); }},
        {"TeamPartnerGetWayPieces", [](Driver&) { showDialog(CreateTeamPartnerGetWay(partnerPiece)); }},
        {"TeamPartnerGetWayStages",
         [](Driver&) {
             // The second value is a stage id where the source has one; Endless is given by type
             // alone.
             showSourceRows({{SourceType::NormalStage, 133},
                             {SourceType::NormalStage, 168},
                             {SourceType::EliteStage, 618},
                             {SourceType::ChallengeStage, castle::firstWorldChallenge},
                             {SourceType::TrialStage, castle::firstTrial},
                             {SourceType::Endless},
                             {SourceType::WorldBoss, castle::worldBoss}});
         }},
        {"TeamPartnerGetWayModes",
         [](Driver&) {
             showSourceRows({{SourceType::Market},
                             {SourceType::Activity4},
                             {SourceType::MageExchange},
                             {SourceType::SevenStage},
                             {SourceType::Versus},
                             {SourceType::DoubleChallenge},
                             {SourceType::DoubleElite}});
         }},
        {"RichText",
         [](Driver&) {
             // The adjacent literals join into one string with nothing between them, so the spaces
             // inside the con= parts are what separate the words. Without the one before "the
             // gold", the text would run on as "twicethe gold".
             showWidget(
                 createRichText("<cl=5 fs=6 con=Midsummer fair></p><fs=4 con=&sStages drop ><cl=2 fs=4 con=twice>"
                                "<fs=4 con= the gold until Sunday. ><cl=3 fs=4 ul=1 con=Join the community>",
                                240));
         }},
    });

}  // namespace
}  // namespace kiv
