/*
 * Brings the downloaded resources up to the version offered by a download source, one small step
 * per timer call. A run goes from the version file to a pause for the player's consent, then to
 * the manifest, and then through the changed assets one by one. These gather in a staging folder,
 * which is swapped in only when none has failed. Events go to a listener that may end the run or
 * destroy the updater from inside its call, so the steps check after a report whether they may go
 * on.
 */
#include "engine/platform/updater.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/base/log.h"
#include "engine/layout/texts.h"
#include "engine/platform/asset_fetch.h"
#include "engine/platform/files.h"
#include "engine/scene/director.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;
using Kind = UpdateEvent::Kind;

constexpr const char* versionFile = "version.manifest";
constexpr const char* manifestFile = "assets.manifest";
// Caps the version file too, since both texts are fetched through fetchText and held in memory.
constexpr std::size_t largestManifest = 16 * 1024 * 1024;
/// Left free by an update, for the saves and settings written beside it.
constexpr std::int64_t keptFree = 64 * 1024 * 1024;

// Gives nothing alike for a file that is missing, is not a regular file or does not parse.
std::optional<Manifest> readManifest(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    return Manifest::parse(std::string(std::istreambuf_iterator<char>(file), {}));
}

void removeFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

/// The downloaded resources. A new version is completed in a folder beside them and swapped in by renaming, so
/// whenever the process dies, one whole version remains.
class Storage {
public:
    // Trailing slashes go first, so that "data/res/" gives the sibling "data/res.new" and not a
    // folder inside itself.
    explicit Storage(std::string folder) {
        while (folder.ends_with('/')) folder.pop_back();
        current = folder;
        staging = folder + ".new";
        former_ = folder + ".old";

        std::error_code ignored;
        // If the process died between the two renames of a commit, only the former folder holds a
        // whole version. It must be moved back before the next line deletes it.
        if (!fs::exists(current, ignored)) fs::rename(former_, current, ignored);
        removeFolder(former_);
        // Left by a process that ended during an update: it would hold its room until the next update.
        removeFolder(staging);
    }

    /// What an update may still write beside the storage folder.
    std::int64_t room() const {
        std::error_code error;
        const fs::space_info space = fs::space(current.parent_path(), error);
        const std::int64_t largest = updateService().largestUpdate();
        // Without a reading of the free space, only the configured limit applies.
        if (error) return largest;
        // With 100 MiB available, at most 36 MiB may be used. The result is negative when less
        // than the reserve is free.
        return std::min(largest, static_cast<std::int64_t>(space.available) - keptFree);
    }

    /// Completes the staging folder with the current files that are `kept`, and swaps it in.
    bool commit(const std::string& manifestText, const std::set<std::string>& kept) const {
        try {
            fs::create_directories(staging);
            // The manifest is written into the staging folder before the swap, so the renamed
            // folder never stands without the manifest that describes it.
            std::ofstream manifest(staging / manifestFile, std::ios::binary);
            if (!(manifest << manifestText).flush()) return false;
            if (fs::exists(current)) {
                // Must come before the rename, because it reads the files from where they stand
                // now.
                carryOver(kept);
                fs::rename(current, former_);
            }
            fs::rename(staging, current);
        } catch (const fs::filesystem_error& error) {
            logInfo("update: %s", error.what());
            std::error_code ignored;
            // Undoes the first rename if the second one failed. If the failure came earlier, the
            // current folder is still in place and this rename's error is ignored.
            fs::rename(former_, current, ignored);
            return false;
        }
        removeFolder(former_);
        return true;
    }

    fs::path current;
    fs::path staging;

private:
    void carryOver(const std::set<std::string>& kept) const {
        for (const auto& entry : fs::recursive_directory_iterator(current)) {
            const fs::path name = entry.path().lexically_relative(current);
            // A file already in staging belongs to the new version and wins over the old one.
            // Names are compared with forward slashes, the form used in the kept set.
            if (!entry.is_regular_file() || fs::exists(staging / name) || !kept.contains(name.generic_string()))
                continue;
            fs::create_directories((staging / name).parent_path());
            std::error_code noLink;
            // A hard link takes no room for the content and keeps it alive when the former folder
            // is deleted. Where links are not possible the file is copied, and an error in that
            // copy is thrown to commit.
            fs::create_hard_link(entry.path(), staging / name, noLink);
            if (noLink) fs::copy_file(entry.path(), staging / name);
        }
    }

    fs::path former_;
};

}  // namespace

void UpdateService::setEndpoints(std::string primary, std::string fallback) {
    primary_ = std::move(primary);
    fallback_ = std::move(fallback);
    // New endpoints start again with the primary one, whatever the earlier pair had come to.
    useFallback_ = false;
}

UpdateService& updateService() {
    static UpdateService service;
    return service;
}

/// The state behind an `Updater`. It is shared with the frame's step, so a listener may destroy its updater.
class Updater::Run : public std::enable_shared_from_this<Run> {
public:
    enum class Phase { Idle, Version, Waiting, Manifest, Assets };

    Run(const std::string& manifestName, const std::string& folder, Listener listener)
        : storage_(folder), listener_(std::move(listener)) {
        // The first search path other than the storage folder that holds the named manifest counts
        // as the shipped folder.
        for (const std::string& searched : files().searchPaths()) {
            if (searched == storage_.current || !files().exists(searched + '/' + manifestName)) continue;
            shippedFolder_ = searched;
            break;
        }
        const auto shipped = shippedFolder_.empty() ? std::nullopt : readManifest(shippedFolder_ / manifestName);
        auto stored = readManifest(storage_.current / manifestFile);
        // On equal versions the stored copy wins, since newerThan is strict: a stored 1.2 stays
        // beside a shipped 1.2.0.
        if (stored && !(shipped && shipped->newerThan(*stored))) {
            if (const std::string problem =
                    checkStoredVersion(*stored, storage_.current.string(), shippedFolder_.string());
                !problem.empty()) {
                logInfo("update: the stored resources %s are dropped: %s", stored->version, problem);
                stored.reset();
            }
        }
        // Asked again because the check above may have dropped the stored manifest. If neither
        // manifest is left, the local version stays empty and the first step closes the run.
        if (stored && !(shipped && shipped->newerThan(*stored))) {
            local = *stored;
            // Skipped when the storage folder already leads the search paths, which spares a purge
            // of the caches.
            if (files().searchPaths().front() != storage_.current) useStorage();
        } else if (shipped) {
            local = *shipped;
            files().removeSearchPath(storage_.current);
            // The outdated or dropped download is deleted, so that its files cannot hide the
            // shipped ones.
            removeFolder(storage_.current);
        }
    }

    void begin(Phase next) {
        phase = next;
        if (next == Phase::Version) {
            failed_.clear();
            // One allowance covers both the version file and the manifest. The time spent waiting
            // for consent is not taken from it.
            lookLeft_ = updateService().manifestSeconds();
            const std::string& address = updateService().address();
            // An address with a colon is taken as a URL. One without is a path, resolved against
            // the shipped folder.
            const bool isUrl = address.find(':') != std::string::npos;
            source_ = DownloadSource::at(isUrl ? address : (shippedFolder_ / address).string());
        }
        // The temporary shared pointer keeps this object alive until the step returns, even if the
        // listener destroys the updater meanwhile.
        timer_ = director().every(0, [this] { shared_from_this()->step(); });
    }

    void retry() {
        if (phase != Phase::Idle) return;
        // With no failed asset on record, as after a lack of room, a retry is a fresh check.
        if (failed_.empty()) return begin(Phase::Version);
        // Only the failed assets are queued again. The staging folder, the remote manifest and the
        // byte totals carry on from the run before.
        pending_ = std::exchange(failed_, {});
        begin(Phase::Assets);
    }

    // Ends the run and deletes the unfinished download. The version in use stays where it is.
    void abandon() {
        stop();
        failed_.clear();
        removeFolder(storage_.staging);
    }

    Phase phase = Phase::Idle;
    Manifest local;
    Manifest remote;

private:
    void step() {
        // Without a local version there is nothing to compare an offered one with.
        if (local.version.empty()) return close(Kind::NoLocalManifest);
        if (phase == Phase::Version || phase == Phase::Manifest) {
            // A site that trickles would keep the login waiting for as long as it trickles.
            if ((lookLeft_ -= frameSeconds) < 0) {
                logInfo("update: the version file and the manifest took longer than %g s",
                        updateService().manifestSeconds());
                return close(Kind::ManifestDownloadFailed);
            }
        }
        if (phase == Phase::Version) return stepVersion();
        if (phase == Phase::Manifest) return stepManifest();
        // In the Waiting phase none of these applies, so the timer idles until start moves the
        // phase on.
        if (phase == Phase::Assets) return stepAssets();
    }

    /// The version file only saves fetching the manifest, so the run goes on without one.
    void stepVersion() {
        const StepResult result = fetchText(versionFile);
        if (result == StepResult::Running) return;
        // Set before the report, so that a listener that ends the run does not have its Idle phase
        // overwritten.
        phase = Phase::Manifest;
        const auto offered = result == StepResult::Done ? Manifest::parse(text_) : std::nullopt;
        // Without a usable version file the next step fetches the manifest directly, and the pause
        // for consent is skipped.
        if (!offered || !report({Kind::Progress, std::string(UpdateEvent::versionId), 100})) return;

        remote = *offered;
        if (!remote.newerThan(local)) return close(Kind::UpToDate);
        // Must precede the report: a listener that calls start from inside it is heeded only in
        // this phase.
        phase = Phase::Waiting;
        report({Kind::NewVersion});
    }

    void stepManifest() {
        const StepResult result = fetchText(manifestFile);
        if (result == StepResult::Running) return;
        if (result == StepResult::Failed) return close(Kind::ManifestDownloadFailed);
        const auto offered = Manifest::parse(text_);
        if (!offered) return close(Kind::ManifestParseFailed);
        if (!report({Kind::Progress, std::string(UpdateEvent::manifestId), 100})) return;

        remote = *offered;
        // Compared again, since the version file may have been absent or have named another
        // version than the manifest does.
        if (!remote.newerThan(local)) return close(Kind::UpToDate);
        // Leftovers of an earlier attempt would otherwise be swapped in with the new version.
        removeFolder(storage_.staging);
        pending_.clear();
        bytesDone_ = bytesWanted_ = 0;
        written_ = 0;
        double needed = 0;
        for (const auto& [name, asset] : remote.assets) {
            if (holds(name, asset)) continue;
            pending_.push_back(name);
            bytesWanted_ += static_cast<double>(asset.size);
            // An archive of 10 bytes that unpacks to 30 needs 40 bytes of room but adds only 10 to
            // the progress total. An unknown unpacked size of -1 counts as 0.
            needed += static_cast<double>(asset.size) +
                      static_cast<double>(asset.packed ? std::max<std::int64_t>(asset.unpacked, 0) : 0);
        }
        // An update that fetches nothing passes even when the room is negative.
        if (const std::int64_t room = storage_.room(); needed > 0 && needed > static_cast<double>(room)) {
            logInfo("update: %s needs %.0f bytes, and there is room for %d", remote.version, needed,
                    std::max<std::int64_t>(room, 0));
            pending_.clear();
            return close(Kind::Failed);
        }
        phase = Phase::Assets;
        // The count reported is at least 1, even if the new version only drops assets.
        report({Kind::NewPatch, {}, 0, std::max(1, static_cast<int>(pending_.size()))});
    }

    void stepAssets() {
        // Nothing is swapped in while an asset has failed. The list of failures survives the
        // close, so that retry can pick it up.
        if (pending_.empty()) return close(failed_.empty() && commit() ? Kind::Finished : Kind::Failed);

        const std::string name = pending_.front();
        if (!asset_) {
            // The fetch may use what is left of the update's limit or of the disk, whichever is
            // less, measured anew for each asset.
            asset_ =
                std::make_unique<AssetFetch>(*source_, name, remote.assets[name], storage_.staging.string(),
                                             std::min(updateService().largestUpdate() - written_, storage_.room()));
        }
        const std::int64_t before = asset_->bytesReceived();
        const StepResult result = asset_->step();
        const auto received = static_cast<double>(asset_->bytesReceived());
        // With 200 bytes wanted, 50 done and 50 received of this asset, this gives 50 percent. The
        // inner maximum avoids a division by zero when the sizes add up to 0.
        const double percent = 100 * std::min(1.0, (bytesDone_ + received) / std::max(1.0, bytesWanted_));
        // If the listener ended the run, stop has already released the fetch, so it must not be
        // touched again.
        if (asset_->bytesReceived() > before && !report({Kind::Progress, name, percent})) return;
        if (result == StepResult::Running) return;

        // Both this and the written count are read from the fetch, so they must come before its
        // reset.
        const Kind failure = asset_->unpacking() ? Kind::DecompressFailed : Kind::AssetError;
        const std::int64_t written = asset_->bytesReceived() + asset_->bytesUnpacked();
        asset_.reset();
        pending_.pop_front();
        if (result == StepResult::Done) {
            // A failed asset adds to neither total, so fetching it again does not count it twice.
            bytesDone_ += received;
            written_ += written;
        } else {
            failed_.push_back(name);
        }
        report({result == StepResult::Done ? Kind::AssetUpdated : failure, name, percent});
    }

    // Tells whether the local version has an asset of the same name, size, hash and packing, which
    // then need not be fetched.
    bool holds(const std::string& name, const Manifest::Asset& asset) const {
        const auto held = local.assets.find(name);
        return held != local.assets.end() && held->second == asset;
    }

    /// Only the files of unchanged assets stay: any other would hide the shipped file of its name for good.
    bool commit() {
        std::set<std::string> kept;
        for (const auto& [name, asset] : remote.assets) {
            if (!holds(name, asset)) continue;
            for (std::string& file : filesOfAsset(name, asset, storage_.current)) kept.insert(std::move(file));
        }
        // The text is still that of the manifest, as nothing is fetched through fetchText after
        // it.
        if (!storage_.commit(text_, kept)) return false;
        // Follows the swap, because holds compares with the old local manifest and a failed commit
        // must leave that in force.
        local = remote;
        useStorage();
        return true;
    }

    void useStorage() {
        // Placed first, so that a downloaded file is found before the shipped one of its name.
        // Caches filled from the old files are then purged.
        files().addSearchPath(storage_.current.string(), true);
        purgeResourceCaches();
    }

    StepResult fetchText(const char* name) {
        if (!download_) {
            text_.clear();
            // Opened on the first call and stepped by later ones. The callback returns false once
            // the text exceeds the limit.
            download_ = source_->open(name, [this](std::string_view bytes) {
                text_ += bytes;
                return text_.size() <= largestManifest;
            });
        }
        const StepResult result = download_->step();
        // Released at the end, so that the next call opens a new download.
        if (result != StepResult::Running) download_.reset();
        return result;
    }

    /// False if the listener ended the run.
    bool report(const UpdateEvent& event) {
        // The phase alone would not do: a listener may end the run and begin another within the
        // call, and only the count shows that.
        const int run = runsEnded_;
        listener_(event);
        return run == runsEnded_;
    }

    void close(Kind kind) {
        // Stopping comes first, so the listener finds the run idle and can check or retry from
        // inside the report.
        stop();
        report({kind});
    }

    void stop() {
        phase = Phase::Idle;
        ++runsEnded_;
        timer_.cancel();
        download_.reset();
        asset_.reset();
    }

    Storage storage_;
    Listener listener_;
    fs::path shippedFolder_;
    std::unique_ptr<DownloadSource> source_;
    ScopedTicket timer_;
    int runsEnded_ = 0;
    /// Of the time that the version file and the manifest may take, in this run.
    double lookLeft_ = 0;

    std::unique_ptr<Download> download_;
    std::string text_;  ///< The version file or the manifest, whichever came last.
    std::unique_ptr<AssetFetch> asset_;
    std::deque<std::string> pending_;
    std::deque<std::string> failed_;
    double bytesDone_ = 0;
    double bytesWanted_ = 0;
    /// By the assets fetched in this run, and what they unpacked to.
    std::int64_t written_ = 0;
};

Updater::Updater(const std::string& manifestName, const std::string& storageFolder, Listener listener)
    : run_(std::make_shared<Run>(manifestName, storageFolder, std::move(listener))) {}

// Abandoning cancels the timer and the downloads at once, though the run itself may live on until
// a step in progress returns.
Updater::~Updater() { run_->abandon(); }

void Updater::check() {
    if (run_->phase == Run::Phase::Idle) run_->begin(Run::Phase::Version);
}

// Gives consent if a new version is waiting; when idle, it begins a check instead. In the other
// phases it changes nothing.
void Updater::start() {
    if (run_->phase == Run::Phase::Waiting) run_->phase = Run::Phase::Manifest;
    check();
}

void Updater::retryFailedAssets() { run_->retry(); }
void Updater::destroyDownloadedVersion() { run_->abandon(); }
const std::string& Updater::localVersion() const { return run_->local.version; }
const std::string& Updater::remoteVersion() const { return run_->remote.version; }

}  // namespace kiv
