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
    AssetFetch(DownloadSource& source, const std::string& name, const Manifest::Asset& asset,
               const std::string& folder);
    ~AssetFetch();

    StepResult step();
    std::int64_t bytesReceived() const;
    /// Whether the download was sound and the work has gone on to the archive.
    bool unpacking() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The files that a fetched asset left in `folder`, by their names there: itself, or what was unpacked from it.
std::vector<std::string> filesOfAsset(const std::string& name, const Manifest::Asset& asset, const std::string& folder);

}  // namespace kiv
