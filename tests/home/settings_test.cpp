/*
 * Drives the settings dialog through taps and drags and checks what it leaves behind: stored
 * volume and switches, a used referral button, journal lines for links that lead outside. State is
 * compared across closing and reopening, and once across a restart of the client, so the order of
 * steps within a test matters.
 */
#include "client/home/home_parts.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

void openSettings(Game& game) {
    game.tap("pressedGameSet");
    game.wait(0.3);
}

TEST(SettingsDialog, EachEditionHasItsLayout) {
    const std::pair<std::string_view, std::vector<ChannelCode>> editions[]{
        {"TalSet_gf", {9, 14, 28}}, {"TalSet_rv", {19}}, {"TalSet", {10, 13, 15}}, {"TalSet_cn", {0, 8, 16, 27}}};
    for (const auto& [layout, channels] : editions) {
        for (const ChannelCode channel : channels) EXPECT_EQ(settingsLayoutFor(channel), layout) << channel;
    }
}

TEST(SettingsDialog, VolumeAndSwitchesOutliveTheDialogAndTheClient) {
    Game game;
    openSettings(game);
    const std::string mailBefore = game.text("nodeMail");
    const Rect music = game.node("nodeMusic").sceneBox();
    // The drag ends a quarter of the width left of the centre, which is a quarter along the track,
    // hence a volume near 0.25. The tolerance of 0.06 leaves room for the thumb's geometry.
    game.drag({music.right() - 10, music.center().y}, music.center() - Vec2{music.width / 4, 0});
    game.tap("nodeMail/pressSwitch");
    const float volume = kivDocInfo->GetSoundEngineMusicVolume();
    EXPECT_NEAR(volume, 0.25, 0.06);
    game.tap(Vec2{160, 560});
    game.untilGone("TalSet_gf", 0.3);

    game.restart(Driver::Start::Home);
    openSettings(game);
    EXPECT_FLOAT_EQ(game.layout("TalSet_gf").slider("nodeMusic").value(), volume);
    EXPECT_NE(game.text("nodeMail"), mailBefore);
    // Before the tap both switches read the same, so this shows that flipping the mail switch left
    // its neighbour alone.
    EXPECT_EQ(game.text("nodeFatigue"), mailBefore);
}

TEST(SettingsDialog, ARedeemedReferralCodeTakesItsButtonAwayForGood) {
    Game game;
    game.set("channel 19");
    openSettings(game);
    EXPECT_TRUE(game.shows("btnSupply"));
    // The event arrives while the dialog is open, so the button must vanish at once; the reopening
    // below checks that it stays away.
    game.set("event getInViteCodeSuccess");
    EXPECT_FALSE(game.shows("btnSupply"));
    game.tap("pressedClose");
    game.wait(0.3);
    openSettings(game);
    EXPECT_FALSE(game.shows("btnSupply"));
    EXPECT_TRUE(game.shows("SpriteInvite"));
}

TEST(SettingsDialog, LinksLeadOutsideAndASilencedNoticeStaysShut) {
    Game game;
    // A leading # marks the notice as silenced, which greys its button and makes the tap below
    // open nothing.
    settings().set(setting::notice, "#@x.");
    openSettings(game);
    EXPECT_TRUE(game.node("SpriteNotice").grey());
    game.tap("pressNotes");
    EXPECT_FALSE(game.shows("GameNotice"));

    game.tap("pressInvite");
    game.tap("btnInviteButton");
    game.untilGone("TalSetInvitation", 3);
    game.tap("pressTalk");
    game.tap("btnLineGroupButton");
    EXPECT_EQ(game.logged("gotoGroup(2)"), 1);
}

TEST(SettingsDialog, SupportIsAnsweredWithTheCoresNoticeThatItCannotOpen) {
    Game game;
    openSettings(game);
    ASSERT_TRUE(game.tap("pressSupply"));
    EXPECT_EQ(game.logged("outside showHelpShiftFAQ()"), 1);
    game.wait(0.3);
    EXPECT_TRUE(game.shows("Support cannot be opened offline."));
}

}  // namespace
}  // namespace kiv
