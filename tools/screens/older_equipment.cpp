/*
 * Registers sample screens for the older equipment cards, panels, bag pages and dialogs. Several
 * small factories take a mode, filter or knob list and return the function that a table entry runs
 * later, so the entries stay one line long. The knobs are turned inside that function, followed by
 * the look-up of pieces and the making of the widget or scene, because the look-ups read the state
 * the knobs have just changed. Pieces are named by fixed ids of the veteran profile, or found
 * through what is worn at that moment.
 */
#include "client/equipment/equipment.h"

#include "client/screen.h"
#include "core/enhancement.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// Some of the veteran's pieces.
constexpr EquipDbid wornWeapon{100001};
// Serves as the piece being raised, both in the level panel and in the feeding samples.
constexpr EquipDbid wornSuitHelm{100002};
// Drawn with the card for pieces not worn, and set against wornWeapon in the two-piece comparison.
constexpr EquipDbid betterWeapon{100012};
constexpr EquipDbid weakerWeapon{100011};
constexpr EquipDbid mageWeapon{100024};
/// A one-star sword, which has no random attributes.
constexpr EquipId plainWarriorSword{1101};

// Goes from one owned piece to its kind, as the card creators take both ids. It reads the loaded
// profile, so it is called inside the sample functions and not while the table is being built.
EquipId idOf(EquipDbid dbid) { return kivDocInfo->GetEquipIdByDbid(dbid); }

/// A two-star weapon, fully levelled and strengthened, which the core raises to three stars.
EquipDbid starredUpWeapon(Driver& game) {
    for (const char* knob : {"wear 1 2", "worn 1 20 5"}) game.set(knob);
    // Looked up after both knobs have been turned, since the first one changes which weapon is
    // worn and an earlier look-up would name the old piece.
    const EquipDbid dbid = wornPiece(EquipPart::Weapon);
    kivSocket->SendEquipIntensifyStarUp(dbid, EquipUpgrade::StarUp);
    // Gives the answer to the star-up request time to be handled, so that the caller shows the
    // piece as it is after the upgrade. The id taken before the request stays in use.
    game.wait(0.1);
    return dbid;
}

/// The older panel in a mode; without a piece, on the weapon worn once the knobs have turned.
std::function<void(Driver&)> panel(OlderEnhanceMode mode, EquipDbid dbid, std::vector<std::string> knobs = {}) {
    // Captures by copy, because the returned function runs long after the arguments of this call
    // are gone. A captured reference to knobs would dangle.
    return [=](Driver& game) {
        for (const std::string& knob : knobs) game.set(knob);
        // The worn weapon is looked up here, when the sample runs, and not when the table is
        // built. "OlderStarUp" passes an empty id and gets the weapon its two knobs put on, while
        // "OlderStarUpShort" passes 100012 and gets just that piece.
        showWidget(CreateEquipmentStr(mode, dbid ? dbid : wornPiece(EquipPart::Weapon)));
    };
}

/// The feeding screen over the helm, with an entry for each of the first unlocked pieces in the bag.
std::function<void(Driver&)> feeding(int chosen) {
    return [=](Driver& game) {
        constexpr int offered = 3;
        // The piece to raise and an empty choose list are stored in the shared document before the
        // screen is made, so that no choice from an earlier sample carries over.
        kivDocInfo->SetEquipUpDbid(wornSuitHelm);
        kivDocInfo->SetEquipChooseList(wornSuitHelm, ExpListOp::Clear);
        showWidget(CreateEquipmentStrUp(wornSuitHelm));
        int shown = 0;
        // i walks the bag while shown counts the entries made, so skipped pieces do not use up a
        // place. With index 0 locked and 1 to 4 free, pieces 1, 2 and 3 are shown and the loop
        // ends. A bag with fewer free pieces gives fewer entries.
        for (int i = 0; i < kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0) && shown < offered; ++i) {
            const EquipDbid dbid = kivDocInfo->GetEquipDbid(i);
            if (kivDocInfo->CheckEquipState(dbid) == 1 || kivDocInfo->GetEquipLock(dbid)) continue;
            showWidget(CreateEquipmentUp(dbid, FodderLook::Plain).node);
            ++shown;
        }
        // The number after # counts from 1, so chosen = 2 taps btnChoose#1 and then btnChoose#2,
        // and 0 taps nothing. Keep chosen within the three entries offered above.
        for (int i = 1; i <= chosen; ++i) {
            game.tap(format("btnChoose#%d", i));
            game.wait(0.1);
        }
    };
}

/// Runs an older scene in place of the home page.
std::function<void(Driver&)> scene(ScenePtr (*create)(EquipPart), EquipPart filter,
                                   std::vector<std::string> knobs = {}) {
    return [=](Driver& game) {
        for (const std::string& knob : knobs) game.set(knob);
        // create is a plain function pointer and is called only now, after the knobs, so the scene
        // is built from the changed state.
        director().replaceScene(create(filter));
        // Lets the new scene come up before control returns, which "OlderSlotFilterOpen" relies on
        // when it taps a button straight afterwards.
        game.wait(0.5);
    };
}

/// The older bag page, mounted on a root scene of the team tab.
std::function<void(Driver&)> bagPage(EquipPart filter, std::vector<std::string> knobs = {}) {
    return [=](Driver& game) {
        for (const std::string& knob : knobs) game.set(knob);
        // The team tab has to be open before mounting, since the page is placed on that tab's root
        // scene.
        goToPage(PageId::Team);
        mountPage(CreateUpTeamEquipScene(filter));
        game.wait(0.8);
    };
}

void starUpSuccess(Driver& game) {
    // The upgrade has to be finished first, as the dialog gets only the id and reads the rest from
    // the piece itself.
    const EquipDbid dbid = starredUpWeapon(game);
    // Identified, so that the attribute gained shows.
    game.set(format("polish-pending %d", dbid));
    showDialog(CreateEquipStarSucce(dbid));
}

const ScreenSamples samples(
    "equipment",
    {
        {"OlderCards",
         [](Driver&) {
             showWidgets(
                 CreateEquipment(idOf(wornWeapon), wornWeapon), CreateEquipment(idOf(wornSuitHelm), wornSuitHelm),
                 CreateUnEquipment(idOf(betterWeapon), betterWeapon),
                 CreateUnEquipment(idOf(weakerWeapon), weakerWeapon), CreateUnEquipment(idOf(mageWeapon), mageWeapon));
         }},
        {"OlderAttributes", [](Driver&) { showWidget(CreatEquipmentAttribute()); }},
        {"OlderStarUpSuccess", starUpSuccess},
        {"OlderRewards",
         [](Driver&) {
             showDialog(CreateEquipBackReward(GetItemInfoByItemInfo({{29, 5}, {59, 12}, {1, 2500}})));
         }},
        {"OlderLevel", panel(OlderEnhanceMode::Level, wornSuitHelm)},
        {"OlderLevelMax", panel(OlderEnhanceMode::Level, wornWeapon, {"worn 1 50 6"})},
        {"OlderStrengthen", panel(OlderEnhanceMode::Strengthen, wornWeapon, {"worn 1 12 3"})},
        {"OlderStrengthenShort", panel(OlderEnhanceMode::Strengthen, wornWeapon, {"worn 1 12 3", "gold 10"})},
        {"OlderStrengthenMax", panel(OlderEnhanceMode::Strengthen, wornWeapon)},
        {"OlderStarUp", panel(OlderEnhanceMode::Star, EquipDbid{}, {"wear 1 2", "worn 1 20 5"})},
        {"OlderStarUpShort", panel(OlderEnhanceMode::Star, betterWeapon)},
        {"OlderFeeding", feeding(0)},
        {"OlderFeedingChosen", feeding(2), Profile::Veteran, 1.5},
        {"OlderEquipmentScene", scene(CreateTeamEquipScene, EquipPart::None)},
        {"OlderEquipmentSceneOffer", scene(CreateTeamEquipScene, EquipPart::Ring, {"unwear 5", "piece 5 3"})},
        {"OlderFilteredList", scene(CreateTeamWeaponScene, EquipPart::None)},
        {"OlderFilteredListWeapons", scene(CreateTeamWeaponScene, EquipPart::Weapon)},
        {"OlderSlotFilterOpen",
         [](Driver& game) {
             // The factory is called and its result run at once, which leaves the plain list on
             // the screen for the tap that opens the filter.
             scene(CreateTeamWeaponScene, EquipPart::None)(game);
             game.tap("pressedMainButton");
         }},
        {"OlderBagPage", bagPage(EquipPart::None)},
        {"OlderBagPageWeapons", bagPage(EquipPart{7}, {"full-bag"})},
        {"OlderMarquee", [](Driver&) { showWidget(CreateUpEquipMarquee()); }},
        {"OlderArrow", [](Driver&) { showWidget(CreatEquipArrow()); }},
        {"OlderTwoPieces", [](Driver&) { showWidget(CreateKeyEquip(wornWeapon, betterWeapon)); }},
        {"OlderTip", [](Driver&) { showDialog(createEquipTips(weakerWeapon, idOf(weakerWeapon))); }},
        {"OlderTipPlain",
         [](Driver& game) {
             game.set("piece 1 1");
             // Finds an owned piece from its kind, the reverse of idOf. The knob above runs first
             // so that the bag holds such a sword when it is searched.
             const EquipDbid plain = kivDocInfo->GetEquipDbidById(plainWarriorSword);
             showDialog(createEquipTips(plain, idOf(plain)));
         }},
    });

}  // namespace
}  // namespace kiv
