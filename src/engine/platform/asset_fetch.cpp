#include "engine/platform/asset_fetch.h"

#include <openssl/evp.h>
#include <zip.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

constexpr int unpackRoundsPerStep = 16;
constexpr const char* listEnding = ".unpacked";
/// Larger files are checked by their size alone before a stored version is used, which keeps the start quick.
constexpr std::int64_t largestCheckedDigest = 1024 * 1024;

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
/// The archive gives way to a list of its files, by which a later version can drop them.
class Unpacker {
public:
    explicit Unpacker(const fs::path& path)
        : path_(path), archive_(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), &zip_discard) {}

    StepResult step() {
        if (!archive_) return StepResult::Failed;
        for (int round = 0; round < unpackRoundsPerStep; ++round) {
            if (!entry_ && next_ == zip_get_num_entries(archive_.get(), 0)) {
                return replaceByList() ? StepResult::Done : StepResult::Failed;
            }
            if (!(entry_ ? copySome() : openNext())) return StepResult::Failed;
        }
        return StepResult::Running;
    }

private:
    bool openNext() {
        const auto index = static_cast<zip_uint64_t>(next_++);
        const char* name = zip_get_name(archive_.get(), index, 0);
        if (!name) return false;
        const std::string_view entry = name;
        const bool isFolder = entry.ends_with('/');
        const fs::path target = path_.parent_path() / entry;
        if (!staysInFolder(entry.substr(0, entry.size() - isFolder)) || target == path_) {
            logInfo("update: refused an entry of %s", path_.filename().string());
            return false;
        }
        if (isFolder) return true;  // Folders are made as their files need them.
        list_.append(entry) += '\n';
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

    bool replaceByList() {
        std::error_code ignored;
        fs::remove(path_, ignored);
        file_ = createFile(path_.string() + listEnding);
        return append(file_, list_) && finish(file_);
    }

    fs::path path_;
    std::string list_;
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

AssetFetch::AssetFetch(DownloadSource& source, const std::string& name, const Manifest::Asset& asset,
                       const std::string& folder)
    : state_(std::make_unique<State>()) {
    if (!staysInFolder(name)) {
        logInfo("update: refused an asset whose name leaves its folder");
        return;
    }
    state_->asset = asset;
    state_->path = fs::path(folder) / name;
    state_->file = createFile(state_->path);
    state_->download = source.open(name, [this](std::string_view bytes) { return state_->receive(bytes); });
}

AssetFetch::~AssetFetch() = default;

StepResult AssetFetch::step() {
    State& s = *state_;
    if (s.unpacker) return s.unpacker->step();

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

std::string checkStoredVersion(const Manifest& manifest, const std::string& storedFolder,
                               const std::string& shippedFolder) {
    for (const auto& [name, asset] : manifest.assets) {
        if (!staysInFolder(name)) return format("%s leaves its folder", name);
        std::error_code error;
        const std::string own = asset.packed ? name + listEnding : name;
        const bool stored = fs::is_regular_file(fs::path(storedFolder) / own, error);
        const std::string& folder = stored || shippedFolder.empty() ? storedFolder : shippedFolder;
        const fs::path path = fs::path(folder) / name;
        if (asset.packed) {
            // An archive gives way to the list of what it held, whose sizes no manifest records.
            if (!fs::is_regular_file(path.string() + listEnding, error)) return format("%s is missing", name);
            for (const std::string& file : filesOfAsset(name, asset, folder)) {
                if (!fs::is_regular_file(fs::path(folder) / file, error)) return format("%s is missing", file);
            }
            continue;
        }
        if (!fs::is_regular_file(path, error)) return format("%s is missing", name);
        const auto size = fs::file_size(path, error);
        if (error || static_cast<std::int64_t>(size) != asset.size) return format("%s has the wrong size", name);
        if (asset.size > largestCheckedDigest) continue;
        std::ifstream file(path, std::ios::binary);
        const std::string content(std::istreambuf_iterator<char>(file), {});
        Sha256 digest;
        digest.add(content);
        if (digest.hex() != asset.sha256) return format("%s does not match its digest", name);
    }
    return {};
}

std::vector<std::string> filesOfAsset(const std::string& name, const Manifest::Asset& asset,
                                      const std::string& folder) {
    if (!asset.packed) return {name};
    std::vector names{name + listEnding};
    std::ifstream list(fs::path(folder) / names.front());
    for (std::string entry; std::getline(list, entry);) names.push_back(fs::path(name).parent_path() / entry);
    return names;
}

}  // namespace kiv
