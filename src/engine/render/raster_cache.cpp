/*
 * Keeps a run's early pictures as pixels in one file and hands them back on the next run. The
 * constructor loads the file into `kept_`; `find` moves a picture from there to `used_`, and `add`
 * puts new ones straight into `used_`. `takeContent` then turns `used_` into the next file's
 * bytes, once, for whichever of `step` and `save` comes first. The layout written there and the
 * one parsed in `read` must change together.
 */
#include "engine/render/raster_cache.h"

#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"

namespace kiv {
namespace {

constexpr std::string_view magic = "kiv pictures 1\n";
// Holds for writing as for reading: a larger picture in the file would make `read` give up all of
// it.
constexpr int largestSide = 4096;

/// Of the pixels, so that a damaged record is known.
std::uint64_t checksumOf(const Bitmap& bitmap) {
    // The size goes into the starting value, so the same 16 pixels as 2 by 8 and as 4 by 4 give
    // different sums.
    std::uint64_t sum = 0xcbf29ce484222325u ^ (static_cast<std::uint64_t>(bitmap.width) << 32 | bitmap.height);
    for (const Color pixel : bitmap.pixels) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &pixel, sizeof bits);
        sum = (sum ^ bits) * 0x100000001b3u;
    }
    return sum;
}

/// Reads numbers off the front of a text, and fails for good once it runs short.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // A take that fails consumes nothing, so callers must stop at the first failure.
    template <class Number>
    bool take(Number& number) {
        if (rest_.size() < sizeof number) return false;
        std::memcpy(&number, rest_.data(), sizeof number);
        rest_.remove_prefix(sizeof number);
        return true;
    }
    // The bytes are a view into the text, not a copy, and last only as long as it does.
    bool take(std::string_view& bytes, std::size_t count) {
        if (rest_.size() < count) return false;
        bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return true;
    }
    bool done() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

template <class Number>
void put(std::string& out, Number number) {
    // Numbers are stored in the machine's own byte order, just as `Reader` copies them back.
    out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace

RasterCache::RasterCache(std::string folder, std::string signature)
    : folder_(std::move(folder)), signature_(std::move(signature)) {
    read();
}

// All or nothing: records gather in a local map, and any early return leaves `kept_` empty.
void RasterCache::read() {
    if (folder_.empty()) return;
    std::optional<std::string> content;
    try {
        const DataFolder folder(folder_);
        if (folder.find(rasterCacheFile) != DataFolder::Found::File) return;
        std::error_code error;
        // The size is asked first, so that an oversized file is never loaded; it is checked again
        // afterwards, as the file may have grown in between.
        const auto bytes = std::filesystem::file_size(folder.pathOf(rasterCacheFile), error);
        if (error || bytes > mostBytes) return;
        content = folder.read(rasterCacheFile);
    } catch (const Error&) {
        return;
    }
    if (!content || content->size() > mostBytes) return;
    Reader reader(*content);
    std::string_view head, signature;
    std::uint32_t signatureLength = 0;
    if (!reader.take(head, magic.size()) || head != magic || !reader.take(signatureLength) ||
        !reader.take(signature, signatureLength) || signature != signature_)
        return;
    std::unordered_map<std::uint64_t, Bitmap> kept;
    while (!reader.done()) {
        std::uint64_t key = 0, checksum = 0;
        std::int32_t width = 0, height = 0;
        std::string_view pixels;
        // The sides are checked before they are multiplied: a negative one would turn into a huge
        // count when cast.
        if (!reader.take(key) || !reader.take(width) || !reader.take(height) || !reader.take(checksum) || width <= 0 ||
            height <= 0 || width > largestSide || height > largestSide ||
            !reader.take(pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Color)))
            return;
        Bitmap bitmap(width, height);
        std::memcpy(bitmap.pixels.data(), pixels.data(), pixels.size());
        // One damaged picture throws doubt on the rest.
        if (checksumOf(bitmap) != checksum) return;
        kept.insert_or_assign(key, std::move(bitmap));
    }
    kept_ = std::move(kept);
}

// A hit leaves `kept_`, so a second call with the same key finds nothing. A picture too large for
// the caller stays where it is.
std::optional<Bitmap> RasterCache::find(std::uint64_t key, int width, int height) {
    const std::lock_guard lock(mutex_);
    const auto found = kept_.find(key);
    if (found == kept_.end() || found->second.width > width || found->second.height > height) return std::nullopt;
    Bitmap bitmap = found->second;
    usedBytes_ += bitmap.pixels.size() * sizeof(Color);
    used_.insert_or_assign(key, std::move(found->second));
    kept_.erase(found);
    return bitmap;
}

void RasterCache::add(std::uint64_t key, const Bitmap& bitmap) {
    if (folder_.empty() || bitmap.pixels.empty() || bitmap.width > largestSide || bitmap.height > largestSide) return;
    if (std::chrono::steady_clock::now() - start_ > firstScreens) return;
    const std::lock_guard lock(mutex_);
    const std::size_t bytes = bitmap.pixels.size() * sizeof(Color);
    // The insertion comes last, so it happens only if there is room; for a key already in use, the
    // first picture stays. The limit is 8 MiB of pixels, with those found in the file counted too.
    if (done_ || usedBytes_ + bytes > mostBytes / 3 || !used_.try_emplace(key, bitmap).second) return;
    usedBytes_ += bytes;
    added_ = true;
}

std::optional<std::string> RasterCache::takeContent() {
    const std::lock_guard lock(mutex_);
    if (done_) return std::nullopt;
    done_ = true;
    std::optional<std::string> content;
    // Finding pictures alone does not rewrite the file. Once one is added, those in the old file
    // that nobody asked for are left out of the new one.
    if (added_) {
        std::string& out = content.emplace(magic);
        put(out, static_cast<std::uint32_t>(signature_.size()));
        out += signature_;
        for (const auto& [key, bitmap] : used_) {
            put(out, key);
            put(out, static_cast<std::int32_t>(bitmap.width));
            put(out, static_cast<std::int32_t>(bitmap.height));
            put(out, checksumOf(bitmap));
            out.append(reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size() * sizeof(Color));
        }
    }
    kept_ = {};
    used_ = {};
    usedBytes_ = 0;
    return content;
}

namespace {

// Errors must end here, since an exception leaving the detached thread would end the program.
void write(const std::string& folder, const std::string& content) {
    try {
        DataFolder(folder).replace(rasterCacheFile, content);
    } catch (const Error&) {
    }
}

}  // namespace

// The thread owns its folder name and content, so it does not need the cache to outlive it.
void RasterCache::step() {
    if (done_ || std::chrono::steady_clock::now() - start_ <= firstScreens) return;
    // The file is replaced whole or not at all, so an end that comes while it is written leaves the last one.
    if (std::optional<std::string> content = takeContent())
        std::thread([folder = folder_, content = std::move(*content)] { write(folder, content); }).detach();
}

void RasterCache::save() {
    if (std::optional<std::string> content = takeContent()) write(folder_, *content);
}

}  // namespace kiv
