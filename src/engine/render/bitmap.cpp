/*
 * Images from files or SVG text become premultiplied RGBA pixels here, which can then be averaged
 * down, cut, pasted, greyed or written as PNG. Both ways of decoding end in one conversion from an
 * SDL surface, where failure comes out as an empty bitmap; a failed write throws instead. Saving
 * also leaves a premultiplied copy in a store of one picture, guarded by a mutex, and loading
 * looks there before it decodes the file.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <mutex>

#include "engine/base/log.h"

namespace kiv {

// The weights add up to 240 of 256, so white comes out at level 239. The result never exceeds the
// strongest channel, so a premultiplied colour stays validly premultiplied.
Color greyed(Color color) {
    const auto level = static_cast<std::uint8_t>((color.r * 72 + color.g * 140 + color.b * 28) >> 8);
    return {level, level, level, color.a};
}

// Adding 255 before the shift keeps both ends exact: at alpha 255 a channel of 100 gives 25755 >>
// 8 = 100, and at alpha 0 it gives 0.
Color premultiplied(Color color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 255) >> 8); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

// Takes ownership of `surface` and frees it; null, from a failed decode or conversion, gives an
// empty bitmap.
Bitmap Bitmap::from(SDL_Surface* surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
        // Rows are stepped by the pitch, in bytes, because SDL may pad them beyond width * 4.
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        std::transform(row, row + bitmap.width, &bitmap.at(0, y), premultiplied);
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

namespace {

/// The picture last written, as reading it back would give it: a screenshot is often shown right after it is taken.
struct LastWritten {
    std::mutex mutex;
    std::string path;
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    Bitmap bitmap;

    /// The file's time and size, or nothing if it cannot be read.
    static std::optional<std::pair<std::filesystem::file_time_type, std::uintmax_t>> stamp(const std::string& path) {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(path, error);
        // Skipped after a failure, since a successful second call would clear the first error.
        const auto size = error ? 0 : std::filesystem::file_size(path, error);
        if (error) return std::nullopt;
        return std::pair(time, size);
    }
};

LastWritten& lastWritten() {
    static LastWritten last;
    return last;
}

}  // namespace

Bitmap Bitmap::load(const std::string& path) {
    LastWritten& last = lastWritten();
    {
        const std::lock_guard guard(last.mutex);
        // The stamp is taken anew, so a file since changed or deleted does not match. The copy is
        // made while the lock is held; decoding below runs without it.
        if (path == last.path && LastWritten::stamp(path) == std::pair(last.time, last.size)) return last.bitmap;
    }
    return from(IMG_Load(path.c_str()));
}

Bitmap Bitmap::fromSvg(const std::string& svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return {};
    // Height 0 lets the height follow from the document's proportions. The stream only points into
    // `svg` and stays ours to close.
    Bitmap bitmap = from(IMG_LoadSizedSVG_RW(source, width, 0));
    SDL_RWclose(source);
    // The library rounds the size up, which can add a row or column that the picture barely reaches.
    if (bitmap.width > width || bitmap.height > height) bitmap = bitmap.cropped(0, 0, width, height);
    // Alpha 253 and 254 pass too, so the flag does not promise 255 everywhere.
    bitmap.opaque = std::ranges::all_of(bitmap.pixels, [](Color pixel) { return pixel.a >= 253; });
    return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
    // The surface borrows the pixels, so freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw Error(format("Cannot write %s: %s", path, SDL_GetError()));

    LastWritten& last = lastWritten();
    const std::lock_guard guard(last.mutex);
    // Cleared first, so that a failed stamp leaves no entry that `load` could match.
    last.path.clear();
    const auto stamp = LastWritten::stamp(path);
    if (!stamp) return;
    last.path = path;
    std::tie(last.time, last.size) = *stamp;
    last.bitmap = *this;
    // The file holds the pixels as they stand, but `load` premultiplies, so the copy must too.
    std::ranges::transform(last.bitmap.pixels, last.bitmap.pixels.begin(), premultiplied);
    last.bitmap.opaque = false;
}

// Each new pixel is the area-weighted mean of those it covers. From 5 columns to 2 the step is
// 2.5, so the first takes shares of 0.4, 0.4 and 0.2.
Bitmap Bitmap::shrunk(int columns, int rows) const {
    if (empty() || (columns >= width && rows >= height)) return *this;
    Bitmap result(std::max(columns, 1), std::max(rows, 1));
    const float stepX = static_cast<float>(width) / result.width;
    const float stepY = static_cast<float>(height) / result.height;
    const auto covered = [](int pixel, float from, float step) {
        return std::min(pixel + 1.0f, from + step) - std::max<float>(pixel, from);
    };
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            std::array<float, 4> sum{};
            for (int sy = static_cast<int>(y * stepY); sy < height && sy < (y + 1) * stepY; ++sy) {
                const float rowShare = covered(sy, y * stepY, stepY) / (stepX * stepY);
                for (int sx = static_cast<int>(x * stepX); sx < width && sx < (x + 1) * stepX; ++sx) {
                    const float share = rowShare * covered(sx, x * stepX, stepX);
                    const Color pixel = at(sx, sy);
                    sum = {sum[0] + pixel.r * share, sum[1] + pixel.g * share, sum[2] + pixel.b * share,
                           sum[3] + pixel.a * share};
                }
            }
            const auto level = [&](int channel) {
                return static_cast<std::uint8_t>(std::min(sum[channel] + 0.5f, 255.0f));
            };
            result.at(x, y) = {level(0), level(1), level(2), level(3)};
        }
    }
    return result;
}

// The window is clipped to the bitmap: 5 columns from x = 8 in a width of 10 give 2.
Bitmap Bitmap::cropped(int x, int y, int columns, int rows) const {
    const int left = std::clamp(x, 0, width);
    const int top = std::clamp(y, 0, height);
    Bitmap result(std::clamp(x + columns, left, width) - left, std::clamp(y + rows, top, height) - top);
    result.paste(*this, -left, -top);
    return result;
}

// Overwrites without blending, and what falls outside is dropped.
void Bitmap::paste(const Bitmap& other, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
            at(column, row) = other.at(column - x, row - y);
        }
    }
}

void Bitmap::makeGrey() { std::ranges::transform(pixels, pixels.begin(), greyed); }

}  // namespace kiv
