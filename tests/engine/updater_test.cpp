/*
 * Runs the updater against a real HTTP server on the loopback address and checks what it reports,
 * requests and leaves on disk. Two sites feed it: `shipped` stands for the installed resources at
 * 1.2.5, `site` for what the server offers. A test publishes to `site`, calls update(), which
 * launches a fresh updater and steps frames until a closing event, and then reads files as the
 * game would. The server's handler runs on other threads and can cut off, slow down or redirect
 * requests. The service's settings are global, so the fixture puts them back at the end.
 */
#include "engine/platform/updater.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/runtime.h"
#include "update_site.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;
using Kind = UpdateEvent::Kind;

/// In date and for the loopback address: all that is wrong with it is that nobody vouches for it.
struct SelfSignedCertificate {
    SelfSignedCertificate() {
        X509* x = certificate.get();
        X509_set_version(x, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        // Valid from an hour ago to an hour from now, so a refusal cannot be put down to the
        // dates.
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same, which makes it self-signed.
        X509_set_issuer_name(x, X509_get_subject_name(x));
        X509_set_pubkey(x, key.get());
        // Signing comes last, since the signature covers the fields set above.
        X509_sign(x, key.get(), EVP_sha256());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), &X509_free};
};

class UpdaterTest : public testing::Test {
protected:
    UpdaterTest() {
        shipped.publish("1.2.5", {{"greeting.txt", "shipped"}});
        files().addSearchPath(shipped.path(), true);

        server.set_mount_point("/", site.path());
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // Counted before any handling, so requests that are cut off or redirected count too. A
            // redirected one counts under its "/moved" path, and again under the new path if the
            // client follows it here.
            ++requests[request.path];
            // Each connection has its own remote port, so the size of this set tells how many were
            // opened.
            connections.insert(request.remote_port);
            if (request.path.starts_with("/moved/")) {
                // The slash after "/moved" is kept: "/moved/a.txt" leads to movedTo + "/a.txt".
                response.set_redirect(movedTo + request.path.substr(std::strlen("/moved")));
                return httplib::Server::HandlerResponse::Handled;
            }
            if (request.path == trickled) {
                const auto content = files().read(site.path() + request.path);
                // A manifest that seems never to end; an asset as it is.
                trickle(response, request.path.ends_with(".manifest") ? std::string(1 << 20, ' ') : *content, stopping);
                return httplib::Server::HandlerResponse::Handled;
            }
            // Unhandled requests go on to the mounted folder of `site`.
            if (request.path != cutOff) return httplib::Server::HandlerResponse::Unhandled;
            // Promises 1000 bytes, sends two and gives up, so that the client sees a transfer that
            // broke off.
            response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("ne", 2);
                return false;
            });
            return httplib::Server::HandlerResponse::Handled;
        });
        // Lets one connection carry many requests; a test below expects a whole update to need
        // just one.
        server.set_keep_alive_max_count(100);
        // Emplacing starts the server, so the handlers have to be set before this.
        updateService().setEndpoints(serving.emplace(server).address("http"), ".");
    }

    ~UpdaterTest() override {
        // The order matters: the updater goes first, so that it reports and asks for nothing more.
        // `stopping` then ends the trickling responses, because `serving` joins the server's
        // thread, and a manifest of 1 << 20 bytes at 20 ms each would hold it for almost six
        // hours.
        updater.reset();
        stopping = true;
        serving.reset();
        updateService() = {};
    }

    /// A fresh updater, as after a restart. It answers a new version with a start, as the login screen does.
    void launch() {
        updater.reset();
        updater = std::make_unique<Updater>("assets.manifest", storage + '/', [this](const UpdateEvent& event) {
            events.push_back(event);
            if (hook) hook(event);
            // The hook may have released the updater by now, hence the check of the pointer.
            if (updater && event.kind == Kind::NewVersion) updater->start();
        });
    }

    void stepUntil(const std::function<bool()>& done) {
        // The sleeps give the network real time while the game's time runs ahead. The limit of
        // 60000 frames means at least 30 s before a run that never closes is given up.
        for (int frame = 0; frame < 60000 && !done(); ++frame) {
            runtime.step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // A few frames more, so that an event coming after the awaited one is caught as well.
        for (int frame = 0; frame < 20; ++frame) runtime.step();
    }

    /// The one closing event of the run under way.
    Kind finish() {
        const auto closes = [](const UpdateEvent& event) {
            return std::set{Kind::NoLocalManifest,
                            Kind::ManifestDownloadFailed,
                            Kind::ManifestParseFailed,
                            Kind::Failed,
                            Kind::UpToDate,
                            Kind::Finished}
                .contains(event.kind);
        };
        // Clears what earlier runs left. Call this straight after starting a run, before a frame
        // passes, or its first events are lost.
        events.clear();
        stepUntil([&] { return std::any_of(events.begin(), events.end(), closes); });
        EXPECT_EQ(std::count_if(events.begin(), events.end(), closes), 1);
        // Progress closes no run, so returning it makes the caller's comparison fail when nothing
        // came at all.
        return events.empty() ? Kind::Progress : events.back().kind;
    }

    Kind update() {
        launch();
        updater->start();
        return finish();
    }

    bool saw(Kind kind) const {
        return std::any_of(events.begin(), events.end(), [&](const auto& event) { return event.kind == kind; });
    }
    int requestsFor(const std::string& path) {
        const std::lock_guard lock(mutex);
        return requests[path];
    }
    // One path at a time: a new call replaces the path set before, and slow() works likewise.
    void cut(const std::string& path) {
        const std::lock_guard lock(mutex);
        cutOff = path;
    }
    /// The file at that path now comes at a few bytes a second; a manifest never ends.
    void slow(const std::string& path) {
        const std::lock_guard lock(mutex);
        trickled = path;
    }
    /// The update service now answers every request with a redirect to this address.
    void moveTo(const std::string& address) {
        const std::lock_guard lock(mutex);
        movedTo = address;
        updateService().setEndpoints(serving->address("http") + "/moved", ".");
    }

    // Declared first, so it is made before `storage` asks files() for a path, and it outlives the
    // updater.
    Runtime runtime;
    UpdateSite shipped;
    UpdateSite site;
    // Has no closing slash, so that storage + ".new" and storage + ".old" name the folders beside
    // it.
    std::string storage = files().writablePath() + "/downloads";
    std::unique_ptr<Updater> updater;
    std::vector<UpdateEvent> events;
    Updater::Listener hook;

    httplib::Server server;
    std::optional<Serving> serving;
    // Taken by the handler on the server's threads and by the helpers above on the test's thread.
    std::mutex mutex;
    std::map<std::string, int> requests;
    std::set<int> connections;
    std::string cutOff;
    std::string trickled;
    std::string movedTo;
    // trickle() keeps a reference to this, so the server has to be stopped before it goes, as the
    // destructor does.
    std::atomic<bool> stopping = false;
};

TEST_F(UpdaterTest, FetchesWhatChangedAndKeepsItAcrossVersions) {
    const std::string large(900'000, 'x');
    site.publish("1.2.9", {{"greeting.txt", "shipped"},
                           {"art/big one.bin", large},
                           {"gone.txt", "soon"},
                           {"text/pack.zip", zipOf({{"a.txt", "first"}, {"deep/b.txt", large}})}});
    launch();
    // A check and two starts in a row must become one run, and nothing is reported before a frame
    // passes.
    updater->check();
    updater->start();
    updater->start();
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(finish(), Kind::Finished);
    EXPECT_EQ(updater->localVersion(), "1.2.9");
    EXPECT_EQ(events[events.size() - 2].percent, 100);
    EXPECT_EQ(files().read("art/big one.bin"), large);
    EXPECT_EQ(files().read("text/deep/b.txt"), large);
    EXPECT_FALSE(files().exists("text/pack.zip"));
    // Its content is the same as the shipped file's, so there is nothing to fetch.
    EXPECT_EQ(requestsFor("/greeting.txt"), 0);
    EXPECT_EQ(connections.size(), 1u);

    EXPECT_EQ(update(), Kind::UpToDate);
    // Still one from the first run: the version file alone was enough to see that nothing is new.
    EXPECT_EQ(requestsFor("/assets.manifest"), 1);

    // Versions compare by number, as 1.2.10 would come before 1.2.9 as text. The large file is
    // unchanged and is carried over without a second request; "gone.txt" is no longer listed and
    // disappears.
    site.publish("1.2.10", {{"greeting.txt", "patched"}, {"art/big one.bin", large}});
    ASSERT_EQ(update(), Kind::Finished);
    EXPECT_EQ(files().read("greeting.txt"), "patched");
    EXPECT_EQ(files().read("art/big one.bin"), large);
    EXPECT_EQ(requestsFor("/art/big one.bin"), 1);
    EXPECT_FALSE(files().exists("gone.txt"));

    // A newer installation outranks the stored 1.2.10, so the shipped file is read again.
    shipped.publish("1.3.0", {{"greeting.txt", "reinstalled"}});
    EXPECT_EQ(update(), Kind::UpToDate);
    EXPECT_EQ(files().read("greeting.txt"), "reinstalled");
}

TEST_F(UpdaterTest, UnpackedFilesLastAsLongAsTheirArchive) {
    const std::string lasting = zipOf({{"deep/", ""}, {"deep/kept.txt", "kept"}});
    site.publish("1.2.6", {{"text/lasting.zip", lasting},
                           {"changing.zip", zipOf({{"dropped.txt", "x"}, {"changed.txt", "old"}})},
                           {"going.zip", zipOf({{"greeting.txt", "patched"}})}});
    ASSERT_EQ(update(), Kind::Finished);
    EXPECT_EQ(files().read("greeting.txt"), "patched");

    // Two rounds, because in the second the unpacked files come from a version that had itself
    // only carried them over.
    for (const char* version : {"1.2.7", "1.2.8"}) {
        site.publish(version, {{"text/lasting.zip", lasting}, {"changing.zip", zipOf({{"changed.txt", version}})}});
        ASSERT_EQ(update(), Kind::Finished);
        EXPECT_EQ(files().read("text/deep/kept.txt"), "kept");
        EXPECT_EQ(files().read("changed.txt"), version);
        EXPECT_FALSE(files().exists("dropped.txt"));
        // "going.zip" is no longer listed, so the file it had unpacked over the shipped one goes
        // with it.
        EXPECT_EQ(files().read("greeting.txt"), "shipped");
    }
    EXPECT_EQ(requestsFor("/text/lasting.zip"), 1);
}

TEST_F(UpdaterTest, AnArchiveMakesNeitherLinksNorPrograms) {
    site.publish("1.2.9", {{"link.zip", zipOf({{"link", "/etc/passwd"}}, S_IFLNK | 0777)},
                           {"tool.zip", zipOf({{"tool", "#!/bin/sh"}}, S_IFREG | 04755)}});
    ASSERT_EQ(update(), Kind::Finished);
    // Reading gives the entry's own text, so "link" is a plain file; a real link would give the
    // content of the file it points to.
    EXPECT_EQ(files().read("link"), "/etc/passwd");
    EXPECT_EQ(fs::status(storage + "/tool").permissions() & (fs::perms::owner_exec | fs::perms::set_uid),
              fs::perms::none);
}

TEST_F(UpdaterTest, RefusesAServerThatNobodyVouchesFor) {
    site.publish("1.2.9", {{"greeting.txt", "forged"}});
    const SelfSignedCertificate identity;
    httplib::SSLServer impostor(identity.certificate.get(), identity.key.get());
    impostor.set_mount_point("/", site.path());
    const Serving secure(impostor);

    // Shows first that the server does answer a client that checks no certificate, so the failures
    // below come from the check and not from a server that is down.
    httplib::Client credulous(secure.address("https"));
    credulous.enable_server_certificate_verification(false);
    const httplib::Result served = credulous.Get("/greeting.txt");
    ASSERT_TRUE(served && served->body == "forged");

    updateService().setEndpoints(secure.address("https"), ".");
    EXPECT_EQ(update(), Kind::ManifestDownloadFailed);
    // The same certificate must be refused when a plain HTTP address redirects to it.
    moveTo(secure.address("https"));
    EXPECT_EQ(update(), Kind::ManifestDownloadFailed);
    EXPECT_EQ(files().read("greeting.txt"), "shipped");
}

TEST_F(UpdaterTest, FollowsARedirectButNotToALocalFile) {
    site.publish("1.2.9", {{"greeting.txt", "patched"}});
    // The folder holds the very files that would be accepted over HTTP, so only the kind of
    // address can be the reason for the failure.
    moveTo("file://" + site.path());
    EXPECT_EQ(update(), Kind::ManifestDownloadFailed);
    moveTo(serving->address("http"));
    EXPECT_EQ(update(), Kind::Finished);
}

TEST_F(UpdaterTest, NeverGoesBackToAnOlderVersion) {
    site.publish("1.2.4", {{"greeting.txt", "older"}});
    // Replaces the version file that publish() wrote. It promises 1.2.9, which leads the updater
    // on to the manifest, and that says 1.2.4, older than the shipped 1.2.5.
    site.put("version.manifest", R"({"version": "1.2.9"})");
    EXPECT_EQ(update(), Kind::UpToDate);
    EXPECT_EQ(files().read("greeting.txt"), "shipped");
}

TEST_F(UpdaterTest, ABadAssetReplacesNothing) {
    const std::string outside = files().writablePath() + "/escaped.txt";
    struct Case {
        std::string name;
        std::string listed;
        std::optional<std::string> served;
        Kind reported = Kind::AssetError;
    };
    // `listed` gives the size and digest in the manifest, `served` what the site really sends if
    // it differs. "wrong" is as long as "right", so only the digest can tell them apart;
    // "itself.zip" holds an entry that would overwrite the archive being unpacked.
    const Case cases[] = {
        {"digest.txt", "right", "wrong"},
        {"short.txt", "right", "ri"},
        {"long.txt", "right", "right and more"},
        {"cut.txt", "new"},
        {"../escaped.txt", "x"},
        {"a/../../escaped.txt", "x"},
        {outside, "x"},
        {"slip.zip", zipOf({{"../escaped.txt", "x"}}), {}, Kind::DecompressFailed},
        {"absolute.zip", zipOf({{outside, "x"}}), {}, Kind::DecompressFailed},
        {"folder.zip", zipOf({{"../escaped/", ""}}), {}, Kind::DecompressFailed},
        {"itself.zip", zipOf({{"itself.zip", "x"}}), {}, Kind::DecompressFailed},
        {"junk.zip", "no archive", {}, Kind::DecompressFailed},
    };
    // A file with the listed content lies where a shortened "../escaped.txt" would lead, so those
    // cases do not fail merely for want of a file.
    site.put("escaped.txt", "x");
    cut("/cut.txt");
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        // The good asset beside the bad one must not be put in place either.
        site.publish("1.2.9", {{"greeting.txt", "patched"}, {bad.name, bad.listed}});
        if (bad.served) site.put(bad.name, *bad.served);
        EXPECT_EQ(update(), Kind::Failed);
        EXPECT_TRUE(saw(bad.reported));
        EXPECT_EQ(updater->localVersion(), "1.2.5");
        EXPECT_EQ(files().read("greeting.txt"), "shipped");
        EXPECT_FALSE(fs::exists(outside));
    }
}

// Before, an entry that could not be read ended the unpacking without a line, even in the whole log.
TEST_F(UpdaterTest, EachRefusalOfAnArchiveIsLoggedWithItsName) {
    const auto withWrongChecksum = [](std::string archive) {
        // The checksum stands in the entry's local header and again in the archive's directory, which must agree.
        for (const auto& [signature, offset] : {std::pair{"PK\3\4", 14}, std::pair{"PK\1\2", 16}})
            archive[archive.find(signature) + offset] ^= 0x55;
        return archive;
    };
    const std::pair<std::string, std::string> cases[] = {
        {withWrongChecksum(zipOf({{"a.txt", "first"}})), "update: an entry of pack.zip cannot be read: CRC error"},
        {"no archive", "update: pack.zip is no archive that can be opened"},
        {zipOf({{"../escaped.txt", "x"}}), "update: refused an entry of pack.zip"},
    };
    std::string log;
    // Declared after `log`, so the capture ends before the string it writes to.
    const LogCapture capture{[&](LogLevel, const std::string& line) { log += line + "\n"; }};
    for (const auto& [archive, logged] : cases) {
        SCOPED_TRACE(logged);
        log.clear();
        site.publish("1.2.9", {{"greeting.txt", "patched"}, {"pack.zip", archive}});
        EXPECT_EQ(update(), Kind::Failed);
        EXPECT_TRUE(saw(Kind::DecompressFailed));
        EXPECT_NE(log.find(logged), std::string::npos) << log;
        EXPECT_EQ(files().read("greeting.txt"), "shipped");
    }
}

// A small archive may unpack to a great deal: it unpacks to no more than the manifest says, and a version takes no
// more room than is left.
TEST_F(UpdaterTest, AnUpdateWritesNoMoreThanItsManifestAndTheRoomAllow) {
    // Unpacks to 3,000,005 bytes, 5 of them in "a.txt", but is itself under 100,000, so its
    // download alone breaks no limit used here.
    const std::string bomb = zipOf({{"a.txt", "first"}, {"bomb.bin", std::string(3'000'000, '\0')}});
    ASSERT_LT(bomb.size(), 100'000u);
    struct Case {
        const char* what;
        std::optional<std::int64_t> unpacked;
        std::int64_t largest;
        Kind reported;
    };
    const Case cases[] = {
        {"more than it says", 1000, std::int64_t{1} << 30, Kind::DecompressFailed},
        {"more than the room", std::nullopt, 1'000'000, Kind::DecompressFailed},
        {"saying it needs more than the room", 3'000'005, 1'000'000, Kind::Failed},
    };
    for (const auto& [what, unpacked, largest, reported] : cases) {
        SCOPED_TRACE(what);
        updateService().setLargestUpdate(largest);
        std::map<std::string, std::int64_t> said;
        if (unpacked) said["bomb.zip"] = *unpacked;
        site.publish("1.2.9", {{"greeting.txt", "patched"}, {"bomb.zip", bomb}}, said);
        EXPECT_EQ(update(), Kind::Failed);
        EXPECT_TRUE(saw(reported));
        EXPECT_EQ(files().read("greeting.txt"), "shipped");
        EXPECT_FALSE(fs::exists(storage + ".new/bomb.bin"));
        EXPECT_FALSE(fs::exists(storage + ".new/a.txt"));
    }
    // The first two cases show their excess only on unpacking, so each fetched the archive. The
    // third states 3,000,005 bytes against room for 1,000,000 and is refused before the download.
    EXPECT_EQ(requestsFor("/bomb.zip"), 2);

    updateService().setLargestUpdate(std::int64_t{1} << 30);
    // The stated size is exactly what the archive unpacks to, which has to be accepted.
    site.publish("1.2.9", {{"greeting.txt", "patched"}, {"bomb.zip", bomb}}, {{"bomb.zip", 3'000'005}});
    EXPECT_EQ(update(), Kind::Finished);
    EXPECT_EQ(files().read("a.txt"), "first");
}

TEST_F(UpdaterTest, ARetryFetchesOnlyWhatFailed) {
    site.publish("1.2.9", {{"a.txt", "one"}, {"b.txt", "two"}});
    cut("/a.txt");
    ASSERT_EQ(update(), Kind::Failed);
    cut("");
    // Goes on with the same updater, as update() would launch a new one. "b.txt" was fetched in
    // the failed run and is not asked for again.
    updater->retryFailedAssets();
    ASSERT_EQ(finish(), Kind::Finished);
    EXPECT_EQ(files().read("a.txt"), "one");
    EXPECT_EQ(files().read("b.txt"), "two");
    EXPECT_EQ(requestsFor("/b.txt"), 1);
}

// A site that sent a byte now and then was given all the time it took: the stall limit holds only below a byte a
// second, and the login waited blank for as long as it trickled.
TEST_F(UpdaterTest, GivesUpOnAVersionFileOrManifestThatTrickles) {
    site.publish("1.2.9", {{"greeting.txt", "patched, slowly"}});
    updateService().setManifestSeconds(2);
    for (const char* path : {"/version.manifest", "/assets.manifest"}) {
        // Slowing the second path lets the version file come quickly again, so that the run gets
        // as far as the manifest.
        slow(path);
        EXPECT_EQ(update(), Kind::ManifestDownloadFailed) << path;
        EXPECT_EQ(files().read("greeting.txt"), "shipped");
    }
    // Some 0.3 s, which the frames of this test make many seconds of the game's time.
    slow("/greeting.txt");
    EXPECT_EQ(update(), Kind::Finished) << "an asset takes what it takes, as the login shows its progress";
    EXPECT_EQ(files().read("greeting.txt"), "patched, slowly");
}

TEST_F(UpdaterTest, ReportsWhatIsWrongWithTheManifest) {
    EXPECT_EQ(update(), Kind::ManifestDownloadFailed);
    // Broken JSON, a list in place of an object, a version that is no number, and an asset without
    // its fields. No version file is ever put here, so a run evidently goes on to the manifest
    // without one.
    for (const char* text : {"{", "[]", R"({"version": "one"})", R"({"version": "2", "assets": {"a": {}}})"}) {
        site.put("assets.manifest", text);
        EXPECT_EQ(update(), Kind::ManifestParseFailed) << text;
    }
    // No folder holds a manifest of this name, so the run ends before it asks the server.
    updater = std::make_unique<Updater>("none.manifest", storage, [this](const auto& e) { events.push_back(e); });
    updater->start();
    EXPECT_EQ(finish(), Kind::NoLocalManifest);
}

TEST_F(UpdaterTest, ReadsLocalFoldersAndNeedsNoNetworkByDefault) {
    site.publish("1.2.9", {{"greeting.txt", "patched"}});
    updateService() = {};
    EXPECT_EQ(update(), Kind::UpToDate);

    // The first address leads nowhere and the second to the site; the second is used once
    // SetIsUseIp(true) is called.
    updateService().setEndpoints("/nowhere", "file://" + site.path());
    EXPECT_EQ(update(), Kind::ManifestDownloadFailed);
    updateService().SetIsUseIp(true);
    EXPECT_EQ(update(), Kind::Finished);
    EXPECT_EQ(files().read("greeting.txt"), "patched");
}

TEST_F(UpdaterTest, ARunThatIsDroppedOrReleasedFallsSilent) {
    site.publish("1.2.9", {{"a.txt", "one"}, {"greeting.txt", "patched"}});
    for (const Kind moment : {Kind::NewPatch, Kind::AssetUpdated}) {
        hook = [&](const UpdateEvent& event) {
            // Both calls come from inside the updater's own listener, so it must bear being
            // dropped or destroyed while it reports.
            if (event.kind == moment) moment == Kind::NewPatch ? updater->destroyDownloadedVersion() : updater.reset();
        };
        launch();
        updater->start();
        stepUntil([&] { return saw(moment); });
        // stepUntil() ran 20 frames more, so an event after this moment would now stand last. The
        // list is not cleared between rounds, but the first one stopped before an asset was
        // reported.
        EXPECT_EQ(events.back().kind, moment);
        EXPECT_FALSE(files().exists("a.txt"));
    }
}

TEST_F(UpdaterTest, RecoversFromBeingKilledWhileFetchingOrSwapping) {
    // As if killed while fetching: files in ".new" may be incomplete, so a launch discards the
    // folder.
    writeFileAtomically(storage + ".new/unchecked.txt", "half");
    launch();
    EXPECT_FALSE(fs::exists(storage + ".new"));
    site.publish("1.2.9", {{"greeting.txt", "patched"}});
    ASSERT_EQ(update(), Kind::Finished);
    EXPECT_FALSE(files().exists("unchecked.txt"));
    updater.reset();
    // As if killed between the two halves of the swap: the old version is set aside and no new one
    // has taken its place. The next launch has to bring it back.
    fs::rename(storage, storage + ".old");

    launch();
    EXPECT_EQ(updater->localVersion(), "1.2.9");
    EXPECT_EQ(files().read("greeting.txt"), "patched");
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

// Each damage is found before the stored version is used, which then gives way to the shipped one until the next
// update fetches it again. A change that leaves a large file's size as it was is left to the loading of the file.
TEST_F(UpdaterTest, AStoredVersionThatDoesNotHoldUpIsDroppedUntilItIsFetchedAgain) {
    const std::string large(1'500'000, 'x');
    site.publish("1.2.9", {{"greeting.txt", "patched"},
                           {"text/home.json", R"({"a": "b"})"},
                           {"big.bin", large},
                           {"pack.zip", zipOf({{"packed.txt", "packed"}})}});
    ASSERT_EQ(update(), Kind::Finished);
    // Each round ends with a complete update, so the next damage meets a whole version again. The
    // second case keeps the file's length and is found by its content; the last removes a file
    // that the manifest does not list itself, as it came out of "pack.zip".
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"cut short", [&] { writeFileAtomically(storage + "/text/home.json", "{"); }},
        {"changed at its size", [&] { writeFileAtomically(storage + "/text/home.json", R"({"a": "c"})"); }},
        {"missing", [&] { fs::remove(storage + "/greeting.txt"); }},
        {"unpacked file missing", [&] { fs::remove(storage + "/packed.txt"); }},
    };
    std::string log;
    const LogCapture capture{[&](LogLevel, const std::string& line) { log += line + "\n"; }};
    for (const auto& [damage, apply] : damages) {
        SCOPED_TRACE(damage);
        log.clear();
        // The updater is released before the damage is done, and the next launch has to find it.
        updater.reset();
        apply();
        launch();
        EXPECT_EQ(updater->localVersion(), "1.2.5");
        // One bad file drops the whole stored version, even where this file was intact.
        EXPECT_EQ(files().read("greeting.txt"), "shipped");
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
        EXPECT_NE(log.find("the stored resources 1.2.9 are dropped"), std::string::npos) << log;
        updater->start();
        ASSERT_EQ(finish(), Kind::Finished);
        EXPECT_EQ(files().read("text/home.json"), R"({"a": "b"})");
        EXPECT_EQ(files().read("packed.txt"), "packed");
    }

    updater.reset();
    // The same 1,500,000 bytes in length but with other content: a launch does not notice this and
    // keeps 1.2.9.
    writeFileAtomically(storage + "/big.bin", std::string(large.size(), 'y'));
    launch();
    EXPECT_EQ(updater->localVersion(), "1.2.9");
}

}  // namespace
}  // namespace kiv
