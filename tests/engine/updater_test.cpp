#include "engine/platform/updater.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/runtime.h"
#include "update_site.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;
using Kind = UpdateEvent::Kind;
using Contents = std::map<std::string, std::string>;

std::string zipOf(const Contents& entries) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/pack.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
    }
    zip_close(archive);
    return *files().read(path);
}

class UpdaterTest : public testing::Test {
protected:
    UpdaterTest() {
        shipped.publish("1.2.5", {{"greeting.txt", "shipped"}});
        files().addSearchPath(shipped.path(), true);

        server.set_mount_point("/", site.path());
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            ++requests[request.path];
            if (request.path != cutOff) return httplib::Server::HandlerResponse::Unhandled;
            response.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("ne", 2);
                return false;
            });
            return httplib::Server::HandlerResponse::Handled;
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        updateService().setEndpoints("http://127.0.0.1:" + std::to_string(port), ".");
    }

    ~UpdaterTest() override {
        updater.reset();
        server.stop();
        serving.join();
        updateService() = {};
    }

    /// A fresh updater, as after a restart. It answers a new version with a start, as the login screen does.
    void launch() {
        updater.reset();
        updater = std::make_unique<Updater>("assets.manifest", storage + '/', [this](const UpdateEvent& event) {
            events.push_back(event);
            if (hook) hook(event);
            if (updater && event.kind == Kind::NewVersion) updater->start();
        });
    }

    void stepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 60000 && !done(); ++frame) {
            runtime.step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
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
        events.clear();
        stepUntil([&] { return std::any_of(events.begin(), events.end(), closes); });
        EXPECT_EQ(std::count_if(events.begin(), events.end(), closes), 1);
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
    void cut(const std::string& path) {
        const std::lock_guard lock(mutex);
        cutOff = path;
    }

    Runtime runtime;
    UpdateSite shipped;
    UpdateSite site;
    std::string storage = files().writablePath() + "/downloads";
    std::unique_ptr<Updater> updater;
    std::vector<UpdateEvent> events;
    Updater::Listener hook;

    httplib::Server server;
    std::thread serving;
    std::mutex mutex;
    std::map<std::string, int> requests;
    std::string cutOff;
};

TEST_F(UpdaterTest, FetchesWhatChangedAndKeepsItAcrossVersions) {
    const std::string large(900'000, 'x');
    site.publish("1.2.9", {{"greeting.txt", "shipped"},
                           {"art/big one.bin", large},
                           {"gone.txt", "soon"},
                           {"text/pack.zip", zipOf({{"a.txt", "first"}, {"deep/b.txt", large}})}});
    launch();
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
    EXPECT_EQ(requestsFor("/greeting.txt"), 0);

    EXPECT_EQ(update(), Kind::UpToDate);
    EXPECT_EQ(requestsFor("/assets.manifest"), 1);

    site.publish("1.2.10", {{"greeting.txt", "patched"}, {"art/big one.bin", large}});
    ASSERT_EQ(update(), Kind::Finished);
    EXPECT_EQ(files().read("greeting.txt"), "patched");
    EXPECT_EQ(files().read("art/big one.bin"), large);
    EXPECT_EQ(requestsFor("/art/big one.bin"), 1);
    EXPECT_FALSE(files().exists("gone.txt"));

    shipped.publish("1.3.0", {{"greeting.txt", "reinstalled"}});
    EXPECT_EQ(update(), Kind::UpToDate);
    EXPECT_EQ(files().read("greeting.txt"), "reinstalled");
}

TEST_F(UpdaterTest, ABadAssetReplacesNothing) {
    const std::string outside = files().writablePath() + "/escaped.txt";
    struct Case {
        std::string name;
        std::string listed;
        std::optional<std::string> served;
        Kind reported = Kind::AssetError;
    };
    const Case cases[] = {
        {"digest.txt", "right", "wrong"},
        {"short.txt", "right", "ri"},
        {"long.txt", "right", "right and more"},
        {"cut.txt", "new"},
        {"../escaped.txt", "x"},
        {outside, "x"},
        {"slip.zip", zipOf({{"../escaped.txt", "x"}}), {}, Kind::DecompressFailed},
        {"absolute.zip", zipOf({{outside, "x"}}), {}, Kind::DecompressFailed},
        {"junk.zip", "no archive", {}, Kind::DecompressFailed},
    };
    site.put("escaped.txt", "x");
    cut("/cut.txt");
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        site.publish("1.2.9", {{"greeting.txt", "patched"}, {bad.name, bad.listed}});
        if (bad.served) site.put(bad.name, *bad.served);
        EXPECT_EQ(update(), Kind::Failed);
        EXPECT_TRUE(saw(bad.reported));
        EXPECT_EQ(updater->localVersion(), "1.2.5");
        EXPECT_EQ(files().read("greeting.txt"), "shipped");
        EXPECT_FALSE(fs::exists(outside));
    }
}

TEST_F(UpdaterTest, ARetryFetchesOnlyWhatFailed) {
    site.publish("1.2.9", {{"a.txt", "one"}, {"b.txt", "two"}});
    cut("/a.txt");
    ASSERT_EQ(update(), Kind::Failed);
    cut("");
    updater->retryFailedAssets();
    ASSERT_EQ(finish(), Kind::Finished);
    EXPECT_EQ(files().read("a.txt"), "one");
    EXPECT_EQ(files().read("b.txt"), "two");
    EXPECT_EQ(requestsFor("/b.txt"), 1);
}

TEST_F(UpdaterTest, ReportsWhatIsWrongWithTheManifest) {
    EXPECT_EQ(update(), Kind::ManifestDownloadFailed);
    for (const char* text : {"{", "[]", R"({"version": "one"})", R"({"version": "2", "assets": {"a": {}}})"}) {
        site.put("assets.manifest", text);
        EXPECT_EQ(update(), Kind::ManifestParseFailed) << text;
    }
    updater = std::make_unique<Updater>("none.manifest", storage, [this](const auto& e) { events.push_back(e); });
    updater->start();
    EXPECT_EQ(finish(), Kind::NoLocalManifest);
}

TEST_F(UpdaterTest, ReadsLocalFoldersAndNeedsNoNetworkByDefault) {
    site.publish("1.2.9", {{"greeting.txt", "patched"}});
    updateService() = {};
    EXPECT_EQ(update(), Kind::UpToDate);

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
            if (event.kind == moment) moment == Kind::NewPatch ? updater->destroyDownloadedVersion() : updater.reset();
        };
        launch();
        updater->start();
        stepUntil([&] { return saw(moment); });
        EXPECT_EQ(events.back().kind, moment);
        EXPECT_FALSE(files().exists("a.txt"));
    }
}

TEST_F(UpdaterTest, RecoversFromBeingKilledWhileSwappingVersions) {
    site.publish("1.2.9", {{"greeting.txt", "patched"}});
    ASSERT_EQ(update(), Kind::Finished);
    updater.reset();
    fs::rename(storage, storage + ".old");

    launch();
    EXPECT_EQ(updater->localVersion(), "1.2.9");
    EXPECT_EQ(files().read("greeting.txt"), "patched");
}

}  // namespace
}  // namespace kiv
