#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/download.h"
#include "engine/platform/manifest.h"

namespace kiv {

/// Downloads one asset into a folder, checks it against its manifest entry and unpacks it if it is packed.
class AssetFetch {
public:
    /// It writes at most `room` bytes, itself and what it unpacks to together.
    AssetFetch(DownloadSource& source, const std::string& name, const Manifest::Asset& asset, const std::string& folder,
               std::int64_t room);
    ~AssetFetch();

    StepResult step();
    std::int64_t bytesReceived() const;
    /// What the archive has unpacked to so far. What a failed archive had unpacked is removed.
    std::int64_t bytesUnpacked() const;
    /// Whether the download was sound and the work has gone on to the archive.
    bool unpacking() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The files that a fetched asset left in `folder`, by their names there: itself, or what was unpacked from it.
std::vector<std::string> filesOfAsset(const std::string& name, const Manifest::Asset& asset, const std::string& folder);

/// Whether a stored version's files still stand in `folder` as its manifest says: every file is there at its size, and
/// those small enough to read at once have their digests. An asset that the shipped version has as well may be found in
/// `shippedFolder` instead. Empty if so; otherwise what is wrong.
std::string checkStoredVersion(const Manifest& manifest, const std::string& folder, const std::string& shippedFolder);

}  // namespace kiv
