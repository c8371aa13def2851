#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/catalogue.h"

namespace kiv {

class TextFlow;

/// A rounded box with a fill from top to bottom and an edge.
struct BoxStyle {
    Color top{0, 0, 0, 0};
    Color bottom{0, 0, 0, 0};
    Color edge{0, 0, 0, 0};
    float edgeWidth = 1;
    float radius = 0;
};

/// Something that is turned into pixels at the size at which it is shown.
struct Image {
    enum class Kind { Emoji, Svg, Pixels };

    Kind kind;
    /// The emoji, or the SVG document.
    std::string source;
    Bitmap pixels;
    Size size;
    /// A digest of the content, by which the atlas knows it.
    std::uint64_t id = 0;
};

struct Picture {
    /// One of a box, an image and lettering.
    struct Layer {
        std::optional<BoxStyle> box;
        std::shared_ptr<const Image> image;
        std::shared_ptr<const TextFlow> lettering;
        /// The share of the sprite that it covers, and its offset in the picture's own points.
        Vec2 extent{1, 1};
        Vec2 offset;
        float slice = 0;
        float scale = 1;
        float rotation = 0;
        Color tint;
        bool grey = false;
    };
    struct Emitter {
        float rate = 0;
        int burst = 0;
        /// Negative: for ever.
        float seconds = -1;
        float life = 1;
        std::vector<float> speed;
        float angle = 90;
        float spread = 0;
        float gravity = 0;
        Size area;
        std::vector<float> scale;
        bool additive = false;
    };

    std::string name;
    Size size;
    std::vector<Layer> layers;
    std::optional<Emitter> emitter;
};

using PicturePtr = std::shared_ptr<const Picture>;

PicturePtr boxPicture(const BoxStyle& style);
PicturePtr bitmapPicture(std::string name, Bitmap bitmap);

/// The pictures of `assets/art/`.
class Art {
public:
    /// Null for an unknown name.
    PicturePtr find(std::string_view name);
    /// An unknown name logs a warning and gives a glaring stand-in; an empty one gives null.
    PicturePtr picture(std::string_view name);
    void purge();

private:
    Picture build(const Json& entry, int depth);
    Picture buildContent(const Json& entry, int depth);
    std::optional<Json> entryOf(std::string_view name);
    std::shared_ptr<const Image> image(Image::Kind kind, const std::string& source);

    Catalogue catalogue_{"art"};
    std::map<std::string, PicturePtr, std::less<>> pictures_;
    std::map<std::string, std::shared_ptr<const Image>> images_;
    /// The names asked for that no picture has, each told of once.
    std::set<std::string, std::less<>> missing_;
};

}  // namespace kiv
