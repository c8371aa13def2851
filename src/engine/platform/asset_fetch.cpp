#include "engine/platform/asset_fetch.h"

#include <openssl/evp.h>
#include <zip.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

constexpr int unpackRoundsPerStep = 16;

std::ofstream createFile(const fs::path& path) {
    std::error_code ignored;  // The stream reports the failure.
    fs::create_directories(path.parent_path(), ignored);
    return std::ofstream(path, std::ios::binary);
}

bool append(std::ofstream& file, std::string_view bytes) {
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).good();
}

bool finish(std::ofstream& file) {
    file.close();
    return file.good();
}

class Sha256 {
public:
    Sha256() { EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr); }
    void add(std::string_view bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }

    std::string hex() {
        std::array<unsigned char, 32> digest{};
        EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
        constexpr std::string_view digits = "0123456789abcdef";
        std::string text;
        for (const unsigned char byte : digest) text += {digits[byte >> 4], digits[byte & 15]};
        return text;
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

/// Unpacks a zip archive into the folder that holds it. Every entry becomes a plain file: no links, no modes.
class Unpacker {
public:
    explicit Unpacker(const fs::path& path)
        : path_(path), archive_(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), &zip_discard) {}

    StepResult step() {
        if (!archive_) return StepResult::Failed;
        for (int round = 0; round < unpackRoundsPerStep; ++round) {
            if (!entry_ && next_ == zip_get_num_entries(archive_.get(), 0)) return StepResult::Done;
            if (!(entry_ ? copySome() : openNext())) return StepResult::Failed;
        }
        return StepResult::Running;
    }

private:
    bool openNext() {
        const auto index = static_cast<zip_uint64_t>(next_++);
        const char* name = zip_get_name(archive_.get(), index, 0);
        if (!name) return false;
        if (std::string_view(name).ends_with('/')) return true;  // Folders are made as their files need them.
        const fs::path target = path_.parent_path() / name;
        if (!staysInFolder(name) || target == path_) {
            logInfo("update: refused the archive entry \"%s\"", name);
            return false;
        }
        entry_.reset(zip_fopen_index(archive_.get(), index, 0));
        file_ = createFile(target);
        return entry_ && file_.is_open();
    }

    bool copySome() {
        std::array<char, 32 * 1024> buffer;
        const zip_int64_t count = zip_fread(entry_.get(), buffer.data(), buffer.size());
        if (count > 0) return append(file_, {buffer.data(), static_cast<std::size_t>(count)});
        entry_.reset();
        return count == 0 && finish(file_);
    }

    fs::path path_;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_;
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry_{nullptr, &zip_fclose};
    std::ofstream file_;
    zip_int64_t next_ = 0;
};

}  // namespace

struct AssetFetch::State {
    bool receive(std::string_view bytes) {
        received += static_cast<std::int64_t>(bytes.size());
        digest.add(bytes);
        return received <= asset.size && append(file, bytes);
    }

    Manifest::Asset asset;
    fs::path path;
    std::ofstream file;
    Sha256 digest;
    std::int64_t received = 0;
    std::unique_ptr<Download> download;
    std::unique_ptr<Unpacker> unpacker;
};

AssetFetch::AssetFetch(const std::string& base, const std::string& name, const Manifest::Asset& asset,
                       const std::string& folder)
    : state_(std::make_unique<State>()) {
    if (!staysInFolder(name)) {
        logInfo("update: refused the asset name \"%s\"", name);
        return;
    }
    state_->asset = asset;
    state_->path = fs::path(folder) / name;
    state_->file = createFile(state_->path);
    state_->download = Download::open(base, name, [this](std::string_view bytes) { return state_->receive(bytes); });
}

AssetFetch::~AssetFetch() = default;

StepResult AssetFetch::step() {
    State& s = *state_;
    if (s.unpacker) {
        const StepResult result = s.unpacker->step();
        std::error_code ignored;
        if (result == StepResult::Done) fs::remove(s.path, ignored);
        return result;
    }

    const StepResult result = s.download ? s.download->step() : StepResult::Failed;
    if (result != StepResult::Done) return result;
    if (!finish(s.file) || s.received != s.asset.size || s.digest.hex() != s.asset.sha256) {
        logInfo("update: %s does not match the manifest", s.path.filename().string());
        return StepResult::Failed;
    }
    if (!s.asset.packed) return StepResult::Done;
    s.unpacker = std::make_unique<Unpacker>(s.path);
    return StepResult::Running;
}

std::int64_t AssetFetch::bytesReceived() const { return state_->received; }
bool AssetFetch::unpacking() const { return state_->unpacker != nullptr; }

}  // namespace kiv
