#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kiv {

/// Where updates come from. An address is an "http:", "https:" or "file:" URL or a local folder; a relative folder
/// starts from that of the shipped manifest, so the defaults find nothing new and need no network.
class UpdateService {
public:
    /// Also goes back to the primary address.
    void setEndpoints(std::string primary, std::string fallback);
    /// Whether the fallback address is in use.
    bool IsUseIp() const { return useFallback_; }
    void SetIsUseIp(bool useFallback) { useFallback_ = useFallback; }
    const std::string& address() const { return useFallback_ ? fallback_ : primary_; }

    /// The most that one update may write, its downloads and what they unpack to. The free space, less what is kept
    /// for saves and settings, may allow less.
    std::int64_t largestUpdate() const { return largestUpdate_; }
    void setLargestUpdate(std::int64_t bytes) { largestUpdate_ = bytes; }

    /// How long fetching the version file and the manifest may take together, in the game's time, however slowly
    /// they still come: past that the run fails as it does when the manifest cannot be fetched.
    double manifestSeconds() const { return manifestSeconds_; }
    void setManifestSeconds(double seconds) { manifestSeconds_ = seconds; }

private:
    std::string primary_ = ".";
    std::string fallback_ = ".";
    bool useFallback_ = false;
    std::int64_t largestUpdate_ = std::int64_t{1} << 30;
    double manifestSeconds_ = 30;
};

/// Outlives every `Updater`.
UpdateService& updateService();

struct UpdateEvent {
    /// A run ends in exactly one of `NoLocalManifest`, the two manifest failures, `Failed`, `UpToDate` and `Finished`.
    enum class Kind {
        NoLocalManifest = 1,
        Progress,
        NewVersion,
        NewPatch,
        ManifestDownloadFailed,
        ManifestParseFailed,
        Failed,
        AssetError,
        AssetUpdated,
        DecompressFailed,
        UpToDate,
        Finished,
    };

    static constexpr std::string_view versionId = "@version";
    static constexpr std::string_view manifestId = "@manifest";

    Kind kind;
    std::string assetId;
    double percent = 0;
    /// Of `NewVersion` and `NewPatch`: 0 waits for `start`, above 0 goes on to download by itself.
    int transferCode = 0;
};

/// Brings the resources up to the version that the update service offers.
///
/// The service holds "assets.manifest", the assets under their names and, optionally, a small "version.manifest":
///
///     {"version": "1.2.9", "assets": {"text/map.json": {"size": 812, "sha256": "9f86…", "packed": false},
///                                     "art/icons.zip": {"size": 52311, "sha256": "e3b0…", "packed": true,
///                                                       "unpacked": 204800}}}
///
/// An archive's "unpacked" gives the bytes of its files, which it may not exceed; without it, an archive may unpack to
/// whatever room is left. A version that needs more room than there is fails before anything is fetched.
/// Everything is fetched and checked beside the storage folder, which is replaced whole once every asset is in. What
/// is left of an unfinished update, by a failure or by the end of the process, is removed when the next updater is
/// made.
/// Work is done a little each frame; events arrive on later frames and stop when the updater is destroyed.
class Updater {
public:
    using Listener = std::function<void(const UpdateEvent&)>;

    /// Puts `storageFolder` first on the search paths if it holds a version no older than the shipped manifest.
    Updater(const std::string& manifestName, const std::string& storageFolder, Listener listener);
    ~Updater();
    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    /// Begins a run, unless one is under way.
    void check();
    /// Likewise, and lets a run go on that waits after `NewVersion`.
    void start();
    /// After `Failed`: fetches only the assets that failed.
    void retryFailedAssets();
    /// Ends the run with no further event and nothing replaced.
    void destroyDownloadedVersion();

    /// Empty while unknown.
    const std::string& localVersion() const;
    const std::string& remoteVersion() const;

private:
    class Run;
    std::shared_ptr<Run> run_;
};

}  // namespace kiv
