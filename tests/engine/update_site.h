#pragma once

#include <httplib.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>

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

/// Serves on a free loopback port while it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~Serving() {
        server_.stop();
        thread_.join();
    }

    std::string address(const std::string& scheme) const { return scheme + "://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server& server_;
    int port_;
    std::thread thread_;
};

/// Serves `content` at a byte each 20 ms, far above any stall limit, until it ends or `stopping`.
inline void trickle(httplib::Response& response, std::string content, const std::atomic<bool>& stopping) {
    const std::size_t length = content.size();
    response.set_content_provider(
        length, "application/octet-stream",
        [content = std::move(content), &stopping](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return !stopping && sink.is_writable() && sink.write(content.data() + offset, 1);
        });
}

/// A web update service on the loopback address whose every file trickles and seems never to end.
class TricklingSite {
public:
    TricklingSite() {
        server_.Get(".*", [this](const httplib::Request&, httplib::Response& response) {
            trickle(response, std::string(1 << 20, ' '), stopping_);
        });
        serving_.emplace(server_);
    }
    ~TricklingSite() { stopping_ = true; }

    std::string address() const { return serving_->address("http"); }

private:
    std::atomic<bool> stopping_ = false;
    httplib::Server server_;
    std::optional<Serving> serving_;
};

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
