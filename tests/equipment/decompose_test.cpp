/*
 * Checks the decomposing of equipment, first one piece through its dialog and then many through
 * the bulk dialog. The single tests follow a piece from the shown returns through the request and
 * its reply to the received-items list, and compare that list with what the core paid. The bulk
 * tests choose classes and star grades, and check the counts, the request's arguments and which
 * pieces are gone afterwards. Amounts and holdings are read before Yes is tapped, because the
 * pieces that they are worked out from no longer exist later. Refused, held back and full-bag
 * requests show what must stay unchanged.
 */
#include <set>

#include "client/equipment/decompose.h"
#include "client/team/team.h"
#include "support/gear.h"

namespace kiv {
namespace {

// None for class and part puts no limit on the count, so this is the number of all owned pieces,
// the same one that the bag shows over 125.
int ownedCount() { return kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0); }
// A dbid that the core doesn't know gives the default EquipId, which is how a decomposed piece is
// recognised.
bool owns(EquipDbid dbid) { return kivDocInfo->GetEquipIdByDbid(dbid) != EquipId{}; }

/// What the received-items dialog lists, as "NameXAmount" a line.
std::vector<std::string> received(Game& game) {
    std::vector<std::string> lines;
    // The rows share one node name, so "#1", "#2" and so on pick them in the order shown, counted
    // from 1.
    for (int row = 1; row <= game.count("GeneralGetNewIcon"); ++row) {
        lines.push_back(game.text(format("GeneralGetNewIcon#%d", row)));
    }
    return lines;
}

// Has to give the same text as a row of received(), as the tests compare the two as strings.
std::string lineOf(ItemId item, int amount) { return format("%sX%d", kivDocInfo->GetItemName(item), amount); }

/// A decompose table of the test's own, the same for every piece.
struct Table {
    // Each pair is an item and its amount. The index starts at 0 while the dialog's node names
    // start at 1, so slots[0] belongs to nodeBackIcon1.
    std::array<Pair, decomposeSlots> slots;
    int gold = 0;
};

// Must run before the dialog opens, which reads the table then. The lambdas copy the table and the
// right, so the caller's own may go away. The right counts in thousandths: 500 adds half. For
// other VIP kinds nullopt leaves the core's own answer in place.
void pinTable(Game& game, const Table& table, int right) {
    game.pin<&EquipmentData::GetDecomposeBackIcon>(
        [table](RoleId, bool, EquipPart, int, int, int slot) { return table.slots.at(slot); });
    game.pin<&EquipmentData::GetDecomposeLvGold>(table.gold);
    game.pin<&VipData::GetVipBuySumTimes>([right](int, VipRightKind kind) -> std::optional<int> {
        return kind == VipRightKind::DecomposeBonus ? std::optional(right) : std::nullopt;
    });
}

void openDecompose(Game& game, EquipDbid dbid) {
    showDialog(createEquipDecompose(dbid));
    game.wait(0.3);
}

TEST(Decompose, FromTheBagALockedPieceIsRefusedAndAnUnlockedOneGoes) {
    Game game;
    openPage(game, PageId::BagEquipment);
    const int before = ownedCount();
    const int gold = kivDocInfo->GetAccountGold();
    // The returns can only be worked out while the piece exists, so they are taken here together
    // with the gold and the item amounts. The loop covers items 1 to 99; held.at() below throws
    // for an item beyond them.
    const DecomposeReturns returns = decomposeReturns(gear::betterWeapon);
    std::map<ItemId, int> held;
    for (ItemId item = 1; item < 100; ++item) held[item] = kivDocInfo->GetItemAmountByType(item);

    tapPiece(game, gear::betterWeapon);
    // The same button locks and unlocks, so this first tap locks the piece. Decompose then answers
    // with a message and opens no dialog.
    game.tap("nodeEquip/btnLock");
    game.tap("nodeEquip/btnDecompose");
    EXPECT_TRUE(game.shows(language(5074)));
    EXPECT_FALSE(game.shows("EquipDecompose"));

    game.tap("nodeEquip/btnLock");
    game.wait(0.3);
    game.tap("nodeEquip/btnDecompose");
    ASSERT_TRUE(game.shows("EquipDecompose"));
    game.tap("EquipDecompose/btnYes");
    game.wait(1);

    EXPECT_EQ(game.logged("request SendEquipDecomposeInfo(100012)"), 1);
    EXPECT_FALSE(game.shows("EquipDecompose"));
    EXPECT_FALSE(game.shows("UpTeamEquipChange"));
    EXPECT_TRUE(game.shows("GeneralGetNew"));
    EXPECT_TRUE(game.shows("TeamItem"));
    EXPECT_EQ(ownedCount(), before - 1);
    EXPECT_FALSE(owns(gear::betterWeapon));
    // The bag page must follow the core: the icon has left the grid, and the count in the label
    // below has dropped by one.
    EXPECT_EQ(findPieceIcon(game.node("TeamItem"), gear::betterWeapon), nullptr);
    EXPECT_EQ(game.text("labelEquipNum"), format("%d/125", before - 1));
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold + returns.gold);
    // What the dialog showed is what the core paid, the extras of its reply included.
    std::map<ItemId, int> gains;
    // Two slots, or a slot and an extra, may give the same item. Adding them up by item matches
    // the list, which has one row for an item.
    for (const auto [item, amount] : returns.slots) {
        if (amount > 0) gains[item] += amount;
    }
    for (int i = 0; i < kivDocInfo->GetDecomposeExtraItemAmount(); ++i) {
        gains[kivDocInfo->GetDecomposeExtraItem(i).x] += kivDocInfo->GetDecomposeExtraItem(i).y;
    }
    // Item 0 stands for no item and has no row in the list.
    gains.erase(0);
    const std::vector<std::string> lines = received(game);
    // The equal size together with the search for each line below shows that the list holds these
    // rows and no others, whatever their order.
    EXPECT_EQ(lines.size(), gains.size());
    for (const auto& [item, amount] : gains) {
        EXPECT_EQ(kivDocInfo->GetItemAmountByType(item), held.at(item) + amount) << item;
        EXPECT_NE(std::ranges::find(lines, lineOf(item, amount)), lines.end()) << item;
    }
}

TEST(Decompose, ShowsEachSlotWithTheVipBonusOnTheFirstFive) {
    // Slots 1 and 2 give the same item; slot 3 gives nothing and slot 4 none of its item.
    const Table table{{{{30, 10}, {30, 3}, {0, 0}, {49, 0}, {59, 7}, {39, 5}, {25, 1}}}, 301};
    struct Case {
        int right;
        std::array<const char*, decomposeSlots> numbers;
        const char* gold;
    };
    // With 500 the first five slots gain half, rounded down: 10 becomes 15, 3 becomes 4 and 7
    // becomes 10, while slots 6 and 7 keep 5 and 1. The gold goes from 301 to 451, also rounded
    // down.
    for (const Case& test : {Case{0, {"10", "3", "", "0", "7", "5", "1"}, "301"},
                             Case{500, {"15", "4", "", "0", "10", "5", "1"}, "451"}}) {
        Game game;
        pinTable(game, table, test.right);
        openDecompose(game, gear::betterWeapon);
        for (int i = 1; i <= decomposeSlots; ++i) {
            EXPECT_EQ(game.text(format("labelBackNum%d", i)), test.numbers[i - 1]) << test.right << " slot " << i;
            // Slot 3 has no item and so no icon. Slot 4 keeps its icon although the amount is 0,
            // and both are shaded.
            EXPECT_EQ(game.node(format("nodeBackIcon%d", i)).childCount(), i == 3 ? 0 : 1) << i;
        }
        for (const int shaded : {3, 4}) EXPECT_TRUE(game.shows(format("spriteShade%d", shaded)));
        EXPECT_FALSE(game.shows("spriteShade1"));
        EXPECT_EQ(game.text("labelDecomposeGold"), test.gold);
        EXPECT_TRUE(game.shows("spriteCoin"));
    }
}

TEST(Decompose, TheReceivedListMergesEqualItemsAndTheExtrasOfItsOwnReply) {
    Game game;
    pinTable(game, {{{{30, 10}, {30, 3}, {0, 0}, {49, 0}, {59, 7}, {39, 5}, {25, 1}}}, 0}, 500);
    openDecompose(game, gear::betterWeapon);
    // Without gold the label holds a single space and the coin is hidden, so no 0 is shown.
    EXPECT_EQ(game.text("labelDecomposeGold"), " ");
    EXPECT_FALSE(game.shows("spriteCoin"));

    // Extras known only once the request is answered.
    game.pin<&EquipmentData::GetDecomposeExtraItemAmount>(2);
    // Pinned after the dialog has opened, so a list made from values read at opening would miss
    // them. Item 30 sums to 15 + 4 + 2 = 21, with the bonus on the slots but not on the extra.
    // Item 29 comes only from the extras and goes last, and item 49 with its 0 is left out.
    game.pin<&EquipmentData::GetDecomposeExtraItem>([](int index) { return index == 0 ? Pair{30, 2} : Pair{29, 1}; });
    game.tap("EquipDecompose/btnYes");
    game.wait(0.5);
    EXPECT_EQ(received(game),
              (std::vector<std::string>{lineOf(30, 21), lineOf(59, 10), lineOf(39, 5), lineOf(25, 1), lineOf(29, 1)}));
    EXPECT_TRUE(game.shows("MainHome")) << "the home page is not rebuilt as a bag";
}

TEST(Decompose, OnTheOlderBagPageItBuildsThatPageAgainForTheSlot) {
    Game game;
    goToPage(PageId::Team);
    // The page starts with no part chosen. After the weapon is decomposed it is built again for
    // weapons, so its count must equal the warrior's weapons and not the whole bag.
    mountPage(CreateUpTeamEquipScene(EquipPart::None));
    game.wait(0.8);
    openDecompose(game, gear::betterWeapon);
    game.tap("EquipDecompose/btnYes");
    game.wait(0.8);
    EXPECT_TRUE(game.shows("GeneralGetNew"));
    ASSERT_TRUE(game.shows("UpTeamEquip"));
    EXPECT_EQ(game.layout("UpTeamEquip").table("nodeEquipList").count(),
              kivDocInfo->GetEquipAmount(RoleId::Warrior, EquipPart::Weapon, 0))
        << "the page lists the piece's slot";
    EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Team);
}

TEST(Decompose, ClosesWithoutARequestByItsButtonsOrATouchOutside) {
    for (const char* way : {"EquipDecompose/btnNo", "EquipDecompose/btnClose", "outside"}) {
        Game game;
        openDecompose(game, gear::betterWeapon);
        if (std::string_view(way) == "outside") {
            // The point lies outside the dialog. The timeline is read right after the tap, while
            // the layout can still be found, since the wait below lets it go.
            game.tap(Vec2{10, 10});
            EXPECT_NE(game.layout("EquipDecompose").lastTimeline(), "DisApproach") << "it just goes";
            EXPECT_EQ(game.logged("sound UI_close"), 0);
        } else {
            game.tap(way);
        }
        game.wait(0.3);
        EXPECT_FALSE(game.shows("EquipDecompose")) << way;
        EXPECT_EQ(game.logged("SendEquipDecomposeInfo"), 0) << way;
        EXPECT_TRUE(owns(gear::betterWeapon));
    }
}

TEST(Decompose, ARefusalLeavesThePieceAndYesCanTryAgain) {
    Game game;
    openDecompose(game, gear::betterWeapon);
    // Only the next request is refused. The journal logs refused requests too, hence two of them
    // at the end for one decomposed piece.
    game.set("refuse SendEquipDecomposeInfo");
    game.tap("EquipDecompose/btnYes");
    game.wait(0.3);
    EXPECT_TRUE(owns(gear::betterWeapon));
    EXPECT_TRUE(game.shows("EquipDecompose"));
    game.tap("EquipDecompose/btnYes");
    game.wait(0.3);
    EXPECT_EQ(game.logged("request SendEquipDecomposeInfo"), 2);
    EXPECT_FALSE(owns(gear::betterWeapon));
    EXPECT_TRUE(game.shows("GeneralGetNew"));
}

TEST(Decompose, ADialogForNoPieceShowsNothingAndSendsNothing) {
    Game game;
    // The default dbid stands for no piece. The dialog still opens, but its slots stay without
    // icons and its Yes sends no request.
    openDecompose(game, EquipDbid());
    for (int i = 1; i <= decomposeSlots; ++i) EXPECT_EQ(game.node(format("nodeBackIcon%d", i)).childCount(), 0);
    EXPECT_FALSE(game.shows("spriteCoin"));
    game.tap("EquipDecompose/btnYes");
    game.wait(0.3);
    EXPECT_EQ(game.logged("SendEquipDecomposeInfo"), 0);
}

TEST(Decompose, AFullBagRefusesButTheLessonStillMovesOn) {
    Game game;
    game.set("full-bag");
    // Step 131 is completed by the tap on Yes itself, before and apart from any request. Otherwise
    // a full bag would hold the player in the lesson.
    game.set("step 131");
    openDecompose(game, gear::betterWeapon);
    game.tap("EquipDecompose/btnYes");
    game.wait(0.3);
    EXPECT_TRUE(game.shows(language(5113)));
    EXPECT_EQ(game.logged("SendEquipDecomposeInfo"), 0);
    EXPECT_TRUE(game.shows("EquipDecompose"));
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(131));
}

TEST(Decompose, TheStepsThatDecomposingCompletes) {
    struct Case {
        TutorialFlag current;
        TutorialFlag completed;
    };
    // Step 76 completes 79, not itself; the other two complete themselves. The flag is checked
    // with no wait after the tap.
    for (const Case& test : {Case{76, 79}, Case{79, 79}, Case{131, 131}}) {
        Game game;
        game.set(format("step %d", test.current));
        openDecompose(game, gear::betterWeapon);
        game.tap("EquipDecompose/btnYes");
        EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(test.completed)) << test.current;
        EXPECT_TRUE(globals.GuideIsValid);
    }
}

TEST(Decompose, TheCoreTakesNoWornOrLockedPiece) {
    for (const EquipDbid piece : {gear::wornWeapon, gear::lockedSuitBody}) {
        Game game;
        const int gold = kivDocInfo->GetAccountGold();
        // Sends straight through the socket, past the checks of card and dialog, so the refusal
        // can only come from the core. It raises no success event and pays no gold.
        kivSocket->SendEquipDecomposeInfo(piece);
        game.wait(0.2);
        EXPECT_TRUE(owns(piece));
        EXPECT_EQ(game.logged("event equip_decompose_success_event"), 0);
        EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
    }
}

TEST(Decompose, TheLessonsLeadFromHomeToTheDecomposedPiece) {
    for (const TutorialFlag step : {79, 131}) {
        Game game;
        game.set(format("step %d", step));
        game.set("guide on");
        // The pointers must come in this order, since each tap opens the place where the next one
        // points. Tapping where the light stands, and not a named button, also proves that it
        // points at the right spot.
        for (const char* pointer : {"bag tab", "lesson piece", "decompose button", "decompose yes"}) {
            game.until("GuideMask");
            EXPECT_EQ(game.logged(format("guide %s", pointer)), 1) << step << " " << pointer;
            game.tap(game.node("GuideMask/GuideCycleLight").toScene({}));
            game.wait(1);
        }
        EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(step));
        // The piece taken must be the lesson's own, not just any piece from the bag.
        EXPECT_FALSE(CheckIsHaveThisEquip(decomposeTutorialEquip, Whereabouts::InBag));
        EXPECT_TRUE(game.shows("GeneralGetNew"));
    }
}

// Bulk decompose

void openBulk(Game& game) {
    openPage(game, PageId::BagEquipment);
    game.tap("pressedAKeyDecompose");
    game.wait(0.4);
}

/// The owned pieces by dbid, as they stood.
std::map<EquipDbid, OwnedPiece> snapshot() {
    std::map<EquipDbid, OwnedPiece> pieces;
    // Copies the pieces, so the map still describes them after the core has removed some.
    for (const OwnedPiece& piece : ownedPieces()) pieces[piece.dbid] = piece;
    return pieces;
}

TEST(BulkDecompose, TakesOnlyTheChosenClassAndStarAndKeepsWornAndLockedPieces) {
    Game game;
    openBulk(game);
    // The dialog opens with all three classes chosen and a tap turns one off, which leaves the
    // warrior alone.
    game.tap("pressedTypeMaster");
    game.tap("pressedTypeArcher");
    // The lowest grade that the warrior has unlocked in the bag.
    int star = 1;
    while (star < allStarsFlag && game.text(format("labelStar%d", star)) == "0") ++star;
    // Reaching allStarsFlag would mean that no single grade has a piece to take, and the rest
    // would check nothing.
    ASSERT_LT(star, allStarsFlag);
    const std::map<EquipDbid, OwnedPiece> before = snapshot();
    std::set<EquipDbid> locked;
    for (const auto& [dbid, piece] : before) {
        if (kivDocInfo->GetEquipLock(dbid)) locked.insert(dbid);
    }
    ASSERT_FALSE(locked.empty());

    int gold = kivDocInfo->GetAccountGold();
    // Class code 1 is the warrior alone. The gold is summed now, as the returns of a piece can't
    // be asked for once it is gone.
    for (const OwnedPiece& piece : decomposablePieces(1)) {
        if (piece.star == star) gold += decomposeReturns(piece.dbid).gold;
    }
    game.tap(format("pressedDecompose%dstar", star));
    EXPECT_TRUE(game.shows(format("ChooseStar%d", star)));
    game.tap("AKeyDecompose/btnYes");
    game.wait(1);

    // Builds the seven grade digits with a 1 in the chosen place: star 3 gives "0010000". The 0
    // after them says that all stars is not chosen, and the 1 is the warrior's class code.
    EXPECT_EQ(game.logged(format("request SendAKeyDecomposeInfo(%s, 0, 1)",
                                 std::string(star - 1, '0') + "1" + std::string(7 - star, '0'))),
              1);
    EXPECT_TRUE(game.shows("GeneralGetNew"));
    EXPECT_TRUE(game.shows("TeamItem"));
    int taken = 0;
    for (const auto& [dbid, piece] : before) {
        // States the rule from the raw data and not through decomposablePieces, so a fault there
        // can't hide. Both ways count: chosen pieces must be gone and the others must still be
        // owned.
        const bool chosen = !piece.worn && !locked.contains(dbid) && piece.star == star &&
                            kivDocInfo->GetEquipRoleLimit(piece.id) == RoleId::Warrior;
        EXPECT_EQ(owns(dbid), !chosen) << raw(dbid);
        taken += chosen;
    }
    EXPECT_GT(taken, 0);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
    const std::vector<std::string> lines = received(game);
    std::set<std::string> names;
    // insert() reports false for a name already in the set, so an item split over two rows fails
    // here.
    for (const std::string& line : lines) EXPECT_TRUE(names.insert(line.substr(0, line.find('X'))).second) << line;
}

TEST(BulkDecompose, TheClassCodeAndTheClassesThatItTakes) {
    struct Case {
        bool warrior, mage, archer;
        int code;
    };
    // The code is a numbering and not a bit mask: 1 to 3 are single classes, 4 to 6 the pairs and
    // 7 all of them. Warrior with mage is 4, where a mask would give 3.
    for (const Case& test : {Case{false, false, false, 0}, Case{true, false, false, 1}, Case{false, true, false, 2},
                             Case{false, false, true, 3}, Case{true, true, false, 4}, Case{true, false, true, 5},
                             Case{false, true, true, 6}, Case{true, true, true, 7}}) {
        EXPECT_EQ(DecomposeClassCode(test.warrior, test.mage, test.archer), test.code);
        for (const auto& [role, chosen] :
             {std::pair{RoleId::Warrior, test.warrior}, {RoleId::Mage, test.mage}, {RoleId::Archer, test.archer}}) {
            EXPECT_EQ(decomposeCodeTakes(test.code, role), chosen) << test.code << " " << raw(role);
        }
    }
}

TEST(BulkDecompose, NoClassLeavesEveryRowEmptyAndYesCloses) {
    Game game;
    openBulk(game);
    for (const char* press : {"pressedTypeWarrior", "pressedTypeMaster", "pressedTypeArcher"}) game.tap(press);
    // The marker of a class is shown when the class is turned off.
    for (const char* marker : {"TypeWarrior", "TypeMaster", "TypeArcher"}) EXPECT_TRUE(game.shows(marker));
    for (int flag = 1; flag <= allStarsFlag; ++flag) {
        EXPECT_EQ(game.text(format("labelStar%d", flag)), "0");
        EXPECT_EQ(game.layout("AKeyDecompose").label(format("labelStar%d", flag)).color(), (Color{255, 0, 0}));
        EXPECT_FALSE(game.enabled(format("btnStar%d", flag)));
        EXPECT_TRUE(game.shows(format("ShadeStarUp%d", flag)));
    }
    // tap() returns false because the button is disabled, and the tick must not appear either.
    EXPECT_FALSE(game.tap("btnStar8"));
    EXPECT_FALSE(game.shows("ChooseStar8"));
    game.tap("AKeyDecompose/btnYes");
    game.wait(0.4);
    EXPECT_FALSE(game.shows("AKeyDecompose"));
    EXPECT_EQ(game.logged("SendAKeyDecomposeInfo"), 0);
}

TEST(BulkDecompose, AllStarsTicksTheRowsThatHavePiecesAndAClassChangeClearsThem) {
    Game game;
    openBulk(game);
    game.tap("btnStar8");
    int firstCounted = 0;
    for (int flag = 1; flag <= allStarsFlag; ++flag) {
        const bool counted = game.text(format("labelStar%d", flag)) != "0";
        const Color white{255, 255, 255};
        if (counted) EXPECT_EQ(game.layout("AKeyDecompose").label(format("labelStar%d", flag)).color(), white);
        // All stars ticks just the rows with a count above "0"; empty rows stay without a tick.
        EXPECT_EQ(game.shows(format("ChooseStar%d", flag)), counted) << flag;
        if (counted && firstCounted == 0) firstCounted = flag;
    }
    ASSERT_GT(firstCounted, 0);

    // Unticking one grade must take the all-stars tick away with it, or the request would still
    // claim all stars.
    game.tap(format("btnStar%d", firstCounted));
    EXPECT_FALSE(game.shows(format("ChooseStar%d", firstCounted)));
    EXPECT_FALSE(game.shows("ChooseStar8"));
    game.tap(format("btnStar%d", firstCounted));
    EXPECT_FALSE(game.shows("ChooseStar8")) << "ticking the grades one by one is not all stars";

    game.tap("btnStar8");
    game.tap("pressedTypeArcher");
    // The counts belong to the chosen classes, so a change of class drops the ticks that were made
    // for the old ones.
    for (int flag = 1; flag <= allStarsFlag; ++flag) EXPECT_FALSE(game.shows(format("ChooseStar%d", flag))) << flag;

    game.tap("btnStar8");
    game.tap("AKeyDecompose/btnYes");
    // All seven digits are set, even those of rows that showed 0. The second argument is the
    // all-stars flag, and 4 is warrior with mage, as the archer was turned off.
    EXPECT_EQ(game.logged("request SendAKeyDecomposeInfo(1111111, 1, 4)"), 1);
}

TEST(BulkDecompose, APieceOutsideTheGradesCountsOnlyForAllStars) {
    Game game;
    const EquipId odd = kivDocInfo->GetEquipIdByDbid(gear::betterWeapon);
    // Gives one piece the star 9, which has no row among grades 1 to 7; nullopt keeps the others
    // as they are. It is set before the dialog opens and counts, so only the row for all stars has
    // it, one above the sum of the grades.
    game.pin<&EquipmentData::GetLocalEquipStar>(
        [odd](EquipId id) -> std::optional<int> { return id == odd ? std::optional(9) : std::nullopt; });
    openBulk(game);
    int graded = 0;
    for (int flag = 1; flag < allStarsFlag; ++flag) graded += std::stoi(game.text(format("labelStar%d", flag)));
    EXPECT_EQ(std::stoi(game.text("labelStar8")), graded + 1);
}

TEST(BulkDecompose, APieceThatIsNeitherWornNorInTheBagIsNotCounted) {
    Game game;
    // Counted before the pin, with class code 7 for all classes. State 2 then puts one piece
    // neither on the body nor in the bag, and exactly that one must drop out.
    const int all = static_cast<int>(decomposablePieces(7).size());
    game.pin<&EquipmentData::CheckEquipState>([](EquipDbid dbid) -> std::optional<int> {
        return dbid == gear::betterWeapon ? std::optional(2) : std::nullopt;
    });
    const std::vector<OwnedPiece> pieces = decomposablePieces(7);
    EXPECT_EQ(std::ssize(pieces), all - 1);
    EXPECT_EQ(std::ranges::count(pieces, gear::betterWeapon, &OwnedPiece::dbid), 0);
}

TEST(BulkDecompose, ASecondYesSendsNothingAndNoStillCloses) {
    Game game;
    openBulk(game);
    game.tap("btnStar8");
    // Holds the reply back, so that the second Yes and the No fall while the first request is
    // still open. Releasing it after No proves that a late reply opens no list.
    game.set("hold SendAKeyDecomposeInfo");
    game.tap("AKeyDecompose/btnYes");
    game.tap("AKeyDecompose/btnYes");
    game.tap("AKeyDecompose/btnNo");
    game.set("release");
    game.wait(0.5);
    EXPECT_EQ(game.logged("request SendAKeyDecomposeInfo"), 1);
    EXPECT_FALSE(game.shows("AKeyDecompose"));
    EXPECT_FALSE(game.shows("GeneralGetNew")) << "a reply after No is not shown";
}

TEST(BulkDecompose, AFullBagRefusesAndKeepsTheChoice) {
    Game game;
    openBulk(game);
    game.tap("btnStar8");
    // The bag fills up only after the rows are ticked. The refusal must leave the dialog and its
    // ticks as they were, so the player can make room and try again.
    game.set("full-bag");
    game.tap("AKeyDecompose/btnYes");
    EXPECT_TRUE(game.shows(language(5113)));
    EXPECT_EQ(game.logged("SendAKeyDecomposeInfo"), 0);
    EXPECT_TRUE(game.shows("ChooseStar8"));
}

}  // namespace
}  // namespace kiv
