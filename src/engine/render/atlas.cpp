#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace kiv {
namespace {

constexpr int pageSide = 1024;
constexpr int mostSharedPixels = 300 * 300;
constexpr int longestSharedSide = 700;
constexpr std::size_t lonePixelBudget = 3'000'000;
constexpr std::int64_t framesUntilSettled = 60;
constexpr std::size_t mostPagesUnsettled = 2;
constexpr unsigned mostWorkers = 3;

/// By how many levels two pixels differ in the channel where they differ most.
int levelsApart(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// A pixel's strongest channel, in levels.
int strongestLevel(Color pixel) { return std::max({int{pixel.r}, int{pixel.g}, int{pixel.b}, int{pixel.a}}); }

/// What `Region::steepest` says of the bitmap.
float steepestFade(const Bitmap& bitmap) {
    const auto nothing = [](Color pixel) { return pixel == Color{0, 0, 0, 0}; };
    for (int x = 0; x < bitmap.width; ++x) {
        if (!nothing(bitmap.at(x, 0)) || !nothing(bitmap.at(x, bitmap.height - 1))) return -1;
    }
    for (int y = 0; y < bitmap.height; ++y) {
        if (!nothing(bitmap.at(0, y)) || !nothing(bitmap.at(bitmap.width - 1, y))) return -1;
    }
    int steepest = 0;
    const auto step = [&steepest](Color a, Color b) { steepest = std::max(steepest, levelsApart(a, b)); };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (x + 1 < bitmap.width) step(bitmap.at(x, y), bitmap.at(x + 1, y));
            if (y + 1 < bitmap.height) step(bitmap.at(x, y), bitmap.at(x, y + 1));
        }
    }
    return static_cast<float>(steepest);
}

/// A soft picture is cut in cells of about this many pixels on a side, at most this many across and up, where it has
/// at least four.
constexpr int pieceSide = 96;
constexpr int mostPiecesOnASide = 6;

/// What `Region::pieces` says of a soft bitmap.
std::vector<Atlas::Piece> piecesOf(const Bitmap& bitmap) {
    const int columns = std::clamp(bitmap.width / pieceSide, 1, mostPiecesOnASide);
    const int rows = std::clamp(bitmap.height / pieceSide, 1, mostPiecesOnASide);
    if (columns * rows < 4) return {};
    const auto width = static_cast<float>(bitmap.width), height = static_cast<float>(bitmap.height);
    std::vector<Atlas::Piece> pieces;
    for (int row = 0; row < rows; ++row) {
        const int y0 = bitmap.height * row / rows, y1 = bitmap.height * (row + 1) / rows;
        for (int column = 0; column < columns; ++column) {
            const int x0 = bitmap.width * column / columns, x1 = bitmap.width * (column + 1) / columns;
            // Smoothing mixes a pixel with its neighbours, so those beside one that is not clear are read as not
            // clear either, and a cell reads a pixel beyond each of its sides.
            int left = x1, right = x0, upper = y1, lower = y0, steepest = 0, strongest = 0;
            for (int y = std::max(y0 - 1, 0); y < std::min(y1 + 1, bitmap.height); ++y) {
                for (int x = std::max(x0 - 1, 0); x < std::min(x1 + 1, bitmap.width); ++x) {
                    const Color pixel = bitmap.at(x, y);
                    for (const Color next : {x + 1 < bitmap.width ? bitmap.at(x + 1, y) : pixel,
                                             y + 1 < bitmap.height ? bitmap.at(x, y + 1) : pixel})
                        steepest = std::max(steepest, levelsApart(pixel, next));
                    if (pixel == Color{0, 0, 0, 0}) continue;
                    strongest = std::max(strongest, strongestLevel(pixel));
                    left = std::min(left, std::max(x - 1, x0)), right = std::max(right, std::min(x + 2, x1));
                    upper = std::min(upper, std::max(y - 1, y0)), lower = std::max(lower, std::min(y + 2, y1));
                }
            }
            if (right <= left || lower <= upper) continue;
            // Rows count from the top, shares from the bottom.
            pieces.push_back(
                {.share = {left / width, 1 - lower / height, (right - left) / width, (lower - upper) / height},
                 .steepest = static_cast<float>(steepest),
                 .strongest = strongest / 255.0f});
        }
    }
    return pieces;
}

/// What `Region::solid` says of the bitmap: the larger of the widest opaque band across its middle rows and the
/// tallest up its middle columns, less a pixel on each side, which a smoothed sample may mix with what lies beyond.
Rect solidPart(const Bitmap& bitmap) {
    // Too small to spare a draw.
    constexpr int least = 16;
    if (bitmap.opaque) return {0, 0, 1, 1};
    if (bitmap.width < least || bitmap.height < least) return {};
    const int middleX = bitmap.width / 2, middleY = bitmap.height / 2;
    const auto opaque = [&](int x, int y) { return bitmap.at(x, y).a == 255; };
    if (!opaque(middleX, middleY)) return {};
    // The run of opaque pixels through the middle of each row and each column.
    int top = middleY, bottom = middleY, left = middleX, right = middleX;
    while (top > 0 && opaque(middleX, top - 1)) --top;
    while (bottom + 1 < bitmap.height && opaque(middleX, bottom + 1)) ++bottom;
    while (left > 0 && opaque(left - 1, middleY)) --left;
    while (right + 1 < bitmap.width && opaque(right + 1, middleY)) ++right;
    // Rows top to bottom narrow the band up the middle; columns left to right narrow the band across.
    int upLeft = left, upRight = right;
    for (int y = top; y <= bottom; ++y) {
        while (upLeft <= middleX && !opaque(upLeft, y)) ++upLeft;
        while (upRight >= middleX && !opaque(upRight, y)) --upRight;
    }
    int acrossTop = top, acrossBottom = bottom;
    for (int x = left; x <= right; ++x) {
        while (acrossTop <= middleY && !opaque(x, acrossTop)) ++acrossTop;
        while (acrossBottom >= middleY && !opaque(x, acrossBottom)) --acrossBottom;
    }
    // Less a pixel on each side, and only if it has no hole.
    const auto shareOf = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (!opaque(x, y)) return Rect{};
            }
        }
        ++x0, --x1, ++y0, --y1;
        if (x1 < x0 || y1 < y0) return Rect{};
        const float width = static_cast<float>(bitmap.width), height = static_cast<float>(bitmap.height);
        return Rect{x0 / width, (height - 1 - y1) / height, (x1 - x0 + 1) / width, (y1 - y0 + 1) / height};
    };
    const Rect up = shareOf(upLeft, upRight, top, bottom), across = shareOf(left, right, acrossTop, acrossBottom);
    return up.width * up.height >= across.width * across.height ? up : across;
}

/// Repeats the outermost pixels once, so that filtering never reads a neighbour.
Bitmap padded(const Bitmap& bitmap) {
    Bitmap result(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            result.at(x, y) =
                bitmap.at(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return result;
}

std::size_t area(const Atlas::Region& region) {
    return static_cast<std::size_t>(region.pixels.width * region.pixels.height);
}

}  // namespace

Atlas::~Atlas() {
    dropPages();
    for (const auto& [key, region] : regions_) gpu_.destroyTexture(region.texture);
}

void Atlas::dropPages() {
    ++overwrites_;
    std::erase_if(regions_, [](const auto& entry) { return !entry.second.alone; });
    for (const TextureId page : pages_) gpu_.destroyTexture(page);
    pages_.clear();
    shelves_.clear();
}

void Atlas::keepRecent(std::size_t pages, std::size_t room) {
    std::vector<std::pair<std::uint64_t, Region>> kept;
    for (const auto& [key, region] : regions_) {
        if (!region.alone) kept.emplace_back(key, region);
    }
    const auto padded = [](const Region& region) {
        return static_cast<std::size_t>((region.pixels.width + 2) * (region.pixels.height + 2));
    };
    const auto shown = [this](const Region& region) { return region.lastUsed >= frame_ - 1; };
    // What is shown, then what was shown longer than a frame, then the rest, the most recent first.
    std::ranges::sort(kept, std::greater(), [&](const auto& entry) {
        const Region& region = entry.second;
        return std::tuple(shown(region), region.lastUsed > region.made, region.lastUsed);
    });
    std::size_t taken = 0;
    const auto last = std::ranges::find_if(kept, [&](const auto& entry) {
        taken += entry.second.texture ? padded(entry.second) : 0;
        return !shown(entry.second) && taken > room;
    });
    kept.erase(last, kept.end());
    // What is shown first, and the tallest first, so that shelves fill.
    std::ranges::sort(kept, std::greater(),
                      [&](const auto& entry) { return std::pair(shown(entry.second), entry.second.pixels.height); });

    const std::vector<TextureId> old = std::exchange(pages_, {});
    dropPages();
    ++revision_;
    constexpr float texel = 1.0f / pageSide;
    for (auto& [key, region] : kept) {
        const int width = region.pixels.width + 2, height = region.pixels.height + 2;
        if (region.texture) {
            if (!shown(region) && !fits(width, height, pages)) continue;
            Shelf& shelf = shelfFor(width, height);
            // With its padding, which the region's corner lies one pixel inside.
            const int x = static_cast<int>(std::lround(region.left * pageSide)) - 1;
            const int y = static_cast<int>(std::lround(region.top * pageSide)) - 1;
            gpu_.copyPixels(region.texture, x, y, width, height, shelf.page, shelf.used, shelf.y);
            region.texture = shelf.page;
            region.left = (shelf.used + 1) * texel;
            region.top = (shelf.y + 1) * texel;
            region.right = region.left + region.pixels.width * texel;
            region.bottom = region.top + region.pixels.height * texel;
            shelf.used += width;
        }
        regions_.emplace(key, region);
    }
    for (const TextureId page : old) gpu_.destroyTexture(page);
}

void Atlas::beginFrame() {
    ++frame_;
    // A second page splits batches. Starting afresh keeps, in a page's worth of pixels, what this screen needs, on the
    // first page, and then what earlier screens drew most recently, so that going back to them draws little again.
    // What is kept moves to the new pages, which costs the driver a copy of its pixels, so it waits until the screen
    // stops changing. What never stops, such as a pulsing icon that is drawn anew at each size, waits only until a
    // third page.
    const bool settled = frame_ - lastInsert_ > framesUntilSettled && lastInsert_ != keptAfter_;
    const bool crowded = pages_.size() > mostPagesUnsettled;
    if (pages_.size() > 1 && (settled || crowded)) {
        std::size_t inUse = 0;
        TextureId shownOn = 0;
        bool spread = false;
        for (const auto& [key, region] : regions_) {
            if (region.alone || region.lastUsed != frame_ - 1 || !region.texture) continue;
            inUse += area(region);
            spread = spread || (shownOn && region.texture != shownOn);
            shownOn = region.texture;
        }
        // A still screen whose pictures share a page has nothing to gain.
        if (inUse < pageSide * pageSide / 3 * (pages_.size() - 1) && (crowded || spread))
            keepRecent(mostPagesUnsettled, pageSide * pageSide);
        keptAfter_ = lastInsert_;
    }
    while (lonePixels_ > lonePixelBudget) {
        const auto oldest = std::ranges::min_element(
            regions_, {}, [this](const auto& entry) { return entry.second.alone ? entry.second.lastUsed : frame_; });
        if (oldest->second.lastUsed >= frame_ - 1 || !oldest->second.alone) break;
        lonePixels_ -= area(oldest->second);
        ++overwrites_;
        gpu_.destroyTexture(oldest->second.texture);
        regions_.erase(oldest);
    }
    for (auto entry = pending_.begin(); entry != pending_.end();) {
        const bool done = entry->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (done) insert(entry->first, entry->second.get());
        entry = done ? pending_.erase(entry) : std::next(entry);
    }
}

void Atlas::insertLater(std::uint64_t key, std::function<Bitmap()> make) {
    if (!pending_.contains(key)) pending_[key] = workers_.add(std::move(make));
}

Atlas::Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.clear();
    }
    for (std::jthread& thread : threads_) thread.request_stop();
}

std::future<Bitmap> Atlas::Workers::add(std::function<Bitmap()> make) {
    std::packaged_task<Bitmap()> job(std::move(make));
    std::future<Bitmap> made = job.get_future();
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    // Started when first needed, so that a run that rasterises nothing in the background starts no thread.
    if (threads_.size() < std::min(mostWorkers, std::max(1u, std::thread::hardware_concurrency() - 1)))
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    wake_.notify_one();
    return made;
}

void Atlas::Workers::work(const std::stop_token& stop) {
    for (;;) {
        std::packaged_task<Bitmap()> job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

bool Atlas::awaitPending() {
    for (const auto& [key, future] : pending_) future.wait();
    return !pending_.empty();
}

const Atlas::Region* Atlas::find(std::uint64_t key) {
    const auto found = regions_.find(key);
    if (found == regions_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second;
}

int Atlas::shelfHeight(int height) {
    const int step = height > 64 ? 32 : 8;
    return (height + step - 1) / step * step;
}

Atlas::Shelf* Atlas::roomyShelf(int width, int height) {
    height = shelfHeight(height);
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= pageSide) return &shelf;
    }
    return nullptr;
}

int Atlas::nextShelfY() const {
    return !shelves_.empty() ? shelves_.back().y + shelves_.back().height : pages_.empty() ? pageSide : 0;
}

bool Atlas::fits(int width, int height, std::size_t pages) {
    return roomyShelf(width, height) || nextShelfY() + shelfHeight(height) <= pageSide || pages_.size() < pages;
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    if (Shelf* shelf = roomyShelf(width, height)) return *shelf;
    height = shelfHeight(height);
    int y = nextShelfY();
    if (y + height > pageSide) {
        pages_.push_back(gpu_.createTexture(pageSide, pageSide));
        y = 0;
    }
    shelves_.push_back({pages_.back(), y, height});
    return shelves_.back();
}

Atlas::Region& Atlas::insert(std::uint64_t key, const Bitmap& bitmap) {
    ++revision_;
    lastInsert_ = frame_;
    Region& region = regions_[key] = {.pixels = {bitmap.width, bitmap.height}, .lastUsed = frame_, .made = frame_};
    if (bitmap.empty()) return region;

    region.opaque = bitmap.opaque;
    region.steepest = bitmap.opaque ? -1 : steepestFade(bitmap);
    region.solid = solidPart(bitmap);
    if (region.steepest >= 0) {
        region.pieces = piecesOf(bitmap);
        int strongest = 0;
        for (const Color pixel : bitmap.pixels) strongest = std::max(strongest, strongestLevel(pixel));
        region.strongest = strongest / 255.0f;
    }
    region.alone = area(region) > mostSharedPixels || std::max(bitmap.width, bitmap.height) > longestSharedSide;
    if (region.alone) {
        region.texture = gpu_.createTexture(bitmap.width, bitmap.height);
        region.right = region.bottom = 1;
        gpu_.upload(region.texture, 0, 0, bitmap);
        lonePixels_ += area(region);
        return region;
    }
    Shelf& shelf = shelfFor(bitmap.width + 2, bitmap.height + 2);
    gpu_.upload(shelf.page, shelf.used, shelf.y, padded(bitmap));
    constexpr float texel = 1.0f / pageSide;
    region.texture = shelf.page;
    region.left = (shelf.used + 1) * texel;
    region.top = (shelf.y + 1) * texel;
    region.right = region.left + bitmap.width * texel;
    region.bottom = region.top + bitmap.height * texel;
    shelf.used += bitmap.width + 2;
    return region;
}

}  // namespace kiv
