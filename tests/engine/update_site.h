#pragma once

#include <openssl/sha.h>

#include <map>
#include <string>

#include "engine/base/json.h"
#include "engine/platform/files.h"

namespace kiv {

/// A folder laid out as the update service is.
class UpdateSite {
public:
    const std::string& path() const { return folder_.path(); }
    void put(const std::string& name, const std::string& content) const {
        writeFileAtomically(path() + '/' + name, content);
    }

    /// Offers a version with these assets, by name and content. Names ending in ".zip" are marked as packed.
    void publish(const std::string& version, const std::map<std::string, std::string>& assets) const {
        Json entries = Json::object();
        for (const auto& [name, content] : assets) {
            if (!name.starts_with('/') && name.find("..") == std::string::npos) put(name, content);
            Json entry;
            entry.set("size", static_cast<int>(content.size()));
            entry.set("sha256", sha256(content));
            entry.set("packed", name.ends_with(".zip"));
            entries.set(name, entry);
        }
        Json manifest;
        manifest.set("version", version);
        put("version.manifest", manifest.dump());
        manifest.set("assets", entries);
        put("assets.manifest", manifest.dump());
    }

private:
    static std::string sha256(const std::string& content) {
        unsigned char digest[SHA256_DIGEST_LENGTH];
        SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest);
        std::string text;
        for (const unsigned char byte : digest) text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
        return text;
    }

    TemporaryFolder folder_;
};

}  // namespace kiv
