#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu.h"

namespace kiv {

/// Keeps what has been turned into pixels. Small things share pages, so that a screen takes few draw calls; large
/// ones have textures of their own, and the longest unused of those go when they take too much memory.
class Atlas {
public:
    /// A cell of a grid over a large soft picture, less what lies clear in it. The picture is drawn cell by cell, so
    /// that each is drawn again only when what changes shows in it.
    struct Piece {
        /// What smoothing may read as not clear, in shares of the picture from its lower left corner.
        Rect share;
        /// As `Region::steepest` and `Region::strongest`, over the pixels that it reads.
        float steepest = 0;
        float strongest = 1;
    };

    struct Region {
        /// 0 for something without pixels.
        TextureId texture = 0;
        float left = 0, top = 0, right = 0, bottom = 0;
        Size pixels;
        /// For a glyph, its upper left corner from the pen, in pixels.
        Vec2 bearing;
        std::int64_t lastUsed = 0;
        /// The frame it was drawn in: what is shown in one frame only, as a picture that grows, goes first.
        std::int64_t made = 0;
        bool alone = false;
        bool opaque = false;
        /// For a picture that fades to nothing at its edges, the most that two neighbouring pixels of it differ by in
        /// any channel, in levels; below 0 for one whose edges show.
        float steepest = -1;
        /// The part of it where every pixel and its neighbours are opaque, in shares of its size from its lower left
        /// corner, as `Canvas` places pictures.
        Rect solid;
        /// Its most opaque pixel, from 0 to 1: a change of its tint changes no pixel by more than this share of it.
        float strongest = 1;
        /// For a soft picture large enough to be worth it, the cells that it is drawn in; empty for the others.
        std::vector<Piece> pieces;
    };

    explicit Atlas(Gpu& gpu) : gpu_(gpu) {}
    ~Atlas();

    /// Makes room. Regions hold until the next call.
    void beginFrame();
    const Region* find(std::uint64_t key);
    Region& insert(std::uint64_t key, const Bitmap& bitmap);
    /// Has a bitmap that would hold up a frame made on another thread. `find` knows it from the frame after it is done.
    void insertLater(std::uint64_t key, std::function<Bitmap()> make);
    /// Waits for those bitmaps. False if there were none.
    bool awaitPending();
    /// Changes whenever pixels do.
    std::int64_t revision() const { return revision_; }
    /// Changes whenever pixels that an earlier frame drew from are written over or freed.
    std::int64_t overwrites() const { return overwrites_; }

private:
    struct Shelf {
        TextureId page;
        int y;
        int height;
        int used = 0;
    };

    /// A few threads that make bitmaps in the order asked. What has not begun when it goes is never made, so that
    /// closing the window waits only for the pictures already being drawn.
    class Workers {
    public:
        ~Workers();
        std::future<Bitmap> add(std::function<Bitmap()> make);

    private:
        void work(const std::stop_token& stop);

        std::mutex mutex_;
        std::condition_variable_any wake_;
        std::deque<std::packaged_task<Bitmap()>> jobs_;
        std::vector<std::jthread> threads_;
    };

    static int shelfHeight(int height);
    Shelf* roomyShelf(int width, int height);
    int nextShelfY() const;
    /// Whether a bitmap finds room without a page beyond the first `pages`.
    bool fits(int width, int height, std::size_t pages);
    Shelf& shelfFor(int width, int height);
    /// Forgets what the pages hold, and frees them.
    void dropPages();
    /// Starts on new pages with what the last frame drew from and, as far as `pages` and `room` (in pixels) allow, what
    /// was drawn most recently before it: copied rather than made again. The rest is forgotten and the old pages freed.
    void keepRecent(std::size_t pages, std::size_t room);

    Gpu& gpu_;
    std::unordered_map<std::uint64_t, Region> regions_;
    std::unordered_map<std::uint64_t, std::future<Bitmap>> pending_;
    std::vector<TextureId> pages_;
    std::vector<Shelf> shelves_;
    std::size_t lonePixels_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t lastInsert_ = 0;
    /// The last insert before the pages last started afresh, or were found to need it no more.
    std::int64_t keptAfter_ = -1;
    std::int64_t revision_ = 0;
    std::int64_t overwrites_ = 0;
    /// Last, so that it goes first: no job outlives what it was made for.
    Workers workers_;
};

}  // namespace kiv
