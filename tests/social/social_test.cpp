#include "client/social/social.h"
#include "client/map/map.h"
#include "client/screen.h"
#include "client/widgets/dialog.h"
#include "support/captions.h"
#include "support/game.h"

namespace kiv {
namespace {

// The two uids take the popup down its two paths: the elite stage shows SpriteLevel and a stage
// text that begins with caption 5104, the normal one hides SpriteLevel and puts its dot id after
// caption 21061.
constexpr CastleUid eliteStage = 601;
constexpr CastleUid normalStage = 13;

// The tap gives the entry the focus and does not empty it, so new text joins what is already
// there. Tests that need a fresh entry tap btnNOButton first or rely on a refusal having emptied
// it.
void typeCode(Game& game, std::string_view code) {
    game.tap("NodeEditeCode");
    game.type(code);
}

TEST(ReferralCode, ChecksItsLengthInBytesAndCutsAtTenCharactersOnReturn) {
    Game game;
    showDialog(createInviteCodeTip());
    game.wait(0.3);
    EXPECT_EQ(game.text("LabelInviteTxt"), language(5864));

    // Three bytes are too few: the dialog answers with a caption by itself and no message goes
    // out.
    typeCode(game, "ABC");
    game.tap("btnYesButton");
    EXPECT_TRUE(game.shows(language(5872)));
    EXPECT_EQ(game.logged("SendInviteCodeInfo"), 0);

    game.tap("btnNOButton");
    typeCode(game, "ABCDEFGHIJK");
    game.tap("btnYesButton");
    EXPECT_EQ(game.logged("SendInviteCodeInfo"), 0) << "eleven bytes are too many";
    // A lone return is added to the eleven letters still in the entry. It triggers the cut, which
    // drops the K; the failed press on Yes before it had left the text whole.
    typeCode(game, "\n");
    EXPECT_EQ(game.text("NodeEditeCode"), "ABCDEFGHIJ");

    game.tap("btnNOButton");
    // Eleven characters of three bytes each: the return keeps ten of them, which is thirty bytes.
    // The cut therefore counts characters where the check on Yes counts bytes, and a text that
    // survives the cut can still be too long to send.
    typeCode(game, "点击输入点击输入点击输\n");
    EXPECT_EQ(game.text("NodeEditeCode"), "点击输入点击输入点击") << "ten characters are kept";
    game.tap("btnNOButton");
    typeCode(game, "点击输入");
    game.tap("btnYesButton");
    EXPECT_EQ(game.logged("SendInviteCodeInfo"), 0) << "four characters of three bytes are twelve bytes";
}

TEST(ReferralCode, AKnownCodeIsAcceptedOnceAndARefusalEmptiesTheEntry) {
    Game game;
    showDialog(createInviteCodeTip());
    game.wait(0.3);
    typeCode(game, "NOPE1");
    // Holding the answer keeps the first request open while the second tap arrives. It must be
    // released before the frames run, or the refusal checked below could not come in.
    game.set("hold SendInviteCodeInfo");
    game.tap("btnYesButton");
    game.tap("btnYesButton");
    EXPECT_EQ(game.logged("SendInviteCodeInfo"), 1) << "a second tap waits for the answer";
    game.set("release");
    game.frames(3);
    EXPECT_TRUE(game.shows(language(5869)));
    EXPECT_EQ(game.text("NodeEditeCode"), "");
    EXPECT_TRUE(game.shows("InviteCodeTip"));

    // No tap on btnNOButton is needed here, because the refusal has already emptied the entry.
    typeCode(game, "KIV2026");
    game.tap("btnYesButton");
    game.frames(3);
    EXPECT_TRUE(game.shows(language(5868)));
    EXPECT_FALSE(game.shows("InviteCodeTip"));

    // Acceptance closed the dialog, so a new one is needed to try the same code again. This time
    // it stays open, which is how the refusal shows.
    showDialog(createInviteCodeTip());
    game.wait(0.3);
    typeCode(game, "KIV2026");
    game.tap("btnYesButton");
    game.frames(3);
    EXPECT_TRUE(game.shows("InviteCodeTip")) << "a code counts once";
}

TEST(Invitation, TheNextOneFollowsAClosedOneAndAcceptingStartsTheBattle) {
    Game game;
    // Both invitations are given before the first popup is awaited, so the second has to wait its
    // turn behind Lyra's.
    game.set(format("invitation %d 0 Lyra", normalStage));
    game.set(format("invitation %d 2 Thorne", eliteStage));
    game.until("InvitedPopUp", 3);
    EXPECT_EQ(game.text("LabelName"), "Lyra");
    EXPECT_EQ(game.text("LabelStageInfo"), format("%s %d", language(21061), kivDocInfo->GetCastleDotId(normalStage)));
    EXPECT_FALSE(game.layout("InvitedPopUp").node("SpriteLevel").visible());
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Invitation);

    // Four taps must give two messages of each value, so the choice flips back and forth and each
    // flip is sent. The order of the values is not checked.
    game.tap("pressedChooseState");
    game.tap("pressedChooseState");
    game.tap("pressedChooseState");
    game.tap("pressedChooseState");
    EXPECT_EQ(game.logged("SendInvitedOpen(2)"), 2);
    EXPECT_EQ(game.logged("SendInvitedOpen(1)"), 2);

    game.tap("onclickClose");
    // The next popup opens some time after the close, hence the wait. The count guards against the
    // old popup staying under the new one.
    game.wait(0.3);
    ASSERT_EQ(game.count("InvitedPopUp"), 1) << "the next one, and only it";
    EXPECT_EQ(game.text("LabelName"), "Thorne");
    EXPECT_TRUE(game.text("LabelStageInfo").starts_with(language(5104)));
    EXPECT_TRUE(game.layout("InvitedPopUp").node("SpriteLevel").visible());

    // Accepting answers the invitation once and leaves the popup. The second popup opened while
    // the scene type was already Invitation, so restoring what it found itself would leave that
    // type in place; the last check rules this out.
    game.tap("onclickStart");
    game.wait(0.5);
    EXPECT_EQ(game.logged("SendInvitedInfoBack(1)"), 1);
    EXPECT_FALSE(game.shows("InvitedPopUp"));
    EXPECT_NE(kivDocInfo->GetSceneType(), SceneType::Invitation) << "the type found by the first popup is back";
}

TEST(Invitation, LaterInvitationsStillReachTheHomePage) {
    Game game;
    game.set(format("invitation %d 0 Lyra", normalStage));
    game.until("InvitedPopUp", 3);
    game.tap("onclickClose");
    game.wait(0.3);
    // With no invitation left, closing gives the scene type back. The next invitation arrives only
    // after that, which shows that the first close did not stop the home page from opening popups.
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
    game.set(format("invitation %d 0 Nyx", normalStage));
    game.until("InvitedPopUp", 3);
    EXPECT_EQ(game.text("LabelName"), "Nyx");
}

TEST(Invitation, TooLittleStaminaKeepsThePopupAndSendsNothing) {
    Game game;
    // With no stamina the start is refused on the client. The message is looked up without its
    // argument, so an answer of either value would be counted.
    game.set("stamina 0");
    game.set(format("invitation %d 1 Lyra", eliteStage));
    game.until("InvitedPopUp", 3);
    game.tap("onclickStart");
    EXPECT_TRUE(game.shows("InvitedPopUp"));
    EXPECT_EQ(game.logged("SendInvitedInfoBack"), 0);
}

TEST(SocialCaptions, ThePopupAndTheListRowsShowTheLevelWithoutACaption) {
    Game game;
    game.set("friends 8");
    game.set(format("invitation %d 2 Thorne", eliteStage));
    game.until("InvitedPopUp", 3);
    const Layout& popup = game.layout("InvitedPopUp");
    // Captions found under the panel must be the title and nothing more; a caption beside the
    // level would make the list longer and fail the comparison.
    EXPECT_EQ(captionsOfItsOwn(popup, popup.node("panel")), std::vector<std::string>{caption("social.invitedTitle")})
        << "its title alone";
    game.tap("onclickClose");
    game.wait(0.3);

    // The handle is kept because this notice is removed directly instead of by a tap, which clears
    // it away before the list opens.
    const Handle<Node> notice = showDialog(createGuildInviteMaxTips());
    game.wait(0.3);
    const Layout& limit = game.layout("GuildInviteMaxTips");
    EXPECT_EQ(captionsOfItsOwn(limit, limit.node("panel")), std::vector<std::string>{caption("social.maxTitle")})
        << "the notice sets no text of its own";
    notice.remove();

    showDialog(createGuildInviteList());
    game.wait(0.5);
    // The list opens for inviting and onClickManager switches it to managing, so the order of the
    // two modes matters. The row is looked up again in each pass, after the switch.
    for (const std::string mode : {"invite", "manage"}) {
        if (mode == "manage") {
            game.tap("onClickManager");
            game.wait(0.3);
        }
        const Layout& row = game.layout("GuildInviteListInfo");
        EXPECT_EQ(captionsOfItsOwn(row), std::vector<std::string>{}) << mode;
        EXPECT_EQ(row.label("LabelLevel").text(),
                  std::to_string(kivDocInfo->getFriendListLevel(FriendListKind::Friends, 0)))
            << mode;
    }
}

/// An elite stage that the player is too weak for and yet strong enough to enter.
CastleUid tooHardEliteStage() {
    const int power = kivPlayerInfo->getBattleAbility();
    for (CastleUid castle = castle::firstElite; castle <= kivDocInfo->GetCastleLastUid(CastleCatalog::Elite);
         ++castle) {
        // Takes the lowest uid whose minimum is within the player's power and whose recommendation
        // is above it. With a power of 1000, a stage with minimum 900 and recommendation 1200
        // fits, while one recommending 1000 does not. Without a match the function returns 0,
        // which the caller must check before using it as a stage.
        if (kivDocInfo->GetCastleRecommendAbility(castle) > power &&
            kivDocInfo->GetIntoBattleMinAbility(castle) <= power)
            return castle;
    }
    return 0;
}

TEST(InvitationPanel, TwoFriendsInvitedFromTheTooWeakDialogGoToTheMatch) {
    Game game;
    game.set("guide off");
    const CastleUid castle = tooHardEliteStage();
    ASSERT_NE(castle, 0) << "the tables hold an elite stage above the veteran";
    game.page(raw(PageId::Map));
    // The popup is not handed a stage, so the global has to name it before the popup is created.
    globals.DefaultCastleId = castle;
    showDialog(CreateMapPopupEliteLayer(director().currentScene(), 0));
    game.wait(0.5);
    // The power lies below the recommendation, so fighting first brings up the warning; its Yes
    // leads on to the friend list. The path in the next tap names the dialog along with the
    // button.
    game.tap("pressedFighting");
    game.wait(0.4);
    game.tap("GeneralTipNoAtk/pressedYes");
    game.wait(0.5);
    ASSERT_TRUE(game.shows("GuildInviteList"));
    EXPECT_EQ(game.logged("SendGetFriendList(1, "), 1);
    EXPECT_EQ(game.text("lblMemberNum"), "8/100");

    // Rows are numbered from one in these names. Two marks give 2/5 on the label and the same
    // number in the shared list.
    game.tap("chooseButton#1");
    game.tap("chooseButton#2");
    game.frames(2);
    EXPECT_EQ(game.text("LabelInviteNumber"), "2/5");
    EXPECT_EQ(kivDocInfo->getInvitedFriendListSize(), 2);
    game.tap("onClickStart");
    // Starting must leave the marks in place, unlike going back, because the match takes its
    // invited friends from them.
    game.wait(1);
    ASSERT_TRUE(game.shows("MapBattleMatchNet"));
    EXPECT_FALSE(game.shows("btnSingle")) << "a match with invited friends has no single battle";
    EXPECT_EQ(kivDocInfo->getInvitedFriendListSize(), 2) << "the match reads the marks";
}

TEST(InvitationPanel, ASixthPickIsRefusedAndBackClearsTheMarks) {
    Game game;
    game.set("friends 20");
    globals.DefaultCastleId = eliteStage;
    showDialog(createGuildInviteList());
    game.wait(0.4);
    // Five is the limit: taps one to five mark a friend each, and the sixth leaves the list at 5
    // and brings up caption 21047 instead.
    for (int row = 1; row <= 6; ++row) game.tap(format("chooseButton#%d", row));
    game.frames(2);
    EXPECT_EQ(kivDocInfo->getInvitedFriendListSize(), 5);
    EXPECT_EQ(game.text("LabelInviteNumber"), "5/5");
    EXPECT_TRUE(game.shows(language(21047)));
    EXPECT_TRUE(game.shows("spPoint")) << "more than seven rows";

    // Leaving by Back drops the five marks, so a later match does not inherit them, and raises
    // Show3DInvite once.
    game.tap("onClickBack");
    game.frames(2);
    EXPECT_FALSE(game.shows("GuildInviteList"));
    EXPECT_EQ(kivDocInfo->getInvitedFriendListSize(), 0);
    EXPECT_EQ(game.logged("event Show3DInvite"), 1);
}

TEST(InvitationPanel, ManageModeRemovesMarkedFriendsAfterAskingAndAListReplyLeavesIt) {
    Game game;
    globals.DefaultCastleId = eliteStage;
    showDialog(createGuildInviteList());
    game.wait(0.4);
    game.tap("onClickManager");
    EXPECT_EQ(game.count("chooseButton"), 8) << "every friend, offline ones too";
    // With no mark set, removal must not even ask. The same tap below, with one friend marked,
    // opens the question.
    game.tap("onClickMove");
    EXPECT_FALSE(game.shows("GuildInviteTips")) << "nobody is marked";
    game.tap("chooseButton#1");
    game.frames(2);
    // In manage mode the label is the bare count, without the limit of five that applies to
    // invitations.
    EXPECT_EQ(game.text("LabelInviteNumber"), "1");
    game.tap("onClickMove");
    // Removal happens on the confirmation and its reply: one of eight friends goes, and both the
    // list and the member label must say 7.
    game.tap("onClickRefreshYes");
    game.frames(3);
    EXPECT_EQ(kivDocInfo->getFriendListSize(FriendListKind::Friends), 7);
    EXPECT_EQ(game.text("lblMemberNum"), "7/100");

    game.tap("onClickManager");
    // The list is requested directly instead of by a tap, so the reply alone is what moves the
    // panel back to the friend tab.
    kivSocket->SendGetFriendList(1, true);
    game.frames(3);
    EXPECT_TRUE(game.enabled("btnMemberList")) << "the reply picks the friend tab again";
}

TEST(FriendOffer, WithAHundredFriendsTheManagerMakesRoomAndYesAddsTheStranger) {
    Game game;
    // A hundred friends fill the list, so the stranger cannot be added until one of them is
    // removed.
    game.set("friends 100");
    const std::string stranger = "Seraphine";
    const int account = 7001;
    // If the stranger were a friend already, the check at the end would pass without anything
    // having been added.
    ASSERT_FALSE(kivDocInfo->checkISInvitedFriend(FriendListKind::Any, account));
    game.client().AddMatchFriendTipsForChatUI(account, stranger);
    game.frames(2);
    EXPECT_EQ(game.text("Label4"), stranger);

    // Two presses in a row, both refused for lack of room, open two managers and send no request.
    // Back then closes one, so a single manager is left for the removal.
    game.tap("onClickRefreshYes");
    game.tap("onClickRefreshYes");
    EXPECT_TRUE(game.shows(language(21056)));
    game.wait(1.3);
    EXPECT_EQ(game.count("GuildInviteManager"), 2) << "each press that sends nothing opens its manager";
    EXPECT_EQ(game.logged("SendAddMatchFriend"), 0);
    game.tap("onClickBack");
    game.frames(3);
    ASSERT_EQ(game.count("GuildInviteManager"), 1);

    game.tap("chooseButton#1");
    game.tap("onClickMove");
    // This Yes belongs to the removal question of the manager. The button of the same name tapped
    // further down belongs to the offer, which has stayed open beneath and can be answered once 99
    // friends are left.
    game.tap("onClickRefreshYes");
    game.frames(3);
    EXPECT_FALSE(game.shows("GuildInviteManager"));
    ASSERT_TRUE(game.shows("BattleAddFriendTips"));
    EXPECT_EQ(kivDocInfo->getFriendListSize(FriendListKind::Friends), 99);

    game.tap("onClickRefreshYes");
    game.frames(3);
    EXPECT_FALSE(game.shows("BattleAddFriendTips"));
    EXPECT_TRUE(kivDocInfo->checkISInvitedFriend(FriendListKind::Any, account));
}

TEST(FriendOffer, DuringItsTutorialStepNoWaitsForYesUnlessTheTutorialWasSkipped) {
    // The same taps run with the tutorial guided and skipped. Guided, No leaves the offer open and
    // Yes is needed to get out; skipped, No closes it at once.
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "guided");
        Game game;
        // The scene is remembered by address, so the check at the end asks for this very scene and
        // not merely another home page.
        const Scene* home = director().runningScene();
        game.set("step 13");
        if (skipped) game.set("guide skip");
        game.client().AddMatchFriendTips();
        game.wait(0.5);
        game.tap("onClickRefreshNo");
        EXPECT_EQ(game.shows("BattleAddFriendTips"), !skipped);
        if (!skipped) game.tap("onClickRefreshYes");
        game.wait(0.5);
        EXPECT_EQ(director().runningScene(), home) << "back on the scene that the offer covered";
        // Step 13 counts as complete only in the guided run; leaving the offer after a skip must
        // not mark it.
        EXPECT_EQ(kivDocInfo->GetIsTutorialComplete(13), !skipped);
    }
}

TEST(FriendOffer, YesDuringItsTutorialStepGoesBackToTheFirstSceneOfTheStack) {
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "guided");
        Game game;
        const Scene* home = director().runningScene();
        // The extra scene lies between the home page and the offer. Going back by one scene would
        // end on it, so finding home again shows that the whole stack was unwound.
        director().pushScene(makeNode<Scene>());
        game.wait(0.5);
        game.set("step 13");
        if (skipped) game.set("guide skip");
        game.client().AddMatchFriendTips();
        game.wait(0.5);
        game.tap("onClickRefreshYes");
        game.wait(0.5);
        EXPECT_EQ(director().runningScene(), home);
        EXPECT_EQ(kivDocInfo->GetIsTutorialComplete(13), !skipped);
        // The offer was opened without an account, and the request carries 0 in its place. It goes
        // out once in both runs.
        EXPECT_EQ(game.logged("SendAddMatchFriend(0)"), 1);
    }
}

TEST(FriendOffer, TheTeammateIsOfferedWhenNoAccountIsGiven) {
    Game game;
    // The offer must find the teammate's name by itself. Declining closes it and sends no request.
    game.set("friend-offer Oswin");
    game.frames(2);
    EXPECT_EQ(game.text("Label4"), "Oswin");
    game.tap("onClickRefreshNo");
    EXPECT_FALSE(game.shows("BattleAddFriendTips"));
    EXPECT_EQ(game.logged("SendAddMatchFriend"), 0);
}

}  // namespace
}  // namespace kiv
