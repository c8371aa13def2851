/*
 * Plays each registered screen that fits the pattern in a Driver of its own, saves its picture,
 * and collects captioned thumbnails into sheets of up to eight. A sheet is written as soon as it
 * is full, and a last one takes the remainder. Flaws, logged warnings and a thrown Error all join
 * one list per screen, so a failing screen is counted and the run goes on to the next.
 */
#include "dev/gallery.h"

#include <fnmatch.h>

#include <cstdio>
#include <filesystem>

#include "driver/registry.h"
#include "driver/survey.h"
#include "engine/render/fonts.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

constexpr int sheetColumns = 4;
constexpr int sheetRows = 2;
constexpr int thumbWidth = 384;
constexpr int thumbHeight = 682;
constexpr int captionHeight = 24;
constexpr int gutter = 6;

Bitmap thumbnail(const Bitmap& picture, const std::string& name) {
    constexpr int fontPixels = 15;
    Bitmap result(thumbWidth, thumbHeight + captionHeight, rgb(0));
    result.paste(picture.shrunk(thumbWidth, thumbHeight), 0, captionHeight);
    Fonts& fonts = runtime().fonts();
    float pen = 4;
    for (const char32_t code : decodeUtf8(name)) {
        const Fonts::Metrics& metrics = fonts.metrics(code, false);
        const Fonts::Glyph glyph = fonts.glyph(metrics, fontPixels, 0);
        // The outermost pixel on each side of the glyph is cut away; the + 1 in the paste position
        // makes up for the lost left column.
        Bitmap ink = glyph.bitmap.cropped(1, 1, glyph.bitmap.width - 2, glyph.bitmap.height - 2);
        for (Color& pixel : ink.pixels) pixel.a = 255;
        result.paste(ink, static_cast<int>(pen) + glyph.left + 1, 19 - glyph.top);
        pen += metrics.advance * fontPixels + 0.5f;
    }
    return result;
}

void writeSheet(const std::vector<Bitmap>& thumbnails, const std::string& file) {
    const int count = static_cast<int>(thumbnails.size());
    const int stepX = thumbWidth + gutter, stepY = thumbHeight + captionHeight;
    // Needs at least one thumbnail, as zero would give a width of -6. The last column has no
    // gutter: five thumbnails make 4 * 390 - 6 = 1554 pixels across and (5 + 3) / 4 = 2 rows.
    Bitmap sheet(std::min(count, sheetColumns) * stepX - gutter, (count + sheetColumns - 1) / sheetColumns * stepY,
                 rgb(0));
    for (int i = 0; i < count; ++i) sheet.paste(thumbnails[i], i % sheetColumns * stepX, i / sheetColumns * stepY);
    sheet.savePng(file);
    std::printf("%s\n", file.c_str());
}

}  // namespace

int writeGallery(const Driver::Options& options, const std::string& folder, const std::string& pattern) {
    std::filesystem::create_directories(folder);
    std::vector<Bitmap> thumbnails;
    int sheets = 0, flawed = 0, matched = 0;
    const auto flush = [&] {
        writeSheet(std::exchange(thumbnails, {}), format("%s/sheet-%02d.png", folder, ++sheets));
    };

    for (const ScreenSample& sample : registeredScreens()) {
        // Without a slash, find returns npos and npos + 1 wraps to 0, so the whole name is kept.
        const std::string bareName = sample.name.substr(sample.name.find('/') + 1);
        const auto fits = [&](const std::string& name) {
            return fnmatch(pattern.c_str(), name.c_str(), FNM_EXTMATCH) == 0;
        };
        if (!fits(sample.name) && !fits(bareName)) continue;
        ++matched;
        std::vector<std::string> problems;
        try {
            Driver::Options own = options;
            own.profile = sample.profile;
            Driver game(own);
            game.open(sample.name);
            const Bitmap picture = game.picture();
            picture.savePng(format("%s/%s.png", folder, replaceAll(sample.name, "/", "-")));
            thumbnails.push_back(thumbnail(picture, sample.name));
            problems = survey::flaws();
            std::ranges::move(game.takeWarnings(), std::back_inserter(problems));
        } catch (const Error& error) {
            // Driver::fail appends the whole screen tree to its message; the first line alone
            // names the problem.
            problems.push_back(split(error.what(), "\n").front());
        }
        std::ranges::sort(problems);
        // unique drops only neighbouring repeats, hence the sort before it.
        problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
        for (const std::string& problem : problems) std::printf("%s: %s\n", sample.name.c_str(), problem.c_str());
        flawed += !problems.empty();
        if (thumbnails.size() == sheetColumns * sheetRows) flush();
    }
    if (!thumbnails.empty()) flush();
    // A result of 0 would read as a run in which no screen had a problem.
    if (matched == 0) throw Error(format("No registered screen fits \"%s\"", pattern));
    return flawed;
}

}  // namespace kiv
