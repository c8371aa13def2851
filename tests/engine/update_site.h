#pragma once

#include <openssl/sha.h>
#include <sys/stat.h>
#include <zip.h>

#include <map>
#include <string>

#include "engine/base/json.h"
#include "engine/platform/files.h"

namespace kiv {

/// A zip archive of these entries, by name and content, all with one file mode.
inline std::string zipOf(const std::map<std::string, std::string>& entries, zip_uint32_t mode = S_IFREG | 0644) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/pack.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, name.c_str(), source, 0));
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    zip_close(archive);
    return *files().read(path);
}

/// A folder laid out as the update service is.
class UpdateSite {
public:
    const std::string& path() const { return folder_.path(); }
    void put(const std::string& name, const std::string& content) const {
        writeFileAtomically(path() + '/' + name, content);
    }

    /// Offers a version with these assets, by name and content. Names ending in ".zip" are marked as packed, and
    /// those in `unpacked` say what they unpack to.
    void publish(const std::string& version, const std::map<std::string, std::string>& assets,
                 const std::map<std::string, std::int64_t>& unpacked = {}) const {
        Json entries = Json::object();
        for (const auto& [name, content] : assets) {
            if (!name.starts_with('/') && name.find("..") == std::string::npos) put(name, content);
            Json entry;
            entry.set("size", static_cast<int>(content.size()));
            entry.set("sha256", sha256(content));
            entry.set("packed", name.ends_with(".zip"));
            if (const auto said = unpacked.find(name); said != unpacked.end()) entry.set("unpacked", said->second);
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
