/*
 * Keeps pictures in a temporary folder through one cache, then opens further caches on the same
 * folder, as later starts would, to see what they find. Lookups depend on the key, the size asked
 * and the signature given when the cache was made. The last test damages the file in turn and
 * expects each damaged file to yield nothing, yet not to stop a new one being written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/files.h"
#include "engine/render/raster_cache.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// Red steps by 7 from the seed and wraps at 256, so shifted or swapped pixels show. With seed 1
// the first pixel is {1, 91, 1, 255} and the second has red 8.
Bitmap pattern(int width, int height, std::uint8_t seed) {
    Bitmap bitmap(width, height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const auto value = static_cast<std::uint8_t>(i * 7 + seed);
        bitmap.pixels[i] = {value, static_cast<std::uint8_t>(value ^ 0x5a), seed, 255};
    }
    return bitmap;
}

class KeptPictures : public testing::Test {
protected:
    fs::path file() const { return fs::path(folder_.path()) / rasterCacheFile; }

    /// Writes a file as one start leaves it: two pictures.
    void keep() {
        RasterCache cache(folder_.path(), "one build");
        cache.add(1, pattern(8, 6, 1));
        cache.add(2, pattern(30, 40, 2));
        cache.save();
    }

    std::string bytes() const { return readFile(file().string()).value_or(""); }
    void write(const std::string& content) const {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before a cache opens the file.
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << content;
    }

    TemporaryFolder folder_;
};

TEST_F(KeptPictures, TheNextStartFindsThePixelsOfTheFirstByKeyWithinTheSizeAsked) {
    keep();
    RasterCache next(folder_.path(), "one build");
    const std::optional<Bitmap> found = next.find(2, 30, 40);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->pixels, pattern(30, 40, 2).pixels);
    // The kept picture is 8 by 6, so a limit of 7 by 6 fails on width alone.
    EXPECT_FALSE(next.find(1, 7, 6)) << "larger than asked";
    EXPECT_FALSE(next.find(3, 100, 100)) << "never kept";
    EXPECT_FALSE(RasterCache(folder_.path(), "another build").find(2, 30, 40)) << "made with something else";

    // What the next start used is written again with what it drew afresh; what it did not use goes.
    next.add(4, pattern(5, 5, 4));
    next.save();
    RasterCache third(folder_.path(), "one build");
    EXPECT_TRUE(third.find(2, 30, 40));
    EXPECT_TRUE(third.find(4, 5, 5));
    EXPECT_FALSE(third.find(1, 8, 6));
}

TEST_F(KeptPictures, NothingIsWrittenWhenNothingWasDrawnAfreshOrTheFolderGoesWithTheRun) {
    keep();
    const auto written = fs::last_write_time(file());
    {
        RasterCache next(folder_.path(), "one build");
        ASSERT_TRUE(next.find(1, 8, 6));
        next.save();
    }
    EXPECT_EQ(fs::last_write_time(file()), written);
    RasterCache none("", "one build");
    none.add(1, pattern(4, 4, 1));
    none.save();
    EXPECT_FALSE(none.find(1, 4, 4));
}

TEST_F(KeptPictures, AFileThatDoesNotReadAsWrittenIsPassedOverAndWrittenAnew) {
    keep();
    const std::string good = bytes();
    // 15 bytes of heading, 4 for the signature's length and 9 of signature: the first record
    // begins at byte 28.
    const std::size_t header = std::string_view("kiv pictures 1\n").size() + 4 + std::string_view("one build").size();
    const std::vector<std::pair<const char*, std::function<void()>>> spoilers{
        {"empty", [&] { write(""); }},
        {"cut short in a picture", [&] { write(good.substr(0, good.size() - 10)); }},
        {"cut short in a record's head", [&] { write(good.substr(0, header + 6)); }},
        {"a pixel changed",
         [&] {
             std::string changed = good;
             // One flipped bit leaves the file's length as it was, so only a check of the content
             // can refuse it.
             changed[changed.size() - 3] ^= 1;
             write(changed);
         }},
        {"another kind of file", [&] { write("\x89PNG\r\n\x1a\n" + good); }},
        {"a picture claimed larger than any",
         [&] {
             std::string claimed = good;
             claimed.replace(header + 8, 4, std::string("\xff\xff\xff\x7f", 4));
             write(claimed);
         }},
        {"a signature longer than the file",
         [&] {
             std::string claimed = good;
             claimed.replace(std::string_view("kiv pictures 1\n").size(), 4, std::string("\xff\xff\xff\x0f", 4));
             write(claimed);
         }},
        {"larger than is ever read", [&] { fs::resize_file(file(), RasterCache::mostBytes + 1); }},
        {"a folder in its place",
         [&] {
             fs::remove(file());
             fs::create_directory(file());
         }},
        {"a link in its place",
         [&] {
             const fs::path elsewhere = fs::path(folder_.path()) / "elsewhere";
             fs::rename(file(), elsewhere);
             // The link leads to an intact file, so it must be refused for being a link.
             fs::create_symlink(elsewhere, file());
         }},
    };
    for (const auto& [what, spoil] : spoilers) {
        spoil();
        RasterCache next(folder_.path(), "one build");
        // Both pictures must be missing, even where the damage touches only one of them.
        EXPECT_FALSE(next.find(1, 8, 6)) << what;
        EXPECT_FALSE(next.find(2, 30, 40)) << what;
        next.add(1, pattern(8, 6, 1));
        next.save();
        EXPECT_TRUE(RasterCache(folder_.path(), "one build").find(1, 8, 6)) << what << ": written anew";
        // Clears away the folder, link or moved file a spoiler left, so that the next one starts
        // from a good file.
        fs::remove_all(folder_.path());
        fs::create_directory(folder_.path());
        keep();
    }
}

}  // namespace
}  // namespace kiv
