#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

struct SDL_Surface;

namespace kiv {

/// Pixels with premultiplied alpha, rows from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = {0, 0, 0, 0})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    /// Takes over the surface; empty for null.
    static Bitmap from(SDL_Surface* surface);
    static Bitmap load(const std::string& path);
    static Bitmap fromSvg(const std::string& svg, int width, int height);
    void savePng(const std::string& path) const;

    bool empty() const { return pixels.empty(); }
    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Each pixel is the mean of what it covers.
    Bitmap shrunk(int columns, int rows) const;
    /// Clamped to the bitmap.
    Bitmap cropped(int x, int y, int columns, int rows) const;
    void paste(const Bitmap& other, int x, int y);
    void makeGrey();

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    /// Known to have no pixel that lets anything through.
    bool opaque = false;
};

Color greyed(Color color);
Color premultiplied(Color color);

}  // namespace kiv
