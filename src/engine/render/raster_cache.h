#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"

namespace kiv {

/// The costliest pictures that the first screens showed, as pixels, kept in a file of the data folder so that the next
/// start need not draw them again. They are known by the atlas's keys, which follow from their content. The file is
/// read as outside input: one made by another build or with other fonts, or that is cut short, damaged or too large,
/// or anything but a regular file in its place, is passed over, and its pictures are drawn afresh.
class RasterCache {
public:
    /// At most this many bytes are read or written.
    static constexpr std::size_t mostBytes = 24 << 20;
    /// Pictures first drawn this long after the start are not kept.
    static constexpr std::chrono::seconds firstScreens{5};

    /// An empty `folder` keeps nothing. `signature` names what the pixels are made with.
    RasterCache(std::string folder, std::string signature);

    /// The pixels kept for the key, if they fit within that size.
    std::optional<Bitmap> find(std::uint64_t key, int width, int height);
    /// Pixels just drawn, kept if the first screens are still being drawn. Safe on any thread, as `find` is.
    void add(std::uint64_t key, const Bitmap& bitmap);
    /// Once the first screens are drawn, writes the pictures found and added on another thread, if any were added,
    /// and lets go of them. Nothing is said of a failure, as the file only saves time.
    void step();
    /// The same at once, for an end that comes before.
    void save();

    std::size_t size() const { return kept_.size(); }

private:
    void read();
    /// What the file is to hold, if anything was added, and lets go of the pictures.
    std::optional<std::string> takeContent();

    std::string folder_;
    std::string signature_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    /// What the file held.
    std::unordered_map<std::uint64_t, Bitmap> kept_;
    /// What is to be written: what was found in the file and what was added.
    std::unordered_map<std::uint64_t, Bitmap> used_;
    std::size_t usedBytes_ = 0;
    bool added_ = false;
    bool done_ = false;
};

/// The file's name in the data folder.
inline constexpr const char* rasterCacheFile = "pictures.cache";

}  // namespace kiv
