/*
 * Fetches one asset of an update in small steps, which the caller repeats until one reports `Done`
 * or `Failed`. Incoming bytes go to the file and the digest together, and only a file whose size
 * and digest match the manifest is accepted. An accepted archive is then handed to an `Unpacker`,
 * which takes over all further steps and finally puts a list of entries in the archive's place.
 * `checkStoredVersion` and `filesOfAsset` rely on that list to tell what an archive held. The
 * digest and zip libraries are reached through function tables that may be null, and without them
 * the check or the unpacking fails.
 */
#include "engine/platform/asset_fetch.h"

#include <openssl/evp.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/late_library.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// A round opens an entry or copies at most 32 KiB, so a step writes no more than 512 KiB.
constexpr int unpackRoundsPerStep = 16;
// Added to the archive's full name: "ui.zip" leaves "ui.zip.unpacked".
constexpr const char* listEnding = ".unpacked";
/// Larger files are checked by their size alone before a stored version is used, which keeps the start quick.
constexpr std::int64_t largestCheckedDigest = 1024 * 1024;

// Opening a stream makes no folders, so they are made first. A file already there is emptied.
std::ofstream createFile(const fs::path& path) {
    std::error_code ignored;  // The stream reports the failure.
    fs::create_directories(path.parent_path(), ignored);
    return std::ofstream(path, std::ios::binary);
}

bool append(std::ofstream& file, std::string_view bytes) {
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).good();
}

// Closing flushes what is still buffered, so a full disk may show only here. A file that was never
// opened, or is already closed, counts as failed.
bool finish(std::ofstream& file) {
    file.close();
    return file.good();
}

/// The digest and archive libraries, loaded when an update first needs them: most starts check and unpack nothing,
/// and loading them costs the start a few milliseconds.
struct Crypto {
    // `decltype` takes just the signature from the header, so these fields create no link to the
    // library.
    decltype(&::EVP_MD_CTX_new) newContext;
    decltype(&::EVP_MD_CTX_free) freeContext;
    decltype(&::EVP_sha256) sha256;
    decltype(&::EVP_DigestInit_ex) begin;
    decltype(&::EVP_DigestUpdate) add;
    decltype(&::EVP_DigestFinal_ex) finish;

    /// Null when the library is missing, and then no digest matches.
    static const Crypto* loaded() {
        return lateCalls<Crypto>({"libcrypto.so.3", "libcrypto.so"}, "update: the digest library",
                                 [](LateLibrary& library, Crypto& calls) {
                                     // Nothing checks that a name belongs to its field; a mix-up
                                     // would call the wrong function.
                                     library.find(calls.newContext, "EVP_MD_CTX_new");
                                     library.find(calls.freeContext, "EVP_MD_CTX_free");
                                     library.find(calls.sha256, "EVP_sha256");
                                     library.find(calls.begin, "EVP_DigestInit_ex");
                                     library.find(calls.add, "EVP_DigestUpdate");
                                     library.find(calls.finish, "EVP_DigestFinal_ex");
                                 });
    }
};

struct Zip {
    decltype(&::zip_open) open;
    decltype(&::zip_discard) discard;
    decltype(&::zip_get_num_entries) entries;
    decltype(&::zip_get_name) name;
    decltype(&::zip_fopen_index) openEntry;
    decltype(&::zip_fread) read;
    decltype(&::zip_fclose) closeEntry;
    decltype(&::zip_file_strerror) entryError;
    decltype(&::zip_strerror) archiveError;

    /// Null when the library is missing, and then no archive opens.
    static const Zip* loaded() {
        return lateCalls<Zip>({"libzip.so.4", "libzip.so"}, "update: the archive library",
                              [](LateLibrary& library, Zip& calls) {
                                  library.find(calls.open, "zip_open");
                                  library.find(calls.discard, "zip_discard");
                                  library.find(calls.entries, "zip_get_num_entries");
                                  library.find(calls.name, "zip_get_name");
                                  library.find(calls.openEntry, "zip_fopen_index");
                                  library.find(calls.read, "zip_fread");
                                  library.find(calls.closeEntry, "zip_fclose");
                                  library.find(calls.entryError, "zip_file_strerror");
                                  library.find(calls.archiveError, "zip_strerror");
                              });
    }
};

// A running digest that also works without its library: the context is then null, `add` does
// nothing and `hex` is empty.
class Sha256 {
public:
    Sha256() : crypto_(Crypto::loaded()), context_(crypto_ ? crypto_->newContext() : nullptr) {
        if (context_) crypto_->begin(context_, crypto_->sha256(), nullptr);
    }
    ~Sha256() {
        if (context_) crypto_->freeContext(context_);
    }
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(std::string_view bytes) {
        if (context_) crypto_->add(context_, bytes.data(), bytes.size());
    }

    /// Empty when no digest could be made, which matches no manifest.
    std::string hex() {
        std::array<unsigned char, 32> digest{};
        // This ends the context, so neither `add` nor a second `hex` may follow.
        if (!context_ || crypto_->finish(context_, digest.data(), nullptr) != 1) return {};
        constexpr std::string_view digits = "0123456789abcdef";
        std::string text;
        // The digits are lower case, and the result is compared as text, so manifests must use
        // lower case too. The byte 175 becomes "af".
        for (const unsigned char byte : digest) text += {digits[byte >> 4], digits[byte & 15]};
        return text;
    }

private:
    // Must stay ahead of `context_`, whose initialiser reads it.
    const Crypto* crypto_;
    EVP_MD_CTX* context_;
};

/// Unpacks a zip archive into the folder that holds it. Every entry becomes a plain file: no links, no modes.
/// The archive gives way to a list of its files, by which a later version can drop them.
class Unpacker {
public:
    /// What the entries hold together may not exceed `largest`, whatever the archive says of their sizes.
    Unpacker(const fs::path& path, std::int64_t largest) : path_(path), largest_(largest), zip_(Zip::loaded()) {
        // The consistency flag makes libzip refuse an archive whose headers contradict each other.
        if (zip_) archive_ = zip_->open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    }
    ~Unpacker() {
        if (entry_) zip_->closeEntry(entry_);
        if (archive_) zip_->discard(archive_);
    }
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    StepResult step() {
        // A failure is final, since `fail` has already closed and removed what further steps would
        // need.
        if (failed_) return StepResult::Failed;
        if (!archive_) {
            if (zip_) logInfo("update: %s is no archive that can be opened", path_.filename().string());
            return fail();
        }
        for (int round = 0; round < unpackRoundsPerStep; ++round) {
            // No entry is open and none is left. An archive without entries gets here in the first
            // round and leaves an empty list.
            if (!entry_ && next_ == zip_->entries(archive_, 0)) {
                return replaceByList() ? StepResult::Done : fail();
            }
            // An entry of 40 KiB takes four rounds when reads come back full: opening, 32 KiB, 8
            // KiB, and the empty read that closes it.
            if (!(entry_ ? copySome() : openNext())) return fail();
        }
        return StepResult::Running;
    }

    std::int64_t written() const { return written_; }

private:
    /// Removes what was unpacked, so that a failure leaves only the archive taking room.
    StepResult fail() {
        failed_ = true;
        // Set to null so that the destructor does not close it again.
        if (entry_) zip_->closeEntry(std::exchange(entry_, nullptr));
        file_.close();
        for (const std::string& entry : split(list_, "\n")) {
            std::error_code ignored;
            // The list includes the entry being written, so a half-finished file goes too. An
            // empty piece is skipped because it would name the folder itself.
            if (!entry.empty()) fs::remove(path_.parent_path() / entry, ignored);
        }
        written_ = 0;
        return StepResult::Failed;
    }

    bool openNext() {
        const auto index = static_cast<zip_uint64_t>(next_++);
        const char* name = zip_->name(archive_, index, 0);
        if (!name) return false;
        const std::string_view entry = name;
        const bool isFolder = entry.ends_with('/');
        const fs::path target = path_.parent_path() / entry;
        // The closing slash of a folder is cut off before the name is tested. An entry with the
        // archive's own path would overwrite the file still being read. One refused entry fails
        // the whole archive.
        if (!staysInFolder(entry.substr(0, entry.size() - isFolder)) || target == path_) {
            logInfo("update: refused an entry of %s", path_.filename().string());
            return false;
        }
        if (isFolder) return true;  // Folders are made as their files need them.
        // Noted before the file is created, so that `fail` finds it whatever goes wrong next.
        list_.append(entry) += '\n';
        entry_ = zip_->openEntry(archive_, index, 0);
        if (!entry_) {
            logInfo("update: an entry of %s cannot be read: %s", path_.filename().string(),
                    zip_->archiveError(archive_));
            return false;
        }
        file_ = createFile(target);
        return file_.is_open();
    }

    bool copySome() {
        std::array<char, 32 * 1024> buffer;
        const zip_int64_t count = zip_->read(entry_, buffer.data(), buffer.size());
        // Counts the bytes that really come out, over all entries, and does so before they are
        // written. With 100000 allowed, three full reads make 98304 and pass; a fourth makes
        // 131072 and is stopped.
        if (count > 0 && (written_ += count) > largest_) {
            logInfo("update: %s unpacks to more than the %d bytes allowed", path_.filename().string(), largest_);
            return false;
        }
        if (count > 0) return append(file_, {buffer.data(), static_cast<std::size_t>(count)});
        if (count < 0) {
            // Such as an entry whose checksum is wrong: before, the unpacking ended here without a word.
            logInfo("update: an entry of %s cannot be read: %s", path_.filename().string(), zip_->entryError(entry_));
        }
        // This follows the log call, which still needs the entry for its error text.
        zip_->closeEntry(std::exchange(entry_, nullptr));
        // Zero is the regular end of an entry. After a read error the file is left for `fail` to
        // close.
        return count == 0 && finish(file_);
    }

    // Runs only once every entry is complete, because the presence of the list is what marks an
    // archive as unpacked.
    bool replaceByList() {
        std::error_code ignored;
        fs::remove(path_, ignored);
        file_ = createFile(path_.string() + listEnding);
        return append(file_, list_) && finish(file_);
    }

    fs::path path_;
    std::int64_t largest_;
    std::int64_t written_ = 0;
    bool failed_ = false;
    std::string list_;
    const Zip* zip_;
    zip_t* archive_ = nullptr;
    // Null between entries, which is how `step` chooses between opening and copying.
    zip_file_t* entry_ = nullptr;
    std::ofstream file_;
    zip_int64_t next_ = 0;
};

}  // namespace

struct AssetFetch::State {
    bool receive(std::string_view bytes) {
        received += static_cast<std::int64_t>(bytes.size());
        digest.add(bytes);
        // Bytes past the manifest's size are counted but not written: with a size of 100, pieces
        // of 60 and 50 make 110, and the second is turned down.
        return received <= asset.size && append(file, bytes);
    }

    Manifest::Asset asset;
    // The bytes that the archive and its unpacked files may take together.
    std::int64_t room = 0;
    fs::path path;
    std::ofstream file;
    Sha256 digest;
    std::int64_t received = 0;
    // Declared after the file and the digest its callback feeds, so that it is destroyed before
    // them.
    std::unique_ptr<Download> download;
    std::unique_ptr<Unpacker> unpacker;
};

AssetFetch::AssetFetch(DownloadSource& source, const std::string& name, const Manifest::Asset& asset,
                       const std::string& folder, std::int64_t room)
    : state_(std::make_unique<State>()) {
    state_->room = room;
    // A refused name leaves `download` null, and the first step then fails.
    if (!staysInFolder(name)) {
        logInfo("update: refused an asset whose name leaves its folder");
        return;
    }
    state_->asset = asset;
    state_->path = fs::path(folder) / name;
    state_->file = createFile(state_->path);
    // The callback holds `this`, so the object must stay at its address while the download lives.
    // It needs the asset and the file, which are therefore set first.
    state_->download = source.open(name, [this](std::string_view bytes) { return state_->receive(bytes); });
}

// The state's type is complete only in this file, and deleting it requires that.
AssetFetch::~AssetFetch() = default;

StepResult AssetFetch::step() {
    State& s = *state_;
    if (s.unpacker) return s.unpacker->step();

    const StepResult result = s.download ? s.download->step() : StepResult::Failed;
    if (result != StepResult::Done) return result;
    // The file is closed first, so that all of it is on disk before an archive is opened from
    // there. Neither the closing nor the digest can be repeated; for an archive, the test at the
    // top keeps later steps from coming here.
    if (!finish(s.file) || s.received != s.asset.size || s.digest.hex() != s.asset.sha256) {
        logInfo("update: %s does not match the manifest", s.path.filename().string());
        return StepResult::Failed;
    }
    if (!s.asset.packed) return StepResult::Done;
    // The archive stays on disk while it is unpacked, so its size is taken off. With room for 10
    // MB and an archive of 4 MB, 6 MB remain, and a manifest that states 5 MB lowers that to 5. A
    // negative `unpacked` sets no limit of its own.
    std::int64_t largest = s.room - s.received;
    if (s.asset.unpacked >= 0) largest = std::min(largest, s.asset.unpacked);
    s.unpacker = std::make_unique<Unpacker>(s.path, largest);
    return StepResult::Running;
}

std::int64_t AssetFetch::bytesReceived() const { return state_->received; }
std::int64_t AssetFetch::bytesUnpacked() const { return state_->unpacker ? state_->unpacker->written() : 0; }
bool AssetFetch::unpacking() const { return state_->unpacker != nullptr; }

// Returns the first problem found, or an empty string if every asset is in place. Each asset is
// looked for in the stored folder first and, if it is not there, in the shipped one.
std::string checkStoredVersion(const Manifest& manifest, const std::string& storedFolder,
                               const std::string& shippedFolder) {
    for (const auto& [name, asset] : manifest.assets) {
        if (!staysInFolder(name)) return format("%s leaves its folder", name);
        std::error_code error;
        const std::string own = asset.packed ? name + listEnding : name;
        const bool stored = fs::is_regular_file(fs::path(storedFolder) / own, error);
        // The choice holds for the whole asset: once the stored folder has an archive's list, all
        // files of that archive must be there as well.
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
        // The error is tested first, as the size means nothing after a failure.
        if (error || static_cast<std::int64_t>(size) != asset.size) return format("%s has the wrong size", name);
        if (asset.size > largestCheckedDigest) continue;
        std::ifstream file(path, std::ios::binary);
        // The size was checked just above, so at most 1 MiB is read into memory.
        const std::string content(std::istreambuf_iterator<char>(file), {});
        Sha256 digest;
        digest.add(content);
        // Without the digest library `hex` is empty, and a small plain file is then reported as
        // not matching.
        if (digest.hex() != asset.sha256) return format("%s does not match its digest", name);
    }
    return {};
}

std::vector<std::string> filesOfAsset(const std::string& name, const Manifest::Asset& asset,
                                      const std::string& folder) {
    if (!asset.packed) return {name};
    // The list itself comes first, so it counts among the asset's files. If it cannot be read, it
    // is the only name returned.
    std::vector names{name + listEnding};
    std::ifstream list(fs::path(folder) / names.front());
    // Entries are relative to the archive's folder, just as they were unpacked: "a.png" in
    // "data/ui.zip" becomes "data/a.png".
    for (std::string entry; std::getline(list, entry);) names.push_back(fs::path(name).parent_path() / entry);
    return names;
}

}  // namespace kiv
