/*
 * Runs the updater against a site made of local files and follows it from the login to the start
 * button, the retry box or the request for a new app. Endpoints are set before the login opens,
 * because opening it starts the search for an update. Failures are made by spoiling what the site
 * or the disk holds, then mended before Yes is tapped. The later tests skip the site, handing
 * waiting packages and made-up progress figures to the login screen, and the last checks the
 * progress bar's arithmetic alone.
 */
#include <filesystem>

#include "client/UI/layouts/game_login.h"
#include "client/mvc/modules/login/login.h"
#include "client/screen.h"
#include "engine/platform/updater.h"
#include "engine/update_site.h"
#include "support/game.h"

namespace kiv {
namespace {

class Update : public testing::Test {
protected:
    // Lets the first login finish, so that its own look for an update is over before a test
    // changes the endpoints.
    Update() { game.until("btnStart"); }
    // The update service is shared by the whole process, so endpoints and time limits set here
    // would otherwise reach the next test.
    ~Update() override { updateService() = {}; }

    void enterLogin(const std::string& primary, const std::string& fallback = "/nowhere") {
        updateService().setEndpoints(primary, fallback);
        brik::send(g_Event.login.open);
        game.frames(1);
        game.clearJournal();
    }

    // Members are destroyed in reverse order, so the site outlives the game that reads from it.
    UpdateSite site;
    Game game{Profile::Veteran, Driver::Start::Login};
};

TEST_F(Update, APatchComesFromTheFallbackAndOnlyOnce) {
    // The large file makes the download last long enough for the progress panel to be seen.
    site.publish("1.0.4", {{"text/patch.json", R"({"patched": "Fresh"})"}, {"big.bin", std::string(4'000'000, 'x')}});
    // 77 is a marker: applying a patch puts the value back to 1, while an entry that finds nothing
    // new leaves it alone.
    globals.DefaultCastleId = 77;
    enterLogin("/nowhere", site.path());
    game.until("重试 5");
    // The first address serves nothing, and Yes moves on to the fallback, where the patch lies.
    game.tap("btnYes");
    game.until("GameLoginUpdate");
    EXPECT_EQ(game.text("lblStrRes"), "1.0.4");
    game.until("btnStart");
    EXPECT_EQ(game.text("lblResversion"), "1.0.4");
    EXPECT_EQ(caption("patched"), "Fresh");
    EXPECT_EQ(globals.DefaultCastleId, 1);
    EXPECT_EQ(game.logged("sendGetServerList"), 1);
    game.tap("btnStart");
    game.untilGone("GameLogin");

    game.restart();
    // The file no longer matches the manifest, so downloading it again would end in a retry box.
    // Reaching btnStart shows that nothing was fetched twice.
    site.put("big.bin", "would not match");
    globals.DefaultCastleId = 77;
    enterLogin(site.path());
    game.until("btnStart");
    EXPECT_EQ(game.text("lblResversion"), "1.0.4");
    EXPECT_EQ(caption("patched"), "Fresh");
    EXPECT_EQ(globals.DefaultCastleId, 77);
}

TEST_F(Update, ManifestFailuresAlternateTheAddressAndNoLeavesNoStart) {
    enterLogin("/nowhere");
    // Each Yes switches to the other address: first to the fallback, then back to the primary one.
    for (const bool fallback : {true, false}) {
        game.until("btnYes");
        game.wait(0.3);
        game.tap("btnYes");
        EXPECT_EQ(updateService().IsUseIp(), fallback);
    }
    game.until("btnNo");
    game.tap("btnNo");
    game.wait(1);
    EXPECT_FALSE(game.shows("btnStart"));
}

TEST_F(Update, AnotherMinorVersionAsksForANewApp) {
    // Versions 1.0.1 and 1.0.4 are patched in place elsewhere in these tests, but a changed middle
    // number is not, and none of its files may arrive.
    site.publish("1.1.0", {{"new.txt", "x"}});
    enterLogin(site.path());
    game.until("App已更新,请重新下载安装");
    game.tap("btnYes");
    game.wait(1);
    EXPECT_FALSE(game.shows("btnStart"));
    EXPECT_FALSE(files().exists("new.txt"));
}

// The login showed nothing while it looked for an update, neither a start button nor a word, and a site that trickled
// kept it so for as long as it trickled.
TEST_F(Update, SaysThatItLooksForAnUpdateAndGivesUpOnASiteThatTrickles) {
    const TricklingSite slow;
    // The limit covers the whole fetch. A site that keeps sending a little would never trip a
    // limit on silence.
    updateService().setManifestSeconds(2);
    enterLogin(slow.address());
    game.wait(1);
    EXPECT_TRUE(game.shows("lblLooking"));
    EXPECT_EQ(game.text("lblLooking"), caption("login.looking"));
    EXPECT_FALSE(game.shows("btnStart"));
    game.until("重试 5");
    EXPECT_FALSE(game.shows("lblLooking"));
}

TEST_F(Update, AFailedAssetIsRetriedOnTheSameScreen) {
    site.publish("1.0.1", {{"a.txt", "right"}});
    // Replaced after publishing, so the manifest still describes the right content and the check
    // of the download fails.
    site.put("a.txt", "wrong");
    enterLogin(site.path());
    game.until("重试 7");
    // The panel takes itself away on this event, while the screen still has progress to show.
    game.set("event eventListener_cn_uncompress_succ");
    site.put("a.txt", "right");
    game.tap("btnYes");
    game.until("1.0.1");
    game.until("btnStart");
    EXPECT_EQ(files().read("a.txt"), "right");
    // Unlike a failed manifest, a failed asset is asked for again at the same address.
    EXPECT_FALSE(updateService().IsUseIp());
}

TEST_F(Update, AFailedUnpackingIsForgottenOnceARetrySucceeds) {
    site.publish("1.0.1", {{"big.bin", std::string(4'000'000, 'x')}, {"pack.zip", zipOf({{"a.txt", "packed"}})}});
    enterLogin(site.path());
    game.until("GameLoginUpdate");
    const std::string obstacle = files().writablePath() + "/morvek.new/a.txt";
    // A directory standing where a.txt is to be written makes the unpacking fail. The large file
    // keeps the download busy while it is put there.
    std::filesystem::create_directories(obstacle);
    game.until("重试 7");
    EXPECT_EQ(game.logged("sendGetServerList"), 0);

    // remove deletes a directory only when it is empty, as this one is.
    std::filesystem::remove(obstacle);
    game.tap("btnYes");
    game.until("btnStart");
    EXPECT_EQ(files().read("a.txt"), "packed");
}

TEST_F(Update, AnUnreadableLocalManifestLeadsToTheRetryBox) {
    site.put("assets.manifest", "{");
    files().addSearchPath(site.path(), true);
    enterLogin(".");
    game.until("重试 1");
    // Puts a readable manifest in place of the broken one, which Yes must read afresh.
    site.publish("1.0.0", {});
    game.tap("btnYes");
    game.until("btnStart");
}

TEST_F(Update, WaitingPackagesAreUnpackedOnceBeforeTheServerList) {
    auto& screen = static_cast<GameLogin&>(game.layout("GameLogin"));
    files().addSearchPath(site.path());
    site.put("package_0.7z", "");
    site.put("package_1.7z", "");
    // Package 0 counts as done already, so only package 1 is left, and firstUncompress is logged
    // once over both calls below.
    settings().set("package_0_is_uncompressed", true);
    game.clearJournal();

    checkPackages(screen);
    game.wait(2.1);
    // stod reads the leading number and stops at the percent sign.
    EXPECT_GT(std::stod(game.text("lblPercent2")), 0);
    EXPECT_EQ(game.logged("sendGetServerList"), 0);
    game.untilGone("GameLoginUpdate");
    EXPECT_EQ(game.logged("sendGetServerList"), 1);

    // With nothing left to unpack, the server list is asked for at once, without a frame in
    // between.
    checkPackages(screen);
    EXPECT_EQ(game.logged("sendGetServerList"), 2);
    EXPECT_EQ(game.logged("firstUncompress"), 1);
}

// A reported index that always grows is shown as it is, against the total, which is guessed only where the core says 0.
TEST_F(Update, TheUnpackBarGuessesOnlyATotalOfNought) {
    auto& screen = static_cast<GameLogin&>(game.layout("GameLogin"));
    // At a reported 500, a total of 0 is shown against 2500 as 20.00%, and 1000 gives 50.00%. A
    // total of -5 is kept, and its negative result is clamped to 0.00%.
    for (const auto& [total, shownAgainst] : {std::pair{0, 2500}, {1000, 1000}, {-5, -5}}) {
        SCOPED_TRACE(total);
        int reported = 0;
        game.pin<&AccountData::GetCompressProgressData>([&reported, said = total](std::string_view key) {
            return key == "index" ? reported += 100 : key == "total" ? said : 0;
        });
        GameLoginUpdate& panel = screen.showPanel(makeNode<GameLoginUpdate>(UpdateStep::Unpack, false));
        game.wait(2.1);
        ASSERT_GT(reported, 0);
        EXPECT_EQ(game.text("lblPercent2"), format("%.2f%%", std::clamp(reported * 100.0 / shownAgainst, 0.0, 100.0)));
        // The pinned function refers to this round's reported, so the panel that asks for it has
        // to go before the round ends.
        panel.remove();
        game.frames(1);
    }
}

TEST(UnpackBar, CreepsByShrinkingStepsUntilTheCoreOvertakesIt) {
    Random random;
    for (const auto& [shown, largestStep] : {std::pair{0.0, 14.0}, {750.0, 8.0}, {850.0, 4.0}, {950.0, 0.4}}) {
        double largest = 0;
        // 200 draws make it all but certain that the largest step turns up. The narrow tolerance
        // suits steps picked from fixed sizes, not from a continuous range.
        for (int i = 0; i < 200; ++i) largest = std::max(largest, creepUnpackBar(shown, 0, 1000, random) - shown);
        EXPECT_NEAR(largest, largestStep, 1e-9);
    }
    // Once the core reports more than is shown, the bar jumps straight to that figure, here from
    // 10 to 500.
    EXPECT_EQ(creepUnpackBar(10, 500, 1000, random), 500);
}

}  // namespace
}  // namespace kiv
